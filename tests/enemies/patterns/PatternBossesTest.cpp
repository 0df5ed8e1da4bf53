// The pattern bosses, timed at 1/60 s from the frame their attack starts (t = 0), with the game
// seeded: the walker boss's three patterns and its summon, the scorpion's series and fan, the
// soldier's warning line, the commander's stones, and the artillery that stops at death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "../KindFixture.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/FallingStone_Unit.h"
#include "enemies/heavy/HeavyWeaponGunners.h"
#include "enemies/patterns/PatternBosses.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"

namespace kinds_test {
namespace {

// Ground distance only: height is left out, so a muzzle above the floor or a raised stone target
// does not add to it.
float Flat(const eng::Vector3& a, const eng::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class PatternBossesTest : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        ParkPlayerHero();
    }
    // The summon test sets the shared GameMgr to Home, so the chapter goes back to Normal here,
    // even when an assertion ended the test early.
    void TearDown() override {
        if (GameMgr* game = GameMgr::Instance()) game->chapterType = ChapterType::Normal;
    }
    // Frames until the boss's next attack starts with that pattern drawn (at most `seconds`).
    template <class Boss>
    bool UntilPattern(Boss* b, int pattern, float seconds = 60.f) {
        // An attack counts on the frame where shooting turns from false to true, and the drawn
        // pattern is read on that same frame. The lambda keeps `was` between frames, hence
        // mutable. It starts false, so a boss already shooting at the call counts as just
        // starting. StepUntil gives a negative value when time runs out, which becomes false here.
        return StepUntil([b, pattern, was = false]() mutable {
                   const bool now = b->shooting;
                   const bool started = now && !was;
                   was = now;
                   return started && b->lastPattern == pattern;
               }, seconds) >= 0;
    }
    // New objects of that name, with the seconds since the timeline began.
    struct Seen {
        eng::ObjectPtr<eng::GameObject> obj;
        float at;
        // Position and angles are copied when the object is first seen, because it flies on
        // afterwards and may be gone by the time the checks run.
        eng::Vector3 from;
        eng::Vector3 euler;
    };
    // Makes a watcher that files every new object into the caller's list, which is held by
    // reference and must outlive the timeline. The time comes from its own count of calls, so the
    // first call after the attack's start stamps one frame. It returns false throughout, as it
    // gathers objects and marks no moment of its own.
    std::function<bool()> Collect(std::string name, std::vector<Seen>& into) {
        return [this, name, &into, frame = 0]() mutable {
            ++frame;
            for (eng::GameObject* o : Fresh(name))
                into.push_back({o, Frames(frame), o->transform().position(), o->transform().eulerAngles()});
            return false;
        };
    }
};

TEST_F(PatternBossesTest, Marbles_4_bossFansFromEveryMuzzleChasesAndSummons) {
    PersonControllerBase* hero = AddHero({0.f, 0.f, -8.f});
    auto* b = Spawn<Marbles_4_boss>("Marbles_4_boss", "55", {0.f, 0.f, 6.f});
    ASSERT_EQ(b->lanchPoint.size(), 4u);
    {
        SCOPED_TRACE("fans");
        ASSERT_TRUE(UntilPattern(b, 0));
        // The result is thrown away on purpose: it uses up bullets already out, so the list below
        // holds this attack's only.
        Fresh("Bullet");
        std::vector<Seen> bullets;
        Timeline t;
        t.Watch("bullets", Collect("Bullet", bullets));
        t.Run(h, 1.2f);
        ASSERT_EQ(bullets.size(), 36u) << "3 volleys x 4 muzzles x 3";
        // A volley is 4 muzzles x 3 bullets = 12, so indexes 0, 12 and 24 are the first bullets of
        // the three volleys, 0.2 s apart.
        EXPECT_NEAR(bullets[0].at, 0.5f, kFrameSlack);
        EXPECT_NEAR(bullets[12].at, 0.7f, kFrameSlack);
        EXPECT_NEAR(bullets[24].at, 0.9f, kFrameSlack);
        EXPECT_TRUE(b->staticEnemy);
    }
    {
        SCOPED_TRACE("chase");
        ASSERT_TRUE(UntilPattern(b, 2));
        const float before = Flat(b->transform().position(), hero->transform().position());
        bool chased = true;
        // 100 frames are about 1.67 s, inside the 2 s chase. The flag latches: one frame without
        // steering or agent leaves it false. The 0.4 s run further down brings the total to about
        // 2.07 s, just past the end of the chase.
        for (int i = 0; i < 100; ++i) {
            h.Step();
            chased = chased && b->followPlayer() && b->agent->enabled();
        }
        EXPECT_TRUE(chased) << "the agent on and steered for 2 s";
        EXPECT_LT(Flat(b->transform().position(), hero->transform().position()), before - 1.f);
        h.RunFor(0.4f);
        EXPECT_FALSE(b->followPlayer());
        EXPECT_FALSE(b->agent->enabled());
    }
}

TEST_F(PatternBossesTest, ASummonComesEvenAfterTheBossDiedAndCountsForItsRoom) {
    struct Case {
        ChapterType kind;
        // Passed to ConfigInit as the boss's level; the Home case expects the minion to take the
        // level over.
        int bossLevel;
    };
    for (const Case& c : {Case{ChapterType::Normal, -1}, Case{ChapterType::Home, 7}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        GameMgr::Instance()->chapterType = c.kind;
        AddHero({0.f, 0.f, -8.f});
        // The boss is instantiated and configured here step by step, because ConfigInit has to
        // receive the level of the case.
        eng::GameObject* go = eng::Resources::Instantiate("Enemy/Marbles_4_boss", {0.f, 0.f, 6.f}, eng::Quat::identity,
                                                          &room->transform());
        auto* b = go->GetComponent<Marbles_4_boss>();
        b->ConfigInit(room, "55", c.bossLevel);
        ASSERT_TRUE(UntilPattern(b, 1));
        b->set_hp(0);  // killed in the 0.5 s call
        // Taken at the moment of death, as the summon is measured from this spot.
        const eng::Vector3 bossAt = b->transform().position();
        Marbles_4* minion = nullptr;
        ASSERT_GE(StepUntil([&] {
                      // Searched anew each frame, since the minion joins the room's list only when
                      // the call ends. Null entries are skipped and the cast passes over other
                      // kinds of enemy.
                      for (const auto& e : room->enemys)
                          if (auto* m = e ? dynamic_cast<Marbles_4*>(e.get()) : nullptr) minion = m;
                      return minion != nullptr;
                  }, 1.f), 0);
        EXPECT_EQ(minion->_level(), room) << "it joins the boss's room";
        EXPECT_LE(Flat(minion->transform().position(), bossAt), 3.05f);
        if (c.kind == ChapterType::Home) {
            // The boss can still be read here: the wait above lasts at most 1 s and a dead boss
            // stays for 2 s.
            EXPECT_EQ(minion->enemyLv, b->enemyLv) << "the boss's level in a raid";
        }
        // Long enough for the dead boss to leave the room's list, so the one entry left is the
        // minion.
        h.RunFor(2.5f);
        EXPECT_EQ(room->enemys.size(), 1u) << "the minion lives on after the boss and holds the room";
        // Killing the minion also empties the room for the next case.
        minion->set_hp(0);
        h.RunFor(1.f);
        EXPECT_TRUE(room->enemys.empty());
    }
}

TEST_F(PatternBossesTest, Marbles_4_boss_2ChasesWithAimedShotsOrLobsTwoShells) {
    // The hero stands off the boss's axis so that aiming shows: from (0, 6) to (3, -8) the yaw is
    // about 168 degrees, while a shot straight down the room would have 180, well outside the 3
    // degree tolerance.
    AddHero({3.f, 0.f, -8.f});
    auto* b = Spawn<Marbles_4_boss_2>("Marbles_4_boss_2", "56", {0.f, 0.f, 6.f});
    {
        SCOPED_TRACE("chase and fire");
        // Old bullets are used up before the wait and not after it, because the first shot comes
        // right at the attack's start and a later call could swallow it.
        Fresh("Bullet");
        ASSERT_TRUE(UntilPattern(b, 1));
        std::vector<Seen> shots;
        Timeline t;
        t.Watch("shots", Collect("Bullet", shots));
        // The shots fall at 0, 0.5, 1 and 1.5 s; a fifth at 2 s would still land in this run and
        // break the count.
        t.Run(h, 2.1f);
        ASSERT_EQ(shots.size(), 4u);
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(shots[i].at, 0.5f * static_cast<float>(i), 2 * kFrameSlack) << "from the attack start";
        for (const Seen& shot : shots) {
            // The boss moves while it fires, so each direction is worked out from where that shot
            // appeared.
            const eng::Vector3 to = eng::Vector3(3.f, 0.f, -8.f) - shot.from;
            // Yaw 0 looks along +z, hence atan2(x, z). The remainder folds the difference into
            // -180 to 180, so 359 and -1 degrees count as equal.
            EXPECT_NEAR(std::remainder(shot.euler.y - glm::degrees(std::atan2(to.x, to.z)), 360.f), 0.f, 3.f)
                << "aimed at the hero";
        }
        EXPECT_FALSE(b->followPlayer());
    }
    {
        SCOPED_TRACE("two shells");
        ASSERT_TRUE(UntilPattern(b, 0));
        std::vector<Seen> shells;
        Timeline t;
        t.Watch("shells", Collect("Shell", shells));
        t.Run(h, 2.3f);
        ASSERT_EQ(shells.size(), 2u);
        EXPECT_NEAR(shells[0].at, 0.2f, kFrameSlack);
        EXPECT_NEAR(shells[1].at, 1.3f, kFrameSlack);
        // Each shell leaves from its own muzzle: the first from launch point 0, the second from 1.
        EXPECT_LT(Flat(shells[0].from, b->lanchPoint[0]->transform().position()), 0.6f);
        EXPECT_LT(Flat(shells[1].from, b->lanchPoint[1]->transform().position()), 0.6f);
        EXPECT_EQ(b->_bulletDat_paoWuXian->movementType, 1);
    }
}

TEST_F(PatternBossesTest, Scorpion_bossFiresTenAimedShotsThenAFanAndStopsTheSeriesAtDeath) {
    AddHero({0.f, 0.f, -8.f});
    auto* b = Spawn<Scorpion_boss>("Scorpion_boss", "57", {0.f, 0.f, 6.f});
    ASSERT_GE(StepUntil([b] { return b->shooting; }, 4.f), 0);
    std::vector<Seen> shots;
    Timeline t;
    t.Watch("shots", Collect("TornadoBullet", shots));
    // True only once shooting has stopped and begun again, so the attack already under way is not
    // taken for the next one.
    t.Watch("next attack", [b, ended = false]() mutable {
        ended = ended || !b->shooting;
        return ended && b->shooting;
    });
    t.Run(h, 19.f);
    ASSERT_EQ(shots.size(), 15u);
    // Shot k comes at 0.7 + 1.2k s, so the tenth is at 11.5 s. The five of the fan then share one
    // moment, 15.7 s.
    for (size_t k = 0; k < 10; ++k) EXPECT_NEAR(shots[k].at, 0.7f + 1.2f * static_cast<float>(k), 3 * kFrameSlack) << k;
    for (size_t k = 10; k < 15; ++k) EXPECT_NEAR(shots[k].at, 15.7f, 3 * kFrameSlack) << "the fan";
    EXPECT_NEAR(t.At("next attack"), 18.9f, 3 * kFrameSlack);

    // Dying after the third shot stops the rest of the series.
    Timeline t2;
    std::vector<Seen> more;
    // This run outlasts the dead boss, so the watcher tests this pointer before reading hp; a raw
    // pointer would dangle by then.
    const eng::ObjectPtr<Scorpion_boss> alive = b;  // the boss goes 2 s after its death
    t2.Watch("shots", [&, collect = Collect("TornadoBullet", more)]() mutable {
        collect();
        if (more.size() == 3 && alive && alive->hp() > 0) alive->set_hp(0);
        return false;
    });
    t2.Run(h, 6.f);
    EXPECT_EQ(more.size(), 3u);
}

TEST_F(PatternBossesTest, Soldiers01_BossWarnsForASecondAndHidesItsLineAtDeath) {
    AddHero({0.f, 0.f, -8.f});
    auto* b = Spawn<Soldiers01_Boss>("Soldiers01_Boss", "58", {0.f, 0.f, 6.f});
    ASSERT_GE(StepUntil([b] { return b->shooting; }, 4.f), 0);
    EXPECT_TRUE(b->warningLine->activeSelf());
    std::vector<Seen> shots;
    Timeline t;
    t.Watch("line off", [b] { return !b->warningLine->activeSelf(); });
    t.Watch("shots", Collect("Bullet", shots));
    // 7.9 s in all. The single shots come at 4.3, 5, 5.7, 6.4 and 7.1 s, and a sixth at 7.8 s
    // would still be counted.
    t.Run(h, 1.1f + 3.3f + 3.5f);
    EXPECT_NEAR(t.At("line off"), 1.f, kFrameSlack);
    ASSERT_EQ(shots.size(), 8u) << "a 3-way fan and five single shots";
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shots[i].at, 1.f, kFrameSlack);
    for (size_t i = 3; i < 8; ++i) EXPECT_NEAR(shots[i].at, 4.3f + 0.7f * static_cast<float>(i - 3), 2 * kFrameSlack);
    // Waits for the next attack's warning, so that the boss dies while its line is showing.
    ASSERT_GE(StepUntil([b] { return b->warningLine->activeSelf(); }, 8.f), 0);
    b->set_hp(0);
    h.Step();
    EXPECT_FALSE(b->warningLine->activeSelf()) << "hidden at once";
}

TEST_F(PatternBossesTest, Command_bossDropsItsStonesRoundTheHerosSpotOfTheVolley) {
    PersonControllerBase* hero = AddHero({2.f, 0.f, -6.f});
    auto* b = Spawn<Command_boss>("Command_boss", "59", {0.f, 0.f, 6.f});
    ASSERT_GE(b->fallingStones.size(), 2u);
    ASSERT_GE(StepUntil([b] { return b->shooting; }, 4.f), 0);
    std::vector<Seen> fan;
    Timeline t;
    std::vector<eng::Vector3> targets;
    t.Watch("stones", [&] {
        // A target away from the origin tells that the volley has been laid out. All targets are
        // copied in that frame, before the hero is moved. He goes about 8 units, far beyond the 3
        // allowed round his old spot, so a stone that followed him would fail the checks below.
        if (targets.empty() && b->fallingStones[0]->t_targetPos_effet != eng::Vector3(0.f)) {
            for (const auto& u : b->fallingStones) targets.push_back(u->t_targetPos_effet);
            hero->transform().set_position({-5.f, 0.f, -2.f});  // the hero runs off
        }
        return !targets.empty();
    });
    t.Watch("fan", Collect("Bullet", fan));
    t.Run(h, 1.5f);
    EXPECT_NEAR(t.At("stones"), 0.5f, kFrameSlack);
    ASSERT_EQ(targets.size(), b->fallingStones.size());
    EXPECT_LT(Flat(targets[0], {2.f, 0.f, -6.f}), 0.01f) << "the first on the hero's spot of the volley";
    for (const eng::Vector3& p : targets) EXPECT_LT(Flat(p, {2.f, 0.f, -6.f}), 3.f);
    // Read again at the end of the run, long after the hero left, to show that the targets stayed
    // put.
    for (size_t i = 0; i < targets.size(); ++i)
        EXPECT_LT(Flat(b->fallingStones[i]->t_targetPos_effet, targets[i]), 0.01f) << "not where the hero went";
    ASSERT_EQ(fan.size(), 5u);
    for (const Seen& s : fan) {
        EXPECT_NEAR(s.at, 1.3f, kFrameSlack);
        EXPECT_NEAR(std::remainder(s.euler.x, 360.f), 0.f, 0.5f) << "flat";
    }
}

TEST_F(PatternBossesTest, ArtilleryBossesStopCreatingShotsAtDeathMidVolley) {
    struct Case {
        const char* name;
        const char* id;
        const char* shot;
    };
    for (const Case& c : {Case{"Heavy_artillery01_boss", "60", "FixedShot"}, Case{"Heavy_artillery02_boss", "61", "Bullet"}}) {
        SCOPED_TRACE(c.name);
        AddHero({0.f, 0.f, -8.f});
        Enemy* b = Spawn<Enemy>(c.name, c.id, {0.f, 0.f, 6.f});
        ASSERT_NE(b, nullptr);
        // The two bosses share no type here that offers `shooting`, so the test casts to each
        // class and keeps a pointer to the member that exists.
        bool* shooting = nullptr;
        if (auto* k = dynamic_cast<Heavy_artillery01_boss*>(b)) shooting = &k->shooting;
        if (auto* k = dynamic_cast<Heavy_artillery02_boss*>(b)) shooting = &k->shooting;
        ASSERT_NE(shooting, nullptr);
        ASSERT_GE(StepUntil([&] { return *shooting; }, 3.f), 0);
        Fresh(c.shot);
        std::vector<Seen> shots;
        Timeline t;
        t.Watch("shots", [&, collect = Collect(c.shot, shots)]() mutable {
            collect();
            // Kills the boss in the first frame that shows a shot; the hp test makes it happen
            // once. The watcher goes on reading b until the run ends, which is why the run stays
            // under the 2 s a dead boss remains.
            if (shots.size() >= 1 && b->hp() > 0) b->set_hp(0);
            return false;
        });
        t.Run(h, 1.9f);
        EXPECT_GE(shots.size(), 1u);
        // A volley is five shots. The first boss may be cut off partway through it, so one to five
        // pass; the second must have put out all five.
        EXPECT_LE(shots.size(), 5u) << "nothing after the volley it died in";
        if (std::string_view(c.name) == "Heavy_artillery02_boss") {
            EXPECT_EQ(shots.size(), 5u);
        }
        h.RunFor(0.3f);
    }
}

TEST_F(PatternBossesTest, Heavy_artillery01_bossFansOrSweepsAtSpeedFive) {
    AddHero({0.f, 0.f, -8.f});
    auto* b = Spawn<Heavy_artillery01_boss>("Heavy_artillery01_boss", "60", {0.f, 0.f, 6.f});
    std::set<int> patterns;
    for (int attack = 0; attack < 6; ++attack) {
        ASSERT_GE(StepUntil([b] { return b->shooting; }, 5.f), 0);
        std::vector<Seen> shots;
        std::vector<float> turns;  // each shot's yaw less the boss's when it appeared
        Timeline t;
        t.Watch("shots", [&, collect = Collect("FixedShot", shots)]() mutable {
            const size_t before = shots.size();
            collect();
            // Only shots new in this frame are measured, against the boss's yaw in the same frame,
            // as it may turn between volleys. A shot at 350 degrees from a boss at 20 gives 330,
            // folded to -30.
            for (size_t i = before; i < shots.size(); ++i)
                turns.push_back(std::remainder(shots[i].euler.y - b->transform().eulerAngles().y, 360.f));
            return false;
        });
        t.Run(h, 1.2f);
        SCOPED_TRACE(b->lastPattern);
        patterns.insert(b->lastPattern);
        ASSERT_EQ(shots.size(), 15u);
        for (size_t v = 0; v < 3; ++v) {
            // Volley v is the slice from 5v to 5v + 4. Sorting makes the order of firing
            // irrelevant, so one list of yaws serves both patterns.
            std::vector<float> volley(turns.begin() + 5 * v, turns.begin() + 5 * v + 5);
            std::sort(volley.begin(), volley.end());
            const float yaws[] = {-60.f, -30.f, 0.f, 30.f, 60.f};
            for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(volley[i], yaws[i], 1.f) << "volley " << v;
        }
        if (b->lastPattern == 0) {
            // The integer division i / 5 gives the volley: shot 7 belongs to volley 1 and is due
            // 0.2 s after the first shot.
            for (size_t i = 0; i < 15; ++i) EXPECT_NEAR(shots[i].at, shots[0].at + 0.2f * static_cast<float>(i / 5), kFrameSlack);
        }
        // Waits for the attack to end; otherwise the wait at the top of the loop would be met at
        // once by this same attack.
        StepUntil([b] { return !b->shooting; }, 2.f);
    }
    EXPECT_EQ(patterns.size(), 2u) << "both patterns turn up";
}

TEST_F(PatternBossesTest, Heavy_artillery02_boss_2LobsOneOrThreeShellsAtReachableSpotsNearTheHero) {
    AddHero({0.f, 0.f, -8.f});
    auto* b = Spawn<Heavy_artillery02_boss_2>("Heavy_artillery02_boss_2", "62", {0.f, 0.f, 6.f});
    std::set<int> counts;
    for (int attack = 0; attack < 8; ++attack) {
        ASSERT_GE(StepUntil([b] { return b->shooting; }, 5.f), 0);
        std::vector<Seen> shells;
        std::vector<eng::Vector3> targets;
        Timeline t;
        t.Watch("shells", [&, collect = Collect("Shell", shells)]() mutable {
            const size_t before = shells.size();
            collect();
            // The boss has one _bulletDat, so the target is read in the frame its shell appears.
            // Shells come 0.6 s apart, which keeps targets[i] matched to shells[i].
            if (shells.size() > before) targets.push_back(b->_bulletDat->targetPoint);
            return false;
        });
        t.Run(h, 2.f);
        counts.insert(b->lastCount);
        ASSERT_EQ(static_cast<int>(shells.size()), b->lastCount);
        for (size_t i = 0; i < shells.size(); ++i) {
            // Three shells come at 0.2, 0.8 and 1.4 s, all inside the 2 s run.
            EXPECT_NEAR(shells[i].at, 0.2f + 0.6f * static_cast<float>(i), kFrameSlack);
            EXPECT_LE(Flat(targets[i], {0.f, 0.f, -8.f}), 5.05f) << "within 5 of the hero";
        }
        StepUntil([b] { return !b->shooting; }, 2.f);
    }
    // Over the eight attacks both counts must turn up, and no other.
    EXPECT_EQ(counts, (std::set<int>{1, 3}));
}

}  // namespace
}  // namespace kinds_test
