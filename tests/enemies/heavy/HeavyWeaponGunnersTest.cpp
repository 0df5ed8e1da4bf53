// The heavy-weapon gunners' cycles, timed at 1/60 s from the frame the attack starts (t = 0),
// with the game seeded: missiles that land where they marked, spreads, the falling stone, the
// crawler's bursts and the two lasers, and what a death in the middle of an attack leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "../KindFixture.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/FallingStone_Unit.h"
#include "enemies/heavy/HeavyWeaponGunners.h"
#include "engine/anim/Animation.h"
#include "engine/anim/LineRenderer.h"

namespace kinds_test {
namespace {

// Drives spawned enemies frame by frame and measures when the stages of their attacks happen. A
// typical test adds a hero, spawns one kind, waits with UntilAttack, calls Fresh once to discard
// projectiles that already exist, then registers conditions on a Timeline and runs it. At gives
// the time a condition came true, or a negative value if it has not, and later conditions use it
// to wait for earlier stages. Projectiles are told apart by object name alone, so two shooters of
// the same projectile in one test would be counted together.
class HeavyWeaponGunnersTest : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        // Each test then places its own hero with AddHero, at the spot its distances and aim
        // checks assume.
        ParkPlayerHero();
    }
    template <class Kind>
    bool UntilAttack(Kind* k, float seconds = 3.f) {
        // A null enemy gives false, so a failed spawn fails the caller's assert rather than
        // crashing. StepUntil returns a negative number on timeout, hence the comparison with 0.
        return k && StepUntil([k] { return k->shooting; }, seconds) >= 0;
    }
    template <class Kind>
    static std::function<bool()> NextAttack(Kind* k) {
        // The two flags latch, so the result is true only when shooting starts again after it has
        // stopped. For shooting values true, true, false, true it answers on the fourth call.
        // Built in the middle of an attack, it takes that attack as the first.
        return [k, began = false, ended = false]() mutable {
            began = began || k->shooting;
            ended = ended || (began && !k->shooting);
            return ended && k->shooting;
        };
    }
    // Every new object of that name, with the seconds since the timeline began.
    struct Seen {
        // Tests false once the object is destroyed, which is how a test sees that a missile has
        // exploded.
        eng::ObjectPtr<eng::GameObject> obj;
        float at;
        eng::Vector3 from;
        float yaw = 0.f;  // when it appeared
    };
    std::function<bool()> Collect(std::string name, std::vector<Seen>& into, size_t count) {
        // The vector is held by reference and must outlive the run, while the name is copied. The
        // frame count rises before it is used, so the first call counts as frame 1. A count that
        // is never reached, such as 99, keeps the answer false for the whole run.
        return [this, name, &into, count, frame = 0]() mutable {
            ++frame;
            for (eng::GameObject* o : Fresh(name))
                into.push_back({o, Frames(frame), o->transform().position(), o->transform().eulerAngles().y});
            return into.size() >= count;
        };
    }
    static std::function<bool()> Plays(Enemy* e, const char* clip) {
        return [e, clip] { return e->ani->IsPlaying(clip); };
    }
    static float BeamLength(const eng::ObjectPtr<eng::LineRenderer>& laser) {
        // The beam's length is the z of its second point. A missing laser or one with fewer than
        // two points gives -1, so it cannot pass for a beam of length 0.
        return laser && laser->positions().size() >= 2 ? laser->positions()[1].z : -1.f;
    }
};

// Wraps the difference into -180 to 180, so yaws on both sides of north compare properly: 350
// against 5 gives 345, which becomes -15.
float YawDelta(float a, float b) { return std::remainder(a - b, 360.f); }
// Height is left out, because a missile in flight and the mark on the ground need not share it.
float Flat(const eng::Vector3& a, const eng::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST_F(HeavyWeaponGunnersTest, Armored_car01FiresFromItsThirdAndFourthMuzzlesAndEachMissileLandsWhereItMarked) {
    PersonControllerBase* hero = AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Armored_car01>("Armored_car01", "16", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    ASSERT_GE(k->lanchPoints.size(), 4u);
    EXPECT_TRUE(k->ani->IsPlaying("shoot"));
    Fresh("Missile");
    std::vector<Seen> missiles;
    std::vector<eng::Vector3> marks, landings;
    // The pointer serves only as a key. It is still used for the lookup after the missile is
    // destroyed, so it must not be dereferenced.
    std::map<const eng::GameObject*, eng::Vector3> lastPos;
    Timeline t;
    t.Watch("missiles", [&, frame = 0]() mutable {
        ++frame;
        for (eng::GameObject* o : Fresh("Missile")) {
            missiles.push_back({o, Frames(frame), o->transform().position()});
            // Copied in the frame of the shot, because the next shot writes its own target into
            // the same record.
            marks.push_back(k->_bulletDat->targetPoint);
            // Moving the hero makes the two marks differ. It shows that the second shot aims anew
            // and that the first missile keeps its old mark.
            hero->transform().set_position({4.f, 0.f, -9.f});  // the hero runs off after each shot
        }
        // A destroyed missile has no position to read, so the last one seen alive stands for its
        // landing spot. At speed 20 a missile covers about 0.33 in a frame, which the tolerance of
        // 0.6 allows for.
        for (Seen& s : missiles)
            if (s.obj) lastPos[s.obj.getUnchecked()] = s.obj->transform().position();
        // The condition stays false because it is there to sample positions in each frame, not to
        // mark a time.
        return false;
    });
    t.Watch("running", Plays(k, "running"));
    t.Watch("next attack", NextAttack(k));
    t.Run(h, 6.7f);
    ASSERT_EQ(missiles.size(), 2u);
    EXPECT_NEAR(missiles[0].at, 0.2f, kFrameSlack);
    EXPECT_NEAR(missiles[1].at, 0.4f, kFrameSlack);
    EXPECT_LT(Flat(missiles[0].from, k->lanchPoints[2]->transform().position()), 0.5f);
    EXPECT_LT(Flat(missiles[1].from, k->lanchPoints[3]->transform().position()), 0.5f);
    EXPECT_LT(Flat(marks[0], {0.f, 0.f, -8.f}), 0.01f) << "the hero's spot when fired";
    EXPECT_LT(Flat(marks[1], {4.f, 0.f, -9.f}), 0.01f);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(missiles[i].obj) << "exploded at its end";
        EXPECT_LT(Flat(lastPos[missiles[i].obj.getUnchecked()], marks[i]), 0.6f) << "landed where it marked";
    }
    EXPECT_NEAR(t.At("running"), 1.6f, kFrameSlack);
    EXPECT_NEAR(t.At("next attack"), 6.6f, 2 * kFrameSlack);
    EXPECT_EQ(k->_bulletDat->movementType, 1);
    EXPECT_FLOAT_EQ(k->_bulletDat->speed, 20.f);
    EXPECT_EQ(k->_bulletDat->desEffect, "SpikyExplosionFire");
    EXPECT_EQ(k->_bulletDat->desEffect2, "BoomTrail_effect");
    EXPECT_EQ(k->_bulletDat->desAudio, "etfx_explosion_bullet");
}

TEST_F(HeavyWeaponGunnersTest, PrimeCarsFireOneMissilePerMuzzleAtTheirOwnRhythm) {
    struct Case {
        const char* name;
        const char* id;
        float gap;
    };
    // The gap sets the whole rhythm. With 4 muzzles and a gap of 0.5, shots are due at 0.2, 0.7,
    // 1.2 and 1.7 s and the attack ends at 0.2 + 2.0 + 1.0 = 3.2 s; the run goes 0.2 s past that.
    for (const Case c : {Case{"Armored_car01_Prime", "17", 0.5f}, Case{"Armored_car01_Prime2", "18", 0.2f}}) {
        SCOPED_TRACE(c.name);
        AddHero({0.f, 0.f, -8.f});
        Enemy* e = Spawn<Enemy>(c.name, c.id, {0.f, 0.f, 6.f});
        ASSERT_NE(e, nullptr);
        // Lets one wait and one watch serve both types. It points into the enemy, so it must not
        // be read after the destroy at the end of the pass.
        bool* shooting = nullptr;
        size_t muzzles = 0;
        if (auto* p = dynamic_cast<Armored_car01_Prime*>(e)) shooting = &p->shooting, muzzles = p->lanchPoints.size();
        if (auto* p = dynamic_cast<Armored_car01_Prime2*>(e)) shooting = &p->shooting, muzzles = p->lanchPoints.size();
        ASSERT_NE(shooting, nullptr);
        ASSERT_GE(StepUntil([&] { return *shooting; }, 3.f), 0);
        EXPECT_FALSE(e->ani->IsPlaying("shoot")) << "no clip at the attack start";
        Fresh("Missile");
        std::vector<Seen> missiles;
        Timeline t;
        t.Watch("missiles", Collect("Missile", missiles, 99));
        t.Watch("end", [&] { return !*shooting; });
        t.Run(h, 0.2f + c.gap * static_cast<float>(muzzles) + 1.2f);
        ASSERT_EQ(missiles.size(), muzzles);
        for (size_t i = 0; i < muzzles; ++i) EXPECT_NEAR(missiles[i].at, 0.2f + c.gap * static_cast<float>(i), 2 * kFrameSlack);
        EXPECT_NEAR(t.At("end"), 0.2f + c.gap * static_cast<float>(muzzles) + 1.f, 3 * kFrameSlack);
        // The car is removed and a frame run, so that it cannot add missiles to the next case.
        eng::Destroy(&e->gameObject());
        h.Step();
    }
}

TEST_F(HeavyWeaponGunnersTest, Marbles_4LandsFiresAFifteenDegreePairPerMuzzleAndTakesOff) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Marbles_4>("Marbles_4", "12", {0.f, 0.f, 6.f});
    bool dropped = false;
    ASSERT_GE(StepUntil([&] {
                  // Latched, because the clip may be over by the time shooting begins.
                  dropped = dropped || k->ani->IsPlaying("drop");
                  return k->shooting;
              }, 3.f), 0);
    EXPECT_TRUE(dropped) << "it lands before the attack";
    ASSERT_EQ(k->lanchPoint.size(), 2u);
    Fresh("Bullet");
    std::vector<Seen> bullets;
    Timeline t;
    t.Watch("bullets", Collect("Bullet", bullets, 4));
    std::vector<float> muzzleYaws;  // when the bullets left
    t.Watch("muzzles", [&] {
        // Sampled once, when the fourth bullet has been seen. Reading the muzzles after the run
        // would compare against a gunner that may have turned since.
        if (muzzleYaws.empty() && bullets.size() >= 4)
            for (const auto& p : k->lanchPoint) muzzleYaws.push_back(p->transform().eulerAngles().y);
        return !muzzleYaws.empty();
    });
    t.Watch("takeoff", Plays(k, "takeoff"));
    t.Watch("running", Plays(k, "running"));
    t.Run(h, 1.7f);
    ASSERT_EQ(bullets.size(), 4u);
    ASSERT_EQ(muzzleYaws.size(), 2u);
    for (const Seen& b : bullets) EXPECT_NEAR(b.at, 0.5f, kFrameSlack);
    for (size_t m = 0; m < 2; ++m) {
        const float muzzleYaw = muzzleYaws[m];
        // Bullets come in pairs by muzzle: indexes 0 and 1 belong to the first, 2 and 3 to the
        // second, with the -15 degree shot leading each pair.
        EXPECT_NEAR(YawDelta(bullets[2 * m].yaw, muzzleYaw), -15.f, 0.5f);
        EXPECT_NEAR(YawDelta(bullets[2 * m + 1].yaw, muzzleYaw), 15.f, 0.5f);
    }
    EXPECT_NEAR(t.At("takeoff"), 1.2f, kFrameSlack);
    EXPECT_NEAR(t.At("running"), 1.533f, kFrameSlack);
    EXPECT_FALSE(k->shooting);
    EXPECT_FLOAT_EQ(k->_bulletDat->speed, 5.f);
}

TEST_F(HeavyWeaponGunnersTest, Marbles_4_PrimeFiresTwoVolleysAndTheSecondWithoutTheLifeTest) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Marbles_4_Prime>("Marbles_4_Prime", "20", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    Fresh("Bullet");
    std::vector<Seen> bullets;
    Timeline t;
    t.Watch("bullets", [&, frame = 0]() mutable {
        ++frame;
        for (eng::GameObject* o : Fresh("Bullet")) {
            bullets.push_back({o, Frames(frame), o->transform().position()});
            // The kill falls between the volleys, on the second bullet at about 0.5 s. Four
            // bullets are still expected, so the second volley at 0.7 s must not depend on the
            // gunner being alive.
            if (bullets.size() == 2) k->set_hp(0);  // dies right after the first volley
        }
        return false;
    });
    t.Run(h, 1.5f);
    ASSERT_EQ(bullets.size(), 4u);
    EXPECT_NEAR(bullets[0].at, 0.5f, kFrameSlack);
    EXPECT_NEAR(bullets[2].at, 0.7f, kFrameSlack);
    EXPECT_FLOAT_EQ(k->_bulletDat->speed, 7.5f);
}

TEST_F(HeavyWeaponGunnersTest, CommandDropsItsStoneOnTheHeroAndCallsItEvenWhenKilledInTheAim) {
    struct Case {
        const char* what;
        float killAt;  // after the attack start; < 0: never
        bool stone;
    };
    // The second case kills at 0.25 s, halfway to the stone at 0.5 s, and still expects the stone.
    for (const Case c : {Case{"alive", -1.f, true}, Case{"killed while it aims", 0.25f, true}}) {
        SCOPED_TRACE(c.what);
        const eng::Vector3 heroAt(2.f, 0.f, -8.f);
        AddHero(heroAt);
        auto* k = Spawn<Command>("Command", "21", {0.f, 0.f, 6.f});
        ASSERT_TRUE(UntilAttack(k));
        EXPECT_TRUE(k->moveEnd());
        ASSERT_TRUE(k->fallingStone);
        Fresh("FallingStone");
        std::vector<Seen> stones;
        Timeline t;
        t.Watch("stone", Collect("FallingStone", stones, 1));
        t.Watch("kill", [&, frame = 0]() mutable {
            // The frame counter moves only when a kill is planned. A killAt of 0.25 gives 0.25 *
            // 60 = 15, so hp drops on the 15th frame, once.
            if (c.killAt >= 0.f && ++frame == static_cast<int>(c.killAt * 60.f)) k->set_hp(0);
            return false;
        });
        t.Watch("running", Plays(k, "running"));
        // A killed Command is not checked for its running clip, so its run only needs to pass the
        // stone at 0.5 s.
        t.Run(h, c.killAt < 0.f ? 3.0f : 0.8f);
        EXPECT_NEAR(t.At("stone"), 0.5f, kFrameSlack);
        ASSERT_TRUE(k->fallingStone);
        EXPECT_LT(Flat(k->fallingStone->t_targetPos_effet, heroAt), 0.01f) << "the stone falls on the hero's spot";
        if (c.killAt < 0.f) {
            EXPECT_NEAR(t.At("running"), 2.8f, kFrameSlack);
        }
        h.RunFor(2.5f);
    }
}

// Here hp reaches 0 before any attack has begun, unlike the kill during the aim, so not even one
// stone may appear.
TEST_F(HeavyWeaponGunnersTest, ACommandDeadAtItsStrikeCallsNoStone) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Command>("Command", "21", {0.f, 0.f, 6.f});
    h.Step();
    k->set_hp(0);  // dead before its first attack
    Fresh("FallingStone");
    h.RunFor(1.9f);
    EXPECT_TRUE(Fresh("FallingStone").empty());
}

TEST_F(HeavyWeaponGunnersTest, CockroachBurstsAreTwoOrFiveAndEachBigBulletIsGoneAfterOneSecond) {
    PersonControllerBase* hero = AddHero({0.f, 0.f, -12.f});
    auto* k = Spawn<Cockroach>("Cockroach", "22", {0.f, 0.f, 10.f});
    h.Step();
    EXPECT_TRUE(k->staticEnemy);
    std::vector<int> bursts;
    std::vector<Seen> live;
    float longest = 0.f;
    bool wasShooting = false;
    Fresh("BigBullet");
    // Burst sizes vary, so 40 s are run to gather enough bursts for both sizes to appear.
    for (int frame = 1; frame <= 60 * 40; ++frame) {
        h.Step();
        hero->transform().set_position({0.f, 0.f, -12.f});
        // A new burst is opened before this frame's bullets are counted, so a bullet fired in the
        // very frame shooting starts goes to the right burst.
        if (k->shooting && !wasShooting) bursts.push_back(0);
        wasShooting = k->shooting;
        for (eng::GameObject* o : Fresh("BigBullet")) {
            live.push_back({o, Frames(frame), o->transform().position()});
            if (!bursts.empty()) ++bursts.back();
        }
        // Age is taken only while the object exists, so longest ends up as the greatest age at
        // which a bullet was still seen.
        for (Seen& s : live)
            if (s.obj) longest = std::max(longest, Frames(frame) - s.at);
        EXPECT_TRUE(k->staticEnemy) << "static all its life";
    }
    ASSERT_GE(bursts.size(), 4u);
    bursts.pop_back();  // the last may still be under way
    std::set<int> sizes(bursts.begin(), bursts.end());
    for (int n : bursts) EXPECT_TRUE(n == 2 || n == 5) << n;
    EXPECT_EQ(sizes.size(), 2u) << "both sizes come up";
    EXPECT_LE(longest, Cockroach::kBigBulletLife + kFrameSlack);
    EXPECT_FLOAT_EQ(k->_bulletDat->speed, 6.f);
}

TEST_F(HeavyWeaponGunnersTest, CockroachScattersItsBigBulletsWithinFortyFiveDegrees) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Cockroach>("Cockroach", "22", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    Fresh("BigBullet");
    std::vector<float> deltas;
    // Twelve seconds span several attacks. Each yaw is compared with the muzzle's in the frame the
    // bullet is first seen, before the muzzle can turn further.
    for (int i = 0; i < 60 * 12; ++i) {
        h.Step();
        for (eng::GameObject* o : Fresh("BigBullet"))
            deltas.push_back(YawDelta(o->transform().eulerAngles().y, k->lanchPoint->transform().eulerAngles().y));
    }
    ASSERT_GE(deltas.size(), 4u);
    for (float d : deltas) {
        // The half degree beyond 45 is room for rounding in the yaw readings.
        EXPECT_GT(d, -45.5f);
        EXPECT_LE(d, 45.5f);
    }
}

TEST_F(HeavyWeaponGunnersTest, Fly01WarnsThenFiresALaserOfFiftyThatShrinksBack) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Fly01>("Fly01", "23", {0.f, 0.f, 6.f});
    h.Step();
    // Exactly 0 also proves that the laser has its two points, since BeamLength would give -1
    // without them.
    EXPECT_FLOAT_EQ(BeamLength(k->_laser), 0.f);
    EXPECT_EQ(k->laserCollider->transform().localScale(), eng::Vector3(0.f));
    ASSERT_TRUE(UntilAttack(k));
    EXPECT_TRUE(k->staticEnemy);
    Timeline t;
    t.Watch("warning", [&] { return k->warningLine->activeSelf(); });
    // The line is off before the warning too, so going off counts only after it has been seen on.
    // The beam's shrinking and end are chained in the same way.
    t.Watch("warning off", [&] { return t.At("warning") >= 0.f && !k->warningLine->activeSelf(); });
    t.Watch("beam grows", [&] { return BeamLength(k->_laser) > 0.f; });
    t.Watch("beam 50", [&] { return BeamLength(k->_laser) >= 50.f; });
    t.Watch("beam shrinks", [&] { return t.At("beam 50") >= 0.f && BeamLength(k->_laser) < 50.f; });
    t.Watch("beam off", [&] { return t.At("beam shrinks") >= 0.f && BeamLength(k->_laser) == 0.f; });
    t.Watch("running", Plays(k, "running"));
    t.Run(h, 3.5f);
    EXPECT_NEAR(t.At("warning"), 0.3f, kFrameSlack);
    EXPECT_NEAR(t.At("warning off"), 1.3f, kFrameSlack);
    EXPECT_NEAR(t.At("beam grows"), 1.3f, 2 * kFrameSlack);
    // Growing from 0 at 1.3 s to 50 at 1.47 s is about 5 units a frame, so one frame more or less
    // shows clearly in the length.
    EXPECT_NEAR(t.At("beam 50"), 1.47f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("beam shrinks"), 2.3f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("beam off"), 2.47f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("running"), 3.3f, kFrameSlack);
    // After a full shot only z returns to 0 while x and y stay 1, unlike the all-zero scale before
    // the first shot and after a death.
    EXPECT_EQ(k->laserCollider->transform().localScale(), eng::Vector3(1.f, 1.f, 0.f));
}

TEST_F(HeavyWeaponGunnersTest, Fly01ScalesItsLaserColliderWithTheBeam) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Fly01>("Fly01", "23", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    ASSERT_GE(StepUntil([&] { return BeamLength(k->_laser) >= 50.f; }, 2.f), 0);
    const eng::Vector3 s = k->laserCollider->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 1.f);
    EXPECT_FLOAT_EQ(s.z, BeamLength(k->_laser));
}

TEST_F(HeavyWeaponGunnersTest, Fly01ReplansItsPathToTheHeroAlmostEveryFrame) {
    PersonControllerBase* hero = AddHero({0.f, 0.f, -10.f});
    auto* k = Spawn<Fly01>("Fly01", "23", {0.f, 0.f, 10.f});
    h.Step();
    int replans = 0;
    // A far-off starting value, so that the first path found counts as a replan.
    eng::Vector3 lastEnd(999.f);
    for (int i = 0; i < 40; ++i) {
        // The hero shifts by 0.05 each frame, so a path planned afresh ends at a new point. A
        // changed last waypoint is therefore taken as a replan.
        hero->transform().set_position({0.05f * static_cast<float>(i), 0.f, -10.f});
        h.Step();
        if (!k->paths().empty() && k->paths().back() != lastEnd) ++replans;
        if (!k->paths().empty()) lastEnd = k->paths().back();
    }
    EXPECT_GE(replans, 35) << "the hero far from the origin: a fresh path in nearly every frame";
    EXPECT_LT(glm::distance(k->transform().position(), eng::Vector3(0.f, 0.f, 10.f)), 10.f);
    EXPECT_LT(k->transform().position().z, 10.f) << "it keeps after the hero";
}

TEST_F(HeavyWeaponGunnersTest, ALaserKindKilledMidBeamShowsNoBeamAfterwards) {
    AddHero({0.f, 0.f, -8.f});
    auto* fly = Spawn<Fly01>("Fly01", "23", {-4.f, 0.f, 6.f});
    // Length 10 lies on the way up to 50, so the kill comes while the beam is still changing.
    ASSERT_GE(StepUntil([&] { return BeamLength(fly->_laser) > 10.f; }, 4.f), 0);
    fly->set_hp(0);
    // Checked in each of 90 frames, 1.5 s, because a growing or shrinking step still pending at
    // the death could bring the beam back later.
    for (int i = 0; i < 90; ++i) {
        h.Step();
        ASSERT_EQ(BeamLength(fly->_laser), 0.f);
        ASSERT_EQ(fly->laserCollider->transform().localScale(), eng::Vector3(0.f));
        ASSERT_FALSE(fly->warningLine->activeSelf());
    }
    auto* old = Spawn<Soldiers01_jiGuang_abandon>("Soldiers01_jiGuang_abandon", "24", {4.f, 0.f, 6.f});
    // The wait is longer than for Fly01, as this kind opens with a pause of 5 s and its beam
    // starts a second after that.
    ASSERT_GE(StepUntil([&] { return BeamLength(old->_laser) > 5.f; }, 8.f), 0);
    old->set_hp(0);
    for (int i = 0; i < 90; ++i) {
        h.Step();
        ASSERT_EQ(BeamLength(old->_laser), 0.f);
        ASSERT_EQ(old->laserCollider->transform().localScale(), eng::Vector3(0.f));
    }
}

TEST_F(HeavyWeaponGunnersTest, Soldiers01_jiGuang_abandonOpensWithItsPauseAndFiresAShortLaser) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Soldiers01_jiGuang_abandon>("Soldiers01_jiGuang_abandon", "24", {0.f, 0.f, 6.f});
    // The clock starts at the spawn instead of the attack, because the opening pause is itself
    // being measured.
    Timeline t;  // t = 0 at the spawn
    t.Watch("attack", [&] { return k->shooting; });
    t.Watch("shoot01", Plays(k, "shoot01"));
    t.Watch("beam grows", [&] { return BeamLength(k->_laser) > 0.f; });
    t.Watch("beam 15", [&] { return BeamLength(k->_laser) >= 15.f; });
    t.Watch("beam shrinks", [&] { return t.At("beam 15") >= 0.f && BeamLength(k->_laser) < 15.f; });
    // Shooting is false during the opening pause as well, so the end counts only after the attack
    // has been seen.
    t.Watch("end", [&] { return t.At("attack") >= 0.f && !k->shooting; });
    t.Run(h, 7.5f);
    EXPECT_NEAR(t.At("attack"), 5.f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("shoot01"), 5.f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("beam grows"), 6.f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("beam 15"), 6.2f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("beam shrinks"), 7.f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("end"), 7.2f, 2 * kFrameSlack);
    EXPECT_EQ(BeamLength(k->_laser), 0.f) << "back to nothing, never below";
    EXPECT_TRUE(k->hitAudio.empty());
}

TEST_F(HeavyWeaponGunnersTest, AMissingMuzzleFiresNothingAndTheCycleGoesOn) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Armored_car01>("Armored_car01", "16", {0.f, 0.f, 6.f});
    // Indexes 0 to 2 remain. Of the two muzzles it fires from, 2 still works and 3 is gone, so one
    // missile is expected.
    k->lanchPoints.resize(3);  // the fourth is missing
    ASSERT_TRUE(UntilAttack(k));
    Fresh("Missile");
    std::vector<Seen> missiles;
    Timeline t;
    t.Watch("missiles", Collect("Missile", missiles, 99));
    t.Watch("running", Plays(k, "running"));
    t.Run(h, 1.8f);
    EXPECT_EQ(missiles.size(), 1u);
    // The same time as with all muzzles present: the skipped shot must not shorten or stall the
    // cycle.
    EXPECT_NEAR(t.At("running"), 1.6f, kFrameSlack);
    EXPECT_NE(h.log().text().find("no launch point 3"), std::string::npos);
}

}  // namespace
}  // namespace kinds_test
