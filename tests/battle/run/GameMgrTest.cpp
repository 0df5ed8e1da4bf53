// The run manager on the booted game: what a run start resets and shows, the win's chapter
// unlock and its bookkeeping per run kind, the ranked participants and the coin value.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/UIPrompt.h"
#include "engine/codec/Text.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/pvp/PvpMgr.h"
#include "player/pvp/VirtualPersonController.h"
#include "support/BattleFixture.h"

namespace {

using battle_test::BattleTest;

// Counts the sends of an event while alive.
struct EventCounter : ListenerOwner {
    // The owner pointer and the name "count" together identify the listener, and the destructor
    // has to pass the same pair.
    explicit EventCounter(FreeEventListener& e) : event(e) { event.AddListener(this, "count", [this] { ++count; }); }
    // The callback holds this, so it must be gone before the counter is. A send after the end of
    // the scope would otherwise write to a dead object.
    ~EventCounter() { event.RemoveListener(this, "count"); }
    FreeEventListener& event;
    int count = 0;
};

class GameMgrTest : public BattleTest {};

TEST_F(GameMgrTest, WakingHidesTheOpponents) {
    ASSERT_TRUE(booted);
    // The three opponents exist right after boot but are inactive, so their controllers can be
    // reached before any ranked run starts.
    for (VirtualPersonController* v : {run().virtualPlayer1_controller.get(), run().virtualPlayer2_controller.get(),
                                       run().virtualPlayer3_controller.get()}) {
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(v->gameObject().activeSelf());
    }
    EXPECT_TRUE(hero().sleep());
}

TEST_F(GameMgrTest, StartGameResetsTheRunShowsTheHudAndWakesTheHero) {
    ASSERT_TRUE(booted);
    // These values differ from what a fresh run has. Without them the checks below could pass on
    // defaults, even if StartGame reset nothing.
    run().inTheSettlement = true;
    run().revivePrice_pvp = 20;
    run().getHomeEles[1001] = 3;
    panels().panel_uimain->SetActive(true);
    // Created just before the start, so that it counts this run's event and nothing sent during
    // boot.
    EventCounter started(GameMgr::eventStartGame);
    run().StartGame(1, ChapterType::Normal);

    EXPECT_FALSE(run().inTheSettlement);
    EXPECT_EQ(run().revivePrice_pvp, 5);
    EXPECT_TRUE(run().getHomeEles.empty());
    EXPECT_EQ(run().currentChapter(), 1);
    EXPECT_EQ(run().chapterType, ChapterType::Normal);
    ASSERT_NE(run().chapterConfig(), nullptr);
    EXPECT_EQ(run().chapterConfig()->id, 1);
    EXPECT_FALSE(panels().panel_uimain->activeSelf());
    EXPECT_TRUE(panels().panel_uigame->activeSelf());
    EXPECT_FALSE(hero().sleep());
    EXPECT_EQ(started.count, 1);
    std::vector<std::string> canDrop;
    for (const HomeEditorItemConfig& row : ConfigLoadMgr::homeEditorConfigMgr.list)
        if (row.unlockType == 1) canDrop.emplace_back(row.inGameID);
    // The expected list is gathered in table order from the rows with unlock type 1. Comparing
    // vectors makes the order and any duplicates part of the check.
    EXPECT_EQ(run().homeEnemy_canDrop, canDrop);
}

TEST_F(GameMgrTest, AgentRadiusFollowsTheRunKind) {
    ASSERT_TRUE(booted);
    // The runs follow each other in one game, so each start has to set its own radius. The raid's
    // 0.07 right after 0.4, and 0.5 right after that, would expose a value left over from the run
    // before.
    const struct {
        int chapter;
        ChapterType kind;
        float radius;
    } cases[] = {{1, ChapterType::Normal, 0.4f}, {3001, ChapterType::Home, 0.07f}, {101, ChapterType::Teach, 0.5f},
                 {1001, ChapterType::Activity_Dartfall, 0.5f}, {2001, ChapterType::PVP, 0.5f}};
    for (const auto& c : cases) {
        run().StartGame(c.chapter, c.kind);
        EXPECT_FLOAT_EQ(run().navAgentRadius(), c.radius) << c.chapter;
    }
}

TEST_F(GameMgrTest, AChapterWithoutARowEndsTheRunAtTheMenuWithAToast) {
    ASSERT_TRUE(booted);
    run().StartGame(77, ChapterType::Normal);
    // The log line and the toast are there as soon as StartGame returns, while the menu is checked
    // only after 1.5 s, since the way back takes time.
    EXPECT_NE(h.log().text().find("no ChapterConfig row for chapter 77"), std::string::npos);
    EXPECT_TRUE(panels().panel_uiprompt->activeSelf());
    EXPECT_EQ(UIPrompt::Instance()->tip(), WordTranslation::GetWord(710));
    h.RunFor(1.5f);
    EXPECT_TRUE(panels().panel_uimain->activeSelf());
    EXPECT_FALSE(panels().panel_uigame->activeSelf());
}

// The win in Normal runs: chapter progress by mode, always faillTimes 0, the task steps, the
// end event and the settlement.
TEST_F(GameMgrTest, PassGameUnlocksOnlyTheModesUnlockedChapterBelowSix) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        int hell, runChapter, unlock, current, maxPass;
        int wantCurrent, wantUnlock, wantMaxPass;
        bool newLock;
        const char* event;  // analytics sent once ("" none)
    };
    // In the second row chapter 3 is both played and unlocked, so current and unlock go from 3 to
    // 4 and the highest pass from 2 to 4. The first row plays 2 with 4 unlocked and moves nothing.
    // Chapter 6 is the ceiling: winning 5 leads to it, winning 6 goes no further.
    const Case cases[] = {
        {"replay below the unlock", 0, 2, 4, 4, 4, 4, 4, 4, false, "Chapter2"},
        {"the unlocked chapter", 0, 3, 3, 3, 2, 4, 4, 4, true, "Chapter3"},
        {"unlocked 5 -> 6", 0, 5, 5, 5, 5, 6, 6, 6, true, ""},
        {"6 advances nothing", 0, 6, 6, 6, 6, 6, 6, 6, false, ""},
        {"hell copy", 1, 1, 1, 1, 0, 2, 2, 2, true, "DChapter1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData& d = data();
        // The mode has to be chosen first: the unlock and the highest pass are kept per mode, and
        // the setters below write to the copy of the mode in force.
        d.set_isHellChapter(c.hell);
        d.set_unlockChapter(c.unlock);
        d.currentChapter = c.current;
        d.set_maxPassChapter_com(c.maxPass);
        d.set_passFloor(7);
        d.faillTimes = 3;
        // The flag would stay true from an earlier row and hide a win that fails to set it.
        GameDataMgr::Instance()->newLock = false;
        run().StartGame(c.runChapter, ChapterType::Normal);
        // Created after StartGame and dropped at the end of the row, so the count covers this win
        // alone.
        EventCounter ended(GameMgr::eventEndGame);
        run().PassGame();
        EXPECT_TRUE(run().inTheSettlement);
        EXPECT_EQ(d.faillTimes, 0);
        EXPECT_EQ(d.currentChapter, c.wantCurrent);
        EXPECT_EQ(d.unlockChapter(), c.wantUnlock);
        EXPECT_EQ(d.maxPassChapter_com(), c.wantMaxPass);
        EXPECT_EQ(GameDataMgr::Instance()->newLock, c.newLock);
        // The 7 set above survives a replay, but a newly unlocked chapter starts its floor
        // progress at 0.
        EXPECT_EQ(d.passFloor(), c.newLock ? 0 : 7);
        EXPECT_EQ(ended.count, 1);
        EXPECT_TRUE(panels().panel_uisettlement->activeSelf());
        if (*c.event) {
            // A sent event leaves a key of its name in PlayerPrefs, which is what makes it visible
            // here.
            EXPECT_TRUE(eng::PlayerPrefs::HasKey(c.event)) << c.event;
        }
        // Closed again, so that in the next row an open panel can only come from that row's win.
        panels().panel_uisettlement->SetActive(false);
    }
    // The other mode's copy was never touched by the hell case.
    data().set_isHellChapter(0);
    // The 6 was reached by the normal rows. The hell row ended at 2, which would show up here if
    // both modes shared one value.
    EXPECT_EQ(data().unlockChapter(), 6);
}

TEST_F(GameMgrTest, TheTutorialWinSendsHelpstageOnceAndARaidWinRaisesNoEndEvent) {
    ASSERT_TRUE(booted);
    data().teachFinish = false;
    run().StartGame(101, ChapterType::Teach);
    run().PassGame();
    EXPECT_TRUE(data().teachFinish);
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("helpstage"));
    // The key is removed so that a second send would be seen. teachFinish stays true from the
    // first win, and that is the difference between the two runs.
    eng::PlayerPrefs::DeleteKey("helpstage");
    run().StartGame(101, ChapterType::Teach);
    run().PassGame();
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("helpstage")) << "a second tutorial win sends nothing";

    const int unlock = data().unlockChapter();
    run().StartGame(3001, ChapterType::Home);
    EventCounter ended(GameMgr::eventEndGame);
    run().PassGame();
    // A raid win still marks the settlement and opens its panel, but listeners of the end event
    // hear nothing and chapter progress stays as it was.
    EXPECT_EQ(ended.count, 0);
    EXPECT_TRUE(run().inTheSettlement);
    EXPECT_TRUE(panels().panel_uisettlement->activeSelf());
    EXPECT_EQ(data().unlockChapter(), unlock);
}

// A won run raises eventEndGame twice, at the win and at the return to the main menu.
TEST_F(GameMgrTest, AWonRunEndsTwiceAndTheReturnToTheMenuTakesTheSecond) {
    ASSERT_TRUE(booted);
    run().StartGame(1, ChapterType::Normal);
    h.RunFor(2.f);
    EventCounter ended(GameMgr::eventEndGame);
    run().PassGame();
    EXPECT_EQ(ended.count, 1);
    Global::Instance()->ReturnMain();
    // The second event comes with the return and not with the win, so it is counted only after the
    // trip to the menu has had its time.
    h.RunFor(1.5f);
    EXPECT_EQ(ended.count, 2);
    EXPECT_TRUE(panels().panel_uimain->activeSelf());
    EXPECT_TRUE(hero().sleep());
    EXPECT_EQ(EMiniMapMgr::Instance()->currentLevel(), nullptr) << "the floor's rooms went with the scene";
}

TEST_F(GameMgrTest, PvpEndOpensTheRankedSettlement) {
    ASSERT_TRUE(booted);
    run().PvpEnd();
    EXPECT_TRUE(run().inTheSettlement);
    // Ranked runs have a settlement panel of their own, separate from the one that PassGame opens.
    EXPECT_TRUE(panels().panel_uipvpsettlement->activeSelf());
}

TEST_F(GameMgrTest, SetVirtualPlayerDatFillsTheFourParticipants) {
    ASSERT_TRUE(booted);
    data().nickName = "Skipper";
    data().set_pvp_dan(4);
    data().set_pvp_star(2);
    std::set<std::string> nicknames;
    // Opponent names are drawn from this table, so a test can ask only for membership and not for
    // a particular name.
    for (const auto& row : ConfigLoadMgr::nicknameConfigMgr.list) nicknames.emplace(row.name);
    for (PvpModel model : {PvpModel::Normal, PvpModel::Test}) {
        PvpMgr::pvpModel = model;
        // Star, role and skin are drawn anew on each call. Twenty rounds give a value outside its
        // range a fair chance to appear, which a single call would not.
        for (int round = 0; round < 20; ++round) {
            run().SetVirtualPlayerDat();
            EXPECT_EQ(run().selfPlayer_dat.name, "Skipper");
            EXPECT_EQ(run().selfPlayer_dat.dan, 4);
            EXPECT_EQ(run().selfPlayer_dat.star, 2);
            EXPECT_EQ(run().selfPlayer_dat.instanceId, hero().gameObject().GetInstanceID());
            // Addresses are compared: the actor must point at the run manager's own record, so
            // that a change to the record is seen through the actor as well. The opponents are
            // checked in the same way.
            EXPECT_EQ(hero().pvpVirtualDat, &run().selfPlayer_dat);
            const PvpVirtualPlayerDat* dats[] = {&run().virtualPlayer1_dat, &run().virtualPlayer2_dat,
                                                 &run().virtualPlayer3_dat};
            VirtualPersonController* actors[] = {run().virtualPlayer1_controller.get(),
                                                 run().virtualPlayer2_controller.get(),
                                                 run().virtualPlayer3_controller.get()};
            for (int i = 0; i < 3; ++i) {
                const PvpVirtualPlayerDat& d = *dats[i];
                EXPECT_EQ(d.dan, 4);
                EXPECT_GE(d.star, 1);
                EXPECT_LE(d.star, 3);
                EXPECT_GE(d.roleID, 0);
                EXPECT_LE(d.roleID, 2);
                // The skin has to fit the role drawn for the same opponent; two independent draws
                // would soon disagree.
                EXPECT_EQ(ConfigLoadMgr::skinConfigMgr.GetData(d.skinID)->roleID, d.roleID);
                EXPECT_EQ(d.kill + d.death + d.score, 0);
                EXPECT_EQ(d.instanceId, actors[i]->gameObject().GetInstanceID());
                EXPECT_EQ(actors[i]->pvpVirtualDat, dats[i]);
                if (model == PvpModel::Test) {
                    // In the Test model the names are not drawn but numbered: word 447 is
                    // formatted with 1, 2 and 3.
                    EXPECT_EQ(d.name, eng::Format(WordTranslation::GetWord(447), i + 1));
                } else {
                    EXPECT_TRUE(nicknames.count(d.name)) << d.name;
                }
            }
        }
    }
    // The model is a static that outlives this test, so it is put back for the next one.
    PvpMgr::pvpModel = PvpModel::Normal;
}

TEST_F(GameMgrTest, RandomSkinDrawsOnlyTheRolesSkins) {
    ASSERT_TRUE(booted);
    for (int role = 0; role <= 2; ++role) {
        std::set<int> drawn;
        // Enough draws that each skin of the role should turn up. With five equally likely skins,
        // for example, one would be missed in about 8 of a million runs.
        for (int i = 0; i < 60; ++i) {
            const int skin = run().RandomSkin(role);
            ASSERT_NE(ConfigLoadMgr::skinConfigMgr.GetData(skin), nullptr);
            EXPECT_EQ(ConfigLoadMgr::skinConfigMgr.GetData(skin)->roleID, role);
            drawn.insert(skin);
        }
        // Together with the role check this shows both directions: no foreign skin is drawn, and
        // none of the role's own is left out.
        EXPECT_EQ(drawn.size(), GameDataMgr::Instance()->roleSkins[role].size()) << "role " << role;
    }
}

// Each read is a fresh draw within the pair of the run: the hell pair only in Normal hell runs.
TEST_F(GameMgrTest, CoinValueRangesPerRunKind) {
    ASSERT_TRUE(booted);
    struct Case {
        int chapter;
        ChapterType kind;
        int hell;
        bool hellPair;
    };
    // The last three rows set the hell flag in other run kinds and still expect the ordinary pair,
    // so the flag alone must not select the hell values.
    const Case cases[] = {{1, ChapterType::Normal, 0, false}, {1, ChapterType::Normal, 1, true},
                          {1001, ChapterType::Activity_Dartfall, 1, false}, {101, ChapterType::Teach, 1, false},
                          {2001, ChapterType::PVP, 1, false}};
    for (const Case& c : cases) {
        data().set_isHellChapter(c.hell);
        run().StartGame(c.chapter, c.kind);
        const ChapterConfig& row = *run().chapterConfig();
        const int lo = c.hellPair ? row.minCoinValue_hell : row.minCoinValue;
        const int hi = c.hellPair ? row.maxCoinValue_hell : row.maxCoinValue;
        std::set<int> seen;
        // Both ends of the range have to appear, hence the many reads. With ten equally likely
        // values an end would be missed with a chance of 0.9 to the power of 400, which is
        // practically never.
        for (int i = 0; i < 400; ++i) {
            const int v = run().coinValue();
            EXPECT_GE(v, lo) << c.chapter;
            EXPECT_LE(v, hi) << c.chapter;
            seen.insert(v);
        }
        // A std::set is sorted, so its first and last elements are the lowest and highest value
        // drawn.
        EXPECT_EQ(*seen.begin(), lo) << c.chapter;
        EXPECT_EQ(*seen.rbegin(), hi) << c.chapter << ": the top of the range is drawn too";
    }
    // The tutorial's pair is a single value.
    data().set_isHellChapter(0);
    run().StartGame(101, ChapterType::Teach);
    // Asserted first, because the loop below means something only if both ends are equal: a range
    // of one value must yield that value on each read.
    ASSERT_EQ(run().chapterConfig()->minCoinValue, run().chapterConfig()->maxCoinValue);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(run().coinValue(), run().chapterConfig()->minCoinValue);
}

}  // namespace
