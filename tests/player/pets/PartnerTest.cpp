// The pets in a room: the attack timeline of each kind and its restart at a room change, the
// conditions that hold an attack back, the wander rule, the returning cannon shot, the laser,
// and the per-run copy of the pet records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PetFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/LineRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "player/pets/Partner03.h"
#include "player/skills/SkillSource.h"

namespace pet_test {
namespace {

// Length of one harness step; frame counts are turned into seconds with it.
constexpr float kFrame = 1.f / 60.f;
constexpr float kSlack = 3.f / 60.f;  // a wait ends on the first frame at or past its length

class PartnerTest : public PetTest {
protected:
    // Steps `seconds`, noting the time (from now) of every attack: a new shot of `shotName`,
    // or, with an empty name, each time the laser collider of pet 0 comes on.
    std::vector<float> AttackTimes(const std::string& shotName, float seconds,
                                   const std::function<void(float)>& each = {}) {
        std::vector<float> times;
        std::vector<eng::ObjectPtr<Bullet>> seen;  // shots already out count as old
        if (!shotName.empty())
            for (Bullet* b : Shots(shotName)) seen.emplace_back(b);
        // Only the change from off to on counts as an attack, so a beam held for a second gives
        // one time, not sixty.
        bool beamWasOn = false;
        // Counted from 1 because the time belongs to the end of the step: an attack seen after the
        // first step is at 1/60 s.
        for (int f = 1; f <= static_cast<int>(seconds * 60.f); ++f) {
            h.Step();
            const float t = static_cast<float>(f) * kFrame;
            if (shotName.empty()) {
                // Looked up anew every frame; a missing pet or one of another kind gives null and
                // reads as a beam that is off.
                auto* laser = dynamic_cast<Partner03*>(pet());
                const bool on = laser && laser->laserCollider->activeSelf();
                if (on && !beamWasOn) times.push_back(t);
                beamWasOn = on;
            } else {
                // Known shots are held through ObjectPtr, which reads null once a shot is
                // destroyed, so a new shot at a reused address isn't mistaken for an old one.
                for (Bullet* b : Shots(shotName)) {
                    bool known = false;
                    for (const auto& s : seen) known = known || s.get() == b;
                    if (known) continue;
                    seen.emplace_back(b);
                    times.push_back(t);
                }
            }
            // Called after every step, whether or not an attack was noted, so callers can check
            // the pet's state over the whole span.
            if (each) each(t);
        }
        return times;
    }
    static void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
        // Stops before the loop could index past the end of `want`, and prints the times found so
        // a missing or extra attack can be placed.
        ASSERT_EQ(got.size(), want.size()) << testing::PrintToString(got);
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], kSlack) << i;
    }
};

TEST_F(PartnerTest, EachKindWaitsOneSecondAimsHalfASecondAttacksInItsStyleThenRestsThreeSeconds) {
    ASSERT_TRUE(booted);
    struct Case {
        int equipId;
        const char* shot;  // "" for the laser
        std::vector<float> attacks;
    };
    // The first attack comes at 1 + 0.5 = 1.5 s. The next follows after the attack's own length, 3
    // s of rest and 0.5 s of aim, without the opening second. For the cannon that is 1.5 + 0.2 + 3
    // + 0.5 = 5.2. The burst's last shot at 1.9 plus 0.2 ends it at 2.1, so the next starts at
    // 5.6. The beam gives 1.5 + 1 + 3.5 = 6.
    const Case cases[] = {
        {2085, "Bullet_TanShePao", {1.5f, 5.2f}},                            // 1 shot + 0.2
        {2079, "Bullet_Partner02", {1.5f, 1.7f, 1.9f, 5.6f, 5.8f, 6.f}},     // 3 shots, 0.2 apart
        {2073, "", {1.5f, 6.f}},                                             // a 1 s beam
        {2091, "Bullet_Partner04", {1.5f, 5.5f}},                            // a lob + 0.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equipId);
        data().equipUsed = {};
        Wear(4, c.equipId);
        Level* level = StartPets();
        ASSERT_NE(pet(), nullptr);
        PlaceEnemy(*level, {6.f, 0.f, 0.f});
        Partner& p = *pet();
        bool aimedStill = true, restedFree = true;
        // Long enough to include the second burst's last shot at 6 s with slack to spare.
        const auto times = AttackTimes(c.shot, 6.3f, [&](float t) {
            // The aim lasts from 1 to 1.5 s; the window stays 0.05 s inside it, so a frame of
            // delay at either end doesn't matter.
            if (t > 1.05f && t < 1.45f) aimedStill = aimedStill && p.shooting && !p.agent->enabled() &&
                                                     p.ani->IsPlaying("shoot");
            // A window that is rest for all four kinds: the longest attack, the beam, ends at 2.5
            // s, and the earliest new aim, the cannon's, starts at 4.7 s.
            if (t > 2.6f && t < 4.6f) restedFree = restedFree && !p.shooting && p.agent->enabled();
        });
        ExpectTimes(times, c.attacks);
        EXPECT_TRUE(aimedStill) << "shooting, agent off and the shoot clip while aiming";
        EXPECT_TRUE(restedFree) << "free to wander during the three seconds' rest";
        EXPECT_GT(p.transform().forward().x, 0.99f) << "facing the enemy";
        // The old pet has to go before the next case, because `pet()` must then return the newly
        // worn kind.
        hero().ClearPartners();
        h.Step();
    }
}

TEST_F(PartnerTest, ARoomChangeMidAttackRestartsTheRoutineWithItsOpeningWait) {
    ASSERT_TRUE(booted);
    Wear(4, 2079);
    Level* level = StartPets();
    PlaceEnemy(*level, {6.f, 0.f, 0.f});
    // Stops at 1.6 s, between the burst's first shot at 1.5 and its second at 1.7.
    ExpectTimes(AttackTimes("Bullet_Partner02", 1.6f), {1.5f});
    hero().ResetPartnerPos();  // after the burst's first shot
    // Times count from the room change. Had the old burst gone on, its last two shots would show
    // up at about 0.1 and 0.3 s. The shot already in flight isn't counted, as it is known when the
    // watch begins.
    ExpectTimes(AttackTimes("Bullet_Partner02", 2.f), {1.5f, 1.7f, 1.9f});
}

TEST_F(PartnerTest, NoAttackWithADeadOwnerWithoutATargetOrBeforeTheRoomIsBound) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        bool enemy, bind, ownerDead;
    };
    // Each row breaks a single condition and keeps the other two, so a shot points to the check
    // that failed.
    const Case cases[] = {
        {"the owner is dead", true, true, true},
        {"the room has no target", false, true, false},
        {"no room bound yet", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().equipUsed = {};
        Wear(4, 2079);
        StartHero();
        hero().set_sleep(true);
        Level* level = MakeRoom();
        if (c.enemy) PlaceEnemy(*level, {6.f, 0.f, 0.f});
        // This call binds the pet to the room; leaving it out makes the unbound case.
        if (c.bind) hero().ResetPartnerPos();
        if (c.ownerDead) stats().set_hp(0);
        ASSERT_NE(pet(), nullptr);
        bool everShot = false;
        // 4 s is well past the 1.5 s at which a free pet first fires. `everShot` also catches a
        // pet that starts aiming but doesn't fire.
        EXPECT_TRUE(AttackTimes("Bullet_Partner02", 4.f, [&](float) { everShot = everShot || pet()->shooting; }).empty());
        EXPECT_FALSE(everShot);
        hero().ClearPartners();
        h.Step();
    }
}

TEST_F(PartnerTest, TheWanderRulePicksAPointAroundTheHeroOnlyWhenIdleAndFree) {
    ASSERT_TRUE(booted);
    BuildFloor();
    Wear(4, 2079);
    StartPets();  // no enemy: the routine never shoots
    // The pet picks no goal while the hero sleeps, as a case below shows, so the hero has to be
    // awake here.
    hero().set_sleep(false);
    Partner& p = *pet();
    eng::NavMeshAgent& agent = *p.agent;
    h.Step();
    // Without a place on the nav mesh no path could be set, and the checks below would say nothing
    // about the wander rule.
    ASSERT_TRUE(agent.isOnNavMesh());

    // Idle: a new goal every time, within `range` of the hero (which stands at the origin).
    for (int i = 0; i < 20; ++i) {
        // Dropping the path makes the agent idle again, so each of the twenty rounds asks for a
        // new goal.
        agent.ResetPath();
        h.Step();
        ASSERT_TRUE(agent.hasPath()) << i;
        const eng::Vector3 goal = agent.destination();
        EXPECT_LE(std::hypot(goal.x, goal.z), p.range + 0.05f) << i;
    }

    struct Case {
        const char* what;
        std::function<void()> set, undo;
        bool newGoal;
    };
    // Each case changes one condition on an idle, free pet and then restores it. Only the last
    // expects a goal: 0.4 left to walk is within the 0.5 that counts as arrived, while 15 is not.
    const Case cases[] = {
        {"a long way left to walk", [&] { agent.SetDestination({15.f, 0.f, 0.f}); }, [] {}, false},
        {"shooting", [&] { p.shooting = true; }, [&] { p.shooting = false; }, false},
        {"the hero asleep", [&] { hero().set_sleep(true); }, [&] { hero().set_sleep(false); }, false},
        {"the agent off", [&] { agent.set_enabled(false); }, [&] { agent.set_enabled(true); }, false},
        {"at most 0.5 left", [&] { agent.SetDestination(p.transform().position() + eng::Vector3(0.4f, 0.f, 0.f)); },
         [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        agent.ResetPath();
        c.set();
        // Taken after `set`, because some cases give the agent a path themselves; that path must
        // not count as the wander rule's choice.
        const bool had = agent.hasPath();
        const eng::Vector3 before = agent.destination();
        h.Step();
        // A goal is new when a path appears where there was none, or when an existing path now
        // leads elsewhere.
        const bool changed = agent.hasPath() && (!had || agent.destination() != before);
        EXPECT_EQ(changed, c.newGoal);
        c.undo();
    }
}

TEST_F(PartnerTest, TheCannonShotTurnsBackAtItsFirstWallAndVanishesAtThePetOrWhenThePetIsGone) {
    ASSERT_TRUE(booted);
    // Stands behind the enemy at x = 6, so a shot that turns beyond x = 10 has passed the enemy
    // and turned at the wall.
    Wall({12.f, 0.f, 0.f}, {1.f, 4.f, 20.f});
    for (const bool petGone : {false, true}) {
        SCOPED_TRACE(petGone ? "the pet is gone" : "back at the pet");
        data().equipUsed = {};
        Wear(4, 2085);
        Level* level = StartPets();
        PlaceEnemy(*level, {6.f, 0.f, 0.f});
        // 1.6 s covers the first shot at 1.5 and ends long before the next at 5.2, so exactly one
        // shot is out.
        ASSERT_FALSE(AttackTimes("Bullet_TanShePao", 1.6f).empty());
        std::vector<Bullet*> shots = Shots("Bullet_TanShePao");
        ASSERT_EQ(shots.size(), 1u);
        eng::ObjectPtr<Bullet> shot = shots[0];
        // `_isFollow` marks the way back. The wait also ends if the shot vanishes, which the next
        // assertion reports.
        ASSERT_TRUE(StepUntil([&] { return !shot || shot->_isFollow; }, 1.f));
        ASSERT_TRUE(shot) << "still flying after the wall";
        EXPECT_GT(shot->transform().position().x, 10.f) << "it turned at the wall";
        if (petGone) hero().ClearPartners();
        eng::Vector3 last = shot->transform().position();
        int frames = 0;
        while (shot && frames < 120) {
            // Saved before each step, since the position can't be read once the shot is gone.
            last = shot->transform().position();
            h.Step();
            ++frames;
        }
        EXPECT_FALSE(shot) << "gone";
        if (petGone) {
            EXPECT_LE(frames, 2) << "a returning shot without its pet ends at once";
        } else {
            // The shot is removed on reaching the pet, so its last saved position may still be a
            // little way from the origin.
            EXPECT_LT(std::hypot(last.x, last.z), 1.5f) << "it came back to the pet at the origin";
        }
        hero().ClearPartners();
        h.Step();
    }
}

TEST_F(PartnerTest, TheLaserGrowsAndShrinksEveryFrameAndHitsEachEnemyOnce) {
    ASSERT_TRUE(booted);
    Wear(4, 2073);  // no perks: no crit
    Level* level = StartPets();
    Enemy* nearer = PlaceEnemy(*level, {6.f, 0.f, 0.f});
    // Both enemies stand on one line within the beam's full length of 50, so a single beam reaches
    // both.
    Enemy* farther = PlaceEnemy(*level, {30.f, 0.f, 0.f});
    auto& laser = *dynamic_cast<Partner03*>(pet());
    const int atk = laser.dat.atk;
    ASSERT_GT(atk, 0);
    const int hp = nearer->hp();

    ASSERT_TRUE(StepUntil([&] { return laser.laserCollider->activeSelf(); }, 2.f));
    EXPECT_EQ(laser.bulletScr->attack(), atk);
    EXPECT_EQ(laser.bulletScr->source_person.get(), &hero());
    std::vector<float> lengths;
    // 60 frames of beam, then 50 / 5 = 10 frames to shrink and 4 to spare.
    for (int f = 0; f < 60 + 14; ++f) {
        h.Step();
        lengths.push_back(laser._laserLength);
        EXPECT_FLOAT_EQ(laser._laser->endPos.z, laser._laserLength) << f;
        // The drawn end and the collider's scale must carry the same length every frame, or the
        // beam would hit where it isn't seen.
        EXPECT_FLOAT_EQ(laser.laserCollider->transform().localScale().z, laser._laserLength) << f;
    }
    // 5 a frame up to the full 50, held for the rest of the second, then back down to 0.
    for (int f = 0; f < 10; ++f) EXPECT_NEAR(lengths[f], 5.f * static_cast<float>(f + 1), 1e-3f) << f;
    // Frame 30 lies in the held part: growth is over at index 9, where 5 x 10 = 50.
    EXPECT_NEAR(lengths[30], 50.f, 1e-3f);
    EXPECT_FALSE(laser.laserCollider->activeSelf());
    EXPECT_FLOAT_EQ(lengths.back(), 0.f);
    float peak = 0.f;
    for (float l : lengths) peak = std::max(peak, l);
    // The peak over all frames shows that the growth stops at 50 and doesn't step past it.
    EXPECT_NEAR(peak, 50.f, 1e-3f);
    EXPECT_EQ(hp - nearer->hp(), atk) << "one hit for the whole beam";
    // Compared with the nearer enemy's starting health, which works because both enemies are
    // placed by the same helper with the same defaults.
    EXPECT_EQ(hp - farther->hp(), atk);
}

TEST_F(PartnerTest, EachRunsPetsGetACopyOfTheRecordsThatTheirSkillsChange) {
    ASSERT_TRUE(booted);
    Wear(4, 2079);
    Wear(5, 2001);  // a weapon in the pet slot: no pet kind, no pet
    StartPets();
    ASSERT_EQ(hero().partners().size(), 1u);
    EXPECT_NE(h.log().text().find("makes no pet"), std::string::npos);
    // Copied by value before the skills are added, so it keeps the original numbers for the
    // comparisons below.
    const PartnerDat kept = pets().partners[0];
    Partner& p = *pet();
    h.Step();
    EXPECT_FALSE(p.mCollider->enabled()) << "the body collider starts off";

    skills().AddSkill(40, SkillSource::Other);
    skills().AddSkill(42, SkillSource::Other);
    skills().AddSkill(39, SkillSource::Other);
    // The 30 % bonus is cut to a whole number before it is added: an attack of 55 would gain 16.5,
    // so 16. The division comes first, as a different order could round differently.
    EXPECT_EQ(p.dat.atk, kept.atk + static_cast<int>(static_cast<float>(kept.atk) / 100.f * 30.f));
    EXPECT_EQ(p.dat.critProb, kept.critProb + 10);
    EXPECT_FLOAT_EQ(p.dat.critRatio, kept.critRatio * 1.5f);
    EXPECT_TRUE(p.mCollider->enabled());
    EXPECT_EQ(pets().partners[0].atk, kept.atk) << "the kept record is untouched";
    EXPECT_EQ(pets().partners[0].critProb, kept.critProb);

    // Makes new pets from the kept records, so attack, crit and the body collider must all be back
    // at their starting state.
    StartPets();  // the next run
    h.Step();
    ASSERT_NE(pet(), nullptr);
    EXPECT_EQ(pet()->dat.atk, kept.atk);
    EXPECT_FLOAT_EQ(pet()->dat.critRatio, kept.critRatio);
    EXPECT_FALSE(pet()->mCollider->enabled());
}

}  // namespace
}  // namespace pet_test
