// The hero in a real run: boot, start chapter 1, walk by the stick and by the keys, then stop,
// aim and shoot a standing test enemy down.
#include <gtest/gtest.h>

#include <string>

#include "HeroFixture.h"
#include "engine/ui/Input.h"

namespace hero_test {
namespace {

class HeroRunTest : public HeroTest {};

TEST_F(HeroRunTest, TheHeroWalksByStickAndKeysThenStopsAimsAndShootsAStandingEnemyDown) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(EnterFirstRoom(1));
    Level* level = room();
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(hero().sleep());
    ASSERT_GT(stats().hp(), 0);
    h.RunFor(0.5f);  // the curtain fades out and lets taps through

    // The stick: to the right for 0.3 s.
    eng::Vector3 start = hero().transform().position();
    ASSERT_TRUE(h.HoldStick("Global/Canvas/Panel_UIGame/Joystick", {1.f, 0.f}, 0.3f));
    eng::Vector3 moved = hero().transform().position() - start;
    EXPECT_GT(moved.x, 1.f);
    EXPECT_NEAR(moved.z, 0.f, 0.1f);

    // The keys: W walks forward (+z) and turns the hero that way.
    start = hero().transform().position();
    eng::Input::SetKey(eng::KeyCode::W, true);
    h.RunFor(0.3f);
    eng::Input::SetKey(eng::KeyCode::W, false);
    h.Step();
    moved = hero().transform().position() - start;
    EXPECT_GT(moved.z, 1.f);
    EXPECT_NEAR(moved.x, 0.f, 0.1f);
    EXPECT_GT(hero().transform().forward().z, 0.99f);

    // A standing enemy 6 units to the hero's right: the hero stands, turns to it and shoots.
    const eng::Vector3 here = hero().transform().position();
    Enemy* enemy = PlaceEnemy(*level, here + eng::Vector3(6.f, 0.f, 0.f), "0");
    eng::ObjectPtr<Enemy> target = enemy;
    const int hp = enemy->hp();
    ASSERT_TRUE(StepUntil([&] { return !HeroBullets().empty(); }, 2.f)) << "a shot within the first cycle";
    EXPECT_EQ(hero().transform().position(), here) << "standing: no step while shooting";
    EXPECT_GT(hero().transform().forward().x, 0.99f) << "facing the enemy";
    EXPECT_TRUE(StepUntil([&] { return !target || target->hp() < hp; }, 2.f)) << "the bullets hit";
    EXPECT_TRUE(StepUntil([&] { return !target || target->hp() <= 0; }, 60.f)) << "shot down";
    EXPECT_EQ(hero().transform().position(), here);
    for (const char* who : {"PersonController", "Person:", "HeroRig", "SkinTextures"})
        EXPECT_EQ(h.log().text().find(who), std::string::npos) << h.log().text();
}

}  // namespace
}  // namespace hero_test
