/*
 * Starts a run, ends it and stages the home editor scene by setting shared state, then switching
 * panels, raising events and handing over to other managers. StartGame prepares the run and
 * finishes in the floor manager's Create. A win is settled in PassGame, which a raid reaches
 * through PassHomeLevel and its delayed call. The editor and the preview share one scene routine,
 * which reads currentHomeDats after its waits, so both fill that list before starting it. Managers
 * are looked up at the point of use and tested for null, so most steps are skipped when their
 * manager is absent.
 */
#include "battle/run/GameMgr.h"

#include "battle/floor/EMiniMapMgr.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/room/Level.h"
#include "battle/room/MapMgr.h"
#include "home/HomeEditorLayout.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "battle/run/GameCamera.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/GenerateChineseWords.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "menus/UIWorld.h"
#include "online/pvp/PvpMgr.h"
#include "online/SDKEventMgr.h"
#include "player/hero/PersonController.h"
#include "player/pvp/VirtualPersonController.h"

namespace {

// The toast of a run ended by bad game data.
constexpr int kBadDataWord = 710;
// Practice opponents are named "word 447" with 1, 2, 3.
constexpr int kPracticeNameWord = 447;
// Analytics: chapters 1-4 won in normal mode, and in hell mode; the tutorial's first win.
constexpr int kChapterEvent = 0;
constexpr int kHellChapterEvent = 166;
constexpr int kTeachEvent = 150;

// The field is a pointer to member, so callers can name a panel, or loop over several, before
// knowing whether the UI exists. Without a UIMgr or with an empty slot nothing happens.
void ShowPanel(UIObject::Panel UIObject::*field, bool show) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    if (eng::GameObject* panel = (ui->ui.*field).get()) panel->SetActive(show);
}

void SendAnalytics(int index) {
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) sdk->SendEvent(index, false);
}

}  // namespace

void GameMgr::Awake() {
    _instance = this;
    // The name must match the strings PassHomeLevel gives to CancelInvoke and Invoke.
    RegisterInvoke("DelayPassHomeLevel", &GameMgr::DelayPassHomeLevel);
    ClearVirtualPlayer();
}

void GameMgr::StartGame(int p_chapterId, ChapterType p_chapterType) {
    // PassHomeLevel ignores calls while this flag is set, so a raid could not be won if it stayed
    // set from the last run.
    inTheSettlement = false;

    // Chosen before Create at the end, because Create enters the first room and the mesh is built
    // with this radius.
    switch (p_chapterType) {
        case ChapterType::Normal: _navAgentRadius = 0.4f; break;
        case ChapterType::Home: _navAgentRadius = 0.07f; break;
        default: _navAgentRadius = 0.5f; break;
    }

    // The list outlives a run; without the clear each start would append the same ids again.
    homeEnemy_canDrop.clear();
    for (const HomeEditorItemConfig& row : ConfigLoadMgr::homeEditorConfigMgr.list)
        if (row.unlockType == 1) homeEnemy_canDrop.emplace_back(row.inGameID);

    getHomeEles.clear();

    set_currentChapter(p_chapterId);
    chapterType = p_chapterType;
    revivePrice_pvp = 5;

    for (auto field : {&UIObject::panel_uimain, &UIObject::panel_uiactive, &UIObject::panel_uihomepvpinfo,
                       &UIObject::panel_uihomeattention, &UIObject::panel_uihomerestore})
        ShowPanel(field, false);
    ShowPanel(&UIObject::panel_uigame, true);

    if (GameCamera* camera = GameCamera::Instance()) camera->RefreshWeather();

    if (PersonController* hero = player1_controller.get()) hero->set_sleep(false);

    // Raised before the row lookup below: listeners can read the new chapter and kind, but
    // chapterConfig() still gives the previous run's row, or null on the first run.
    eventStartGame.SendEvent();

    _chapterConfig = ConfigLoadMgr::chapterConfigMgr.GetData(currentChapter());
    if (!_chapterConfig) {
        EndRunOnBadData("GameMgr: no ChapterConfig row for chapter " + std::to_string(currentChapter()));
        return;
    }
    EMiniMapMgr* floors = EMiniMapMgr::Instance();
    if (!floors) {
        EndRunOnBadData("GameMgr: the floor manager is missing");
        return;
    }
    floors->Create(*_chapterConfig, chapterType);
}

// Leaves combatResult alone, so a caller that needs a particular result sets it before the call.
void GameMgr::PassGame() {
    inTheSettlement = true;
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    // Null when there is no data manager. The save and task steps are then skipped, but
    // eventEndGame and the settlement panel still follow.
    GameData* data = dataMgr ? &dataMgr->gameData : nullptr;
    if (data) data->faillTimes = 0;

    if (chapterType == ChapterType::Normal && data && dataMgr) {
        // Read once, before the unlock below changes the saved progress.
        const bool hell = data->isHellChapter() == 1;
        // Chapter 3 sends 0 + 3 - 1 = 2 in normal mode and 166 + 3 - 1 = 168 in hell mode.
        // Chapters outside 1 to 4 send nothing.
        if (currentChapter() >= 1 && currentChapter() <= 4)
            SendAnalytics((hell ? kHellChapterEvent : kChapterEvent) + currentChapter() - 1);

        // unlockChapter and maxPassChapter_com read the copy of the mode (isHellChapter).
        if (currentChapter() == data->unlockChapter() && data->unlockChapter() < UIWorld::totalChapterCount) {
            // data->currentChapter is the saved chapter, separate from the run's currentChapter().
            // It advances first and the unlocked chapter is copied from it: with both at 3, a win
            // makes both 4 and restarts the floor progress at 0.
            if (data->currentChapter < UIWorld::totalChapterCount) {
                dataMgr->newLock = true;
                data->currentChapter += 1;
                data->set_unlockChapter(data->currentChapter);
                data->set_passFloor(0);
            }
            // Only ever raises the record, so winning with a lower saved chapter leaves it as it
            // is.
            if (data->maxPassChapter_com() < data->currentChapter) data->set_maxPassChapter_com(data->currentChapter);
        }
    }

    if (chapterType == ChapterType::Teach && data && !data->teachFinish) {
        data->teachFinish = true;
        SendAnalytics(kTeachEvent);
    }

    if (chapterType != ChapterType::Home) {
        if (dataMgr) {
            dataMgr->DoTasks(TaskType::KillBoss, 1);
            dataMgr->DoTasks(TaskType::FinishChapter, 1);
        }
        eventEndGame.SendEvent();
    }

    // Outside the branch above, so raids get the settlement panel too.
    ShowPanel(&UIObject::panel_uisettlement, true);
}

void GameMgr::PassHomeLevel() {
    if (inTheSettlement) return;
    // Set now rather than left to PassGame, so that a second call during the 2 s delay cannot
    // start the effects and the timer again.
    inTheSettlement = true;
    StartCoroutine(HomePassEffect());
    if (EMiniMapMgr* floors = EMiniMapMgr::Instance())
        if (EMiniMapItem* item = floors->miniMapItem())
            if (Level* room = item->levelDat.get()) room->RemoveAllEnemy();
    // Drops a call still pending from earlier, so that a single one is outstanding.
    CancelInvoke("DelayPassHomeLevel");
    // The explosions start at 0, 0.2 and so on up to 2.8 s, so the settlement opens while the last
    // of them are still to come.
    Invoke("DelayPassHomeLevel", 2.f);
}

// Looks the room up again at every step, because the routine spans several seconds and the current
// room may change or go away meanwhile. A step without a room plays nothing but still waits.
eng::Routine GameMgr::HomePassEffect() {
    for (int i = 0; i < 15; ++i) {
        EMiniMapMgr* floors = EMiniMapMgr::Instance();
        EMiniMapItem* item = floors ? floors->miniMapItem() : nullptr;
        Level* room = item ? item->levelDat.get() : nullptr;
        if (room)
            if (EffectManager* fx = EffectManager::Instance()) {
                // The integer Range leaves out its upper bound, so the offsets are whole units
                // from -4 to 3 and from -8 to 7.
                const int a = eng::Random::Range(-4, 4);
                const int b = eng::Random::Range(-8, 8);
                fx->Play("SpikyExplosionFire_big",
                         room->transform().position() +
                             eng::Vector3(static_cast<float>(a), 0.1f, static_cast<float>(b)));
            }
        co_await WaitForSecondsM::seconds_0_2_0;
    }
}

void GameMgr::DelayPassHomeLevel() {
    // Set first, because PassGame opens the settlement and chooses no result itself.
    combatResult = CombatResults::Win;
    PassGame();
}

void GameMgr::StartEditorHome() {
    ShowPanel(&UIObject::panel_uimain, false);
    ShowPanel(&UIObject::panel_uihomeeditor, true);
    chapterType = ChapterType::HomeEditor;
    if (GameDataMgr* dataMgr = GameDataMgr::Instance()) {
        // The list is copied, so the empty cabin EnterEditorHomeScene may add does not end up in
        // the saved homes.
        currentHomeDats = dataMgr->gameData.homeDats;
        currentHomeLv = dataMgr->gameData.homeLv();
    }
    StartCoroutine(EnterEditorHomeScene());
}

void GameMgr::StartPreviewHome(std::vector<HomeDat> p_dat, int p_homeLv) {
    // The previewed home is set first: the preview panel builds its cabin list when it shows.
    currentHomeDats = std::move(p_dat);
    chapterType = ChapterType::HomeEditor;
    currentHomeLv = p_homeLv;
    ShowPanel(&UIObject::panel_uirank, false);
    ShowPanel(&UIObject::panel_uimain, false);
    ShowPanel(&UIObject::panel_uihomerankpreview, true);
    StartCoroutine(EnterEditorHomeScene());
}

eng::Routine GameMgr::EnterEditorHomeScene() {
    auto curtain = [](bool show) {
        if (UIMgr* ui = UIMgr::Instance(); ui && ui->blackBan) ui->blackBan->SetBool("show", show);
    };
    curtain(true);
    // Real time, so the curtain wait also ends when the game's time scale is 0.
    co_await eng::WaitForSecondsRealtime(kEditorCurtainSeconds);
    if (Global* global = Global::Instance()) global->LoadScene();
    co_await WaitForSecondsM::seconds_0_2_0;

    MapMgr* maps = MapMgr::Instance();
    homeEditorLevel = maps ? maps->Load(kEditorRoom) : nullptr;
    eng::ObjectPtr<Level> room = homeEditorLevel;
    // Each failure exit lowers the curtain itself, since the normal lowering at the end is not
    // reached.
    if (!room) {
        curtain(false);
        EndRunOnBadData(std::string("GameMgr: the home editor room ") + kEditorRoom + " cannot be built");
        co_return;
    }
    // The room finds its grid when it starts (the frame after the build); a room file without
    // one would keep the curtain up for ever, so the wait gives up after a second of frames.
    int frames = 0;
    // The handle is taken by reference (it lives in this routine's frame): a handle copied into
    // the awaited predicate was released twice by this compiler's coroutine code.
    co_await eng::WaitUntil([&room, &frames] { return !room || room->editorLayout || ++frames > 60; });
    // The wait ends for three reasons: the room is gone, the grid is there, or the frame limit has
    // passed. This test tells success from the other two.
    if (!room || !room->editorLayout) {
        curtain(false);
        EndRunOnBadData(std::string("GameMgr: the home editor room ") + kEditorRoom + " has no cabin grid");
        co_return;
    }
    // Guarantees that element 0 exists for the line below.
    if (currentHomeDats.empty()) currentHomeDats.emplace_back();
    room->editorLayout->SetMapDat(currentHomeDats[0].dat, 0);
    if (GameCamera* camera = GameCamera::Instance()) camera->ResetPosition(room.get());
    curtain(false);
}

// Unlike PassGame it raises no eventEndGame and touches neither tasks nor chapter progress.
void GameMgr::PvpEnd() {
    inTheSettlement = true;
    ShowPanel(&UIObject::panel_uipvpsettlement, true);
}

// The hero and the opponents receive pointers to this manager's own records, not copies, so a
// score changed through an actor shows in the record as well. Without a data manager all records
// stay as they were.
void GameMgr::SetVirtualPlayerDat() {
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    if (!dataMgr) return;
    const GameData& data = dataMgr->gameData;

    selfPlayer_dat.name = data.nickName;
    selfPlayer_dat.roleID = data.roleID();
    selfPlayer_dat.skinID = data.RoleSkinGet(selfPlayer_dat.roleID);
    selfPlayer_dat.dan = data.pvp_dan();
    selfPlayer_dat.star = data.pvp_star();
    selfPlayer_dat.kill = selfPlayer_dat.death = selfPlayer_dat.score = 0;
    if (PersonController* hero = player1_controller.get()) {
        selfPlayer_dat.instanceId = hero->gameObject().GetInstanceID();
        hero->pvpVirtualDat = &selfPlayer_dat;
    }

    // The two arrays run in parallel: index i must mean the same opponent in both.
    PvpVirtualPlayerDat* records[] = {&virtualPlayer1_dat, &virtualPlayer2_dat, &virtualPlayer3_dat};
    VirtualPersonController* actors[] = {virtualPlayer1_controller.get(), virtualPlayer2_controller.get(),
                                         virtualPlayer3_controller.get()};
    for (size_t i = 0; i < 3; ++i) {
        PvpVirtualPlayerDat& dat = *records[i];
        dat.name = GenerateChineseWords::GenerateChineseWord(5);
        // Gives role 0, 1 or 2. The role comes before the skin because RandomSkin draws among that
        // role's rows.
        dat.roleID = eng::Random::Range(0, 3);
        dat.skinID = RandomSkin(dat.roleID);
        dat.dan = data.pvp_dan();
        // Gives 1, 2 or 3 stars; the rank itself is the player's own.
        dat.star = eng::Random::Range(1, 4);
        dat.kill = dat.death = dat.score = 0;
        if (actors[i]) {
            dat.instanceId = actors[i]->gameObject().GetInstanceID();
            actors[i]->pvpVirtualDat = &dat;
        }
    }

    // Runs after the loop so that these names replace the generated ones.
    if (PvpMgr::pvpModel == PvpModel::Test)
        for (size_t i = 0; i < 3; ++i)
            records[i]->name = eng::Format(WordTranslation::GetWord(kPracticeNameWord), static_cast<int>(i) + 1);
}

int GameMgr::RandomSkin(int p_roleId) {
    GameDataMgr* dataMgr = GameDataMgr::Instance();
    if (dataMgr) {
        auto it = dataMgr->roleSkins.find(p_roleId);
        if (it != dataMgr->roleSkins.end() && !it->second.empty()) {
            const RoleSkinConfig* row = it->second[static_cast<size_t>(eng::Random::Index(static_cast<int>(it->second.size())))];
            // A null row falls through to the default below, like a role without rows.
            if (row) return row->id;
        }
    }
    eng::Log::Error("GameMgr: role ", p_roleId, " has no skin rows; its default skin is used");
    // The default skin id is derived from the role: role 2 gives 200.
    return p_roleId * 100;
}

void GameMgr::ClearVirtualPlayer() {
    // Opponents not linked in the scene are null and are skipped.
    for (VirtualPersonController* actor : {virtualPlayer1_controller.get(), virtualPlayer2_controller.get(),
                                           virtualPlayer3_controller.get()})
        if (actor) actor->gameObject().SetActive(false);
}

int GameMgr::coinValue() const {
    if (!_chapterConfig) {
        eng::Log::Error("GameMgr: coinValue read before a run started");
        return 0;
    }
    const GameDataMgr* dataMgr = GameDataMgr::Instance();
    // The saved hell flag counts only in Normal runs; other kinds use the normal pair even while
    // it is set.
    const bool hell = chapterType == ChapterType::Normal && dataMgr && dataMgr->gameData.isHellChapter() == 1;
    // The + 1 makes the maximum reachable: a row with 2 and 5 calls Range(2, 6) and yields 2 to 5.
    if (hell) return eng::Random::Range(_chapterConfig->minCoinValue_hell, _chapterConfig->maxCoinValue_hell + 1);
    return eng::Random::Range(_chapterConfig->minCoinValue, _chapterConfig->maxCoinValue + 1);
}

// Control comes back to the caller, which must leave its own sequence right after the call, as
// StartGame and EnterEditorHomeScene do.
void GameMgr::EndRunOnBadData(const std::string& why) {
    eng::Log::Error(why);
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(kBadDataWord);
    if (Global* global = Global::Instance()) global->ReturnMain();
}
