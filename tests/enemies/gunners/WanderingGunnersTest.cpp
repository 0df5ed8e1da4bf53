// The wandering gunners' attack cycles, timed at 1/60 s from the frame the attack starts, with
// the game seeded: when the warnings, shots and clips come, what the shots carry, what a death
// in the middle of a cycle leaves, the real-time closing pause and the empty room.
#include <gtest/gtest.h>

#include <cmath>

#include "../KindFixture.h"
#include "battle/bars/Halo.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/Enemy_Bullet01.h"
#include "battle/projectiles/Enemy_BulletTornado.h"
#include "enemies/gunners/WanderingGunners.h"
#include "engine/anim/Animation.h"
#include "engine/anim/LineRenderer.h"
#include "engine/nav/NavMeshAgent.h"

namespace kinds_test {
namespace {

// Spawns gunners, usually one with a hero in front of it, and steps until its shooting flag rises;
// that frame is time zero for most of the timelines. Watches are polled while the timeline runs
// and At gives the time a condition first held, negative if it never did. Fresh hands out objects
// not seen before, so tests call it once and drop the result to clear older shots before they
// count. A shot is tied to its enemy by comparing its movement record with the enemy's _bulletDat,
// which is shared and rewritten, not copied.
class WanderingGunnersTest : public KindTest {
protected:
    // Steps until the enemy's first attack starts; false if it does not within 3 s.
    template <class Kind>
    bool UntilAttack(Kind* k) {
        // A failed spawn gives null and so false, which lets one ASSERT_TRUE cover both the spawn
        // and the wait.
        return k && StepUntil([k] { return k->shooting; }, 3.f) >= 0;
    }
    // True once the enemy's attack has ended and another one has started.
    template <class Kind>
    static std::function<bool()> NextAttack(Kind* k) {
        // Both flags latch, so the condition needs shooting on, then off, then on. Made in the
        // middle of an attack, it does not take that same attack for the next one.
        return [k, began = false, ended = false]() mutable {
            began = began || k->shooting;
            ended = ended || (began && !k->shooting);
            return ended && k->shooting;
        };
    }
    std::function<bool()> Appears(std::string name, int count = 1) {
        // The count adds up over frames, because Fresh returns an object once. Two watches on the
        // same name would therefore take objects from each other.
        return [this, name, count, seen = 0]() mutable {
            seen += static_cast<int>(Fresh(name).size());
            return seen >= count;
        };
    }
    static std::function<bool()> Plays(Enemy* e, const char* clip) {
        return [e, clip] { return e->ani->IsPlaying(clip); };
    }
    // An empty pointer reads as hidden, so a line that is gone counts as not shown.
    static bool LineShown(const eng::ObjectPtr<eng::LineRenderer>& l) { return l && l->gameObject().activeSelf(); }
};

float Yaw(const eng::GameObject& o) { return o.transform().eulerAngles().y; }
// The remainder lies between -180 and 180, so a fan across north compares correctly: 350 against
// 20 gives -30, not 330.
float YawDelta(float a, float b) { return std::remainder(a - b, 360.f); }

TEST_F(WanderingGunnersTest, Soldiers01_jianWarnsWithALineAndAProbeThenFiresOneStraightBullet) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Soldiers01_jian>("Soldiers01_jian", "1", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    EXPECT_TRUE(k->moveEnd()) << "the attack start drops the path";
    EXPECT_TRUE(k->staticEnemy);
    EXPECT_TRUE(k->ani->IsPlaying("shoot01"));
    // Clears both names, so that the watches below see just what this attack makes.
    Fresh("WarningProbe");
    Fresh("Bullet");
    // Keeps the record instead of the bullet, which may have hit a wall long before the checks
    // after the run.
    MovementDatPtr shotDat;
    Timeline t;
    t.Watch("line", [&] { return LineShown(k->warningLine); });
    t.Watch("probe", Appears("WarningProbe"));
    t.Watch("bullet", [&] {
        for (eng::GameObject* b : Fresh("Bullet"))
            if (auto* m = b->GetComponent<BulletMovement>()) shotDat = m->dat();
        return shotDat != nullptr;
    });
    t.Watch("running", Plays(k, "running"));
    t.Watch("next attack", NextAttack(k));
    t.Run(h, 5.2f);
    // The steps are 0.3 s of wind-up, 1 s of warning up to the shot at 1.3, 0.5 s until it runs
    // again at 1.8, and 3 s until the next attack at 4.8.
    EXPECT_NEAR(t.At("line"), 0.3f, kFrameSlack);
    EXPECT_NEAR(t.At("probe"), 0.3f, kFrameSlack);
    EXPECT_NEAR(t.At("bullet"), 1.3f, kFrameSlack);
    EXPECT_NEAR(t.At("running"), 1.8f, kFrameSlack);
    EXPECT_NEAR(t.At("next attack"), 4.8f, 2 * kFrameSlack);
    ASSERT_TRUE(shotDat);
    EXPECT_EQ(shotDat, k->_bulletDat) << "one record per enemy";
    EXPECT_FLOAT_EQ(shotDat->speed, 40.f);
    EXPECT_EQ(shotDat->bounces, 0);
    EXPECT_EQ(shotDat->movementType, 0);
    EXPECT_EQ(shotDat->attack, k->attack());
    EXPECT_EQ(shotDat->source.get(), k);
    EXPECT_EQ(shotDat->hitEffect, "BulletExplosionFire");
}

TEST_F(WanderingGunnersTest, Soldiers01_jian_PrimeWarnsLongerAndFiresABulletOfTwoBounces) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Soldiers01_jian_Prime>("Soldiers01_jian_Prime", "2", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    Fresh("WarningProbe");
    Fresh("Bullet");
    eng::ObjectPtr<BulletMovement> first;
    Timeline t;
    t.Watch("probe", Appears("WarningProbe"));
    t.Watch("bullet", [&] {
        for (eng::GameObject* b : Fresh("Bullet")) first = b->GetComponent<BulletMovement>();
        return first.getUnchecked() != nullptr;
    });
    // Read at the shot, because walls later spend the count. The watch above sets the pointer
    // first, so both can hold in the same frame.
    t.Watch("bounces 2 at the shot", [&] { return first && first->dat()->bounces == 2; });
    t.Watch("next attack", NextAttack(k));
    t.Run(h, 5.6f);
    EXPECT_NEAR(t.At("probe"), 0.3f, kFrameSlack);
    // 0.3 s of wind-up and 1.5 s of warning, half a second more than the plain Soldiers01_jian.
    // The next attack again follows 3.5 s after the shot.
    EXPECT_NEAR(t.At("bullet"), 1.8f, kFrameSlack);
    EXPECT_NEAR(t.At("bounces 2 at the shot"), 1.8f, kFrameSlack);
    EXPECT_NEAR(t.At("next attack"), 5.3f, 2 * kFrameSlack);
}

TEST_F(WanderingGunnersTest, Soldiers01_jian_PrimeBulletInFlightFollowsTheNextRewriteOfItsRecord) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Soldiers01_jian_Prime>("Soldiers01_jian_Prime", "2", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    Fresh("Bullet");
    eng::ObjectPtr<BulletMovement> shot;
    ASSERT_GE(StepUntil([&] {
                  for (eng::GameObject* b : Fresh("Bullet")) shot = b->GetComponent<BulletMovement>();
                  return shot.getUnchecked() != nullptr;
              }, 2.f), 0);
    ASSERT_TRUE(shot);
    k->_bulletDat->speed = 5.f;  // what the next shot would rewrite
    h.Step();
    ASSERT_TRUE(shot);
    // The bullet points at the enemy's own record and holds no copy, so the new speed reaches a
    // shot that is already flying.
    EXPECT_EQ(shot->dat(), k->_bulletDat);
    EXPECT_FLOAT_EQ(shot->dat()->speed, 5.f);
}

TEST_F(WanderingGunnersTest, GeneralFansThreeProbesAndThreeBulletsOnOneRecordWithOneBounceBudget) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<General>("General", "5", {0.f, 0.f, 6.f});
    // Lets the enemy start before its flag is read.
    h.Step();
    EXPECT_TRUE(k->staticEnemy) << "static until its first attack ends";
    ASSERT_TRUE(UntilAttack(k));
    EXPECT_TRUE(k->ani->IsPlaying("shoot"));
    Fresh("WarningProbe");
    Fresh("Bullet");
    std::vector<float> probeYaws;
    std::vector<MovementDatPtr> dats;
    Timeline t;
    t.Watch("probes", [&] {
        // Kept in the order they were made: the middle one first, then the two sides, which the
        // checks below compare with it.
        for (eng::GameObject* p : Fresh("WarningProbe")) probeYaws.push_back(Yaw(*p));
        return probeYaws.size() >= 3;
    });
    t.Watch("lines", [&] { return LineShown(k->warningLine) && LineShown(k->warningLine1) && LineShown(k->warningLine2); });
    t.Watch("bullets", [&] {
        for (eng::GameObject* b : Fresh("Bullet")) dats.push_back(b->GetComponent<BulletMovement>()->dat());
        return dats.size() >= 3;
    });
    // The volley leaves at 1.8 s and the attack ends 0.5 s later; at that moment the enemy becomes
    // movable.
    t.Watch("static off", [&] { return !k->staticEnemy; });
    t.Watch("next attack", NextAttack(k));
    t.Run(h, 5.6f);
    EXPECT_NEAR(t.At("probes"), 0.3f, kFrameSlack);
    EXPECT_NEAR(t.At("lines"), 0.3f, kFrameSlack);
    EXPECT_NEAR(t.At("bullets"), 1.8f, kFrameSlack);
    EXPECT_NEAR(t.At("static off"), 2.3f, kFrameSlack);
    EXPECT_NEAR(t.At("next attack"), 5.3f, 2 * kFrameSlack);
    ASSERT_EQ(probeYaws.size(), 3u) << "all three in one frame";
    EXPECT_NEAR(YawDelta(probeYaws[1], probeYaws[0]), -30.f, 0.5f);
    EXPECT_NEAR(YawDelta(probeYaws[2], probeYaws[0]), 30.f, 0.5f);
    ASSERT_EQ(dats.size(), 3u);
    // Compares pointers, not contents: three equal copies would fail here.
    for (const MovementDatPtr& d : dats) EXPECT_EQ(d, k->_bulletDat) << "one record, one bounce budget";
}

TEST_F(WanderingGunnersTest, GeneralVolleySpendsOneBudgetOfTwoBouncesAmongItsThreeBullets) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<General>("General", "5", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    Fresh("Bullet");
    // Count looks at the bullets that exist now, so this stops in the frame of the volley, before
    // a wall has spent a bounce.
    ASSERT_GE(StepUntil([&] { return Count("Bullet") == 3; }, 2.f), 0);
    EXPECT_EQ(k->_bulletDat->bounces, 2);
    ASSERT_GE(StepUntil([&] { return Count("Bullet") == 0; }, 2.f), 0) << "every bullet ends at a wall";
    // Three bullets share two bounces, so the number goes from 2 to 0 across the whole volley.
    // With a budget for each bullet, the enemy's record would still read 2.
    EXPECT_EQ(k->_bulletDat->bounces, 0) << "the walls drew on the enemy's own record";
}

TEST_F(WanderingGunnersTest, GeneralHidesAllThreeLinesTheFrameAfterItDies) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<General>("General", "5", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    // Killed while the third line is up, in the middle of the warning. The object outlives its
    // death by 2 s, so its lines can still be read after the next step.
    ASSERT_GE(StepUntil([&] { return LineShown(k->warningLine2); }, 1.f), 0);
    k->set_hp(0);
    h.Step();
    EXPECT_FALSE(LineShown(k->warningLine));
    EXPECT_FALSE(LineShown(k->warningLine1));
    EXPECT_FALSE(LineShown(k->warningLine2));
}

TEST_F(WanderingGunnersTest, Soldiers01_jianKilledDuringItsWindUpFiresNothingButTheProbe) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Soldiers01_jian>("Soldiers01_jian", "1", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    Fresh("WarningProbe");
    Fresh("Bullet");
    // The kill comes 0.1 s into the attack and the timeline starts there, so the probe due at 0.3
    // s shows up at 0.2.
    h.RunFor(0.1f);
    k->set_hp(0);
    Timeline t;
    t.Watch("probe", Appears("WarningProbe"));
    t.Watch("line", [&] { return LineShown(k->warningLine); });
    t.Watch("bullet", Appears("Bullet"));
    t.Run(h, 1.9f);  // the object goes 2 s after the death
    EXPECT_NEAR(t.At("probe"), 0.2f, kFrameSlack) << "the probe is made without the life test";
    // A negative time means the condition never held: the line and the shot do test for life,
    // unlike the probe.
    EXPECT_LT(t.At("line"), 0.f);
    EXPECT_LT(t.At("bullet"), 0.f);
}

TEST_F(WanderingGunnersTest, Soldiers01_jianKilledWhileWarningHidesItsLineInTheNextFrame) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Soldiers01_jian>("Soldiers01_jian", "1", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    ASSERT_GE(StepUntil([&] { return LineShown(k->warningLine); }, 1.f), 0);
    k->set_hp(0);
    h.Step();
    EXPECT_FALSE(LineShown(k->warningLine));
    Fresh("Bullet");
    // The shot would come 1 s after the line, so 1.5 s is long enough to notice it.
    h.RunFor(1.5f);
    EXPECT_TRUE(Fresh("Bullet").empty());
}

TEST_F(WanderingGunnersTest, Soldiers01_jiGuangLineStaysUpToTheEndOfItsSecondAfterDeath) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Soldiers01_jiGuang>("Soldiers01_jiGuang", "6", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    ASSERT_GE(StepUntil([&] { return LineShown(k->warningLine); }, 1.f), 0);  // t = 0.3
    // The line stands for 1 s from here on. With 0.2 s of it gone at the kill, 0.8 s remain, and
    // the line must last exactly that long.
    h.RunFor(0.2f);
    k->set_hp(0);
    Fresh("Bullet");
    Timeline t;
    t.Watch("hidden", [&] { return !LineShown(k->warningLine); });
    t.Watch("bullet", Appears("Bullet"));
    t.Run(h, 1.2f);
    EXPECT_NEAR(t.At("hidden"), 0.8f, kFrameSlack) << "no clean-up at death: hidden at the end of its 1 s step";
    EXPECT_LT(t.At("bullet"), 0.f);
}

TEST_F(WanderingGunnersTest, ScorpionFiresAZigzagBulletThatCrossesObstaclesWithAShadow) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Scorpion>("Scorpion", "7", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    Fresh("TornadoBullet");
    eng::ObjectPtr<eng::GameObject> shot;
    Timeline t;
    t.Watch("bullet", [&] {
        for (eng::GameObject* b : Fresh("TornadoBullet")) shot = b;
        return shot.getUnchecked() != nullptr;
    });
    t.Watch("end", [&] { return !k->shooting; });
    t.Run(h, 2.f);
    // The shot leaves at 1.0 s and the attack ends 0.7 s after it.
    EXPECT_NEAR(t.At("bullet"), 1.0f, kFrameSlack);
    EXPECT_NEAR(t.At("end"), 1.7f, kFrameSlack);
}

TEST_F(WanderingGunnersTest, ScorpionBulletCarriesItsMoverAndShadow) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Scorpion>("Scorpion", "7", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    Fresh("TornadoBullet");
    // A plain pointer will do: stepping stops in the frame the shot is found, and the checks
    // follow without another step.
    eng::GameObject* shot = nullptr;
    ASSERT_GE(StepUntil([&] {
                  for (eng::GameObject* b : Fresh("TornadoBullet")) shot = b;
                  return shot != nullptr;
              }, 1.5f), 0);
    auto* mover = shot->GetComponent<Enemy_BulletTornado>();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->ignoreObstacle);
    // The shadow is an object of its own that points at the shot through its target, so it is
    // looked up among all the objects of the engine and must be there exactly once.
    int shadows = 0;
    for (const auto& o : eng::Engine::Current().objects())
        if (const Halo* hl = o->GetComponent<Halo>(); hl && hl->target.get() == shot) ++shadows;
    EXPECT_EQ(shadows, 1);
}

TEST_F(WanderingGunnersTest, Soldiers01_fireBurnsTwoSecondsAndAKillMidFlameLeavesNoFlame) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Soldiers01_fire>("Soldiers01_fire", "8", {0.f, 0.f, 6.f});
    // After its start the enemy owns a flame that is switched off; the attack later shows this
    // same object.
    h.Step();
    ASSERT_TRUE(k->fire);
    EXPECT_FALSE(k->fire->activeSelf());
    ASSERT_TRUE(UntilAttack(k));
    Timeline t;
    t.Watch("flame", [&] { return k->fire && k->fire->activeSelf(); });
    // The flame leaves its enemy's transform in the frame it lights. It then no longer goes away
    // as a child would, so the death has to remove it explicitly.
    t.Watch("detached", [&] { return k->fire && k->fire->transform().parent() != &k->transform(); });
    // Stops half a second into the two seconds of flame, so the kill below lands in the middle.
    t.Run(h, 1.5f);
    EXPECT_NEAR(t.At("flame"), 1.0f, kFrameSlack);
    EXPECT_NEAR(t.At("detached"), 1.0f, kFrameSlack);
    // A pointer of its own asks about the flame object itself, whatever the enemy does with its
    // field.
    eng::ObjectPtr<eng::GameObject> flame = k->fire;
    k->set_hp(0);
    h.Step();
    EXPECT_FALSE(flame) << "the flame goes with its enemy's death";
}

TEST_F(WanderingGunnersTest, Guard_AShellsFromMuzzlesZeroOneZeroThenRestsInRealTime) {
    const eng::Vector3 heroAt(0.f, 0.f, -8.f);
    AddHero(heroAt);
    auto* k = Spawn<Guard_A>("Guard_A", "9", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    ASSERT_EQ(k->lanchPoints.size(), 2u);
    Fresh("Shell");
    std::vector<float> at;
    std::vector<float> muzzleGap;  // distance of each new shell to the muzzle it should leave
    Timeline t;
    int frame = 0;
    // Never holds; it is there to count frames. It stands before the shell watch, so the number is
    // already right for the frame in which a shell is found.
    t.Watch("clock", [&] { ++frame; return false; });
    t.Watch("three shells", [&] {
        for (eng::GameObject* s : Fresh("Shell")) {
            // The number of shells so far picks the muzzle: 0, 1, then 2 % 2 = 0 again.
            const size_t m = at.size() % 2;
            at.push_back(Frames(frame));
            muzzleGap.push_back(glm::distance(s->transform().position(), k->lanchPoints[m]->transform().position()));
            // Read in the shell's own frame, since the next shot rewrites the shared record.
            EXPECT_LT(glm::distance(k->_bulletDat->targetPoint, heroAt), 0.01f);
        }
        return at.size() >= 3;
    });
    t.Watch("end", [&] { return !k->shooting; });
    t.Watch("next attack", NextAttack(k));
    t.Run(h, 4.2f);
    ASSERT_EQ(at.size(), 3u);
    // The first shell comes after 0.6 s and the others 0.55 s apart, at 1.15 and 1.7. The attack
    // ends 0.7 s after the last, and the closing pause of 1.5 s leads to 3.9.
    EXPECT_NEAR(at[0], 0.6f, kFrameSlack);
    EXPECT_NEAR(at[1], 1.15f, 2 * kFrameSlack);
    EXPECT_NEAR(at[2], 1.7f, 2 * kFrameSlack);
    for (float gap : muzzleGap) EXPECT_LT(gap, 0.5f);
    EXPECT_NEAR(t.At("end"), 2.4f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("next attack"), 3.9f, 3 * kFrameSlack);
}

TEST_F(WanderingGunnersTest, Guard_ATestsLifeOnceBeforeItsFirstShell) {
    struct Case {
        const char* what;
        float killAt;  // after the attack start
        int shells;
    };
    // The first shell is due at 0.6 s. A death at 0.4 stops the volley, but one at 0.75 comes
    // after the life test, so the remaining two shells still leave.
    for (const Case c : {Case{"dead before the first shell", 0.4f, 0}, Case{"dead after the first shell", 0.75f, 3}}) {
        SCOPED_TRACE(c.what);
        AddHero({0.f, 0.f, -8.f});
        auto* k = Spawn<Guard_A>("Guard_A", "9", {0.f, 0.f, 6.f});
        ASSERT_TRUE(UntilAttack(k));
        Fresh("Shell");
        int shells = 0;
        const auto count = [&](float seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
                h.Step();
                shells += static_cast<int>(Fresh("Shell").size());
            }
        };
        count(c.killAt);
        k->set_hp(0);
        // Runs to at least 1.9 s after the attack start, beyond the third shell at 1.7.
        count(1.5f);
        EXPECT_EQ(shells, c.shells);
        h.RunFor(1.f);  // the dead one is gone before the next case
    }
}

TEST_F(WanderingGunnersTest, RealTimeFireCDRunsOnWhileTheGameIsPaused) {
    AddHero({0.f, 0.f, -8.f});
    auto* guard = Spawn<Guard_A>("Guard_A", "9", {-4.f, 0.f, 6.f});
    auto* jian = Spawn<Soldiers01_jian>("Soldiers01_jian", "1", {4.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(guard));
    // The attack has just ended, so the closing pause of 1.5 s starts here.
    ASSERT_GE(StepUntil([&] { return !guard->shooting; }, 3.f), 0);
    // The other enemy may be in or between attacks at this point; what matters is that the flag
    // does not change during the pause.
    const bool jianShooting = jian->shooting;
    Fresh("Shell");
    eng::Time::set_timeScale(0.f);
    // At time scale 0 the harness still moves real time on, and 1.6 s is just over the closing
    // pause.
    h.RunFor(1.6f);
    EXPECT_TRUE(guard->shooting) << "the closing pause ran out in real time: the next attack has begun";
    EXPECT_EQ(jian->shooting, jianShooting) << "game-time pauses stand still";
    EXPECT_TRUE(Fresh("Shell").empty()) << "the wind-up waits in game time";
    eng::Time::set_timeScale(1.f);
    Timeline t;
    t.Watch("shell", Appears("Shell"));
    t.Run(h, 1.f);
    // None of the 0.6 s wind-up has passed during the pause, so all of it is still to come once
    // time runs again.
    EXPECT_NEAR(t.At("shell"), 0.6f, kFrameSlack);
}

TEST_F(WanderingGunnersTest, Heavy_artillery01ShellsOnceAtTheHero) {
    // Off the centre line, so a shell sent straight ahead would miss the expected target.
    const eng::Vector3 heroAt(2.f, 0.f, -8.f);
    AddHero(heroAt);
    auto* k = Spawn<Heavy_artillery01>("Heavy_artillery01", "10", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    Fresh("Shell");
    Timeline t;
    t.Watch("shell", Appears("Shell"));
    t.Watch("end", [&] { return !k->shooting; });
    t.Run(h, 1.5f);
    // Shell at 0.2 s, end of the attack 0.9 s later.
    EXPECT_NEAR(t.At("shell"), 0.2f, kFrameSlack);
    EXPECT_NEAR(t.At("end"), 1.1f, 2 * kFrameSlack);
    EXPECT_LT(glm::distance(k->_bulletDat->targetPoint, heroAt), 0.01f);
    // Shells carry movement type 1, where the straight bullet of Soldiers01_jian has 0.
    EXPECT_EQ(k->_bulletDat->movementType, 1);
    EXPECT_FLOAT_EQ(k->_bulletDat->speed, 13.f);
}

TEST_F(WanderingGunnersTest, Heavy_artillery01_PrimeShellsTwiceNearTheHeroAndNeverMoves) {
    const eng::Vector3 heroAt(0.f, 0.f, -8.f);
    AddHero(heroAt);
    auto* k = Spawn<Heavy_artillery01_Prime>("Heavy_artillery01_Prime", "11", {0.f, 0.f, 6.f});
    h.Step();
    // Taken after the first step, as the place it must still hold when the run is over.
    const eng::Vector3 stands = k->transform().position();
    ASSERT_TRUE(UntilAttack(k));
    Fresh("Shell");
    std::vector<float> offsets;
    bool everPushable = false;
    Timeline t;
    t.Watch("two shells", [&] {
        for (eng::GameObject* s : Fresh("Shell")) {
            (void)s;
            // Each shell gets its own random target near the hero, so the offset is taken when the
            // shell appears, before the record changes again. It is measured flat; the height must
            // equal the hero's.
            const eng::Vector3 d = k->_bulletDat->targetPoint - heroAt;
            offsets.push_back(std::sqrt(d.x * d.x + d.z * d.z));
            EXPECT_FLOAT_EQ(k->_bulletDat->targetPoint.y, heroAt.y);
        }
        return offsets.size() >= 2;
    });
    t.Watch("first", [&] { return !offsets.empty(); });
    t.Watch("wait", Plays(k, "wait"));
    // Samples the flag in each polled frame and never holds, so even a single movable frame is
    // remembered.
    t.Watch("pushable", [&] { everPushable = everPushable || !k->staticEnemy; return false; });
    t.Run(h, 4.f);
    EXPECT_NEAR(t.At("first"), 0.2f, kFrameSlack);
    EXPECT_NEAR(t.At("two shells"), 0.4f, kFrameSlack);
    EXPECT_NEAR(t.At("wait"), 1.3f, 2 * kFrameSlack);
    ASSERT_GE(offsets.size(), 2u);
    // The targets lie within 2 units of the hero; the tiny excess allows for float rounding.
    for (float o : offsets) EXPECT_LE(o, 2.0001f);
    EXPECT_FALSE(everPushable) << "static from its start to its death";
    EXPECT_LT(glm::distance(k->transform().position(), stands), 1e-4f) << "it never wanders";
}

TEST_F(WanderingGunnersTest, Turret01OpensWithItsAgentOffThenFiresFromEveryMuzzle) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Turret01>("Turret01", "13", {0.f, 0.f, 6.f});
    h.Step();  // t = 0: it starts
    ASSERT_TRUE(k->agent);
    EXPECT_FALSE(k->agent->enabled());
    EXPECT_TRUE(k->ani->IsPlaying("launch"));
    Fresh("TurretBullet");
    int volley = 0;
    Timeline t;
    t.Watch("agent on", [&] { return k->agent->enabled(); });
    t.Watch("attack", [&] { return k->shooting; });
    t.Watch("volley", [&] {
        // Counts a bullet only if it has the Enemy_Bullet01 mover.
        for (eng::GameObject* b : Fresh("TurretBullet")) volley += b->GetComponent<Enemy_Bullet01>() ? 1 : 0;
        return volley > 0;
    });
    t.Watch("next attack", NextAttack(k));
    // The next volley would come 1 s after the attack at 9.2, at 10.2, so the run ends with a
    // single volley counted.
    t.Run(h, 9.5f);
    EXPECT_NEAR(t.At("agent on"), 1.2f, kFrameSlack);
    // The attack starts in the frame the agent comes on, and the volley follows 1 s later. One
    // attack start to the next is 8 s.
    EXPECT_NEAR(t.At("attack"), 1.2f, kFrameSlack) << "no random pause";
    EXPECT_NEAR(t.At("volley"), 2.2f, kFrameSlack);
    EXPECT_EQ(volley, static_cast<int>(k->lanchPoints.size()));
    EXPECT_NEAR(t.At("next attack"), 9.2f, 2 * kFrameSlack);
}

TEST_F(WanderingGunnersTest, Turret01WithNoMuzzlesFiresNothingAndKeepsItsCycle) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Turret01>("Turret01", "13", {0.f, 0.f, 6.f});
    // Emptied before the first step, so the enemy never sees a muzzle.
    k->lanchPoints.clear();
    Fresh("TurretBullet");
    Timeline t;
    t.Watch("bullet", Appears("TurretBullet"));
    // The flag is false before the first attack as well, so the end counts only after a beginning
    // has been seen.
    t.Watch("end", [&, began = false]() mutable { began = began || k->shooting; return began && !k->shooting; });
    t.Run(h, 5.f);
    EXPECT_LT(t.At("bullet"), 0.f);
    // The attack still runs from 1.2 to 4.2 s, the same 3 s with nothing to fire.
    EXPECT_NEAR(t.At("end"), 4.2f, 2 * kFrameSlack);
}

TEST_F(WanderingGunnersTest, B_ballThrowsACopyOfItsHeldBall) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<B_ball>("B_ball", "15", {0.f, 0.f, 6.f});
    ASSERT_TRUE(UntilAttack(k));
    ASSERT_TRUE(k->ball);
    Fresh("ball");  // the held one
    MovementDatPtr thrown;
    Timeline t;
    // At 0.3 s the held ball sits at the muzzle, and the copy leaves from there 0.6 s later.
    t.Watch("in hand at the muzzle",
            [&] { return glm::distance(k->ball->transform().position(), k->lanchPoint->transform().position()) < 1e-3f; });
    // The copy has the same name as the held ball; it is told apart by being new and carrying a
    // BulletMovement.
    t.Watch("thrown", [&] {
        for (eng::GameObject* b : Fresh("ball"))
            if (auto* m = b->GetComponent<BulletMovement>()) thrown = m->dat();
        return thrown != nullptr;
    });
    t.Watch("running", Plays(k, "running"));
    t.Run(h, 1.6f);
    EXPECT_NEAR(t.At("in hand at the muzzle"), 0.3f, kFrameSlack);
    EXPECT_NEAR(t.At("thrown"), 0.9f, kFrameSlack);
    EXPECT_NEAR(t.At("running"), 1.2f, kFrameSlack);
    EXPECT_EQ(thrown, k->_bulletDat);
    EXPECT_FLOAT_EQ(thrown->speed, 14.f);
    EXPECT_TRUE(k->ball) << "the held ball stays on the model";
}

TEST_F(WanderingGunnersTest, AnEmptyRoomGivesNoAimAndNoFire) {
    auto* jian = Spawn<Soldiers01_jian>("Soldiers01_jian", "1", {-4.f, 0.f, 0.f});
    auto* guard = Spawn<Guard_A>("Guard_A", "9", {4.f, 0.f, 0.f});
    auto* turret = Spawn<Turret01>("Turret01", "13", {0.f, 0.f, 6.f});
    bool shot = false;
    Timeline t;
    t.Watch("attack", [&] { return jian->shooting || guard->shooting || turret->shooting; });
    t.Watch("fire", [&] {
        shot = shot || !Fresh("WarningProbe").empty() || !Fresh("Bullet").empty() || !Fresh("Shell").empty() ||
               !Fresh("TurretBullet").empty();
        return shot;
    });
    // With a hero present, the first attack would come within 3 s, so 6 s without one shows that
    // it is the missing target that holds them back.
    t.Run(h, 6.f);
    EXPECT_LT(t.At("attack"), 0.f);
    EXPECT_LT(t.At("fire"), 0.f);
    // A hero coming in is aimed at from the next attack on.
    AddHero({0.f, 0.f, -8.f});
    EXPECT_GE(StepUntil([&] { return jian->shooting; }, 4.f), 0);
}

TEST_F(WanderingGunnersTest, WanderStepsStopWhileShooting) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Soldiers01_jian>("Soldiers01_jian", "1", {0.f, 0.f, 6.f});
    // The second flag keeps the test honest: an enemy that never walked at all would pass the
    // first check alone.
    bool walkedWhileShooting = false, walkedBetween = false;
    // 6 s holds a first attack and some of the walking around it, so both states are sampled.
    for (int i = 0; i < 6 * 60; ++i) {
        h.Step();
        if (k->shooting && !k->moveEnd()) walkedWhileShooting = true;
        if (!k->shooting && !k->moveEnd()) walkedBetween = true;
    }
    EXPECT_FALSE(walkedWhileShooting);
    EXPECT_TRUE(walkedBetween);
}

}  // namespace
}  // namespace kinds_test
