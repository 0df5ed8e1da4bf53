#pragma once
// The run manager: starts, ends and holds one run of any kind (ChapterType). It keeps the run's
// kind, chapter and chapter row, the player's hero and the three ranked opponents with their
// participant records, the bookkeeping the settlement reads, and the hand-off data of a raid.
//
// StartGame(chapter, kind), in order:
//    1. inTheSettlement = false;
//    2. the navigation mesh's agent radius: 0.4 Normal, 0.07 Home, 0.5 otherwise (the floor
//       manager rebuilds the mesh with it at each room entry);
//    3. homeEnemy_canDrop = inGameID of every HomeEditorItemConfig row of unlockType 1;
//    4. getHomeEles cleared;
//    5. currentChapter, chapterType, revivePrice_pvp = 5;
//    6. the menu and home panels hidden, the HUD shown;
//    7. the battle camera's weather;
//    8. the hero woken;
//    9. eventStartGame;
//   10. chapterConfig = the chapter's row, handed with the kind to EMiniMapMgr::Create, which
//       builds the first floor and puts the hero in its first room.
// A chapter without a row ends the run at once back at the main menu with a toast.
//
// PassGame(), in order: inTheSettlement, faillTimes = 0; in Normal runs the chapter's analytics
// event and, when the run's chapter is the mode's unlocked one and below 6, the unlock (next
// chapter, passFloor 0, maxPassChapter); in the tutorial "helpstage" once; outside raids the
// KillBoss and FinishChapter task steps and eventEndGame; then the settlement panel, which
// credits and saves (PassGame saves nothing itself).
//
// eventEndGame is raised twice in a won run: here and by the return to the main menu. Its
// listeners must tolerate a second call.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/run/ChapterType.h"
#include "battle/run/CombatResults.h"
#include "core/events/FreeEventListener.h"
#include "core/save/HomeDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "home/HomeInfo.h"
#include "player/hero/PvpVirtualPlayerDat.h"

struct ChapterConfig;
class Level;
class PersonController;
class VirtualPersonController;

class GameMgr : public eng::Component {
public:
    static GameMgr* Instance() { return _instance.get(); }

    // ---- the run's events (created once) ----
    static inline FreeEventListener eventStartGame;
    static inline FreeEventListener eventEndGame;
    static inline FreeEventListener eventEnterRoom;

    // ---- actors (scene links) and their ranked records ----
    eng::ObjectPtr<PersonController> player1_controller;
    eng::ObjectPtr<VirtualPersonController> virtualPlayer1_controller;
    eng::ObjectPtr<VirtualPersonController> virtualPlayer2_controller;
    eng::ObjectPtr<VirtualPersonController> virtualPlayer3_controller;
    PvpVirtualPlayerDat virtualPlayer1_dat;
    PvpVirtualPlayerDat virtualPlayer2_dat;
    PvpVirtualPlayerDat virtualPlayer3_dat;
    PvpVirtualPlayerDat selfPlayer_dat;

    // ---- the run ----
    int currentChapter() const { return _currentChapter; }
    void set_currentChapter(int value) { _currentChapter = value; }
    // Keeps its value after the run until the next start (the return resets PVP to Normal).
    ChapterType chapterType = ChapterType::Normal;
    // The run's row, looked up at start; null before the first run.
    const ChapterConfig* chapterConfig() const { return _chapterConfig; }
    int revivePrice_pvp = 5;
    eng::ObjectPtr<Level> homeEditorLevel;
    CombatResults combatResult = CombatResults::Win;
    // From the end of a run until the next start.
    bool inTheSettlement = false;
    // The agent radius of this run's navigation mesh (set at each start).
    float navAgentRadius() const { return _navAgentRadius; }

    // ---- home items of this run ----
    std::vector<std::string> homeEnemy_canDrop;  // enemy ids that may drop home items
    std::map<int, int> getHomeEles;              // home-item goods id -> count picked up

    // ---- raid hand-off ----
    std::vector<HomeDat> currentHomeDats;
    int currentHomeLv = 1;
    int currentHomeRoomCount = 1;
    std::optional<HomeInfo> currentHome_other;
    bool isHomeTest = false;

    // ---- operations ----
    void StartGame(int p_chapterId, ChapterType p_chapterType);
    void PassGame();
    // A ranked match is over: the ranked settlement.
    void PvpEnd();
    // A home raid is won (the core of its last cabin is destroyed): inTheSettlement; 15
    // explosions "SpikyExplosionFire_big" round the current room, 0.2 s apart, the first at once;
    // every enemy of the room removed (no levelEnd); 2 s later ("DelayPassHomeLevel")
    // combatResult Win and PassGame. Ignored while a settlement is already under way.
    void PassHomeLevel();
    eng::Routine HomePassEffect();
    void DelayPassHomeLevel();
    // ---- the home editor scene (kind HomeEditor, no run: no run event is raised) ----
    static constexpr const char* kEditorRoom = "map_jiayuan_01";
    static constexpr float kEditorCurtainSeconds = 0.3f;  // real time
    // The editor on the player's own homes: panel_uimain hidden, panel_uihomeeditor shown, kind
    // HomeEditor, currentHomeDats / currentHomeLv the player's homeDats / homeLv, then the scene.
    void StartEditorHome();
    // A read-only preview of another player's homes (already checked by the caller): kind
    // HomeEditor, currentHomeDats / currentHomeLv the previewed ones, panel_uirank and
    // panel_uimain hidden, panel_uihomerankpreview shown, then the scene.
    void StartPreviewHome(std::vector<HomeDat> p_dat, int p_homeLv);
    // The curtain; 0.3 s of real time; the empty scene; 0.2 s of game time; the editor room
    // loaded as homeEditorLevel; once it has found its grid, cabin 0 of currentHomeDats laid out
    // on it (an empty list gets one empty cabin first); the camera snapped to the room; the
    // curtain down. A room that cannot be built or has no grid returns to the main menu.
    eng::Routine EnterEditorHomeScene();

    // Fills the four participant records for a ranked match (before StartGame).
    void SetVirtualPlayerDat();
    // A uniformly drawn skin of the role (its default skin, logged, when it has none).
    int RandomSkin(int p_roleId);
    // Hides the three opponents' objects.
    void ClearVirtualPlayer();
    // What one picked-up coin is worth: uniform in [minCoinValue, maxCoinValue] of the run's
    // row, the hell pair in Normal hell runs; drawn anew at each read. 0, logged, without a row.
    int coinValue() const;

    // Ends a run that cannot go on because of bad game data (a missing row, a floor template
    // that does not load): logs `why`, shows the toast and returns to the main menu.
    void EndRunOnBadData(const std::string& why);

    // The player's hero of the running manager, or null (no manager, no hero yet).
    static PersonController* PlayerHero() {
        GameMgr* game = Instance();
        return game ? game->player1_controller.get() : nullptr;
    }

    void Awake() override;

private:
    int _currentChapter = 1;
    const ChapterConfig* _chapterConfig = nullptr;
    float _navAgentRadius = 0.4f;
    static inline eng::ObjectPtr<GameMgr> _instance;
};
