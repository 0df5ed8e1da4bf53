// Home raids played headless from the start the home page makes to the settlement: the hero
// fights its way through the cabins with its own shots and is steered through the door by the
// stick; the won raid's, the lost raid's and a test raid's ends.
#include <gtest/gtest.h>

#include <string>

#include "battle/raid/RaidFixture.h"
#include "battle/room/Door.h"
#include "battle_ui/settlement/UISettlement.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/Http.h"
#include "engine/time/Time.h"
#include "home/HomeEditorLayout.h"
#include "support/GameServer.h"

namespace raid_test {
namespace {

constexpr const char* kStick = "Global/Canvas/Panel_UIGame/Joystick";

class RaidToSettlementTest : public RaidTest {
protected:
    RaidToSettlementTest() {
        server.PointClient();
        own = server.SeedAccount("ann@mail.cc", "secret1", "Ann", 3);
        data().playerId = own;
        Global::set_accountState(0);
        Global::set_normalAccountCache("ann@mail.cc");
    }
    ~RaidToSettlementTest() override { eng::Time::set_timeScale(1.f); }

    bool Shown(const UIObject::Panel& p) { return UIObject::IsShown(p); }
    UISettlement& settlement() { return *panels().panel_uisettlement->GetComponent<UISettlement>(); }
    int Count(int id) {
        for (const GoodsDat& g : settlement().goodsList())
            if (g.goodId == id) return g.count;
        return 0;
    }
    // The raid from a rival boat: the target's homes, its level and that level's cabin count.
    void RaidFromHomePage(const std::vector<Cabin>& cabins, int homeLv) {
        HandOff(cabins, homeLv, ConfigLoadMgr::expConfigMgr.GetData(homeLv)->homeRoomCount);
    }
    // The hero fights with its own shots until the cabin holds nobody.
    bool FightCabin(float seconds = 40.f) {
        return StepUntil([] { return room() && room()->EnemyCount() == 0 && !room()->refreshing; }, seconds);
    }
    // Steers the hero by the stick along the navigation path to the open top door until the room
    // change starts, then waits for the next cabin.
    bool SteerThroughTheDoor(float seconds = 15.f) {
        eng::GameObject* end = DoorTrigger(DoorDirection::Up);
        if (!end) return false;
        const eng::Vector3 target = end->transform().position();
        for (float t = 0.f; t < seconds; t += 0.1f) {
            if (loading()) {
                h.ReleasePointer();
                return WaitForRoom();
            }
            eng::NavMeshPath path;
            eng::Vector3 next = target;
            if (eng::NavMesh::CalculatePath(hero().transform().position(), target, path) && path.corners.size() > 1)
                next = path.corners[1];
            eng::Vector3 d = next - hero().transform().position();
            d.y = 0.f;
            const float len = eng::Vec3::Magnitude(d);
            if (len < 0.05f) {
                h.Step();
                continue;
            }
            if (!h.HoldStick(kStick, eng::Vector2(d.x / len, d.z / len), 0.1f, false)) return false;
        }
        h.ReleasePointer();
        return false;
    }
    bool Settle() {
        return h.StepUntil([] { return eng::Http::pendingCount() == 0; });
    }

    test::GameServer server;
    int64_t own = 0;
};

TEST_F(RaidToSettlementTest, ATwoCabinRaidIsWonAndSettledWithTheRaidLog) {
    ASSERT_TRUE(booted);
    data().set_ticket(10);
    data().getEnergy_today = 0;
    data().set_homeExp(0);
    const int balls = data().energyBall();
    // Level 6 opens two cabins and allows 34 items; this home places 3.
    RaidFromHomePage({{{10, 1001, 1}, {13, 1001, 1}}, {{12, 1008, 1}}}, 6);
    ASSERT_EQ(run().currentHomeRoomCount, 2);
    ASSERT_TRUE(StartRaid());
    EXPECT_EQ(data().ticket(), 7);
    EXPECT_EQ(run().navAgentRadius(), 0.07f);
    ASSERT_EQ(Monsters().size(), 2u);

    ASSERT_TRUE(FightCabin()) << "cabin 1's monsters and core fall to the hero's shots";
    EXPECT_FALSE(run().inTheSettlement);
    ASSERT_TRUE(SteerThroughTheDoor());
    ASSERT_EQ(floors().roomIndex(), 1);
    ASSERT_TRUE(StepUntil([] { return !room()->refreshing; }, 1.f));
    ASSERT_EQ(Monsters().size(), 1u);
    ASSERT_NE(Core(), nullptr);

    ASSERT_TRUE(StepUntil([this] { return run().inTheSettlement; }, 40.f)) << "the last core falls";
    EXPECT_FALSE(Shown(panels().panel_uisettlement)) << "the blasts first";
    const int saves = server.requestCount("savePlayer");
    ASSERT_TRUE(StepUntil([this] { return Shown(panels().panel_uisettlement); }, 2.2f));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(run().combatResult, CombatResults::Win);
    EXPECT_TRUE(settlement().objWin->activeSelf());
    EXPECT_EQ(Count(1019), 1) << "3 items + level 6 - 34, at least 1";
    EXPECT_EQ(data().energyBall(), balls + 1);
    EXPECT_EQ(data().getEnergy_today, 1);
    EXPECT_EQ(data().getEquip_today_home, 1);
    EXPECT_EQ(Count(hero().willEquips.at(0)), 1) << "the raid's planned equipment";
    EXPECT_EQ(data().homeExp(), 8);
    EXPECT_GT(server.requestCount("savePlayer"), saves) << "saved";
    const test::GameServer::Request log = server.Last("saveChallengeLog");
    EXPECT_EQ(log.Param("otherPlayerId"), std::to_string(kRaidedId));
    EXPECT_EQ(log.Param("otherName"), kRaidedName);
    EXPECT_EQ(log.Param("result"), "0");

    h.RunFor(0.2f);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UISettlement/BtGet"));
    EXPECT_TRUE(StepUntil([this] { return Shown(panels().panel_uimain) && !Shown(panels().panel_uigame); }, 5.f));
}

TEST_F(RaidToSettlementTest, ADeathWithoutAReviveLosesTheRaid) {
    ASSERT_TRUE(booted);
    data().getEnergy_today = 0;
    data().set_homeExp(0);
    const int balls = data().energyBall();
    // Four strong chasers by the hero's entry: the hero cannot clear the cabin first.
    RaidFromHomePage({{{81, 1001, 200}, {82, 1001, 200}, {85, 1001, 200}, {86, 1001, 200}}}, 1);
    ASSERT_TRUE(StartRaid(false));
    hero().reviveTimes = 0;
    h.RunFor(1.f);
    // A blow that takes the hero's last health, through its damage intake (past the entry's
    // hurt window); no revive is left, so the revive panel fails the run into the settlement.
    hero().RemoveHp(hero().property()->hp());
    ASSERT_TRUE(StepUntil([this] { return Shown(panels().panel_uisettlement); }, 5.f));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(run().combatResult, CombatResults::Fail);
    EXPECT_TRUE(settlement().objFail->activeSelf());
    EXPECT_EQ(Count(1019), 1);
    EXPECT_EQ(data().energyBall(), balls + 1);
    EXPECT_EQ(data().homeExp(), 4);
    EXPECT_EQ(data().getEquip_today_home, 0);
    EXPECT_EQ(server.Last("saveChallengeLog").Param("result"), "1");
}

TEST_F(RaidToSettlementTest, ATestRaidOfTheOwnHomeGivesNothingAndGoesBackToTheEditor) {
    ASSERT_TRUE(booted);
    data().homeDats = {MakeCabin({{4, 1008, 1}})};
    data().set_homeLv(1);
    data().set_homeExp(0);
    const int balls = data().energyBall();
    // The editor's test run: the own homes, the level the editor set, its cabin count.
    HandOff({{{4, 1008, 1}}}, 1, 1, true);
    ASSERT_TRUE(StartRaid());
    Kill(Core());
    ASSERT_TRUE(StepUntil([this] { return Shown(panels().panel_uisettlement); }, 2.5f));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(settlement().objWin->activeSelf());
    EXPECT_EQ(Count(1019), 0);
    EXPECT_EQ(data().energyBall(), balls);
    EXPECT_EQ(data().homeExp(), 0);
    EXPECT_EQ(server.requestCount("saveChallengeLog"), 0);

    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UISettlement/BtGet"));
    ASSERT_TRUE(StepUntil([this] { return run().homeEditorLevel && !UIMgr::Instance()->blackBan->GetBool("show"); }, 5.f));
    EXPECT_EQ(run().chapterType, ChapterType::HomeEditor);
    EXPECT_TRUE(panels().panel_uihomeeditor->activeSelf());
    EXPECT_FALSE(Shown(panels().panel_uimain));
    EXPECT_EQ(run().homeEditorLevel->editorLayout->cells.at(4)->items().size(), 1u);
}

}  // namespace
}  // namespace raid_test
