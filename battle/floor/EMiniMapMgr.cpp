/*
 * Leads the hero through the floors and rooms of a run. Create chooses the templates and starts
 * BuildFloor, which makes a floor with its rooms, picks the start room and hands over to
 * ChangeRoom. Doors store an arrival point and start ChangeRoom too; the portal starts the next
 * BuildFloor or passes the game. These coroutines share the current item and _heroInitPos, which
 * ChangeRoom reads after a wait, so it must be set beforehand. Rooms can vanish during a wait,
 * hence the repeated null checks. The zoom functions move the same map that ChangeRoom slides.
 */
#include "battle/floor/EMiniMapMgr.h"

#include "battle/floor/EMiniMap.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/room/Level.h"
#include "home/HomeEditorLayout.h"
#include "battle/run/GameCamera.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/events/WaitForSecondsM.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/anim/Animator.h"
#include "engine/codec/Text.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "online/SDKEventMgr.h"
#include "player/hero/PersonController.h"
#include "player/pvp/VirtualPersonController.h"
#include "player/stats/TalentCtrl.h"

namespace {

// The minimap's own look: a dark frame that lets the battle show through a little.
const eng::Color kLookColor{0.08f, 0.1f, 0.16f, 0.85f};

// Splitting keeps empty pieces: "a;" gives "a" and "", which the build reports as bad data.
using eng::Split;

// The item's place in minimap units. Moving the map to the negative of it brings the item to the
// centre of the mask.
eng::Vector3 LocalPosition(const EMiniMapItem& item) { return item.transform().localPosition(); }

}  // namespace

// ---------------------------------------------------------------- set-up

EMiniMapMgr* EMiniMapMgr::Build(eng::Transform& parent) {
    // Anchors and pivot at (1, 1) pin the minimap to the parent's top right corner; the offset
    // then leaves 20 units to the right of it and 120 above.
    eng::GameObject* root = eng::CreateUIObject("MiniMap", &parent);
    eng::RectTransform& rect = eng::RectTransform::Of(*root);
    rect.set_anchorMin({1.f, 1.f});
    rect.set_anchorMax({1.f, 1.f});
    rect.set_pivot({1.f, 1.f});
    rect.set_sizeDelta({kMaskSmall, kMaskSmall});
    rect.set_anchoredPosition({-20.f, -120.f});
    auto* image = root->AddComponent<eng::Image>();
    image->set_color(kLookColor);
    image->set_raycastTarget(false);

    // The mask and its frame grow to 4000 when the map is zoomed in, over the whole battle: they
    // carry no paint of their own, so the zoom uncovers the map without washing the view. The
    // minimap's backdrop is the root's picture, which keeps its size.
    eng::GameObject* mask = eng::CreateUIObject("Mask", &root->transform());
    eng::RectTransform::Of(*mask).set_sizeDelta({kMaskSmall, kMaskSmall});
    auto* maskImage = mask->AddComponent<eng::Image>();
    maskImage->set_color({0.f, 0.f, 0.f, 0.f});
    maskImage->set_raycastTarget(false);
    eng::GameObject* parentObj = eng::CreateUIObject("MiniMapParent", &mask->transform());

    eng::GameObject* frame = eng::CreateUIObject("MaskFg", &root->transform());
    eng::RectTransform::Of(*frame).set_sizeDelta({kMaskSmall, kMaskSmall});
    auto* frameImage = frame->AddComponent<eng::Image>();
    frameImage->set_color({1.f, 1.f, 1.f, 0.f});
    frameImage->set_raycastTarget(false);

    eng::GameObject* tag = eng::CreateUIObject("Tag", &root->transform());
    eng::RectTransform::Of(*tag).set_sizeDelta({16.f, 16.f});
    tag->AddComponent<eng::Image>()->set_raycastTarget(false);

    eng::GameObject* label = eng::CreateUIObject("TextFloor", &root->transform());
    eng::RectTransform& labelRect = eng::RectTransform::Of(*label);
    labelRect.set_sizeDelta({kMaskSmall, 30.f});
    labelRect.set_anchoredPosition({0.f, -kMaskSmall / 2.f - 20.f});
    auto* text = label->AddComponent<eng::Text>();

    auto button = [&](const char* name, float x) {
        eng::GameObject* bt = eng::CreateUIObject(name, &root->transform());
        eng::RectTransform& r = eng::RectTransform::Of(*bt);
        r.set_sizeDelta({48.f, 48.f});
        r.set_anchoredPosition({x, kMaskSmall / 2.f - 24.f});
        bt->AddComponent<eng::Image>()->set_color({0.2f, 0.5f, 0.9f, 1.f});
        return bt;
    };
    // Both buttons stand in the same spot, because OnEnable and the zoom functions show one and
    // hide the other.
    eng::GameObject* zoomIn = button("BtZoomIn", -kMaskSmall / 2.f - 30.f);
    eng::GameObject* zoomOut = button("BtZoomOut", -kMaskSmall / 2.f - 30.f);

    auto* mgr = root->AddComponent<EMiniMapMgr>();
    mgr->btZoomIn = zoomIn;
    mgr->btZoomOut = zoomOut;
    mgr->maskTransform = &eng::RectTransform::Of(*mask);
    mgr->maskTransformFg = &eng::RectTransform::Of(*frame);
    mgr->miniMapParent = parentObj;
    mgr->mTag = tag;
    mgr->textFloor = text;
    mgr->_image = image;
    mgr->_frame = frameImage;
    if (UIMgr* ui = UIMgr::Instance()) mgr->aniBlack = ui->blackBan;
    return mgr;
}

void EMiniMapMgr::Awake() {
    _instance = this;
    if (!aniBlack)
        if (UIMgr* ui = UIMgr::Instance()) aniBlack = ui->blackBan;
    if (btZoomIn) UGUIEventListener::Get(*btZoomIn)->onPointerClickNoParameter.AddListener(this, &EMiniMapMgr::ZoomInMiniMap);
    if (btZoomOut)
        UGUIEventListener::Get(*btZoomOut)->onPointerClickNoParameter.AddListener(this, &EMiniMapMgr::ZoomOutMiniMap);
}

// Goes back to the small view: zoom-in button shown, mask small, label empty until ShowFloor fills
// it. The tag gets the icon of the player's role and keeps its plain picture if the role has no
// config row.
void EMiniMapMgr::OnEnable() {
    if (btZoomOut) btZoomOut->SetActive(false);
    if (btZoomIn) btZoomIn->SetActive(true);
    if (textFloor) {
        textFloor->gameObject().SetActive(true);
        textFloor->set_text("");
    }
    MaskValueChange(kMaskSmall);
    if (mTag) {
        if (auto* icon = mTag->GetComponent<eng::Image>()) {
            const GameDataMgr* data = GameDataMgr::Instance();
            const RoleConfig* role = data ? ConfigLoadMgr::roleConfigMgr.GetData(data->gameData.roleID()) : nullptr;
            if (role) icon->set_sprite("Image/" + std::string(role->headIcon));
        }
    }
}

// ---------------------------------------------------------------- the current room

Level* EMiniMapMgr::currentLevel() const {
    // Null both when no item is set and when the item's room has not been built or is gone.
    EMiniMapItem* item = _miniMapItem.get();
    return item ? item->levelDat.get() : nullptr;
}

// The hero leaves the old room before the item changes, because currentLevel reads that item.
// Setting the same item again takes him out and puts him back, which happens with the start room:
// BuildFloor sets it, then ChangeRoom does.
void EMiniMapMgr::set_miniMapItem(EMiniMapItem* value) {
    PersonController* hero = GameMgr::PlayerHero();
    if (Level* old = currentLevel(); old && hero) old->RemovePerson(hero);
    _miniMapItem = value;
    if (Level* now = currentLevel(); now && hero) now->AddPerson(hero);
}

// The curtain's "show" flag doubles as the busy state: the door version of EnterRoom ignores calls
// while it is set. Without a curtain the answer is false.
bool EMiniMapMgr::isLoadingRoom() const { return aniBlack && aniBlack->GetBool("show"); }

void EMiniMapMgr::ShowCurtain(bool p_show) {
    if (aniBlack) aniBlack->SetBool("show", p_show);
}

void EMiniMapMgr::ShowHero(bool p_show) {
    if (PersonController* hero = GameMgr::PlayerHero()) hero->gameObject().SetActive(p_show);
}

// Works on the neighbours of the current item, so marks have to be cleared before the item
// changes; afterwards the old neighbours are no longer reached from here.
void EMiniMapMgr::Flash(bool p_show) {
    EMiniMapItem* item = _miniMapItem.get();
    if (!item) return;
    for (EMiniMapItem* n : {item->link.up.get(), item->link.down.get(), item->link.left.get(), item->link.right.get()})
        if (n) n->SetFlash(p_show);
}

// ---------------------------------------------------------------- floors

void EMiniMapMgr::Create(const ChapterConfig& p_chapterConfig, ChapterType p_chapterType) {
    // A run started while the last one's floor is still being built replaces that build.
    StopAllCoroutines();
    _chapterType = p_chapterType;
    // After a zoom in, the tag is a child of the old map, which BuildFloor destroys. Taking it
    // back under the minimap first keeps it alive for the new run.
    if (mTag) {
        mTag->transform().SetParent(&transform(), false);
        mTag->transform().set_localPosition({0.f, 0.f, 0.f});
    }
    _minimapList.clear();
    // Semicolons part the floors, commas the alternatives for one floor. "a,b;c" with a length of
    // 3 gives a or b for floor 1 and c for floor 2, while floor 3 comes from lastMinimaps. These
    // draws are made once per run; the last floor is drawn when it is built.
    for (const std::string& floorAlternatives : Split(p_chapterConfig.minimaps, ';')) {
        const std::vector<std::string> alternatives = Split(floorAlternatives, ',');
        _minimapList.push_back(alternatives[static_cast<size_t>(eng::Random::Index(static_cast<int>(alternatives.size())))]);
    }
    _lastMinimapList = Split(p_chapterConfig.lastMinimaps, ',');
    _minimapCount = p_chapterConfig.length;
    // Stands for "before the first floor". BuildFloor adds one before it picks a template, so
    // floors count from 1.
    _minimapIndex = 0;
    ShowFloor();
    _roomIndex = 0;
    const GameDataMgr* data = GameDataMgr::Instance();
    // Has to follow the reading of lastMinimaps, which it replaces. With a single entry, the draw
    // for the last floor can only give kBrassFloor.
    if (p_chapterType == ChapterType::PVP && data && data->gameData.pvp_dan() <= 1) _lastMinimapList = {kBrassFloor};
    StartCoroutine(BuildFloor());
}

// Returns false in every case, so a bool function can return the call itself. A coroutine has to
// leave with co_return after it, as this does not stop the caller. Without a GameMgr the reason is
// only logged.
bool EMiniMapMgr::Fail(const std::string& why) {
    if (GameMgr* run = GameMgr::Instance()) run->EndRunOnBadData("EMiniMapMgr: " + why);
    else eng::Log::Error("EMiniMapMgr: ", why);
    return false;
}

eng::Routine EMiniMapMgr::BuildFloor() {
    const bool pvp = _chapterType == ChapterType::PVP;
    // From here the curtain is up until ChangeRoom lowers it, so door calls are dropped for the
    // whole build.
    ShowHero(false);
    ShowCurtain(true);
    co_await WaitForSecondsM::seconds_0_1_0;

    if (Global* global = Global::Instance()) global->LoadScene();
    co_await WaitForSecondsM::seconds_0_1_0;

    // One floor map hangs under miniMapParent at a time, so the first child is the previous
    // floor's.
    if (miniMapParent && miniMapParent->transform().childCount() > 0)
        eng::Engine::Current().Destroy(&miniMapParent->transform().GetChild(0)->gameObject());
    _minimapIndex += 1;
    ShowFloor();
    std::string name;
    // With a _minimapCount of 3, floors 1 and 2 take entries 0 and 1 of _minimapList and floor 3
    // is drawn from the last list. With a count of 1, the first floor is already the last.
    if (_minimapIndex < _minimapCount) {
        if (static_cast<size_t>(_minimapIndex - 1) >= _minimapList.size()) {
            Fail("the chapter row names " + std::to_string(_minimapList.size()) + " floors before the last, floor " +
                 std::to_string(_minimapIndex) + " has none");
            co_return;
        }
        name = _minimapList[static_cast<size_t>(_minimapIndex - 1)];
    } else {
        if (_lastMinimapList.empty()) {
            Fail("the chapter row has no last floor");
            co_return;
        }
        name = _lastMinimapList[static_cast<size_t>(eng::Random::Index(static_cast<int>(_lastMinimapList.size())))];
    }
    if (name.empty()) {
        Fail("floor " + std::to_string(_minimapIndex) + " has an empty template name (a stray ';' or ',')");
        co_return;
    }
    eng::GameObject* floorObj = miniMapParent ? eng::Resources::Instantiate("MiniMap/" + name, &miniMapParent->transform())
                                              : nullptr;
    _miniMap = floorObj ? floorObj->GetComponent<EMiniMap>() : nullptr;
    if (!_miniMap) {
        Fail("the floor template MiniMap/" + name + " cannot be made");
        co_return;
    }
    // Ranked play needs four rooms, one for the hero and three for the opponents. Other runs need
    // at least item 0 to start in.
    if (_miniMap->items.empty() || (pvp && _miniMap->items.size() < 4)) {
        Fail("the floor template MiniMap/" + name + " has " + std::to_string(_miniMap->items.size()) +
             " rooms, too few for this run");
        co_return;
    }
    _initItems.clear();
    // The largest x and y are sought from 0 upward, so rooms at x -20, 0 and 40 give 40, and a map
    // with no positive x keeps 0. ZoomInMiniMap shifts the map by these values.
    _maxX_miniMap = _maxY_miniMap = 0.f;
    for (size_t i = 0; i < _miniMap->items.size(); ++i) {
        EMiniMapItem* item = _miniMap->items[i].get();
        if (!item) continue;
        const eng::Vector3 p = LocalPosition(*item);
        if (p.x > _maxX_miniMap) _maxX_miniMap = p.x;
        if (p.y > _maxY_miniMap) _maxY_miniMap = p.y;
        // The floor's rooms are built up front, so entering one later needs no loading. A single
        // room that fails ends the build.
        if (!item->CreateLevel()) {
            Fail("the room " + item->mapID + " of MiniMap/" + name + " cannot be built");
            co_return;
        }
        if (pvp && i < 4) _initItems.emplace_back(item);
    }
    co_await WaitForSecondsM::seconds_1_0_0;

    // Held as an ObjectPtr because it is used again after a wait; the checks below rely on it
    // testing false once the item is gone.
    eng::ObjectPtr<EMiniMapItem> start;
    if (pvp) {
        // The hero's room is drawn from the four and then removed, so no opponent gets it. Drawing
        // index 1 leaves items 0, 2 and 3 for the three opponents, in that order.
        const size_t pick = static_cast<size_t>(eng::Random::Index(static_cast<int>(_initItems.size())));
        start = _initItems[pick];
        _initItems.erase(_initItems.begin() + static_cast<std::ptrdiff_t>(pick));
    } else {
        start = _miniMap ? _miniMap->items[0] : nullptr;
    }
    if (!start || !start->levelDat) {
        Fail("the start room of MiniMap/" + name + " is gone");
        co_return;
    }
    set_miniMapItem(start.get());
    // Remembered so that EnterInitRoom can bring the hero back to this floor's start.
    _initMiniMapItem = start;
    co_await WaitForSecondsM::seconds_0_1_0;

    // Checked again because the room may have gone during the wait, and its marker is read next.
    if (!start || !start->levelDat || !start->levelDat->heroPoint) {
        Fail("the start room of MiniMap/" + name + " has no hero marker");
        co_return;
    }
    eng::Log::Info("EMiniMapMgr: floor ", _minimapIndex, " starts in ", start->name());
    _heroInitPos = start->levelDat->heroPoint->transform().position();
    StartCoroutine(ChangeRoom(start));
    if (pvp) {
        GameMgr* run = GameMgr::Instance();
        VirtualPersonController* opponents[] = {run ? run->virtualPlayer1_controller.get() : nullptr,
                                                run ? run->virtualPlayer2_controller.get() : nullptr,
                                                run ? run->virtualPlayer3_controller.get() : nullptr};
        // Opponent i gets the i-th room left over; an opponent or room that is missing is passed
        // over.
        for (size_t i = 0; i < 3 && i < _initItems.size(); ++i)
            if (opponents[i] && _initItems[i]) opponents[i]->Init(_initItems[i].get());
    }
    // ChangeRoom reads this after its first waits, so setting it after the start is soon enough.
    // It matters only on floor 1, where the first entry clears it.
    _r = true;
}

// ---------------------------------------------------------------- rooms

eng::Routine EMiniMapMgr::ChangeRoom(eng::ObjectPtr<EMiniMapItem> p_target) {
    // p_target is taken by value, so the coroutine owns its pointer across the waits and can see
    // that the item has gone.
    ShowCurtain(true);
    co_await WaitForSecondsM::seconds_0_2_0;

    EMiniMapItem* target = p_target.get();
    if (!target || !target->levelDat) {
        Fail("the room to enter is gone");
        co_return;
    }
    // Must come before set_miniMapItem, since the marks to clear belong to the neighbours of the
    // room being left.
    Flash(false);
    set_miniMapItem(target);
    target->SetLock(false);
    // Slides the map so that the target reaches the centre: for a room at (40, 20) the map goes to
    // (-40, -20). The slide takes a second, during which ZoomInMiniMap refuses to act.
    if (EMiniMap* map = _miniMap.get())
        eng::Tween::LocalMove(map->transform(), -LocalPosition(*target), 1.f);
    co_await WaitForSecondsM::seconds_0_2_0;

    Level* level = currentLevel();
    if (!level) {
        Fail("the room to enter is gone");
        co_return;
    }
    PersonController* hero = GameMgr::PlayerHero();
    // The hero stands at the entry point before the enemies are created. He is put there again
    // after the last wait, in case he was moved in between.
    if (hero) hero->transform().set_position(_heroInitPos);
    level->CreateEnemy();
    // The cabin is laid out before the navigation mesh is requested, so that the mesh can take its
    // pieces into account. On failure the run has already been ended by Fail.
    if (_chapterType == ChapterType::Home && !LayOutCabin(*level)) co_return;
    if (GameMgr* run = GameMgr::Instance()) eng::NavMeshSurface::RequestBuild(run->navAgentRadius());
    co_await WaitForSecondsM::seconds_0_1_0;

    // Fetched anew, because the pointer from before the wait may no longer be valid.
    level = currentLevel();
    if (!level) {
        Fail("the entered room is gone");
        co_return;
    }
    // A room that is already passed on entry shows its neighbours' marks at once.
    if (level->pass) Flash(true);
    GameMgr::eventEnterRoom.SendEvent();
    ShowCurtain(false);
    hero = GameMgr::PlayerHero();
    if (hero) {
        hero->transform().set_position(_heroInitPos);
        hero->ResetPartnerPos();
    }
    ShowHero(true);
    if (GameCamera* camera = GameCamera::Instance()) camera->ResetPosition(level);

    // Holds for the first room entered on floor 1 and not again in that run, so the upgrade panel
    // and the automatic zoom come up once.
    if (_minimapIndex == 1 && _r) {
        _r = false;
        if (TalentCtrl::TalentLv(kHonorTalent) > 0 && _chapterType != ChapterType::Home) {
            co_await WaitForSecondsM::seconds_0_3_0;
            if (UIMgr* ui = UIMgr::Instance())
                if (ui->ui.panel_uiingameupgrade) ui->ui.panel_uiingameupgrade->SetActive(true);
        }
        if (_chapterType == ChapterType::PVP) {
            // The zoom is ignored while the map still slides, so the wait gives the slide started
            // above time to end.
            co_await WaitForSecondsM::seconds_1_0_0;
            ZoomInMiniMap();
        }
    }
}

bool EMiniMapMgr::LayOutCabin(Level& p_level) {
    if (!p_level.editorLayout) return Fail("the raid room " + p_level.gameObject().name() + " has no cabin grid");
    GameMgr* run = GameMgr::Instance();
    // Cabin k is fought in the room entered at roomIndex k; a home with fewer cabins than the
    // raid counts leaves the room with its core only.
    _emptyCabin.clear();
    // Points at the run's own data or at the empty list, without copying. With two cabins, rooms 0
    // and 1 get theirs and room 2 gets the empty list.
    const std::vector<HomeLayoutDats>* cabin = &_emptyCabin;
    if (run && _roomIndex >= 0 && static_cast<size_t>(_roomIndex) < run->currentHomeDats.size())
        cabin = &run->currentHomeDats[static_cast<size_t>(_roomIndex)].dat;
    p_level.editorLayout->SetMapDat(*cabin, _roomIndex);
    return true;
}

void EMiniMapMgr::EnterRoom(DoorDirection p_direction) {
    if (isLoadingRoom()) return;
    // A raid is won in its last cabin; a core that falls last opens that cabin's doors, which
    // lead on to nothing.
    if (_chapterType == ChapterType::Home)
        if (GameMgr* run = GameMgr::Instance(); run && run->inTheSettlement) return;
    EMiniMapItem* item = _miniMapItem.get();
    if (!item) return;

    EMiniMapItem* target = nullptr;
    eng::GameObject* entry = nullptr;
    // A raid is a single chain of rooms: whichever door is used, the way leads along the up link,
    // and the hero arrives at the room's central heroPoint instead of a door.
    if (_chapterType == ChapterType::Home) {
        target = item->link.up.get();
        if (target && target->levelDat) entry = target->levelDat->heroPoint;
    } else {
        switch (p_direction) {
            case DoorDirection::Up: target = item->link.up.get(); break;
            case DoorDirection::Down: target = item->link.down.get(); break;
            case DoorDirection::Left: target = item->link.left.get(); break;
            case DoorDirection::Right: target = item->link.right.get(); break;
        }
        if (target && target->levelDat) {
            const auto& points = target->levelDat->heroPoints;
            // The arrival door is the opposite of the one left by: going up, the hero comes in at
            // the next room's lower door.
            switch (p_direction) {
                case DoorDirection::Up: entry = points.pointDown; break;
                case DoorDirection::Down: entry = points.pointUp; break;
                case DoorDirection::Left: entry = points.pointRight; break;
                case DoorDirection::Right: entry = points.pointLeft; break;
            }
        }
    }
    // A door into nothing is bad floor data: the floor template and the room files disagree.
    if (!target || !entry) {
        Fail("door " + std::to_string(static_cast<int>(p_direction)) + " of room " + item->mapID + " on MiniMap/" +
             (_miniMap ? _miniMap->gameObject().name() : std::string("?")) + " leads to no room with a matching door");
        return;
    }

    // Has to run before ChangeRoom switches the item, while currentLevel still gives the room
    // being left.
    if (Level* level = currentLevel()) level->DestroyTracer();
    // Counts the doors passed since Create, starting at 0 for the first room. It goes up before
    // ChangeRoom starts because LayOutCabin uses it to choose the cabin.
    _roomIndex += 1;
    _heroInitPos = entry->transform().position();
    StartCoroutine(ChangeRoom(target));
}

// Leaves _heroInitPos and _roomIndex as they are, so the hero is placed at the point stored last.
void EMiniMapMgr::EnterRoom(EMiniMapItem* p_map) {
    if (!p_map) return;
    StartCoroutine(ChangeRoom(p_map));
}

// Returns to the start room of the current floor, which in ranked play is the one drawn for the
// hero. Does nothing if the room or its marker is gone.
void EMiniMapMgr::EnterInitRoom() {
    EMiniMapItem* start = _initMiniMapItem.get();
    if (!start || !start->levelDat || !start->levelDat->heroPoint) return;
    _heroInitPos = start->levelDat->heroPoint->transform().position();
    StartCoroutine(ChangeRoom(start));
}

void EMiniMapMgr::EnterPortal() {
    if (Level* level = currentLevel()) level->DestroyTracer();
    const GameDataMgr* data = GameDataMgr::Instance();
    // The hell flag and the chapter are read before PassGame runs, so the exit event describes the
    // run just played whatever PassGame changes.
    const bool hell = data && data->gameData.isHellChapter() == 1;
    GameMgr* run = GameMgr::Instance();
    const int chapter = run ? run->currentChapter() : 0;
    SDKEventMgr* sdk = SDKEventMgr::Instance();
    // _minimapIndex is still the floor being left, as BuildFloor raises it only after its waits.
    // With a count of 3, leaving floors 1 and 2 builds the next one and leaving floor 3 passes the
    // game.
    if (_minimapIndex < _minimapCount) {
        const int event = ExitEvent(hell, chapter, _minimapIndex, false);
        if (event >= 0 && sdk) sdk->SendEvent(event, false);
        StartCoroutine(BuildFloor());
        return;
    }
    if (run) run->PassGame();
    const int event = ExitEvent(hell, chapter, _minimapIndex, true);
    if (event >= 0 && sdk) sdk->SendEvent(event, false);
}

// Gives the number of the event to send on leaving a floor, or -1 for none. Normal chapter 1 after
// floor 2 gives 111 + 2 - 1 = 112; floor 5 lies past the row's 4 floors and gives -1. The last
// floor of hell chapter 3 gives 209.
int EMiniMapMgr::ExitEvent(bool p_hell, int p_chapter, int p_floor, bool p_lastFloor) {
    struct Row {
        int first;       // after floor 1
        int floors;      // floors that send an event (from floor 1)
        int last;        // on the last floor's exit, -1 none
    };
    // Chapters 1 to 6; hell chapter 6 sends nothing.
    static constexpr Row kNormal[] = {{111, 4, -1}, {127, 4, -1}, {131, 2, -1}, {133, 4, -1}, {185, 4, 189}, {190, 4, 194}};
    static constexpr Row kHell[] = {{195, 4, 199}, {200, 4, 204}, {205, 2, 209}, {210, 4, 214}, {215, 4, 219}, {-1, 0, -1}};
    if (p_chapter < 1 || p_chapter > 6) return -1;
    const Row& row = (p_hell ? kHell : kNormal)[p_chapter - 1];
    // The last floor has its own entry, so its number is not checked against the row's floors.
    if (p_lastFloor) return row.last;
    if (p_floor < 1 || p_floor > row.floors) return -1;
    return row.first + p_floor - 1;
}

// ---------------------------------------------------------------- minimap

void EMiniMapMgr::ShowFloor() {
    // A raid leaves the label as it was. Teaching shows a fixed word, and other runs put the floor
    // number into a translated pattern.
    if (!textFloor) return;
    if (_chapterType == ChapterType::Teach) textFloor->set_text(WordTranslation::GetWord(kTeachWord));
    else if (_chapterType != ChapterType::Home)
        textFloor->set_text(eng::Format(WordTranslation::GetWord(kFloorWord), _minimapIndex));
}

// Mask and frame are resized together so that they keep covering the same area at each step of a
// zoom.
void EMiniMapMgr::MaskValueChange(float p_value) {
    if (maskTransform) maskTransform->set_sizeDelta({p_value, p_value});
    if (maskTransformFg) maskTransformFg->set_sizeDelta({p_value, p_value});
}

void EMiniMapMgr::ZoomInMiniMap() {
    EMiniMap* map = _miniMap.get();
    // Refused during a slide, since two moves would otherwise pull the same map to different
    // places.
    if (_chapterType == ChapterType::Home || (map && eng::Tween::IsTweening(map->transform()))) return;
    _zoomInMiniMap = true;
    if (btZoomOut) btZoomOut->SetActive(true);
    if (btZoomIn) btZoomIn->SetActive(false);
    if (textFloor) textFloor->gameObject().SetActive(false);
    if (map) {
        // As a child of the map, the tag travels along with it while the map shifts.
        if (mTag) mTag->transform().SetParent(&map->transform(), true);
        // Brings the point of the largest x and y to the centre: with rooms reaching (60, 40), the
        // map goes to (-60, -40).
        eng::Tween::LocalMove(map->transform(), {-_maxX_miniMap, -_maxY_miniMap, 0.f}, 0.5f);
    }
    eng::Tween::Value(kMaskSmall, kMaskLarge, 0.5f, [this](float v) { MaskValueChange(v); }).SetTarget(*this);
}

void EMiniMapMgr::ZoomOutMiniMap() {
    _zoomInMiniMap = false;
    if (btZoomOut) btZoomOut->SetActive(false);
    if (btZoomIn) btZoomIn->SetActive(true);
    if (textFloor) textFloor->gameObject().SetActive(true);
    EMiniMap* map = _miniMap.get();
    // Unlike zooming in, this is not refused during a slide: the running move is ended first, so
    // that the one below has the map to itself.
    if (map) eng::Tween::Kill(map->transform());
    // The tag goes back to the minimap's centre, where the current room comes to lie once the map
    // has moved.
    if (mTag) {
        mTag->transform().SetParent(&transform(), false);
        mTag->transform().set_localPosition({0.f, 0.f, 0.f});
    }
    if (map && _miniMapItem) eng::Tween::LocalMove(map->transform(), -LocalPosition(*_miniMapItem), 0.5f);
    eng::Tween::Value(kMaskLarge, kMaskSmall, 0.3f, [this](float v) { MaskValueChange(v); }).SetTarget(*this);
}

// The objects stay active, so coroutines on this component go on while the minimap is hidden. The
// backdrop turns transparent and gets kLookColor back later; the frame and the label are switched
// off as components.
void EMiniMapMgr::set_Hide(bool p_hide) {
    if (_image) _image->set_color(p_hide ? eng::Color{0.f, 0.f, 0.f, 0.f} : kLookColor);
    if (_frame) _frame->set_enabled(!p_hide);
    if (textFloor) textFloor->set_enabled(!p_hide);
}
