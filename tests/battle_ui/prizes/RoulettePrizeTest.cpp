// Played runs: the hero walks into a roulette or a seller standing in its room and the panels
// are answered by clicks; run coins, diamonds and the inventory change as paid and time runs
// again afterwards.
#include <string>

#include "battle/room/Door.h"
#include "battle_ui/lottery/UILottery.h"
#include "battle_ui/seller/UIWeaponGirl.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Random.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "menus/equip/EquipItem.h"
#include "player/skills/SkillMgr.h"
#include "support/BattleFixture.h"

namespace {

// Plays whole encounters through the pointer: the stick walks the hero into a room character, and
// the panel this opens is answered by clicking its buttons. A test enters the first room, calls
// WalkInto, notes coins, diamonds or pieces, clicks, and runs time on until the payment can be
// compared. The first room and later ones behave differently, so EnterSecondRoom moves the run on
// where a test needs the later kind of wheel. Panels hold the time scale at 0 while they are open.
constexpr const char* kStick = "Global/Canvas/Panel_UIGame/Joystick";

class RoulettePrizeTest : public battle_test::BattleTest {
protected:
    // A fixed seed repeats the same draws, yet the tests take the expected prize from the panel's
    // segment or reward, so they do not depend on which one comes up.
    RoulettePrizeTest() { eng::Random::InitState(33); }
    // An ASSERT can leave a test while a panel still holds time at 0; the static scale must not
    // reach the next test.
    ~RoulettePrizeTest() override { eng::Time::set_timeScale(1.f); }

    bool Shown(const UIObject::Panel& p) { return UIObject::IsShown(p); }
    std::string PathOf(const UIObject::Panel& p, const std::string& child) {
        return "Global/Canvas/" + p->name() + "/Box/" + child;
    }
    // Stands a room character 2.5 units beside the hero and walks the hero into it; true once the
    // panel opens.
    bool WalkInto(const char* characterTemplate, const UIObject::Panel& panel) {
        // The curtain takes the pointer until it has lifted.
        eng::Image* curtain = UIMgr::Instance()->blackBan->GetComponent<eng::Image>();
        if (!StepUntil([curtain] { return !curtain->raycastTarget(); }, 10.f)) return false;
        // The offset is along +x, the direction in which the stick is then held.
        const eng::Vector3 at = hero().transform().position() + eng::Vector3(2.5f, 0.f, 0.f);
        eng::GameObject* character = eng::Resources::Instantiate(characterTemplate, at, eng::Quat::identity, &room()->transform());
        if (!character) return false;
        h.Step();
        // Holds the stick in steps of 0.1 s and stops as soon as the panel shows, with 40 steps as
        // the limit.
        for (int i = 0; i < 40 && !Shown(panel); ++i) EXPECT_TRUE(h.HoldStick(kStick, eng::Vector2(1.f, 0.f), 0.1f, false));
        h.ReleasePointer();
        // Touching the character must also switch it off, besides opening the panel.
        return Shown(panel) && !character->activeSelf();
    }
    UILottery& lottery() { return *panels().panel_uilottery->GetComponent<UILottery>(); }
    // Enters the second room through the start room's top door.
    bool EnterSecondRoom() {
        Level* start = room();
        h.RunFor(3.f);  // the start room's doors open
        eng::Transform* top = start->transform().Find("qiang/DoorUp");
        if (!top) return false;
        Door* door = top->gameObject().GetComponent<Door>();
        // Puts the hero straight on the upper door's end point instead of steering there; the next
        // frames let the room change begin.
        hero().transform().set_position(door->end_up->transform().position());
        h.Step(2);
        // Rooms count from 0, so index 1 is the second.
        return WaitForRoom() && floors().roomIndex() == 1;
    }
};

}  // namespace

TEST_F(RoulettePrizeTest, TheFirstRoomRouletteIsACoinWheel) {
    ASSERT_TRUE(booted);
    data().specialLotteryTimes = 1;  // never used after the first-room wheel
    ASSERT_TRUE(EnterFirstRoom(2));
    ASSERT_TRUE(WalkInto("Enemy/Lottery", panels().panel_uilottery));
    EXPECT_EQ(lottery().type(), LotteryType::Lucky1);
    // In a normal run the third coin prize is 600 times the chapter, which makes 1200 in chapter
    // 2.
    EXPECT_EQ(lottery().pool()[2], GoodsDat(1001, 1200));
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    const int coins = hero().coin();
    ASSERT_TRUE(h.Click(PathOf(panels().panel_uilottery, "BtLottery")));
    h.RunFor(5.3f);
    EXPECT_EQ(hero().coin(), coins + lottery().reward().count);
    // A special wheel would appear a second after the payment at 5.2 s. Waiting until 6.8 s shows
    // that none follows here, although a special spin is left.
    h.RunFor(1.5f);
    EXPECT_FALSE(Shown(panels().panel_uilottery));
    EXPECT_EQ(data().specialLotteryTimes, 1);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(RoulettePrizeTest, ALaterRouletteLeadsToTheSpecialWheelPaidByAVideo) {
    ASSERT_TRUE(booted);
    data().specialLotteryTimes = 1;
    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Watched;
    eng::AdService::Get().rewardedVideo.delaySeconds = 0.5f;
    ASSERT_TRUE(EnterFirstRoom(2));
    ASSERT_TRUE(EnterSecondRoom());
    ASSERT_TRUE(WalkInto("Enemy/Lottery", panels().panel_uilottery));
    ASSERT_EQ(lottery().type(), LotteryType::LuckyOther);
    const int coins = hero().coin();
    const size_t skills = hero().mSkillMgr->getSkill.size();
    ASSERT_TRUE(h.Click(PathOf(panels().panel_uilottery, "BtLottery")));
    h.RunFor(5.3f);
    // Odd segments hold skills and even ones coins: in chapter 2, segments 0 and 2 pay 400 and
    // segment 4 pays 800.
    if (lottery().segment() % 2 == 1) {
        EXPECT_EQ(hero().mSkillMgr->getSkill.size(), skills + 1);
    } else {
        EXPECT_EQ(hero().coin(), coins + (lottery().segment() == 4 ? 800 : 400));
    }
    h.RunFor(1.05f);
    ASSERT_EQ(lottery().type(), LotteryType::Special);
    ASSERT_TRUE(Shown(panels().panel_uilottery));
    // Read again here, since the first wheel may already have added coins to the run.
    const int runCoins = hero().coin();
    const int diamonds = data().diamond();
    const int tickets = data().ticket();
    ASSERT_TRUE(h.Click(PathOf(panels().panel_uilottery, "BtLottery")));
    // Covers the video's 0.5 s and the 5.2 s from spin to payment.
    h.RunFor(6.f);
    const GoodsDat prize = lottery().reward();
    EXPECT_EQ(data().specialLotteryTimes, 0);
    // The special draw is left to chance, so the check follows the goods drawn: 1001 goes to the
    // run's coins, 1002 to the diamonds and 1003 to the tickets.
    if (prize.goodId == 1001) {
        EXPECT_EQ(hero().coin(), runCoins + prize.count);
    }
    if (prize.goodId == 1002) {
        EXPECT_EQ(data().diamond(), diamonds + prize.count);
    }
    if (prize.goodId == 1003) {
        EXPECT_EQ(data().ticket(), tickets + prize.count);
    }
    EXPECT_FALSE(Shown(panels().panel_uilottery));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(RoulettePrizeTest, TheHeroBuysFromTheSeller) {
    ASSERT_TRUE(booted);
    data().set_diamond(1000);
    ASSERT_TRUE(EnterFirstRoom(2));
    ASSERT_TRUE(WalkInto("Room/EquipGirl", panels().panel_uiweapongirl));
    UIWeaponGirl& seller = *panels().panel_uiweapongirl->GetComponent<UIWeaponGirl>();
    // The offer is read before the click, because the purchase closes the panel.
    const int id = seller.offered(0);
    const EquipGirlConfig* row = ConfigLoadMgr::equipGirlMgr.GetData(id);
    ASSERT_NE(row, nullptr);
    const size_t pieces = data().equipDatPool.size();
    ASSERT_TRUE(h.Click(PathOf(panels().panel_uiweapongirl, "BtBuy1")));
    EXPECT_EQ(data().diamond(), 1000 - row->price);
    ASSERT_EQ(data().equipDatPool.size(), pieces + 1);
    // The bought piece is added at the end of the pool, at level 1.
    EXPECT_EQ(data().equipDatPool.back().equipId, id);
    EXPECT_EQ(data().equipDatPool.back().lv, 1);
    EXPECT_FALSE(Shown(panels().panel_uiweapongirl));
    const eng::Vector3 before = hero().transform().position();
    h.RunFor(0.5f);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    // The stick answers again only if the panel has let go of time; the hero is sent left, back
    // the way he came.
    EXPECT_TRUE(h.HoldStick(kStick, eng::Vector2(-1.f, 0.f), 0.5f));
    EXPECT_NE(hero().transform().position(), before);  // the run goes on
}
