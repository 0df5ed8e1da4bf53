// Orbiting magic: shown objects, the layout turns, clearing with the auras, the magic tag and
// following; the chain-lightning line.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "engine/anim/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "player/ActorDataFixture.h"
#include "player/hero/PersonController.h"
#include "player/magic/LightingMgr.h"
#include "player/magic/MagicBullet.h"

namespace {

using actor_test::ActorDataTest;

// Yaw in degrees relative to the parent, so the angles the tests expect don't depend on where the
// holder stands or how it is turned.
float Turn(const eng::ObjectPtr<eng::GameObject>& obj) { return obj->transform().localEulerAngles().y; }

// Keeps the list's order, because the expected angles are compared place by place.
std::vector<float> Turns(const std::vector<eng::ObjectPtr<eng::GameObject>>& list) {
    std::vector<float> out;
    for (const auto& o : list) out.push_back(Turn(o));
    return out;
}

// The size check must come first: the loop runs over `want` and would read past the end of a
// shorter `got`. A failed ASSERT leaves only this helper; the calling test carries on.
void ExpectTurns(const std::vector<eng::ObjectPtr<eng::GameObject>>& list, const std::vector<float>& want) {
    std::vector<float> got = Turns(list);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.01f) << "entry " << i;
}

using MagicMgrTest = ActorDataTest;

TEST_F(MagicMgrTest, ListsAreLaidOutByTheirCount) {
    magic->ShowMagic(27);
    magic->ShowMagic(32);
    magic->ShowMagic(28);
    // The sword shown between the two balls takes no place among them. Magic 27 and 28 are ball
    // entries 0 and 1, at 0 x 90 and 1 x 90 degrees.
    ExpectTurns(magic->balls(), {0.f, 90.f});
    ExpectTurns(magic->swords(), {0.f});
    EXPECT_TRUE(magic->fireBall->activeSelf());
    EXPECT_TRUE(magic->iceBall->activeSelf());
    EXPECT_TRUE(magic->thunderSword->activeSelf());
    EXPECT_FALSE(magic->venomBall->activeSelf());

    magic->ShowMagic(29);
    // Every new entry turns the earlier ones again: with three balls the step is 120, so the ice
    // ball goes from 90 to 120.
    ExpectTurns(magic->balls(), {0.f, 120.f, 240.f});
    magic->ShowMagic(30);
    // Four balls use a step of 45, not 360 / 4: the ice ball goes back to 45 and the thunder ball
    // from 240 to 90.
    ExpectTurns(magic->balls(), {0.f, 45.f, 90.f, 135.f});
    // A fifth entry (the fire ball again) leaves every ball where it was.
    magic->ShowMagic(27);
    // The list takes the repeated ball as an entry of its own: five entries for four objects. The
    // ice and venom balls keep 1 x 45 and 3 x 45.
    EXPECT_EQ(magic->balls().size(), 5u);
    EXPECT_NEAR(Turn(magic->iceBall), 45.f, 0.01f);
    EXPECT_NEAR(Turn(magic->venomBall), 135.f, 0.01f);

    magic->ShowMagic(31);
    EXPECT_TRUE(magic->shield->activeSelf());
    magic->ShowMagic(99);  // shows nothing
    EXPECT_EQ(magic->balls().size(), 5u);
    EXPECT_EQ(magic->swords().size(), 1u);
}

TEST_F(MagicMgrTest, TheSameMagicTwiceTakesTheTurnOfItsLaterPlace) {
    magic->ShowMagic(33);
    magic->ShowMagic(33);
    // Both entries are the same sword. The layout gives entry 0 a turn of 0 and entry 1 a turn of
    // 90; the later one wins, and both reads then return 90.
    ExpectTurns(magic->swords(), {90.f, 90.f});
}

TEST_F(MagicMgrTest, ClearHidesEverythingAndShowsTheAurasOfThePlayersPerks) {
    eng::GameObject* heroObj = eng::GameObject::Create("Hero");
    auto* hero = heroObj->AddComponent<PersonController>();
    // Shared with the hero, so the test can switch perks further down without handing over a new
    // property.
    auto heroStats = std::make_shared<Property>();
    heroStats->rangeFire = true;
    hero->set_property(heroStats);
    game->player1_controller = hero;

    magic->ShowMagic(27);
    magic->ShowMagic(34);
    magic->ShowMagic(31);
    // The star comes on through its own setter rather than ShowMagic, yet the clear has to hide it
    // as well.
    magic->set_protect(true);
    EXPECT_TRUE(magic->protectStar->activeSelf());
    magic->ClearMagic();
    for (const auto* o : {&magic->fireBall, &magic->iceBall, &magic->thunderBall, &magic->venomBall, &magic->shield,
                          &magic->fireSword, &magic->iceSword, &magic->thunderSword, &magic->venomSword,
                          &magic->protectStar})
        EXPECT_FALSE((*o)->activeSelf()) << (*o)->name();
    EXPECT_TRUE(magic->balls().empty());
    EXPECT_TRUE(magic->swords().empty());
    EXPECT_TRUE(magic->fireRange->activeSelf());
    EXPECT_FALSE(magic->thunderRange->activeSelf());

    // The perks are swapped after the first clear, so the second one must read them afresh, hide
    // the fire aura and show the thunder one.
    heroStats->rangeFire = false;
    heroStats->rangeThunder = true;
    GameMgr::eventEndGame.SendEvent();  // the run's end clears too
    EXPECT_FALSE(magic->fireRange->activeSelf());
    EXPECT_TRUE(magic->thunderRange->activeSelf());
}

TEST_F(MagicMgrTest, HolderFollowsItsActorAndMagicIsTaggedByElement) {
    magic->ShowMagic(29);
    actor->transform().set_position(eng::Vector3(3.f, 0.f, -2.f));
    // The holder takes over its actor's position during a frame, so one step is needed before
    // reading it.
    h.Step();
    EXPECT_FLOAT_EQ(magic->transform().position().x, 3.f);
    EXPECT_FLOAT_EQ(magic->transform().position().z, -2.f);
    auto bullets = magic->thunderBall->GetComponentsInChildren<MagicBullet>();
    ASSERT_EQ(bullets.size(), 2u);  // two arms
    for (MagicBullet* b : bullets) {
        EXPECT_EQ(b->mType, MagicType::Thunder);
        EXPECT_EQ(b->gameObject().tag(), "magic");
    }
}

class LightingMgrTest : public ActorDataTest {
protected:
    LightingMgrTest() {
        lines = LightingMgr::Create(nullptr);
        // One frame lets the start code run; the check that the line begins hidden relies on it.
        h.Step();
    }
    // Counts lingering effects by name among the children of `effects`, leaving out those that are
    // inactive.
    int Lingers() {
        int n = 0;
        for (eng::Transform* c : effects->transform().children())
            if (c->gameObject().name() == LightingMgr::kLingerEffect && c->gameObject().activeSelf()) ++n;
        return n;
    }
    LightingMgr* lines = nullptr;
};

TEST_F(LightingMgrTest, LineWithNoEnemyDoesNothing) {
    ASSERT_EQ(LightingMgr::Instance(), lines);
    eng::LightningLine* line = lines->lightings.front().get();
    EXPECT_FALSE(line->gameObject().activeSelf()) << "hidden when it starts";
    lines->Line(&actor->transform(), {});
    EXPECT_EQ(Lingers(), 0);
    EXPECT_FALSE(line->gameObject().activeSelf());
}

TEST_F(LightingMgrTest, LineWithThreeEnemiesLingersOnEachAndEndsOnTheLast) {
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* e = eng::GameObject::Create("Enemy" + std::to_string(i));
        e->transform().set_position(eng::Vector3(static_cast<float>(i + 1), 0.f, 0.f));
        enemies.push_back(e->AddComponent<Enemy>());
    }
    lines->Line(&actor->transform(), enemies);
    // Two lingering effects for each enemy: 3 x 2 = 6.
    EXPECT_EQ(Lingers(), 6);
    eng::LightningLine* line = lines->lightings.front().get();
    EXPECT_TRUE(line->gameObject().activeSelf());
    EXPECT_EQ(line->start(), &actor->transform());
    // The line spans from the actor straight to the last enemy in the list; the first two are not
    // its ends.
    EXPECT_EQ(line->target(), &enemies[2]->transform());
    // The line follows its ends.
    enemies[2]->transform().set_position(eng::Vector3(9.f, 0.f, 1.f));
    // The end position is refreshed from the target's transform in a frame, so the move shows
    // after one step.
    h.Step();
    EXPECT_FLOAT_EQ(line->targetPosition().x, 9.f);
}

}  // namespace
