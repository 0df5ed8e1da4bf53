// The hero's frame at fixed 1/60 s steps: walking by stick and keys, standing and aiming, the
// ranged cycle, the knife and the switches between them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HeroFixture.h"
#include "engine/ui/Input.h"
#include "engine/ui/Joystick.h"
#include "support/VectorExpect.h"

namespace hero_test {
namespace {

using test::ExpectNear;

// Steps the hero one frame at a time in a bare room and reads back what each frame left: position,
// animation, target, fire flags and which weapon objects are shown. SetUp leaves an awake hero at
// the origin, and a test then drives it by stick, key or a placed enemy. Attack speed is changed
// by writing the stat and raising eventProperty, after which shots are timed with
// FramesToNextShot. The stick and key state belongs to the whole game, so a test lets go of
// whatever it pressed.
class HeroFrameTest : public HeroTest {
protected:
    // The room comes before the start, so the awake hero already has a current room in its first
    // frame. A failed ASSERT here also keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(booted);
        room = MakeRoom();
        StartHero();
        hero().transform().set_position({0.f, 0.f, 0.f});
        h.Step();
    }
    // Frames until the hero fires its next shot (fireCD_back rises), at most `limit`.
    int FramesToNextShot(int limit = 600) {
        // Counts a rising edge: the flag is read before the step, so one that is already up must
        // first fall and rise again. Called right after a shot, this therefore measures one whole
        // cycle.
        for (int i = 1; i <= limit; ++i) {
            const bool before = hero().fireCD_back;
            h.Step();
            if (!before && hero().fireCD_back) return i;
        }
        // A result in its own right, not just an error: the sleep and death test expects it.
        return -1;
    }
    Level* room = nullptr;
};

TEST_F(HeroFrameTest, TheStickWalksTheHeroItsWayAndDropsTheTarget) {
    // Far away but still in the room, so there is a target to lose once the hero walks.
    Enemy* e = PlaceEnemy(*room, {0.f, 0.f, 30.f});
    h.Step();
    ASSERT_EQ(room->targetEnemy(), e);
    ASSERT_TRUE(h.HoldStick("Global/Canvas/Panel_UIGame/Joystick", {1.f, 0.f}, 0.5f, false));
    const eng::Vector3 p = hero().transform().position();
    // Half a second at that speed is about 3.5 units; 2 leaves room for a slower start.
    EXPECT_GT(p.x, 2.f) << "about 7 units per second to the right";
    EXPECT_NEAR(p.z, 0.f, 0.05f);
    EXPECT_EQ(model().lastAnimation(), PersonAnimation::running);
    // The enemy is still alive and in its place, so it is the walking that cleared the target.
    EXPECT_EQ(room->cachedTargetEnemy(), nullptr);
    EXPECT_TRUE(hero().IsInvoking("WalkEffect"));
    EXPECT_TRUE(hero().IsInvoking("Walk_footprint"));
    h.ReleasePointer();
    h.Step();
    EXPECT_FALSE(hero().IsInvoking("WalkEffect"));
    EXPECT_EQ(room->cachedTargetEnemy(), e) << "standing again, the hero picks its target";
    // Picking the target takes one frame, but the shot follows only after the fire delay, hence
    // the wait.
    EXPECT_TRUE(StepUntil([&] { return model().lastAnimation() == PersonAnimation::shoot01; }, 1.f));
}

TEST_F(HeroFrameTest, KeysSteerLikeTheStick) {
    struct Case {
        eng::KeyCode key;
        eng::Vector3 way;
    };
    // Two letters and two arrows, which together cover the four directions.
    for (const Case c : {Case{eng::KeyCode::W, {0, 0, 1}}, Case{eng::KeyCode::D, {1, 0, 0}},
                         Case{eng::KeyCode::DownArrow, {0, 0, -1}}, Case{eng::KeyCode::LeftArrow, {-1, 0, 0}}}) {
        // Back to the origin, so that the position read below is itself the distance walked.
        hero().transform().set_position({0.f, 0.f, 0.f});
        eng::Input::SetKey(c.key, true);
        h.Step(30);
        eng::Input::SetKey(c.key, false);
        // A frame without the key, so that no steering runs over into the next case.
        h.Step();
        const eng::Vector3 moved = hero().transform().position();
        // The dot product gives the distance along the expected way, so one bound serves all four.
        // Thirty frames at about 7 units per second come to some 3.5.
        EXPECT_GT(eng::Vec3::Dot(moved, c.way), 3.f) << static_cast<int>(c.key);
        ExpectNear(hero().transform().forward(), c.way, 1e-3f);
    }
}

TEST_F(HeroFrameTest, AStickHeldCentredKeepsRunningAndFootstepsButStopsTheWalkEffects) {
    ASSERT_TRUE(h.HoldStick("Global/Canvas/Panel_UIGame/Joystick", {0.f, 1.f}, 0.2f, false));
    ASSERT_TRUE(hero().IsInvoking("WalkEffect"));
    // Back to the centre of the ring, still pressed: shown but without a direction.
    ASSERT_TRUE(h.HoldStick("Global/Canvas/Panel_UIGame/Joystick", {0.f, 0.f}, 0.2f, false));
    // Taken only after the stick is back in the centre; the ten frames that follow must add
    // nothing to it.
    const eng::Vector3 p = hero().transform().position();
    ASSERT_TRUE(hero().joystick->show());
    h.Step(10);
    ExpectNear(hero().transform().position(), p, 1e-4f);
    EXPECT_EQ(model().lastAnimation(), PersonAnimation::running);
    EXPECT_FALSE(hero().IsInvoking("WalkEffect"));
    h.ReleasePointer();
}

// One ranged cycle lasts 1 / (attackSpeed x attackSpeedScale), to within the frame step.
TEST_F(HeroFrameTest, TheRangedCycleFollowsAttackSpeedAndScale) {
    PlaceEnemy(*room, {0.f, 0.f, 10.f});
    struct Case {
        float attackSpeed, scale;
    };
    for (const Case c : {Case{1.f, 1.f}, Case{2.f, 1.f}, Case{3.5f, 2.f}, Case{5.f, 2.f}}) {
        stats().attackSpeed = c.attackSpeed;
        // Writing the stat alone does not reach the hero; this event makes it work out its two
        // fire delays again.
        stats().eventProperty.SendEvent();
        hero().attackSpeedScale = c.scale;
        // This first shot is thrown away: its wait may still hold a delay from the case before.
        // The next call starts right at a shot and so times a full cycle.
        ASSERT_GE(FramesToNextShot(), 0);
        const int frames = FramesToNextShot();
        // For 3.5 x 2 the cycle is 1/7 s, or 8.57 frames, so 9 or 10 frames pass.
        const float cycle = 1.f / (c.attackSpeed * c.scale);
        EXPECT_GE(frames * kFrame, cycle - 1e-4f) << c.attackSpeed << " x " << c.scale;
        // A cycle is two delays, and each can end only on a frame, so each may run over by up to
        // one frame.
        EXPECT_LE(frames * kFrame, cycle + 2.f * kFrame + 1e-4f) << c.attackSpeed << " x " << c.scale;
    }
    // The hero faces its target, upright.
    ExpectNear(hero().transform().forward(), {0.f, 0.f, 1.f}, 1e-3f);
}

TEST_F(HeroFrameTest, WithNoTargetAfterAShotTheBackCoolDownRunsBeforeTheIdlePose) {
    Enemy* e = PlaceEnemy(*room, {0.f, 0.f, 10.f});
    stats().attackSpeed = 1.f;  // shot after 0.2 s, back cool-down 0.8 s
    stats().eventProperty.SendEvent();
    // The shot has just left, so the 0.8 s are counted from here.
    ASSERT_GE(FramesToNextShot(), 0);
    ASSERT_EQ(model().lastAnimation(), PersonAnimation::shoot01);
    // The room lets go of the enemy before its object is destroyed, so that it cannot be picked as
    // a target again.
    room->RemoveEnemy(e);
    eng::Destroy(&e->gameObject());
    h.Step(30);  // 0.5 s: still cooling down
    EXPECT_TRUE(hero().fireCD_back);
    EXPECT_EQ(model().lastAnimation(), PersonAnimation::shoot01);
    // 30 + 24 frames make 0.9 s.
    h.Step(24);  // past 0.8 s
    EXPECT_FALSE(hero().fireCD_back);
    EXPECT_EQ(model().lastAnimation(), PersonAnimation::wait01);
}

TEST_F(HeroFrameTest, TheKnifeStrikesEveryPointFourSecondsWhateverTheSpeedThenRangedStartsWithTheCoolDown) {
    // A high speed on purpose: a knife that followed it would strike every 0.04 s, far below the
    // 24 frames asked for below.
    stats().attackSpeed = 10.f;
    stats().eventProperty.SendEvent();
    Enemy* e = PlaceEnemy(*room, {0.f, 0.f, 10.f});
    ASSERT_GE(FramesToNextShot(), 0);  // a shot: the back cool-down runs
    // 1.5 units is close enough for the knife; 10 before and 8 later are not.
    e->transform().set_position({0.f, 0.f, 1.5f});
    h.Step();
    EXPECT_FALSE(hero().yuanCheng_attack());
    EXPECT_TRUE(model().lastAnimation() == PersonAnimation::attack01 || model().lastAnimation() == PersonAnimation::attack02)
        << "the first strike comes in the frame of the switch";
    EXPECT_TRUE(model().weapon.junDao.model_forward->activeSelf()) << "knife in hand";
    EXPECT_TRUE(model().weapon.GetWeapon()->model_back->activeSelf()) << "gun on the back";
    // Strikes: the timer returns to 0 once above 0.4 s and the next frame strikes.
    std::vector<int> strikeFrames;
    int hits = 0;
    for (int i = 0; i < 130; ++i) {
        const int hp = e->hp();
        h.Step();
        // The timer lies within one frame of zero only in the frame after a reset, so a strike is
        // noted once.
        if (hero().fireTimer > 0.f && hero().fireTimer <= kFrame + 1e-5f) strikeFrames.push_back(i);
        hits += e->hp() < hp;
    }
    // One less, because the last swing may not have landed when the loop ends.
    EXPECT_GE(hits, static_cast<int>(strikeFrames.size()) - 1) << "each swing of the knife's hit area lands";
    ASSERT_GE(strikeFrames.size(), 4u);
    for (size_t i = 1; i < strikeFrames.size(); ++i) {
        // 0.4 s is 24 frames; passing the limit and then striking in the next frame can add one or
        // two.
        const int gap = strikeFrames[i] - strikeFrames[i - 1];
        EXPECT_GE(gap, 24) << "0.4 s, not 0.4 / attack speed";
        EXPECT_LE(gap, 26);
    }
    // Away again: the ranged mode starts with the back cool-down.
    e->transform().set_position({0.f, 0.f, 8.f});
    h.Step();
    EXPECT_TRUE(hero().yuanCheng_attack());
    EXPECT_TRUE(hero().fireCD_back);
    // The flag is up at this point, so the count has to see the cool-down end before it can see
    // the new shot. The least is 0.1 s, or 6 frames.
    const int toShot = FramesToNextShot();
    EXPECT_GE(toShot * kFrame, (0.08f + 0.02f) - 1e-4f) << "cool-down 0.8 / 10, then the 0.2 / 10 delay";
    EXPECT_TRUE(model().weapon.GetWeapon()->model_forward->activeSelf()) << "the shot swaps the gun back in hand";
    EXPECT_FALSE(model().weapon.junDao.model_forward->activeSelf());
}

TEST_F(HeroFrameTest, NothingRunsWhileAsleepOrDead) {
    PlaceEnemy(*room, {0.f, 0.f, 10.f});
    hero().set_sleep(true);
    EXPECT_EQ(FramesToNextShot(60), -1);
    // Awake again before the health goes to 0, so that death alone holds the fire in the second
    // check.
    hero().set_sleep(false);
    stats().set_hp(0);
    EXPECT_EQ(FramesToNextShot(60), -1);
}

}  // namespace
}  // namespace hero_test
