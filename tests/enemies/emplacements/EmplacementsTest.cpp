// The emplacements' cycles, timed at 1/60 s from the frame they start (t = 0, the first open),
// with the game seeded: the launchers' series, close and relocation, the dead launcher that
// reopens, the ring's fixed directions and shared record, the crates' strikes and spikes, the
// fixed gun's warning and copies, the lightning ball's track, and searches that find nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "../KindFixture.h"
#include "battle/bars/HPBar.h"
#include "battle/projectiles/BulletMovement.h"
#include "core/config/ConfigLoadMgr.h"
#include "enemies/emplacements/Emplacements.h"
#include "enemies/patterns/PatternBosses.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"

namespace kinds_test {
namespace {

// Each test puts one launcher, crate, gun or lightning track into the fixture's room, steps the
// game through a scripted stretch and compares what appeared with expected times, yaws and spots.
// Watchers run once a frame: those from Collect drain the new objects of one name into Seen
// records, while bool watchers mark the moment a state first holds, read back with t.At. Shot yaws
// are mostly judged against the shooter's yaw at that same frame, as shooters turn. The difference
// is folded into -180 to 180, so 350 against 10 gives -20 and not 340.
float YawDelta(float a, float b) { return std::remainder(a - b, 360.f); }
// Distance on the floor plane. Height is left out, so a target point and a body at different
// heights still count as the same spot.
float Flat(const eng::Vector3& a, const eng::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class EmplacementsTest : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        ParkPlayerHero();
    }
    // A snapshot taken in the frame the object is first noticed. Position and yaw are copied, so
    // checks made after the run don't need the object to be alive; code that goes through `obj`
    // has to test it first.
    struct Seen {
        eng::ObjectPtr<eng::GameObject> obj;
        float at;
        eng::Vector3 from;
        float yaw;
        float ownerYaw;  // the shooter's yaw when it appeared
    };
    // Every new object of that name, with the seconds since the timeline began.
    std::function<bool()> Collect(std::string name, std::vector<Seen>& into, const Enemy* owner) {
        // The watcher keeps `into` by reference and `owner` as a plain pointer, so both must
        // outlive the run. Its own counter goes up before use, so the first poll is stamped
        // Frames(1). A lambda that wraps it must therefore call it exactly once per frame, or the
        // times drift.
        return [this, name, &into, owner, frame = 0]() mutable {
            ++frame;
            for (eng::GameObject* o : Fresh(name))
                into.push_back({o, Frames(frame), o->transform().position(), o->transform().eulerAngles().y,
                                owner ? owner->transform().eulerAngles().y : 0.f});
            // False on purpose: this watcher collects and has no moment of its own to report.
            return false;
        };
    }
    static std::vector<float> Times(const std::vector<Seen>& seen) {
        std::vector<float> t;
        for (const Seen& s : seen) t.push_back(s.at);
        return t;
    }
    // The size check comes first so that the loop can't read past the shorter list. A failed
    // ASSERT leaves this helper but not the calling test, which carries on with its remaining
    // checks. Shots of one volley share a time, so that time is listed once per shot.
    static void ExpectTimes(const std::vector<Seen>& seen, const std::vector<float>& expected) {
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i].at, expected[i], 2 * kFrameSlack) << "shot " << i;
    }
};

// One full cycle: three fans of three, eight single shots, three missiles, closing, and reopening
// elsewhere. The hero stands still throughout, so aim and targets have one right answer.
TEST_F(EmplacementsTest, D_Artillery_2RunsItsWholeCycleAndPopsUpElsewhere) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<D_Artillery_2>("D_Artillery_2", "44", {0.f, 0.f, 6.f});
    ASSERT_NE(k, nullptr);
    const eng::Vector3 start = k->transform().position();
    std::vector<Seen> shots, missiles;
    std::vector<eng::Vector3> marks;
    Timeline t;
    t.Watch("shots", Collect("FixedShot", shots, k));
    // The target is read in the very frame a missile appears, because it lives in the launcher's
    // record, which a later shot may rewrite, and not in the Seen entry.
    t.Watch("missiles", [&, collect = Collect("Missile", missiles, k)]() mutable {
        const size_t before = missiles.size();
        collect();
        if (missiles.size() > before) marks.push_back(k->_bulletDat->targetPoint);
        return false;
    });
    t.Watch("shooting", [k] { return k->shooting; });
    t.Watch("closed", [k] { return k->hide; });
    // `hide` is already false before the first closing, so testing it alone would report a
    // reopening at once. The captured flag makes the watcher wait for a closing first.
    t.Watch("reopened", [k, closed = false]() mutable {
        closed = closed || k->hide;
        return closed && !k->hide;
    });
    bool closedRight = false, targetDropped = false;
    // The closed state is sampled while the launcher is hidden and latched once all parts hold,
    // because by the end of the run it is open again and the evidence is gone.
    t.Watch("closed state", [&] {
        if (k->hide && !closedRight) {
            closedRight = !k->mCollider->enabled() && !k->_hpBar->gameObject().activeSelf() && !k->shooting &&
                          k->staticEnemy;
            targetDropped = room->targetEnemy() != k;
        }
        // Setting the target on each open frame gives the launcher something to drop. Without it
        // `targetDropped` could come out true merely because nobody had aimed at it. On hidden
        // frames the target is left alone, so the check above sees what the launcher did.
        if (!k->hide) room->set_targetEnemy(k);  // the hero aims at it while it is open
        return false;
    });
    // The run ends shortly after the reopening at 12.9 s. A first fan comes 0.7 s after opening,
    // so 13.1 s shows the reopening without adding a second cycle's shots to the 17.
    t.Run(h, 13.1f);

    ASSERT_EQ(shots.size(), 17u);
    ExpectTimes({shots.begin(), shots.begin() + 9}, {0.7f, 0.7f, 0.7f, 0.9f, 0.9f, 0.9f, 1.1f, 1.1f, 1.1f});
    // Shots are stored volley by volley, so shot i of volley v is at 3 * v + i. Index 5, for
    // example, is the third shot of the second fan and must lean +30 degrees.
    for (size_t v = 0; v < 3; ++v)
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(YawDelta(shots[3 * v + i].yaw, shots[3 * v + i].ownerYaw), (i == 0 ? 0.f : i == 1 ? -30.f : 30.f), 0.5f);
    ExpectTimes({shots.begin() + 9, shots.end()}, {3.3f, 3.5f, 3.7f, 3.9f, 4.1f, 4.3f, 4.5f, 4.7f});
    // The spread r is a whole number from -5 to 4 and is subtracted, which mirrors the range: r =
    // -5 gives +5 and r = 4 gives -4. That is why the bounds are -4 and +5 and not the other way
    // round.
    for (size_t i = 9; i < 17; ++i) {
        const float d = YawDelta(shots[i].yaw, shots[i].ownerYaw);
        EXPECT_GE(d, -4.01f) << "yaw minus r, r in [-5, 5)";
        EXPECT_LE(d, 5.01f);
        EXPECT_NEAR(d, std::round(d), 0.05f) << "whole degrees";
    }
    ExpectTimes(missiles, {6.9f, 7.9f, 8.9f});
    for (const eng::Vector3& m : marks) EXPECT_LT(Flat(m, {0.f, 0.f, -8.f}), 0.01f);
    EXPECT_NEAR(t.At("shooting"), 0.7f, kFrameSlack);
    EXPECT_NEAR(t.At("closed"), 9.9f, 2 * kFrameSlack);
    EXPECT_NEAR(t.At("reopened"), 12.9f, 2 * kFrameSlack);
    EXPECT_TRUE(closedRight) << "closed: collider and bar off, not shooting, static";
    EXPECT_TRUE(targetDropped) << "a target that closes is dropped";
    EXPECT_TRUE(k->mCollider->enabled());
    EXPECT_GE(Flat(k->transform().position(), start), 3.f) << "relocated at least 3 away";
    EXPECT_LE(Flat(k->transform().position(), start), 5.01f);
}

// Death is tested at two points of the cycle: inside a series that has already begun, and during
// the closed wait. Both steps go on without looking at hp, so the expected results are nine shots
// and a reopened but dead launcher.
TEST_F(EmplacementsTest, ALauncherFinishesASeriesItBeganAndReopensAfterDyingWhileClosed) {
    AddHero({0.f, 0.f, -8.f});
    {
        SCOPED_TRACE("killed after the first fan volley");
        auto* k = Spawn<D_Artillery_2>("D_Artillery_2", "44", {-6.f, 0.f, 6.f});
        std::vector<Seen> shots;
        Timeline t;
        t.Watch("shots", [&, collect = Collect("FixedShot", shots, k)]() mutable {
            collect();
            // The count stays at 3 for several frames, from 0.7 s until the next volley at 0.9 s.
            // The hp test makes the kill happen once in that span.
            if (shots.size() == 3 && k->hp() > 0) k->set_hp(0);
            return false;
        });
        t.Run(h, 1.9f);
        EXPECT_EQ(shots.size(), 9u) << "the fan series goes on without the life test";
        EXPECT_FALSE(k->hide);
    }
    {
        SCOPED_TRACE("killed while closed (a burn, say)");
        auto* k = Spawn<D_Artillery_2>("D_Artillery_2", "44", {6.f, 0.f, 6.f});
        Timeline t;
        t.Watch("killed", [&, frame = 0]() mutable {
            // 11.5 s is frame 690, between the closing at 9.9 s and the reopening at 12.9 s, so
            // death falls inside the hidden wait.
            if (++frame == static_cast<int>(11.5f * 60.f)) k->set_hp(0);
            return false;
        });
        bool openedDead = false;
        t.Watch("reopened dead", [&] {
            // Collider and health bar are both required, since `hide` going false alone wouldn't
            // show that the launcher had really put itself back on display.
            if (k->hp() <= 0 && !k->hide && k->mCollider->enabled() && k->_hpBar->gameObject().activeSelf())
                openedDead = !k->ani->IsPlaying("open");
            return openedDead;
        });
        t.Run(h, 13.f);
        EXPECT_NEAR(t.At("reopened dead"), 12.9f, 2 * kFrameSlack) << "the open step has no life test";
        EXPECT_TRUE(openedDead) << "it shows itself again but plays no \"open\"";
    }
}

TEST_F(EmplacementsTest, D_Artillery_1AndTheSecondBossLauncherFireTheirOwnSeries) {
    AddHero({0.f, 0.f, -8.f});
    {
        SCOPED_TRACE("D_Artillery_1");
        auto* k = Spawn<D_Artillery_1>("D_Artillery_1", "45", {-6.f, 0.f, 6.f});
        std::vector<Seen> shots;
        Timeline t;
        t.Watch("shots", Collect("FixedShot", shots, k));
        t.Watch("closed", [k] { return k->hide; });
        bool pushable = false;
        t.Watch("pushable when closed", [&] { return pushable = pushable || (k->hide && !k->staticEnemy); });
        // With the longest waits the third shot leaves at 0.9 + 0.8 + 0.8 = 2.5 s. Closing follows
        // after at most 0.6 + 2 s, so at about 5.1 s, and 5.5 s is enough for any draw.
        t.Run(h, 5.5f);
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_NEAR(shots[0].at, 0.9f, kFrameSlack);
        const float gaps[] = {shots[1].at - shots[0].at, shots[2].at - shots[1].at};
        // The gaps are random, so a range is checked in place of fixed times: 0.2 + 0.2 = 0.4 s at
        // the least and 0.2 + 0.6 = 0.8 s at the most.
        for (float g : gaps) {
            EXPECT_GE(g, 0.4f - kFrameSlack) << "0.2 s plus a random 0.2-0.6 s";
            EXPECT_LE(g, 0.8f + kFrameSlack);
        }
        const float yaws[] = {0.f, -10.f, 10.f};
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(YawDelta(shots[i].yaw, shots[i].ownerYaw), yaws[i], 0.5f);
        EXPECT_GE(t.At("closed") - shots[2].at, 2.2f - kFrameSlack) << "the last random wait, then 2 s";
        EXPECT_TRUE(pushable) << "it closes without staticEnemy";
        // The second launcher fires "FixedShot" as well. If this one stayed, shots from its next
        // cycle would be collected as the other's and spoil the count of 12.
        eng::Destroy(&k->gameObject());
        h.Step();
    }
    {
        SCOPED_TRACE("D_Artillery_2_boss_2");
        auto* k = Spawn<D_Artillery_2_boss_2>("D_Artillery_2_boss_2", "46", {6.f, 0.f, 6.f});
        std::vector<Seen> shots, missiles;
        Timeline t;
        t.Watch("shots", Collect("FixedShot", shots, k));
        t.Watch("missiles", Collect("Missile", missiles, k));
        t.Watch("closed", [k] { return k->hide; });
        t.Run(h, 7.f);
        ASSERT_EQ(shots.size(), 12u) << "three 4-way fans";
        for (size_t v = 0; v < 3; ++v) {
            // An even fan has no middle shot: the four yaws lie 10 degrees apart on both sides of
            // the launcher's facing, and nothing flies straight ahead.
            const float yaws[] = {-5.f, 5.f, -15.f, 15.f};
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_NEAR(shots[4 * v + i].at, 1.2f + 0.2f * static_cast<float>(v), kFrameSlack);
                EXPECT_NEAR(YawDelta(shots[4 * v + i].yaw, shots[4 * v + i].ownerYaw), yaws[i], 0.5f);
            }
        }
        ExpectTimes(missiles, {3.8f, 4.8f, 5.8f});
        EXPECT_NEAR(t.At("closed"), 6.8f, 2 * kFrameSlack);
        EXPECT_TRUE(k->staticEnemy);
    }
}

TEST_F(EmplacementsTest, D_Artillery_2_boss_3RingsLeaveInFixedWorldDirectionsOnOneSharedRecord) {
    AddHero({7.f, 0.f, -3.f});  // off to one side: the launcher faces it, not the world's z
    auto* k = Spawn<D_Artillery_2_boss_3>("D_Artillery_2_boss_3", "47", {0.f, 0.f, 6.f});
    std::vector<Seen> ring, shells;
    // The record each shot flies with and the record's movement type, as each appeared.
    std::vector<const MovementDat*> records;
    std::vector<int> types;
    // Notes the entries from index `before` on, so a frame without new shots adds nothing. The
    // movement type is read right away because the shared record is rewritten by the next kind of
    // shot; read after the run, all entries would show the last type. A shot that is gone or has
    // no mover stores null, which fails the comparison below.
    auto noteRecords = [&](std::vector<Seen>& seen, size_t before) {
        for (size_t i = before; i < seen.size(); ++i) {
            const auto* mover = seen[i].obj ? seen[i].obj->GetComponent<BulletMovement>() : nullptr;
            records.push_back(mover ? mover->dat().get() : nullptr);
            types.push_back(k->_bulletDat->movementType);
        }
    };
    Timeline t;
    t.Watch("ring", [&, collect = Collect("Bullet", ring, k)]() mutable {
        const size_t before = ring.size();
        collect();
        noteRecords(ring, before);
        return false;
    });
    t.Watch("shell", [&, collect = Collect("Shell", shells, k)]() mutable {
        const size_t before = shells.size();
        collect();
        noteRecords(shells, before);
        return false;
    });
    // Stops just after the second ring at 3.3 s. The notes then stand in firing order: six ring
    // shots, the shell at index 6, and six more at 7 to 12.
    t.Run(h, 3.4f);
    ASSERT_GE(ring.size(), 6u);
    EXPECT_NEAR(ring[0].at, 0.3f, kFrameSlack);
    // Guards the next check. From (0, 6) the hero at (7, -3) lies at a yaw of about 142 degrees.
    // Were the launcher facing near 0, world directions and directions relative to it would look
    // the same.
    EXPECT_GT(std::fabs(YawDelta(ring[0].ownerYaw, 0.f)), 20.f) << "it faces the hero";
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(YawDelta(ring[i].yaw, 60.f * static_cast<float>(i)), 0.f, 0.5f);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_NEAR(shells[0].at, 2.3f, kFrameSlack);
    EXPECT_NEAR(ring[6].at, 3.3f, kFrameSlack) << "the second ring";
    // Every ring shot and the shell fly with the launcher's one record, which each shot kind
    // rewrites: straight for a ring, the arc for the shell, so the rewrite reaches every
    // projectile still flying with it.
    ASSERT_EQ(records.size(), 13u);
    for (const MovementDat* r : records) EXPECT_EQ(r, k->_bulletDat.get());
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(types[i], 0) << "first ring";
    EXPECT_EQ(types[6], 1) << "the shell";
    for (size_t i = 7; i < 13; ++i) EXPECT_EQ(types[i], 0) << "second ring";
}

// The marks all appear together at 3 s; the strikes start 2 s later and come one by one, 0.2 s
// apart, the last at 5.8 s. A 6 s run therefore sees the whole sequence.
TEST_F(EmplacementsTest, Supply02MarksFiveReachableSpotsAndStrikesThemInTurn) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Supply02>("Supply02", "49", {0.f, 0.f, 2.f});
    std::vector<Seen> marks, strikes;
    Timeline t;
    t.Watch("marks", Collect("LightTag", marks, k));
    t.Watch("strikes", Collect("Strike", strikes, k));
    t.Run(h, 6.f);
    ASSERT_EQ(marks.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(marks[i].at, 3.f, kFrameSlack);
        const float d = Flat(marks[i].from, k->transform().position());
        EXPECT_GE(d, 3.f - 0.05f) << "at least 3 from the crate";
        EXPECT_LE(d, 10.05f);
        EXPECT_LE(std::fabs(marks[i].from.x), kHalf) << "on the room's mesh";
        EXPECT_LE(std::fabs(marks[i].from.z), kHalf);
    }
    ASSERT_EQ(strikes.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(strikes[i].at, 5.f + 0.2f * static_cast<float>(i), kFrameSlack);
        // Comparing by index checks the order too: a strike on the right set of spots but in
        // another sequence fails.
        EXPECT_LT(Flat(strikes[i].from, k->_posList[i]), 0.01f) << "the spots in order";
    }
}

TEST_F(EmplacementsTest, Supply03FiresNineShotsOneAheadOfMuzzlesZeroToEight) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Supply03>("Supply03", "50", {0.f, 0.f, 4.f});
    // The loop below reads muzzles 0 to 8. The crate may have more, and the exact count of nine
    // shots shows that any further ones stay silent.
    ASSERT_GE(k->lanchPoints.size(), 9u);
    std::vector<Seen> shots;
    Timeline t;
    t.Watch("shots", Collect("Bullet", shots, k));
    t.Run(h, 3.1f);
    ASSERT_EQ(shots.size(), 9u) << "the first burst within 3 s";
    for (size_t i = 0; i < 9; ++i) {
        const eng::Transform& m = k->lanchPoints[i]->transform();
        EXPECT_LT(eng::Vec3::Distance(shots[i].from, m.position() + m.forward()), 0.05f) << "muzzle " << i;
        EXPECT_NEAR(YawDelta(shots[i].yaw, m.eulerAngles().y), 0.f, 0.5f);
        // The burst's start isn't fixed, so the shots are compared with the first one: all nine
        // must leave in the same frame.
        EXPECT_NEAR(shots[i].at, shots[0].at, 0.001f);
    }
    EXPECT_FLOAT_EQ(k->_bulletDat->speed, 2.f);
    // A second timeline with an empty list watches the following 3 s. Exactly nine new shots there
    // mean one more burst, neither none nor two.
    std::vector<Seen> next;
    Timeline t2;
    t2.Watch("next", Collect("Bullet", next, k));
    t2.Run(h, 3.f);
    EXPECT_EQ(next.size(), 9u) << "every fireCD";
}

TEST_F(EmplacementsTest, Supply06WarnsThenFiresAFanOfIndependentShots) {
    AddHero({0.f, 0.f, -8.f});
    auto* k = Spawn<Supply06>("Supply06", "51", {0.f, 0.f, 6.f});
    // Stepping up to the start of the attack before building the timeline makes that frame t = 0,
    // whatever the wait before it. StepUntil gives a negative number when time runs out.
    ASSERT_GE(StepUntil([k] { return k->shooting; }, 3.f), 0);
    std::vector<Seen> shots;
    Timeline t;
    t.Watch("line", [k] { return k->objWarningLine->activeSelf(); });
    t.Watch("line off", [k, seen = false]() mutable {
        seen = seen || k->objWarningLine->activeSelf();
        return seen && !k->objWarningLine->activeSelf();
    });
    std::vector<MovementDatPtr> records;  // held, so they outlive the shots
    t.Watch("shots", [&, collect = Collect("Bullet", shots, k)]() mutable {
        const size_t before = shots.size();
        collect();
        for (size_t i = before; i < shots.size(); ++i) {
            const auto* mover = shots[i].obj ? shots[i].obj->GetComponent<BulletMovement>() : nullptr;
            records.push_back(mover ? mover->dat() : nullptr);
        }
        return false;
    });
    // No latch is needed here, unlike for the warning line: `shooting` is already on when the
    // timeline starts, so the first false is the end of the attack.
    t.Watch("idle", [k] { return !k->shooting; });
    t.Run(h, 2.f);
    EXPECT_NEAR(t.At("line"), 0.3f, kFrameSlack);
    EXPECT_NEAR(t.At("line off"), 1.3f, kFrameSlack);
    ASSERT_EQ(shots.size(), 3u);
    const float yaws[] = {0.f, -30.f, 30.f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(shots[i].at, 1.3f, kFrameSlack);
        EXPECT_NEAR(YawDelta(shots[i].yaw, shots[i].ownerYaw), yaws[i], 1.f);
        ASSERT_NE(records[i], nullptr);
        EXPECT_NE(records[i], k->_bulletDat) << "each shot its own copy";
        // Comparing addresses proves separate copies only while the earlier records are alive,
        // since a freed one's address could be used again. The held pointers see to that.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(records[i], records[j]);
        EXPECT_FLOAT_EQ(records[i]->speed, 40.f);
    }
    EXPECT_NEAR(t.At("idle"), 1.8f, kFrameSlack);
    EXPECT_TRUE(k->staticEnemy) << "it stays static";
}

// The track follows the longer of the x and z scales, half to each side of the centre. With scale
// 8 on x and the centre at (2, 0, -3) it runs from x = -2 to x = 6; with 8 on z, from z = -7 to z
// = 1.
TEST_F(EmplacementsTest, LineSlidesItsBallAlongItsLongerSideAndHurtsByTheRoomLevel) {
    const EnemyConfig* row0 = ConfigLoadMgr::enemyConfigMgr.GetData("0");
    ASSERT_NE(row0, nullptr);
    struct Case {
        eng::Vector3 scale;
        eng::Vector3 axis;
    };
    for (const Case& c : {Case{{8.f, 1.f, 2.f}, {1.f, 0.f, 0.f}}, Case{{2.f, 1.f, 8.f}, {0.f, 0.f, 1.f}}}) {
        SCOPED_TRACE(c.scale.x);
        const eng::Vector3 at(2.f, 0.f, -3.f);
        // The 45 degree turn is there to show that the track keeps to the world's axes. An
        // unturned object couldn't tell the two apart.
        eng::GameObject* obj = eng::Resources::Instantiate("Enemy/Line", at, eng::Quat::Euler(0.f, 45.f, 0.f), &room->transform());
        ASSERT_NE(obj, nullptr);
        // The scale is set before the first step, so that it is in place when the track is laid
        // out from it.
        obj->transform().set_localScale(c.scale);
        auto* line = obj->GetComponent<Line>();
        ASSERT_NE(line, nullptr);
        h.Step();
        ASSERT_TRUE(line->ball);
        EXPECT_LT(eng::Vec3::Distance(line->trackStart, at - 4.f * c.axis), 0.001f) << "the rotation is not used";
        EXPECT_LT(eng::Vec3::Distance(line->trackEnd, at + 4.f * c.axis), 0.001f);
        EXPECT_EQ(line->attack(), row0->attack + row0->attackUpgrade * 1) << "enemy level 1 without a floor";
        eng::ObjectPtr<eng::GameObject> ball = line->ball;
        h.RunFor(1.f);
        EXPECT_NEAR(eng::Vec3::Distance(ball->transform().position(), line->trackStart), 2.f, 0.1f) << "2 units a second";
        // Five seconds at 2 units a second make 10 units on a track of 8: the ball has reached the
        // far end and come back 2, which is the distance measured from `trackEnd`.
        h.RunFor(4.f);  // to the far end (4 s) and 1 s back
        EXPECT_NEAR(eng::Vec3::Distance(ball->transform().position(), line->trackEnd), 2.f, 0.1f) << "to and fro";
        EXPECT_TRUE(room->enemys.empty()) << "a room object, not one of the room's enemies";
        eng::Destroy(obj);
        h.Step();
        // Destroying the Line leaves the ball in the room, so the test removes it itself.
        // Otherwise it would still be there in the next case.
        EXPECT_TRUE(ball) << "the ball outlives its Line";
        if (ball) eng::Destroy(ball.get());
    }
}

TEST_F(EmplacementsTest, SearchesThatFindNoPointKeepTheEnemysOwnPosition) {
    AddHero({0.f, 0.f, -8.f});
    const eng::Vector3 off(40.f, 0.f, 40.f);  // beyond the room's mesh
    {
        SCOPED_TRACE("relocation");
        auto* k = Spawn<D_Artillery_2>("D_Artillery_2", "44", off);
        ASSERT_GE(StepUntil([k] { return k->hide; }, 11.f), 0);
        // The position is read 1.1 s into the closed time, well before the launcher opens again.
        h.RunFor(1.1f);
        EXPECT_LT(Flat(k->transform().position(), off), 0.01f);
        eng::Destroy(&k->gameObject());
    }
    {
        SCOPED_TRACE("Supply02's spots");
        auto* k = Spawn<Supply02>("Supply02", "49", off);
        std::vector<Seen> marks;
        Timeline t;
        t.Watch("marks", Collect("LightTag", marks, k));
        t.Run(h, 3.2f);
        ASSERT_EQ(marks.size(), 5u);
        // With no reachable point the five searches all fall back to the crate's own position, so
        // five marks lie on one spot; the count stays at five.
        for (const Seen& m : marks) EXPECT_LT(Flat(m.from, off), 0.01f);
        eng::Destroy(&k->gameObject());
    }
    {
        SCOPED_TRACE("the shell targets of Heavy_artillery02_boss_2");
        auto* k = Spawn<Heavy_artillery02_boss_2>("Heavy_artillery02_boss_2", "62", off);
        ASSERT_GE(StepUntil([k] { return k->lastCount > 0; }, 3.f), 0);
        h.Step();
        EXPECT_LT(Flat(k->_bulletDat->targetPoint, off), 0.01f);
    }
}

}  // namespace
}  // namespace kinds_test
