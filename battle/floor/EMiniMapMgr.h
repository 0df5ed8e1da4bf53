#pragma once
// The floors of a run and the hero's way through their rooms; the minimap in the HUD. It is
// the one place that knows the hero's current room (miniMapItem) and the door passages since
// the run started (roomIndex), which enemies read for their level.
//
// Create(row, kind): the floors drawn from the row (one alternative of each ';' group of
// `minimaps`; the last floor drawn from `lastMinimaps` anew at each build; ranked play at dan
// <= 1 always "miniMappvp_brass"), floor 0, roomIndex 0, then the first floor build (a build or
// room change still under way from an earlier run is stopped first).
//
// Floor build (routine, scaled time): hero hidden, curtain shown; 0.1 s; the empty scene swap
// (the previous floor's rooms go); 0.1 s; floor + 1, the template "MiniMap/" + name made under
// miniMapParent and every room built at (2x, 0, 2y); 1 s (the rooms find their groups 0.9 s
// after they start); the start room (item 0, or in ranked play one of items 0-3 drawn) becomes
// current; 0.1 s; the room change into it (ranked play: the opponents take the other three).
//
// Room change (routine): curtain; 0.2 s; the target becomes current and unlocked, the minimap
// slides to it over 1 s; 0.2 s; the hero at the entry point, the room's waves start
// (Level::CreateEnemy; in a raid cabin roomIndex of the hand-off laid out on the room's grid
// instead, an empty cabin past the home's list), a nav-mesh rebuild; 0.1 s; flash marks round a passed room,
// GameMgr::eventEnterRoom, curtain down, the hero shown there with its pets, the camera snapped.
// On floor 1 the first entry also brings the extras: talent 8's skill pick 0.3 s later (not in
// raids), and in ranked play the minimap zoom 1 s after that.
//
// Doors (EnterRoom by direction) are refused while the curtain is up, so the hero is never in
// two room changes; each passage removes the room's hunter elite and counts roomIndex. Up
// leads to the up neighbour's pointDown, Down to the down neighbour's pointUp, Left to
// pointRight, Right to pointLeft; a raid always goes up, to the next cabin's heroPoint, and no door
// leads anywhere once the raid is won.
// EnterPortal (the exit): the next floor, or on the last floor GameMgr::PassGame.
//
// A floor that cannot be built (a template name empty or unknown, too few floors in the row,
// an empty last-floor list, a ranked template of fewer than four items, a room that does not
// build) ends the run back at the main menu with a toast.
#include <string>
#include <vector>

#include "battle/floor/DoorDirection.h"
#include "battle/run/ChapterType.h"
#include "core/save/HomeDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace eng
struct ChapterConfig;
class EMiniMap;
class EMiniMapItem;
class Level;

class EMiniMapMgr : public eng::Component {
public:
    static EMiniMapMgr* Instance() { return _instance.get(); }

    // The ranked floor of the lowest dans.
    static constexpr const char* kBrassFloor = "miniMappvp_brass";
    // The mask's side, minimap zoomed out and in.
    static constexpr float kMaskSmall = 226.f;
    static constexpr float kMaskLarge = 4000.f;
    static constexpr int kFloorWord = 362;  // "Floor {0}"
    static constexpr int kTeachWord = 363;  // the tutorial's label
    static constexpr int kHonorTalent = 8;  // an extra skill pick on the run's first room

    // ---- scene links ----
    eng::ObjectPtr<eng::GameObject> btZoomIn;
    eng::ObjectPtr<eng::GameObject> btZoomOut;
    eng::ObjectPtr<eng::RectTransform> maskTransform;
    eng::ObjectPtr<eng::RectTransform> maskTransformFg;
    eng::ObjectPtr<eng::GameObject> miniMapParent;
    eng::ObjectPtr<eng::GameObject> mTag;  // the hero's head icon
    eng::ObjectPtr<eng::Animator> aniBlack;  // the UI root's curtain: bool "show"
    eng::ObjectPtr<eng::Text> textFloor;

    // ---- the floor ----
    EMiniMapItem* miniMapItem() const { return _miniMapItem.get(); }
    // The hero leaves the old room (if it still exists) and joins the new one.
    void set_miniMapItem(EMiniMapItem* value);
    EMiniMapItem* initMiniMapItem() const { return _initMiniMapItem.get(); }
    int roomIndex() const { return _roomIndex; }
    int floor() const { return _minimapIndex; }
    int floorCount() const { return _minimapCount; }
    EMiniMap* miniMap() const { return _miniMap.get(); }
    // The drawn template of every floor but the last, and the last floor's candidates.
    const std::vector<std::string>& minimapList() const { return _minimapList; }
    const std::vector<std::string>& lastMinimapList() const { return _lastMinimapList; }
    // The room the hero is in, or null.
    Level* currentLevel() const;

    // ---- operations ----
    void Create(const ChapterConfig& p_chapterConfig, ChapterType p_chapterType);
    void EnterRoom(DoorDirection p_direction);
    void EnterRoom(EMiniMapItem* p_map);
    void EnterInitRoom();
    void EnterPortal();
    bool IsEndMap() const { return _minimapIndex >= _minimapCount; }
    // The curtain is up: a floor build or room change is under way.
    bool isLoadingRoom() const;
    // Shows or hides the flash mark of each neighbour of the current room.
    void Flash(bool p_show);

    // ---- minimap ----
    void ShowFloor();
    void ZoomInMiniMap();
    void ZoomOutMiniMap();
    void MaskValueChange(float p_value);
    bool zoomInMiniMap() const { return _zoomInMiniMap; }
    // Home raids hide the minimap's own look (the HUD sets it when it shows).
    void set_Hide(bool p_hide);

    // The analytics event of the exit: after floor 1-4 (`p_lastFloor` false) or on the last
    // floor's exit; -1 when none is sent.
    static int ExitEvent(bool p_hell, int p_chapter, int p_floor, bool p_lastFloor);

    // Builds the minimap's objects under `parent` (the HUD) with the manager on them, linked to
    // the UI root's curtain. Used by the battle's scene set-up.
    static EMiniMapMgr* Build(eng::Transform& parent);

    void Awake() override;
    void OnEnable() override;

private:
    eng::Routine BuildFloor();
    eng::Routine ChangeRoom(eng::ObjectPtr<EMiniMapItem> p_target);
    eng::Routine FirstRoomExtras();
    // A raid room: cabin roomIndex of the hand-off laid out on the room's grid (an empty cabin
    // past the home's list); false (run ended) for a room without a grid.
    bool LayOutCabin(Level& p_level);
    // Ends the run when a floor cannot be built; false is returned for the routine to stop.
    bool Fail(const std::string& why);
    void ShowCurtain(bool p_show);
    void ShowHero(bool p_show);

    eng::ObjectPtr<eng::Image> _image;    // the manager's own look
    eng::ObjectPtr<eng::Image> _frame;    // the mask frame's look
    std::vector<eng::ObjectPtr<EMiniMapItem>> _initItems;
    eng::ObjectPtr<EMiniMap> _miniMap;
    eng::ObjectPtr<EMiniMapItem> _miniMapItem;
    eng::ObjectPtr<EMiniMapItem> _initMiniMapItem;
    int _roomIndex = 0;
    std::vector<std::string> _minimapList;
    std::vector<std::string> _lastMinimapList;
    int _minimapCount = 0;
    int _minimapIndex = 0;
    eng::Vector3 _heroInitPos{0.f};
    bool _zoomInMiniMap = false;
    float _maxX_miniMap = 0.f;
    float _maxY_miniMap = 0.f;
    bool _r = false;
    ChapterType _chapterType = ChapterType::Normal;
    std::vector<HomeLayoutDats> _emptyCabin;
    static inline eng::ObjectPtr<EMiniMapMgr> _instance;
};
