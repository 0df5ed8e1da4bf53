// The flyers, timed at 1/60 s from the frame their attack starts (`shootingReady` on), seeded:
// the back-off and the straight dash, the volleys with a life test per bullet, the model that
// drops at death, Vulture_boss's shared record and its aim at the player's own hero.
#include <gtest/gtest.h>

#include <cmath>

#include "../KindFixture.h"
#include "battle/projectiles/BulletMovement.h"
#include "enemies/flyers/Flyers.h"
#include "engine/anim/Animation.h"

namespace kinds_test {
namespace {

// Each test spawns a flyer against a hero at a known spot, steps the game until the flyer's own
// `shootingReady` or `shooting` flag turns on, and from there counts frames, bullets or distance.
// Tests that cover several kinds spawn through Enemy and cast to the concrete type, where those
// flags are found. The Vulture_boss tests mostly follow `lastPattern` and the single bullet record
// its patterns share. Random pauses are checked as ranges or waited out with a time limit.
class FlyersTest : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        ParkPlayerHero();
    }
    // A null `k` gives false just as a timeout does, so one ASSERT also covers a failed spawn. The
    // default of 8 s exceeds the longest first wait checked here, 2 s at random plus a pause of 5
    // s.
    template <class Kind>
    bool UntilReady(Kind* k, float seconds = 8.f) {
        return k && StepUntil([k] { return k->shootingReady; }, seconds) >= 0;
    }
    // The height of the animated model, which moves apart from the enemy's own transform: the
    // model can sink while the body's position stays the same.
    static float ModelY(const Enemy& e) { return e.ani->transform().position().y; }
};

float Flat(const eng::Vector3& a, const eng::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
float YawDelta(float a, float b) { return std::remainder(a - b, 360.f); }

TEST_F(FlyersTest, Octopus01BacksOffTwoUnitsThenDashesSixStraightAhead) {
    PersonControllerBase* hero = AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Octopus01>("Octopus01", "39", {0.f, 0.f, 4.f});
    ASSERT_TRUE(UntilReady(k));
    EXPECT_FALSE(k->shooting);
    const eng::Vector3 ready = k->transform().position();
    // Measured before the back-off, because a move of 2 units alone wouldn't tell away from
    // towards. The later distance to the hero must be greater than this one.
    const float heroGap = Flat(ready, hero->transform().position());
    const int backOff = StepUntil([k] { return k->shooting; }, 1.f);
    EXPECT_NEAR(Frames(backOff), 0.4f, kFrameSlack);
    const eng::Vector3 dashFrom = k->transform().position();
    EXPECT_NEAR(Flat(dashFrom, ready), 2.f, 0.15f);
    EXPECT_GT(Flat(dashFrom, hero->transform().position()), heroGap) << "it backs away from the hero";
    EXPECT_TRUE(k->ani->IsPlaying("attack"));
    EXPECT_TRUE(k->staticEnemy);
    const float yaw = k->transform().eulerAngles().y;
    hero->transform().set_position({7.f, 0.f, -8.f});  // the hero side-steps: the dash does not follow
    int dash = 0;
    // The limit of 60 frames ends the loop if `shooting` never goes off; the duration check after
    // it then fails in place of a hang. Yaw is tested after each step, so even a brief turn is
    // noticed.
    for (; dash < 60 && k->shooting; ++dash) {
        h.Step();
        EXPECT_NEAR(YawDelta(k->transform().eulerAngles().y, yaw), 0.f, 0.01f) << "no turn in the dash";
    }
    EXPECT_NEAR(Frames(dash), 0.4f, kFrameSlack);
    EXPECT_NEAR(Flat(k->transform().position(), dashFrom), 6.f, 0.3f);
    EXPECT_TRUE(k->ani->IsPlaying("running"));
    EXPECT_FALSE(k->staticEnemy);
    EXPECT_TRUE(k->moveEnd()) << "flyers take no paths";
}

TEST_F(FlyersTest, OctopusKindsCycleOnTheirOwnPause) {
    struct Case {
        const char* name;
        const char* id;
        float fireCD;
    };
    for (const Case c : {Case{"Octopus01", "39", 5.f}, Case{"Octopus01_Prime", "40", 3.f}}) {
        SCOPED_TRACE(c.name);
        AddHero({0.f, 0.f, -8.f});
        Enemy* e = Spawn<Enemy>(c.name, c.id, {0.f, 0.f, 4.f});
        // Points at the flag inside the concrete flyer, so one loop can serve both kinds. It is
        // valid only while the flyer lives, which is why the flyer is destroyed after its last
        // use.
        bool* ready = nullptr;
        if (auto* o = dynamic_cast<Octopus01*>(e)) ready = &o->shootingReady;
        if (auto* o = dynamic_cast<Octopus01_Prime*>(e)) ready = &o->shootingReady;
        ASSERT_NE(ready, nullptr);
        const int first = StepUntil([&] { return *ready; }, 8.f);
        ASSERT_GE(first, 0);
        EXPECT_GE(Frames(first), c.fireCD - kFrameSlack) << "a random [0, 2] s, then fireCD";
        EXPECT_LE(Frames(first), c.fireCD + 2.f + kFrameSlack);
        // Skips past the attack, which for Octopus01 takes 0.4 s of back-off and 0.4 s of dash.
        // Without this the flag might still be on and the next wait would end at once.
        h.RunFor(0.9f);
        const int next = StepUntil([&] { return *ready; }, 8.f);
        ASSERT_GE(next, 0);
        // The pause starts when the attack ends, at about 0.8 s, while counting starts at 0.9 s.
        // The measured wait can thus be 0.1 s short: 4.9 s for a pause of 5.
        EXPECT_GE(Frames(next), c.fireCD - 0.1f);
        EXPECT_LE(Frames(next), c.fireCD + 2.f);
        eng::Destroy(&e->gameObject());
        h.Step();
    }
}

TEST_F(FlyersTest, AFlyerKilledMidDashStopsAndItsModelDropsToTheFloor) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Octopus01_boss>("Octopus01_boss", "41", {0.f, 0.f, 4.f});
    ASSERT_TRUE(UntilReady(k));
    ASSERT_GE(StepUntil([k] { return k->shooting; }, 1.f), 0);
    h.Step();
    EXPECT_GT(ModelY(*k), 1.f) << "it flies above its body";
    k->set_hp(0);
    // Taken right after the kill with no step between, so the exact comparison below also catches
    // a last bit of dash movement in the next frame.
    const eng::Vector3 at = k->transform().position();
    // Half of the 0.5 s drop. The model must still be above the floor here, which tells a gradual
    // fall from a jump to height 0; the further 0.3 s carry it past the end.
    h.RunFor(0.25f);
    EXPECT_EQ(k->transform().position(), at) << "nothing moves a dead flyer";
    EXPECT_GT(ModelY(*k), 0.05f);
    h.RunFor(0.3f);
    EXPECT_NEAR(ModelY(*k), 0.f, 1e-3f) << "down at height 0 in 0.5 s";
}

TEST_F(FlyersTest, Vulture_bossKeepsItsModelUpWhenItDies) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Vulture_boss>("Vulture_boss", "43", {0.f, 0.f, 4.f});
    h.RunFor(0.5f);
    const float y = ModelY(*k);
    EXPECT_GT(y, 1.f);
    EXPECT_TRUE(k->staticEnemy);
    k->set_hp(0);
    // Longer than the 0.5 s in which the other flyers' models come down, so a drop would have
    // shown by now.
    h.RunFor(0.8f);
    EXPECT_FLOAT_EQ(ModelY(*k), y);
}

TEST_F(FlyersTest, VolleyFlyersFireOneBulletPerMuzzleAndNoneAfterDeath) {
    struct Case {
        const char* name;
        const char* id;
        bool killAfterFirst;
    };
    for (const Case c : {Case{"Octopus01_boss", "41", false}, Case{"Octopus01_boss", "41", true},
                         Case{"Bumblebee", "42", false}, Case{"Bumblebee", "42", true}}) {
        SCOPED_TRACE(std::string(c.name) + (c.killAfterFirst ? " killed" : " alive"));
        AddHero({0.f, 0.f, -8.f});
        Enemy* e = Spawn<Enemy>(c.name, c.id, {0.f, 0.f, 4.f});
        bool* shooting = nullptr;
        size_t muzzles = 0;
        if (auto* o = dynamic_cast<Octopus01_boss*>(e)) shooting = &o->shooting, muzzles = o->launchPoints.size();
        if (auto* o = dynamic_cast<Bumblebee*>(e)) shooting = &o->shooting, muzzles = o->launchPoints.size();
        ASSERT_NE(shooting, nullptr);
        // With a single muzzle the killed and the living flyer would both fire one bullet, and the
        // case would prove nothing.
        ASSERT_GE(muzzles, 2u);
        // Throws away bullets noticed so far, such as those of the case before, so the count
        // starts from zero.
        Fresh("Bullet");
        ASSERT_GE(StepUntil([&] { return *shooting; }, 8.f), 0);
        std::vector<int> frames;
        for (int f = 0; f < 60; ++f) {
            // Stores the frame number once per bullet, so two in one frame give two equal entries.
            // Looking before the step means f = 0 still catches a bullet fired in the frame
            // `shooting` came on.
            for (size_t n = Fresh("Bullet").size(); n > 0; --n) frames.push_back(f);
            if (c.killAfterFirst && frames.size() == 1 && e->hp() > 0) e->set_hp(0);
            h.Step();
        }
        if (c.killAfterFirst) {
            EXPECT_EQ(frames.size(), 1u);
        } else {
            ASSERT_EQ(frames.size(), muzzles);
            // 0.01 s is shorter than a frame of about 0.017 s, so neighbours land in the same
            // frame or the next; a gap of 2 leaves room for rounding.
            for (size_t i = 1; i < frames.size(); ++i) EXPECT_LE(frames[i] - frames[i - 1], 2) << "0.01 s apart";
        }
        eng::Destroy(&e->gameObject());
        h.Step();
    }
}

TEST_F(FlyersTest, Vulture_bossFanBulletsSpeedUpWhenAVolleyStarts) {
    AddHero({0.f, 0.f, -12.f});
    auto* k = Spawn<Vulture_boss>("Vulture_boss", "43", {0.f, 0.f, 8.f});
    h.Step();
    EXPECT_FLOAT_EQ(k->_bulletDat->angleSpeed, 180.f);
    Fresh("Bullet");
    std::vector<eng::ObjectPtr<BulletMovement>> fans;
    bool sawFanOfFive = false;
    bool spedUp = false;
    // Patterns are drawn at random, so the loop goes on until a volley begins while a fan bullet
    // is still flying, for at most 90 s of game time.
    for (int f = 0; f < 60 * 90 && !spedUp; ++f) {
        h.Step();
        const auto fresh = Fresh("Bullet");
        if (k->lastPattern == 1 && !fresh.empty()) {
            sawFanOfFive = sawFanOfFive || fresh.size() == 5;
            // The list holds just the latest fan. Older bullets are dropped from it, though they
            // may still be in flight.
            fans.clear();
            for (eng::GameObject* b : fresh) fans.push_back(b->GetComponent<BulletMovement>());
            EXPECT_FLOAT_EQ(k->_bulletDat->speed, 3.f);
        }
        // Speed 6 in the shared record shows that the volley has begun. Fan bullets that left at 3
        // must now read 6 as well, since they look at the same record; those already gone are
        // skipped.
        if (k->lastPattern == 2 && k->_bulletDat->speed == 6.f)
            for (const auto& m : fans)
                if (m) {
                    EXPECT_EQ(m->dat(), k->_bulletDat) << "one record for every pattern";
                    EXPECT_FLOAT_EQ(m->dat()->speed, 6.f);
                    spedUp = true;
                }
    }
    EXPECT_TRUE(sawFanOfFive);
    EXPECT_TRUE(spedUp) << "a fan bullet still in flight when a volley began";
}

TEST_F(FlyersTest, Vulture_bossDrawsEachOfItsThreePatterns) {
    AddHero({0.f, 0.f, -12.f});
    auto* k = Spawn<Vulture_boss>("Vulture_boss", "43", {0.f, 0.f, 8.f});
    std::vector<int> drawn;
    int last = -1;
    bool dived = false;
    for (int f = 0; f < 60 * 120; ++f) {
        h.Step();
        dived = dived || k->shooting;
        // Notes changes only, so the same pattern drawn twice running may leave one entry. That is
        // enough, as the check asks which patterns occurred and not how often.
        if (k->lastPattern != last) drawn.push_back(k->lastPattern);
        last = k->lastPattern;
    }
    std::set<int> kinds(drawn.begin(), drawn.end());
    // -1 is not one of the three patterns, so it is taken out before the sets are compared.
    kinds.erase(-1);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(dived);
}

TEST_F(FlyersTest, Vulture_bossAimsAtThePlayersOwnHeroWhenAnotherPersonIsTheRoomsHero) {
    PersonControllerBase* own = PlayerHero();
    ASSERT_NE(own, nullptr);
    own->transform().set_position({10.f, 0.f, 0.f});
    // The two heroes stand on opposite sides in x, so the boss's yaw and the sign of its drift
    // both show which of them it follows.
    AddHero({-10.f, 0.f, 0.f});  // the room's hero
    auto* k = Spawn<Vulture_boss>("Vulture_boss", "43", {0.f, 0.f, 8.f});
    h.RunFor(0.5f);
    const eng::Vector3 to = own->transform().position() - k->transform().position();
    // Yaw 0 looks along +z, hence x before z in atan2. From the spawn point the player's hero at
    // (10, 0) lies at about 129 degrees and the room's hero at about -129, far beyond the 1 degree
    // allowed.
    const float wanted = std::atan2(to.x, to.z) * 57.29578f;
    EXPECT_NEAR(YawDelta(k->transform().eulerAngles().y, wanted), 0.f, 1.f);
    EXPECT_LT(k->transform().position().x, 10.f);
    EXPECT_GT(k->transform().position().x, 0.2f) << "it drifts at the player's hero, not the room's";
}

}  // namespace
}  // namespace kinds_test
