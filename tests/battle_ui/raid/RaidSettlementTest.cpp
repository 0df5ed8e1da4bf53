// The settlement of a home raid: the outcome marks, energy balls and equipment under their daily
// caps, home experience, the raid log on the game server, and what a test raid leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/endofrun/EndOfRunFixture.h"
#include "home/EHomeGradeShow.h"
#include "battle_ui/settlement/UISettlement.h"
#include "engine/platform/Http.h"
#include "home/HomeInfo.h"
#include "support/GameServer.h"

using namespace endofrun_test;

namespace {

constexpr int64_t kRaidedId = 4242;
// The space, the ampersand and the equals sign would each damage a query string if the name were
// sent unescaped.
constexpr const char* kRaidedName = "Bo & Co=1";

// Signs in a seeded account on a local game server, describes the raided home by hand and opens
// the settlement panel without playing a raid. The rewards are then read from the panel's goods
// list and from the player's data, and the raid log from the server's record of requests.
class RaidSettlementTest : public EndOfRunTest {
protected:
    // The client is pointed at the test server before anything can be sent. The seeded id becomes
    // the player's own id, which the raid log must carry as playerId.
    RaidSettlementTest() {
        server.PointClient();
        own = server.SeedAccount("ann@mail.cc", "secret1", "Ann", 3);
        data().playerId = own;
        Global::set_accountState(0);
        Global::set_normalAccountCache("ann@mail.cc");
    }
    // The tests switch the chapter type to Home; it is put back before the base class takes the
    // game down.
    ~RaidSettlementTest() override { game().chapterType = ChapterType::Normal; }

    UISettlement& settlement() { return *panels().panel_uisettlement->GetComponent<UISettlement>(); }
    // Returns the count of the first entry with this id, and 0 when the list has none, so a
    // missing reward and a count of 0 look the same.
    int Count(int id) {
        for (const GoodsDat& g : settlement().goodsList())
            if (g.goodId == id) return g.count;
        return 0;
    }
    // The raided home: `placed` items spread over one cabin, at `homeLv`.
    void Raided(int placed, int homeLv) {
        HomeInfo other;
        other.playerId = kRaidedId;
        other.nickname = kRaidedName;
        other.homeLv = homeLv;
        HomeDat cabin;
        // The cabin has 96 cells and each item takes one of its own from index 0 on, so placed
        // must not exceed 96.
        cabin.dat.resize(96);
        for (int i = 0; i < placed; ++i) cabin.dat[static_cast<size_t>(i)].items.emplace_back(1001, 1);
        other.homeDats = {cabin};
        // Replaces the whole home, so nothing of an earlier case's home remains.
        game().currentHome_other = other;
    }
    bool Settle() {
        // The upload runs while frames are stepped, so the server's record is complete only once
        // no request is pending.
        return h.StepUntil([] { return eng::Http::pendingCount() == 0; });
    }

    test::GameServer server;
    int64_t own = 0;
};

TEST_F(RaidSettlementTest, TheRaidRewardsFollowTheOutcomeAndTheDailyCaps) {
    ASSERT_TRUE(booted);
    // One raid and its expected settlement: first the outcome, the amounts already received today,
    // the planned equipment and the raided home, then what must be granted and logged.
    struct Case {
        const char* name;
        CombatResults result;
        bool test;
        int energyToday, equipToday;
        std::vector<int> willEquips;
        int placed, homeLv;  // the raided home (level 1 allows 14 items, level 6 allows 34)
        int energy;          // energy balls granted
        int equip;           // the equipment granted, 0 none
        int homeExp;         // home experience added
        int log;             // the raid log's result, -1 none sent
    };
    // A won raid grants placed items plus home level minus the allowed items, at least 1: 20 + 1 -
    // 14 = 7, 40 + 6 - 34 = 12, and 3 + 1 - 14 = -10 becomes 1. A lost raid grants 1. The caps of
    // 100 balls and 5 pieces are tested before granting, so 99 balls today still allow the full
    // 12. Of several planned pieces only the first is given.
    const Case cases[] = {
        {"lost", CombatResults::Fail, false, 0, 0, {2001}, 20, 1, 1, 0, 4, 1},
        {"lost with 99 today", CombatResults::Fail, false, 99, 0, {2001}, 20, 1, 1, 0, 4, 1},
        {"lost with 100 today", CombatResults::Fail, false, 100, 0, {2001}, 20, 1, 0, 0, 4, 1},
        {"won", CombatResults::Win, false, 0, 0, {2003, 2001}, 20, 1, 7, 2003, 8, 0},
        {"won with 99 energy, 4 pieces today", CombatResults::Win, false, 99, 4, {2002}, 40, 6, 12, 2002, 8, 0},
        {"won with 100 energy, 5 pieces today", CombatResults::Win, false, 100, 5, {2002}, 40, 6, 0, 0, 8, 0},
        {"won, the formula below 1", CombatResults::Win, false, 0, 0, {2001}, 3, 1, 1, 2001, 8, 0},
        {"won with no planned equipment", CombatResults::Win, false, 0, 0, {}, 14, 1, 1, 0, 8, 0},
        {"test raid won", CombatResults::Win, true, 0, 0, {2001}, 20, 1, 0, 0, 0, -1},
        {"test raid lost", CombatResults::Fail, true, 0, 0, {2001}, 20, 1, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel settles when it is opened, so it has to be closed before each case.
        panels().panel_uisettlement->SetActive(false);
        game().chapterType = ChapterType::Home;
        game().combatResult = c.result;
        game().isHomeTest = c.test;
        game().getHomeEles.clear();
        Raided(c.placed, c.homeLv);
        hero().set_coin(0);
        hero().willEquips = c.willEquips;
        hero().getEquipIndex = -1;  // nothing picked up in the run: the raid's own equipment only
        hero().willMaterials.clear();
        data().getEnergy_today = c.energyToday;
        data().getEquip_today_home = c.equipToday;
        // Level and experience start afresh, so homeExp afterwards is exactly what was added; 8
        // stays well below the 80 that level 1 requires.
        data().set_homeLv(1);
        data().set_homeExp(0);
        // Balances that carry over between cases are read before the panel opens and compared by
        // difference.
        const int balls = data().energyBall();
        const int userExp = data().userExp();
        const int record = data().maxRecord;
        const int logsBefore = server.requestCount("saveChallengeLog");

        Open(panels().panel_uisettlement);
        ASSERT_TRUE(Settle());

        // The energy balls are checked in three places: the list shown, the player's balance and
        // today's counter that the cap is tested against.
        EXPECT_EQ(Count(1019), c.energy);
        EXPECT_EQ(data().energyBall(), balls + c.energy) << "credited";
        EXPECT_EQ(data().getEnergy_today, c.energyToday + c.energy);
        const bool equip = c.equip != 0;
        EXPECT_EQ(equip ? Count(c.equip) : 0, equip ? 1 : 0);
        EXPECT_EQ(data().getEquip_today_home, c.equipToday + (equip ? 1 : 0));
        // Without a grant the comparison above is only 0 with 0, so the absence of each planned
        // piece is checked here.
        if (!equip) {
            for (int id : c.willEquips) EXPECT_EQ(Count(id), 0);
        }
        EXPECT_EQ(data().homeExp(), c.homeExp);
        EXPECT_EQ(data().userExp(), userExp) << "no user experience for a raid";
        EXPECT_EQ(data().maxRecord, record);
        EXPECT_EQ(settlement().objWin->activeSelf(), c.result == CombatResults::Win);
        EXPECT_EQ(settlement().objFail->activeSelf(), c.result == CombatResults::Fail);
        EXPECT_TRUE(settlement().objHome->activeSelf());
        EXPECT_FALSE(settlement().objNormal->activeSelf());
        EXPECT_FALSE(settlement().objNewRecord->activeSelf());
        EXPECT_FALSE(settlement().btGetDouble->activeSelf()) << "no double offer";

        // A test raid must send nothing at all; the checks of the log's contents do not apply to
        // it.
        if (c.log < 0) {
            EXPECT_EQ(server.requestCount("saveChallengeLog"), logsBefore);
            continue;
        }
        ASSERT_EQ(server.requestCount("saveChallengeLog"), logsBefore + 1);
        const test::GameServer::Request log = server.Last("saveChallengeLog");
        EXPECT_EQ(log.Param("playerId"), std::to_string(own));
        EXPECT_EQ(log.Param("otherPlayerId"), std::to_string(kRaidedId));
        EXPECT_EQ(log.Param("otherName"), kRaidedName);
        // The log carries 0 for a won raid and 1 for a lost one.
        EXPECT_EQ(log.Param("result"), std::to_string(c.log));
        // Looks at the raw request target, where the escapes are still visible. The closing
        // ampersand shows that the name ends there and another parameter follows.
        EXPECT_NE(log.target.find("otherName=Bo%20%26%20Co%3D1&"), std::string::npos) << log.target;
    }
}

TEST_F(RaidSettlementTest, AFailedUploadKeepsTheCreditedRewards) {
    ASSERT_TRUE(booted);
    server.InjectFault("saveChallengeLog", test::GameServer::Fault::Status500);
    game().chapterType = ChapterType::Home;
    game().combatResult = CombatResults::Fail;
    game().isHomeTest = false;
    // Even an empty home yields the one ball and 4 experience of a lost raid.
    Raided(0, 1);
    hero().set_coin(0);
    data().getEnergy_today = 0;
    data().set_homeExp(0);
    const int balls = data().energyBall();
    Open(panels().panel_uisettlement);
    ASSERT_TRUE(Settle());
    // The rewards must not depend on the server's answer, and the failed log is not sent a second
    // time while the test waits.
    EXPECT_EQ(server.requestCount("saveChallengeLog"), 1);
    EXPECT_EQ(data().energyBall(), balls + 1);
    EXPECT_EQ(data().homeExp(), 4);
}

TEST_F(RaidSettlementTest, TheHomeBarShowsTheFractionOfTheLevelsRequirement) {
    ASSERT_TRUE(booted);
    game().chapterType = ChapterType::Home;
    game().isHomeTest = true;  // the panel shown once, crediting nothing
    Open(panels().panel_uisettlement);
    EHomeGradeShow& bar = *settlement().eHomeGrade;
    data().set_homeLv(1);  // a requirement of 80
    data().set_homeExp(20);
    GameDataMgr::eventUserExp.SendEvent();
    // 20 of the required 80 is a quarter.
    EXPECT_FLOAT_EQ(bar.targetAmount(), 0.25f);
    bar.HomeExpAdd(8);
    EXPECT_EQ(data().homeExp(), 28);
    EXPECT_FLOAT_EQ(bar.targetAmount(), 28.f / 80.f) << "redrawn from the new experience";
    bar.HomeExpAdd(60);
    // 28 + 60 = 88 is more than the requirement. The experience keeps the surplus, while the bar's
    // fraction stops at 1.
    EXPECT_EQ(data().homeExp(), 88);
    EXPECT_FLOAT_EQ(bar.targetAmount(), 1.f) << "a full bar";
}

}  // namespace
