// The Hunter (Tracer), timed at 1/60 s from the frame it is spawned (t = 0), seeded: the drop it
// cannot be hit in, the roar and the camera shake, the knife at exactly 5 units and the missile
// salvoes beyond, a salvo that goes on after its death, its speeds, its title and its sound.
#include <gtest/gtest.h>

#include <set>

#include "../KindFixture.h"
#include "battle/bars/HPBar.h"
#include "core/audio/AudioMgr.h"
#include "enemies/hunter/Tracer.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"

namespace kinds_test {
namespace {

// Every test here but the sound one and the last brings its own hero through AddHero, after SetUp
// has parked the player's. The last test wants the player's own hero and has to put it back in the
// room itself.
class TracerTest : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        ParkPlayerHero();
    }
    Tracer* SpawnTracer(const eng::Vector3& at) { return Spawn<Tracer>("Tracer", "52", at); }
    // False both for a switched-off box and for an enemy with no box at all, so a watch for the
    // box coming on also proves that there is one.
    static bool BoxOn(const Tracer& k) {
        const auto* box = k.gameObject().GetComponent<eng::BoxCollider>();
        return box && box->enabled();
    }
};

// The expected times add up: landing at 0.5 s starts the roar, the shake follows 0.2 s later and
// lasts 1.5 s (0.7 to 2.2), the attack opens 2 s after the landing, and the knife shows 0.2 s into
// the attack.
TEST_F(TracerTest, DropsUnhittableRoarsShakesTheCameraAndStrikesWithTheKnifeAtExactlyFiveUnits) {
    AddHero({0.f, 0.f, 1.f});
    Tracer* k = SpawnTracer({0.f, 0.f, 6.f});  // exactly 5 units from the hero
    ASSERT_NE(k, nullptr);
    eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    // Taken before the first frame. The watches compare rotations exactly, so the shake has to put
    // back this very rotation, not one close to it.
    const eng::Quaternion camAt = cam->transform().rotation();
    // The result is dropped on purpose: the call uses up the missiles that are already there, so
    // the watch below sees new ones alone.
    Fresh("Missile");
    Timeline t;
    t.Watch("box off", [&] { return !BoxOn(*k); });
    // Waits for "box off" first. Without that, a box that is still on in the opening frames would
    // be recorded as the moment it came back.
    t.Watch("box on", [&] { return t.At("box off") >= 0.f && BoxOn(*k); });
    t.Watch("roar", [&] { return k->ani->IsPlaying("aoao"); });
    t.Watch("shake", [&] { return cam->transform().rotation() != camAt; });
    t.Watch("shake over", [&] { return t.At("shake") >= 0.f && cam->transform().rotation() == camAt; });
    t.Watch("attack", [&] { return k->shooting; });
    t.Watch("knife", [&] { return k->attakEffect->activeSelf() && k->ani->IsPlaying("attack"); });
    t.Watch("missile", [&] { return !Fresh("Missile").empty(); });
    t.Watch("landed", [&] { return k->ani->transform().localPosition() == eng::Vector3(0.f); });
    t.Run(h, 3.f);
    EXPECT_NEAR(t.At("box off"), Frames(1), 1e-4f);
    EXPECT_NEAR(t.At("box on"), 0.5f, kFrameSlack) << "no hits during the drop";
    EXPECT_NEAR(t.At("landed"), 0.5f, kFrameSlack);
    EXPECT_NEAR(t.At("roar"), 0.5f, kFrameSlack);
    EXPECT_NEAR(t.At("shake"), 0.7f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("shake over"), 2.2f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("attack"), 2.5f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("knife"), 2.7f, 2 * kFrameSlack) << "5 units is close enough for the knife";
    // A time below zero means the watch never fired, here for the whole 3 s: at 5 units the knife
    // replaces the missiles.
    EXPECT_LT(t.At("missile"), 0.f);
    EXPECT_FLOAT_EQ(k->ani->GetClip("attack")->speed, 2.f);
    EXPECT_TRUE(k->staticEnemy);
}

// Ten units in half a second is a third of a unit per frame, so two frames leave the model above
// 9, and another 0.25 s takes off 5. An ease-in would fail here: a quadratic one has covered a
// quarter of the way at half time and would still be at 7.5.
TEST_F(TracerTest, TheDropModelFallsFromTenAbove) {
    AddHero({0.f, 0.f, -6.f});
    Tracer* k = SpawnTracer({0.f, 0.f, 6.f});
    h.Step();
    h.Step();
    EXPECT_GT(k->ani->transform().localPosition().y, 9.f);
    h.RunFor(0.25f);
    EXPECT_NEAR(k->ani->transform().localPosition().y, 5.f, 0.5f) << "linear";
}

TEST_F(TracerTest, FiresMarkedMissileSalvoesBeyondFiveUnitsAndAKillMidSalvoFiresTheRest) {
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed after the first missile" : "alive");
        AddHero({0.f, 0.f, -4.f});
        Tracer* k = SpawnTracer({0.f, 0.f, 6.f});
        ASSERT_GE(StepUntil([&] { return k->shooting; }, 3.f), 0);
        Fresh("Missile");
        std::vector<float> at;
        // Counts from the frame in which the attack was seen, so the recorded times are relative
        // to the attack and not to the spawn. The window has room for four missiles, at 0.2, 0.7,
        // 1.2 and 1.7 s; more launch points or salvoes would need a longer loop.
        for (int f = 1; f <= 60 * 2; ++f) {
            h.Step();
            for (size_t n = Fresh("Missile").size(); n > 0; --n) at.push_back(Frames(f));
            // Kills it in the frame of its first missile, about 0.2 s in. A dead Hunter is removed
            // 2 s later, which is after this loop ends, so k can still be read below.
            if (kill && at.size() == 1 && k->hp() > 0) k->set_hp(0);
        }
        // The number of salvoes varies between attacks, so the expected count of missiles is taken
        // from the enemy and not written down.
        ASSERT_TRUE(k->salvoes == 1 || k->salvoes == 2);
        ASSERT_EQ(at.size(), k->lanchPoints.size() * static_cast<size_t>(k->salvoes));
        for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], 0.2f + 0.5f * static_cast<float>(i), 2 * kFrameSlack);
        EXPECT_FALSE(k->attakEffect->activeSelf());
        eng::Destroy(&k->gameObject());
        h.Step();
    }
}

TEST_F(TracerTest, CarriesTheHunterTitleOnItsBar) {
    AddHero({0.f, 0.f, -6.f});
    Tracer* k = SpawnTracer({0.f, 0.f, 6.f});
    h.Step();
    ASSERT_TRUE(k->_hpBar);
    ASSERT_TRUE(k->_hpBar->textLv);
    EXPECT_EQ(k->_hpBar->textLv->text(), "<color=#FF1EFA>Hunter</color>");
    EXPECT_FALSE(k->attakEffect->activeSelf());
}

// Switch value 0 leaves the sound on; 1 and 2 both mute it. The switch is set before the spawn, so
// this covers the state a new Hunter starts with, not a change while it lives.
TEST_F(TracerTest, MutesItsSoundWhileTheMusicIsOff) {
    for (const int music : {0, 1, 2}) {
        SCOPED_TRACE(music);
        ASSERT_NE(AudioMgr::Instance(), nullptr);
        AudioMgr::Instance()->set_MusicSwitch(music);
        Tracer* k = SpawnTracer({0.f, 0.f, 6.f});
        h.Step();
        auto* source = k->gameObject().GetComponent<eng::AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->mute(), music != 0);
        eng::Destroy(&k->gameObject());
        h.Step();
    }
    // The manager is shared through Instance(), so the switch goes back to 0 for whatever runs
    // next.
    AudioMgr::Instance()->set_MusicSwitch(0);
}

TEST_F(TracerTest, SprintsAtFourForOneSecondOrWalksAtTwo) {
    AddHero({0.f, 0.f, -6.f});
    Tracer* k = SpawnTracer({0.f, 0.f, 6.f});
    // Skips the drop and the start of the roar: the set compared below must hold the two hunting
    // speeds and nothing else.
    h.RunFor(2.1f);
    std::set<float> speeds;
    int sprint = 0;
    bool first = true;  // a sprint under way when the count starts is left out
    std::vector<int> sprints;
    for (int f = 0; f < 60 * 30; ++f) {
        h.Step();
        const float s = k->agent->speed;
        speeds.insert(s);
        // A slower frame with no sprint running proves that the next sprint will start inside the
        // window, so its length can be trusted.
        if (s != 4.f && sprint == 0) first = false;
        if (s == 4.f) {
            ++sprint;
            EXPECT_FLOAT_EQ(k->ani->GetClip("running")->speed, 2.f);
        } else if (sprint > 0) {
            // A sprint is stored when it ends, so one still running when the 30 s are over is left
            // out as well.
            if (!first) sprints.push_back(sprint);
            first = false;
            sprint = 0;
        }
    }
    EXPECT_EQ(speeds, (std::set<float>{2.f, 4.f}));
    ASSERT_FALSE(sprints.empty());
    for (int n : sprints) EXPECT_NEAR(n, 60, 1) << "a sprint lasts 1 s";
}

TEST_F(TracerTest, HuntsThePlayersHeroWithFootprintsBetweenAttacks) {
    PersonControllerBase* own = PlayerHero();
    ASSERT_NE(own, nullptr);
    own->transform().set_position({0.f, 0.f, -10.f});
    // SetUp parked this hero; it has to be back in the room's list of persons to be hunted.
    room->AddPerson(own);
    Tracer* k = SpawnTracer({0.f, 0.f, 8.f});
    ASSERT_GE(StepUntil([&] { return k->shooting; }, 3.f), 0);
    Fresh("walk_footprint_tracer");
    // The gap and the first footprint are measured in the very frame the attack ends, because that
    // is when the walk begins.
    ASSERT_GE(StepUntil([&] { return !k->shooting; }, 4.f), 0);
    const float gap = glm::distance(k->transform().position(), own->transform().position());
    int prints = static_cast<int>(Fresh("walk_footprint_tracer").size());
    EXPECT_EQ(prints, 1) << "the first footprint comes at once";
    for (int f = 0; f < 60 * 2; ++f) {
        h.Step();
        prints += static_cast<int>(Fresh("walk_footprint_tracer").size());
        // Stops at the next attack, since the walk ends there. That may come well before the 2 s
        // are up, which is why two footprints are enough.
        if (k->shooting) break;
    }
    EXPECT_TRUE(k->agent->enabled());
    EXPECT_LT(glm::distance(k->transform().position(), own->transform().position()), gap - 1.f) << "it closes in";
    EXPECT_GE(prints, 2) << "a footprint at once and every 0.8 s";
}

}  // namespace
}  // namespace kinds_test
