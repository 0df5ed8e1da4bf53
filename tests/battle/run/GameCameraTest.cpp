// The battle camera on the booted game: the late follow on y and z only, the snap to a room,
// the weather per chapter and kind, the raid sway and its end.
#include <gtest/gtest.h>

#include "battle/run/GameCamera.h"
#include "engine/time/Time.h"
#include "support/BattleFixture.h"
#include "support/VectorExpect.h"

namespace {

using battle_test::BattleTest;

// Places the hero, lets frames pass and reads back two transforms: the rig, which follows the
// hero, and the holder below it, which carries the fixed offset and the raid's sway. Keeping them
// apart lets the sway be measured without the follow disturbing it. Weather and sway are set by
// StartGame, so those tests start runs one after another on the same camera.
class GameCameraTest : public BattleTest {
protected:
    GameCamera& camera() { return *GameCamera::Instance(); }
    eng::Transform& rig() { return camera().transform(); }
    eng::Transform& holder() { return camera().objCameraP->transform(); }
};

TEST_F(GameCameraTest, FollowsTheHeroOnYAndZOnlyFasterWhenFarther) {
    ASSERT_TRUE(booted);
    ASSERT_NE(GameCamera::Instance(), nullptr);
    rig().set_position({0.f, 0.f, 0.f});
    hero().transform().set_position({30.f, 0.f, 40.f});
    h.Step();
    // One frame: at most d x 4 x dt toward (own x, hero y, hero z).
    const float d = eng::Vec3::Distance({0.f, 0.f, 0.f}, {30.f, 0.f, 40.f});
    // The distance includes the x gap although the rig never closes it: gaps of 30 and 40 give d =
    // 50, so the first frame moves 200 × kFixedStep along z.
    EXPECT_NEAR(rig().position().z, d * 4.f * eng::Time::kFixedStep, 1e-3f);
    EXPECT_FLOAT_EQ(rig().position().x, 0.f);
    h.RunFor(5.f);
    EXPECT_FLOAT_EQ(rig().position().x, 0.f) << "never sideways";
    EXPECT_NEAR(rig().position().z, 40.f, 0.05f);

    // Paused: it stands still.
    hero().transform().set_position({30.f, 0.f, 0.f});
    eng::Time::set_timeScale(0.f);
    const eng::Vector3 before = rig().position();
    h.Step(30);
    test::ExpectNear(rig().position(), before, 1e-6f);
    // The time scale is global, so it has to return to 1 or whatever runs next would stand still.
    eng::Time::set_timeScale(1.f);
}

TEST_F(GameCameraTest, ResetPositionSnapsToTheRoomsXAndTheHerosYAndZ) {
    ASSERT_TRUE(booted);
    hero().transform().set_position({3.f, 1.f, 7.f});
    rig().set_position({-5.f, 0.f, 0.f});
    // Without a level the rig keeps its own x of -5 and takes only y = 1 and z = 7 from the hero.
    camera().ResetPosition(nullptr);
    test::ExpectNear(rig().position(), eng::Vector3(-5.f, 1.f, 7.f), 1e-5f);

    eng::GameObject* roomRoot = eng::GameObject::Create("room");
    roomRoot->transform().set_position({60.f, 0.f, 120.f});
    auto* level = roomRoot->AddComponent<Level>();
    camera().ResetPosition(level);
    // Only x comes from the room: its z of 120 is ignored in favour of the hero's 7.
    test::ExpectNear(rig().position(), eng::Vector3(60.f, 1.f, 7.f), 1e-5f);
}

TEST_F(GameCameraTest, WeatherByChapterAndKind) {
    ASSERT_TRUE(booted);
    struct Case {
        int chapter;
        ChapterType kind;
        int hell;
        bool sand, red;
    };
    // Chapter 2 brings the sand and chapter 3 the red one, with or without hell; the other rows
    // show neither. Going from 2 to 3 also proves that a run start switches off the effect of the
    // run before.
    const Case cases[] = {{1, ChapterType::Normal, 0, false, false}, {2, ChapterType::Normal, 0, true, false},
                          {3, ChapterType::Normal, 0, false, true},  {2, ChapterType::Normal, 1, true, false},
                          {3, ChapterType::Normal, 1, false, true},  {4, ChapterType::Normal, 0, false, false},
                          {1001, ChapterType::Activity_Dartfall, 0, false, false}};
    for (const Case& c : cases) {
        data().set_isHellChapter(c.hell);
        run().StartGame(c.chapter, c.kind);
        EXPECT_EQ(camera().effect_sand->activeSelf(), c.sand) << c.chapter;
        EXPECT_EQ(camera().effect_sand_red->activeSelf(), c.red) << c.chapter;
    }
}

TEST_F(GameCameraTest, TheRaidSwaysTheCameraUntilTheNextRun) {
    ASSERT_TRUE(booted);
    run().StartGame(3001, ChapterType::Home);
    // The sway starts at its left end and takes 3 s to cross: x is -0.3 at the start, 0 at 1.5 s,
    // 0.3 at 3 s and 0 again at 4.5 s on the way back.
    test::ExpectNear(holder().localPosition(), eng::Vector3(-0.3f, 20.f, -10.f), 1e-5f);
    h.RunFor(1.5f);
    EXPECT_NEAR(holder().localPosition().x, 0.f, 0.02f);
    h.RunFor(1.5f);
    EXPECT_NEAR(holder().localPosition().x, 0.3f, 0.02f);
    h.RunFor(1.5f);
    EXPECT_NEAR(holder().localPosition().x, 0.f, 0.02f) << "and back";

    run().StartGame(1, ChapterType::Normal);
    test::ExpectNear(holder().localPosition(), eng::Vector3(0.f, 20.f, -10.f), 1e-5f);
    // The second look after 1 s proves that the sway has really ended; a reset of the position
    // alone would let it drift off again.
    h.RunFor(1.f);
    test::ExpectNear(holder().localPosition(), eng::Vector3(0.f, 20.f, -10.f), 1e-5f);
}

}  // namespace
