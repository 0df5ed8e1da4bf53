/*
 * Checks how Animation plays, blends, queues and reports clips by adding clips of known length,
 * stepping whole frames and comparing times, weights and playing flags. A step is 1/60 s, so 30
 * steps move a clip by 0.5 s at normal speed. Each test gets a new player on its own object, and
 * the fixture's log counts the errors reported so far in that test.
 */
#include "support/EngineFixture.h"
#include "engine/anim/Animation.h"

using namespace eng;

namespace {
class AnimationTest : public test::EngineTest {
protected:
    Animation* anim = GameObject::Create("model")->AddComponent<Animation>();
};
}  // namespace

TEST_F(AnimationTest, PlayStopsTheOthersOnceClipsEndLoopsGoOn) {
    anim->AddClip("wait", 1.f, WrapMode::Loop);
    anim->AddClip("shoot", 0.5f);
    // The first clip added becomes the default, the one Play starts when given no name.
    EXPECT_EQ(anim->defaultClip, "wait");
    ASSERT_TRUE(anim->Play());
    // 1.5 s of a 1 s loop, so the sample time wraps to 0.5.
    Step(90);
    EXPECT_TRUE(anim->IsPlaying("wait"));
    EXPECT_NEAR(anim->GetClip("wait")->sampleTime(), 0.5f, 1e-4f);

    anim->Play("shoot");
    EXPECT_FALSE(anim->IsPlaying("wait"));
    Step(15);
    anim->Play("shoot");  // already playing: goes on
    EXPECT_NEAR(anim->GetClip("shoot")->time, 0.25f, 1e-4f);
    // With the 15 frames before, this makes the full 0.5 s: the clip ends and its time returns to
    // 0.
    Step(15);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->GetClip("shoot")->time, 0.f);

    // Stop, then Play, restarts a clip.
    anim->Play("shoot");
    Step(10);
    anim->Stop();
    anim->Play("shoot");
    EXPECT_FLOAT_EQ(anim->GetClip("shoot")->time, 0.f);

    // Scaled game time: half speed at time scale 0.5, frozen at 0.
    Time::set_timeScale(0.5f);
    // 30 frames at half scale advance the clip by 0.25 s.
    Step(30);
    EXPECT_NEAR(anim->GetClip("shoot")->time, 0.25f, 1e-4f);
    Time::set_timeScale(0.f);
    Step(30);
    EXPECT_NEAR(anim->GetClip("shoot")->time, 0.25f, 1e-4f);
}

TEST_F(AnimationTest, NegativeSpeedPlaysBackwardsFromTheEndToTheStart) {
    struct Case {
        WrapMode wrap;
        bool playingAtTheStart;
    };
    for (const Case c : {Case{WrapMode::Once, false}, Case{WrapMode::ClampForever, true}}) {
        AnimationState* death = anim->AddClip("death", 1.f, c.wrap);
        // With a negative speed, Play starts at the clip's end. One second at -0.5 leads from 1 to
        // 0.5, and the next reaches 0, where Once stops while ClampForever holds the first frame
        // and still counts as playing.
        death->speed = -0.5f;
        anim->Play("death");
        EXPECT_FLOAT_EQ(death->time, 1.f);  // started at its end
        Step(60);
        EXPECT_NEAR(death->time, 0.5f, 1e-4f);
        EXPECT_TRUE(death->isPlaying());
        Step(60);
        EXPECT_EQ(death->isPlaying(), c.playingAtTheStart) << static_cast<int>(c.wrap);
        EXPECT_FLOAT_EQ(death->sampleTime(), 0.f);
        anim->Stop();
    }

    // A fall held at its end runs back up when its speed turns negative.
    AnimationState* death = anim->AddClip("death", 1.f, WrapMode::ClampForever);
    anim->Play("death");
    // Adding the clip again gave a state with normal forward speed, so 1.5 s runs past the end and
    // the clamp holds it at 1.
    Step(90);
    EXPECT_FLOAT_EQ(death->time, 1.f);
    death->speed = -0.1f;
    anim->Play("death");
    // One second at -0.1 goes from 1 down to 0.9; the held clip turns round where it stands.
    Step(60);
    EXPECT_NEAR(death->time, 0.9f, 1e-4f);
}

TEST_F(AnimationTest, CrossFadeBlendsThenStopsTheOldClip) {
    anim->AddClip("run", 1.f, WrapMode::Loop);
    anim->AddClip("idle", 1.f, WrapMode::Loop);
    anim->Play("run");
    Step(10);
    ASSERT_TRUE(anim->CrossFade("idle", 0.5f));
    // Half of the 0.5 s fade, so both weights are 0.5. The old clip plays on until the fade is
    // complete.
    Step(15);
    EXPECT_NEAR(anim->GetClip("run")->weight(), 0.5f, 1e-3f);
    EXPECT_NEAR(anim->GetClip("idle")->weight(), 0.5f, 1e-3f);
    EXPECT_TRUE(anim->IsPlaying("run"));
    Step(15);
    EXPECT_FALSE(anim->IsPlaying("run"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(anim->GetClip("idle")->weight(), 1.f);
}

TEST_F(AnimationTest, QueuedClipsFollowAndPlayDropsTheQueue) {
    anim->AddClip("wait02", 0.5f);
    anim->AddClip("wait03", 0.5f);
    anim->AddClip("shoot", 0.25f);
    anim->Play("wait02");
    anim->PlayQueued("wait03");
    // One frame short of the 0.5 s clip's end; the next frame hands over to the queued clip.
    Step(29);
    EXPECT_TRUE(anim->IsPlaying("wait02"));
    Step(1);
    EXPECT_FALSE(anim->IsPlaying("wait02"));
    EXPECT_TRUE(anim->IsPlaying("wait03"));
    Step(30);
    EXPECT_FALSE(anim->isPlaying());

    anim->PlayQueued("shoot");  // nothing plays: at once
    EXPECT_TRUE(anim->IsPlaying("shoot"));
    anim->PlayQueued("wait03");
    anim->Play("wait02");
    Step(60);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, UnknownClipsAreReportedAndPlayersAreIndependent) {
    EXPECT_FALSE(anim->Play());
    EXPECT_EQ(log.errors(), 1);
    anim->AddClip("death", 2.f);
    EXPECT_TRUE(anim->HasClip("death"));
    EXPECT_FALSE(anim->HasClip("jump"));
    EXPECT_EQ(anim->GetClip("jump"), nullptr);
    EXPECT_FLOAT_EQ(anim->GetClip("death")->length(), 2.f);
    EXPECT_FALSE(anim->Play("jump"));
    EXPECT_FALSE(anim->CrossFade("jump"));
    EXPECT_EQ(anim->AddClip("bad", -1.f), nullptr);
    // One error from Play without clips, then one each from Play and CrossFade of an unknown name
    // and from the negative length. HasClip and GetClip miss silently.
    EXPECT_EQ(log.errors(), 4);

    // A second player on the same object keeps its own clips.
    Animation* part = anim->gameObject().AddComponent<Animation>();
    part->AddClip("rotate", 1.f, WrapMode::Loop);
    part->Play("rotate");
    anim->Play("death");
    Step(30);
    EXPECT_EQ(anim->gameObject().GetComponents<Animation>().size(), 2u);
    EXPECT_TRUE(part->IsPlaying("rotate"));
    EXPECT_FALSE(anim->HasClip("rotate"));
    // Stop reaches only the clips of its own component, so the other player's loop goes on.
    anim->Stop();
    EXPECT_TRUE(part->IsPlaying("rotate"));
}
