// The raid log: its rows, the energy-ball claim, the raid back with its protection and ticket
// checks and the hand-off, and a raid back played end to end against the test game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ConfigLoadMgr.h"
#include "battle/room/BaseObject.h"
#include "battle/room/Level.h"
#include "core/config/WordTranslation.h"
#include "engine/codec/Text.h"
#include "home/EditorBgItem.h"
#include "engine/scene/Resources.h"
#include "home/EHomeInfoItem.h"
#include "home/HomeCheck.h"
#include "home/HomeRaid.h"
#include "home/UIHomePVPInfo.h"
#include "HomeRaidFixture.h"

using namespace home_raid_test;

namespace {

constexpr const char* kPanel = "Global/Canvas/Panel_UIHomePvpInfo";
// Has no trailing slash, so callers add "/" and the child's name. With several rows it means the
// first, which in this panel is the newest raid.
constexpr const char* kRow = "Global/Canvas/Panel_UIHomePvpInfo/Box/Scroll/Content/EHomeInfoItem";

class UIHomePVPInfoTest : public HomeRaidTest {
protected:
    // A row of its own, outside any panel.
    EHomeInfoItem& Row(const ChallengeLog& log) {
        // Built from the template and filled with a log entry directly, so a row's text and raid
        // back can be tested without a server log, a download or the panel.
        eng::GameObject* go = eng::Resources::Instantiate(EHomeInfoItem::kTemplate);
        auto* item = go->GetComponent<EHomeInfoItem>();
        item->Set(log);
        h.Step();
        return *item;
    }
    // Result 0 means the raider won, 1 that the raid failed. The raider's id is kept as text,
    // which lets a test put in something that is no number.
    static ChallengeLog Log(const std::string& raider, const std::string& raided, int result, int64_t raiderId = 0) {
        ChallengeLog log;
        log.id = "7";
        log.playerId = std::to_string(raiderId);
        log.nickName = raider;
        log.otherNickName = raided;
        log.result = result;
        log.updateTime = 1772443805000;  // 2026-03-02 09:30:05 UTC
        return log;
    }
    static bool Shown(const eng::ObjectPtr<eng::GameObject>& go) { return go && go->activeSelf(); }
    // The underscore in h_ keeps the parameter from hiding the fixture's h.
    std::string Protected(int h_, int m, int s) {
        return eng::Format(WordTranslation::GetWord(HomeRaid::kProtectedWord), h_, m, s);
    }
};

}  // namespace

TEST_F(UIHomePVPInfoTest, EachRowShowsItsTagBackgroundTextAndLocalTime) {
    ASSERT_TRUE(booted);
    // The background shows the player's own outcome, not the raider's: result 0 is a win in one's
    // own raid and a loss when one was raided. The raid back is offered only in the row where the
    // player was raided and lost.
    struct Case {
        const char* raider;
        const char* raided;
        int result;
        bool attackTag, winBg, raidBack;
        int word;
        const char* name;
    } cases[] = {
        {kMe, "Ann", 0, true, true, false, 584, "Ann"},
        {kMe, "Ann", 1, true, false, false, 585, "Ann"},
        {"Rex", kMe, 0, false, false, true, 586, "Rex"},
        {"Rex", kMe, 1, false, true, false, 587, "Rex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        ChallengeLog log = Log(c.raider, c.raided, c.result);
        // The prize goes with the one case of a raid fended off, so the claim part is seen both
        // shown and hidden.
        log.reward = c.word == 587;
        EHomeInfoItem& row = Row(log);
        EXPECT_EQ(Shown(row.objTagAtk), c.attackTag);
        EXPECT_EQ(Shown(row.objTagDefense), !c.attackTag);
        EXPECT_EQ(Shown(row.objBgWin), c.winBg);
        EXPECT_EQ(Shown(row.objBgFail), !c.winBg);
        EXPECT_EQ(Shown(row.btAttack), c.raidBack);
        EXPECT_EQ(Shown(row.objGet), log.reward);
        EXPECT_EQ(row.textInfo->text(), eng::Format(WordTranslation::GetWord(c.word), c.name));
        // If the word had no placeholder, the comparison above would hold with the name missing on
        // both sides. This makes sure the name is really in the text.
        EXPECT_NE(row.textInfo->text().find(c.name), std::string::npos);
        // The harness's clock is in UTC+8.
        EXPECT_EQ(row.textTime->text(), "2026/03/02 17:30:05");
    }
}

TEST_F(UIHomePVPInfoTest, AClaimGrantsFiveEnergyBallsOnceAndTellsTheServer) {
    ASSERT_TRUE(booted);
    const int64_t rex = SeedRaider("Rex");
    // A failed raid on the player, with the prize still to be claimed. It goes into the server's
    // log, so the client learns of it through the download.
    AddLog(rex, "Rex", own, kMe, 1, true, server.nowMs());
    DownloadLog();
    ASSERT_EQ(client().homeChallenglogs.size(), 1u);
    ASSERT_TRUE(client().homeChallenglogs[0].reward);
    data().getEnergy_today = 100;  // the raids' daily cap does not hold back a claim
    data().set_energyBall(10);

    panels().panel_uihomepvpinfo->SetActive(true);
    h.Step(2);
    ASSERT_TRUE(h.Click(std::string(kRow) + "/objGet/btGet"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data().energyBall(), 15);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));
    ASSERT_TRUE(Saved());
    // The claim is saved at once, unlike the start of a raid, which leaves the save as it was.
    EXPECT_EQ(Saved()->energyBall(), 15);
    eng::GameObject* get = test::Harness::Find(std::string(kRow) + "/objGet");
    ASSERT_NE(get, nullptr);
    // The row stays and just its claim part is hidden, so the button cannot be clicked a second
    // time.
    EXPECT_FALSE(get->activeSelf());
    EXPECT_EQ(server.Last("getChallengeReward").Param("challengeId"), client().homeChallenglogs[0].id);
    EXPECT_EQ(server.Last("getChallengeReward").Param("account"), "me@mail.cc");

    // The server cleared the prize: the next download shows nothing to claim.
    DownloadLog();
    EXPECT_FALSE(client().homeChallenglogs[0].reward);
}

TEST_F(UIHomePVPInfoTest, ARaidBackIsRefusedByProtectionOfOneSecondOrMore) {
    ASSERT_TRUE(booted);
    const int64_t rex = SeedRaider("Rex");
    EHomeInfoItem& row = Row(Log("Rex", kMe, 0, rex));
    // The time is cut to whole seconds and not rounded: 3723999 ms is 1 h (3600000), 2 min
    // (120000) and 3999 ms, shown as 3 s.
    struct Case {
        int64_t ms;
        int h, m, s;
    } cases[] = {{5000, 0, 0, 5}, {1000, 0, 0, 1}, {7200000, 2, 0, 0}, {3723999, 1, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        // Gives the raider's home a new protection time for each case. The row itself is reused,
        // so it must ask the server again at each tap.
        server.SeedHome(rex, false, c.ms);
        row.BtAttackCallback();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(toast(), Protected(c.h, c.m, c.s));
        EXPECT_EQ(server.Last("homeOperation").Param("playerId"), std::to_string(rex));
        // Operation 4 asks for the protection time that is left. The refusal comes from its
        // answer, so no home is downloaded and no ticket is spent.
        EXPECT_EQ(server.Last("homeOperation").Param("operation"), "4");
        EXPECT_EQ(server.requestCount("getOtherHomeData"), 0);
        EXPECT_EQ(data().ticket(), 20);
        EXPECT_FALSE(raidStarted());
    }
}

TEST_F(UIHomePVPInfoTest, ARaidBackStopsWithoutSpendingOnTooFewTicketsARefusalOrABadHome) {
    ASSERT_TRUE(booted);
    const int64_t rex = SeedRaider("Rex");
    // Three items in one cell: no cabin holds that.
    const int64_t eve = SeedRaider("Eve", 2, {3001, 1001, 1002});

    // Two tickets: the refill panel, and the home is not downloaded.
    data().set_ticket(2);
    Row(Log("Rex", kMe, 0, rex)).BtAttackCallback();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(refillShown());
    // The protection query has already gone out when the tickets are checked. In the follow list
    // the same shortage sends no request at all.
    EXPECT_EQ(server.requestCount("homeOperation"), 1);
    EXPECT_EQ(server.requestCount("getOtherHomeData"), 0);
    EXPECT_EQ(data().ticket(), 2);
    // Closing the panel and refilling the tickets keeps this case from stopping the ones that
    // follow. It also lets refillShown() be checked again below.
    panels().panel_uiticketbuy->SetActive(false);
    data().set_ticket(20);

    // A refused protection query (no such player): nothing happens.
    const std::string before = toast();
    Row(Log("Nobody", kMe, 0, 987654321)).BtAttackCallback();
    ASSERT_TRUE(Settle());
    // The count runs on from the first case: one query then, one now. The home is not requested
    // after a refused query.
    EXPECT_EQ(server.requestCount("homeOperation"), 2);
    EXPECT_EQ(server.requestCount("getOtherHomeData"), 0);
    EXPECT_EQ(toast(), before);
    EXPECT_FALSE(refillShown());

    // A raider id that is no 64-bit integer: the toast, nothing sent.
    ChallengeLog bad = Log("Rex", kMe, 0);
    // Text after the digits, no digits at all, and a number of 20 digits, where the largest 64-bit
    // integer has 19. A reading that stops at the first wrong character would take "12x" for
    // player 12.
    for (const char* id : {"12x", "", "99999999999999999999"}) {
        SCOPED_TRACE(id);
        bad.playerId = id;
        Row(bad).BtAttackCallback();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(toast(), WordTranslation::GetWord(HomeCheck::kRejectedWord));
        // Still the two queries from before: the id is rejected on the client before anything is
        // sent.
        EXPECT_EQ(server.requestCount("homeOperation"), 2);
    }

    // A home that fails the check: the toast, no raid.
    UIPrompt::Instance()->Show("-");
    Row(Log("Eve", kMe, 0, eve)).BtAttackCallback();
    ASSERT_TRUE(Settle());
    // The first download of this test. Eve's home passes the protection query and is rejected only
    // once its content is here.
    EXPECT_EQ(server.requestCount("getOtherHomeData"), 1);
    EXPECT_EQ(toast(), WordTranslation::GetWord(HomeCheck::kRejectedWord));
    EXPECT_EQ(data().ticket(), 20);
    EXPECT_FALSE(raidStarted());
}

TEST_F(UIHomePVPInfoTest, ARaidBackWith999MsLeftHandsTheRaidersHomeToTheRun) {
    ASSERT_TRUE(booted);
    const int64_t rex = SeedRaider("Rex", 3, {1001, 3001});
    server.SeedHome(rex, false, 999);
    const std::optional<GameData> savedBefore = Saved();
    Row(Log("Rex", kMe, 0, rex)).BtAttackCallback();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Last("getOtherHomeData").Param("playerId"), std::to_string(rex));
    ASSERT_TRUE(raidStarted());
    // The raid costs three tickets, 20 - 3 = 17, taken when it starts.
    EXPECT_EQ(data().ticket(), 17);
    // The raid's settlement saves, not the start.
    if (savedBefore) {
        ASSERT_TRUE(Saved());
        EXPECT_EQ(Saved()->ticket(), savedBefore->ticket());
    }

    GameMgr& g = game();
    EXPECT_FALSE(g.isHomeTest);
    ASSERT_TRUE(g.currentHome_other);
    EXPECT_EQ(g.currentHome_other->playerId, rex);
    EXPECT_EQ(g.currentHome_other->nickname, "Rex");
    EXPECT_EQ(g.currentHome_other->homeLv, 3);
    EXPECT_EQ(g.currentHome_other->homeGuardTime, 0);
    EXPECT_EQ(g.currentHomeLv, 3);
    // The number of rooms follows from the raider's home level in the config table, not from how
    // many cabins the download holds.
    EXPECT_EQ(g.currentHomeRoomCount, ConfigLoadMgr::expConfigMgr.GetData(3)->homeRoomCount);
    ASSERT_FALSE(g.currentHomeDats.empty());
    ASSERT_EQ(g.currentHomeDats[0].dat.size(), static_cast<size_t>(HomeEditorLayout::kCells));
    // Both seeded items, 1001 and 3001, arrive in cell 3 of the first cabin.
    ASSERT_EQ(g.currentHomeDats[0].dat[3].items.size(), 2u);
    EXPECT_EQ(g.currentHome_other->homeDats.size(), g.currentHomeDats.size());
}

TEST_F(UIHomePVPInfoTest, ThePanelListsTheLastDownloadNewestFirstAndDownloadsAgainOnClose) {
    ASSERT_TRUE(booted);
    const int64_t ann = SeedRaider("Ann");
    const int64_t rex = SeedRaider("Rex");
    // The entries are added from oldest to newest, 3, 2 and 1 seconds back. The panel must show
    // them the other way round, so insertion order alone would fail the check.
    AddLog(own, kMe, ann, "Ann", 0, false, server.nowMs() - 3000);
    AddLog(rex, "Rex", own, kMe, 1, true, server.nowMs() - 2000);
    AddLog(rex, "Rex", own, kMe, 0, false, server.nowMs() - 1000);
    DownloadLog();

    panels().panel_uihomepvpinfo->SetActive(true);
    h.Step(2);
    eng::GameObject* content = test::Harness::Find(std::string(kPanel) + "/Box/Scroll/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->transform().childCount(), 3);
    std::vector<std::string> texts;
    for (eng::Transform* row : content->transform().children())
        texts.push_back(row->gameObject().GetComponent<EHomeInfoItem>()->textInfo->text());
    // Raided and lost, raid fended off, then the player's own won raid: words 586, 587 and 584.
    EXPECT_EQ(texts, (std::vector<std::string>{eng::Format(WordTranslation::GetWord(586), "Rex"),
                                               eng::Format(WordTranslation::GetWord(587), "Rex"),
                                               eng::Format(WordTranslation::GetWord(584), "Ann")}));

    // Shown again, the rows are made anew from the list (not added to the old ones).
    panels().panel_uihomepvpinfo->SetActive(false);
    panels().panel_uihomepvpinfo->SetActive(true);
    h.Step(2);
    // Six rows here would mean that the first three had been kept.
    EXPECT_EQ(content->transform().childCount(), 3);

    // Earlier downloads are already in the count, so closing the panel is measured as a difference
    // of one.
    const int downloads = server.requestCount("getChallengeLogs");
    ASSERT_TRUE(h.Click(std::string(kPanel) + "/Box/btClose"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uihomepvpinfo));
    EXPECT_EQ(server.requestCount("getChallengeLogs"), downloads + 1);
}

// The server's log holds a won raid on the player; its raid back, tapped in the raid log,
// spends three tickets and lays the raider's home (a facility in cell 3) out in the raid's
// first room.
TEST_F(UIHomePVPInfoTest, ARaidBackFromTheServersLogStartsTheRaidOnTheRaidersHome) {
    ASSERT_TRUE(booted);
    const int64_t rex = SeedRaider("Rex", 2, {2001});
    // Result 0 is a won raid on the player, the one kind of row that offers the raid back.
    AddLog(rex, "Rex", own, kMe, 0, false, server.nowMs());
    server.SeedHome(own, true, 0);
    DownloadLog();

    panels().panel_uihomepvpinfo->SetActive(true);
    h.Step(2);
    ASSERT_TRUE(h.Click(std::string(kRow) + "/btAttack"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(raidStarted());
    EXPECT_EQ(data().ticket(), 17);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uihomepvpinfo));
    EXPECT_EQ(game().currentHome_other->playerId, rex);

    HomeEditorLayout* layout = nullptr;
    // The room is loaded over several frames, so the test polls for at most 300 of them and stops
    // at the first frame in which the layout is ready.
    for (int i = 0; i < 300 && !layout; ++i) {
        h.Step();
        EMiniMapMgr* floors = EMiniMapMgr::Instance();
        // The current level is read only after loading has ended. Before that the search just goes
        // on to the next frame.
        Level* room = floors && !floors->isLoadingRoom() ? floors->currentLevel() : nullptr;
        HomeEditorLayout* found = room ? room->editorLayout.get() : nullptr;
        // The size is tested before cell 3 is touched. The layout counts as found only when the
        // object in that cell exists, because the cells can be there before their items.
        if (found && found->cells.size() > 3 && found->cells[3]->baseObj()) layout = found;
    }
    // Ends the test here if the 300 frames ran out, since the next line follows the pointer.
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->cells[3]->baseObj()->gameObject().name(), "home_2001");
}
