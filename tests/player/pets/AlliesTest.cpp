// The skill-summoned drone and dog: their three turns and lifetimes, the cut-off last beam,
// and the damage of their shots.
#include <gtest/gtest.h>

#include <string>

#include "PetFixture.h"
#include "engine/scene/Resources.h"
#include "player/allies/Dog.h"
#include "player/allies/UAV.h"

namespace pet_test {
namespace {

class AlliesTest : public PetTest {
protected:
    // Gives the ally its owner before its first frame runs. The path decides which of the two
    // components is found; a failed instantiation returns null, which the caller has to check.
    eng::GameObject* Summon(const char* path, const eng::Vector3& at) {
        eng::GameObject* g = eng::Resources::Instantiate(path, at, eng::Quat::identity);
        if (UAV* u = g ? g->GetComponent<UAV>() : nullptr) u->personSource = &hero();
        if (Dog* d = g ? g->GetComponent<Dog>() : nullptr) d->personSource = &hero();
        return g;
    }
};

TEST_F(AlliesTest, ThreeTurnsThenGoneAndAnEmptyTurnTakesTwoSecondsTheEmptyLastNone) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        const char* path;
        bool enemy, heroAwake;
        float enemyLeavesAt;  // < 0: it stays
        float life;
    };
    // A full turn is the attack plus a 2 s wait: 1.5 + 2 for the drone, 1.1 + 2 for the dog. The
    // last turn has no wait after it, and an empty turn is the wait alone. The drone's turns start
    // at 1, 4.5 and 8 s, so an enemy leaving at 7.5 falls in the wait after the second attack. For
    // the dog they start at 1, 4.1 and 7.2 s, hence 6.8.
    const Case cases[] = {
        {"drone, an enemy every turn", "Partner/UAV", true, true, -1.f, 9.5f},   // 1 + 3.5 + 3.5 + 1.5
        {"dog, an enemy every turn", "Partner/Dog", true, true, -1.f, 8.3f},     // 1 + 3.1 + 3.1 + 1.1
        {"drone, no enemy", "Partner/UAV", false, true, -1.f, 5.f},             // 1 + 2 + 2 + 0
        {"dog, the hero asleep", "Partner/Dog", true, false, -1.f, 5.f},
        {"drone, the last turn empty", "Partner/UAV", true, true, 7.5f, 8.f},   // 1 + 3.5 + 3.5 + 0
        {"dog, the last turn empty", "Partner/Dog", true, true, 6.8f, 7.2f},    // 1 + 3.1 + 3.1 + 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartHero();
        hero().set_sleep(!c.heroAwake);
        Level* level = MakeRoom();
        eng::ObjectPtr<Enemy> enemy = c.enemy ? PlaceEnemy(*level, {0.f, 0.f, 8.f}) : nullptr;
        eng::ObjectPtr<eng::GameObject> ally = Summon(c.path, {0.f, 0.f, 0.f});
        ASSERT_TRUE(ally);
        UAV* drone = ally->GetComponent<UAV>();
        float beamAtEnd = -1.f;
        int frames = 0;
        // `ally` turns null once the object is destroyed, which ends the loop. The cap of 12 s
        // lies beyond the longest life of 9.5 s.
        while (ally && frames < 12 * 60) {
            // Read before the step, since the drone may be gone after it; the value left at the
            // end is from its last living frame.
            if (drone) beamAtEnd = drone->_laserLength;
            h.Step();
            ++frames;
            if (c.enemyLeavesAt >= 0.f && enemy && static_cast<float>(frames) / 60.f >= c.enemyLeavesAt) {
                // Removed from the level's list before it is destroyed, so the list doesn't keep a
                // dead entry.
                level->RemoveEnemy(enemy.get());
                eng::Destroy(&enemy->gameObject());
            }
        }
        EXPECT_NEAR(static_cast<float>(frames) / 60.f, c.life, 4.f / 60.f);
        // A life of 9.5 s picks out the one row in which the drone attacks in all three turns.
        if (drone && c.life == 9.5f) {
            EXPECT_GT(beamAtEnd, 40.f) << "the third beam is cut off, not retracted";
        }
        // An enemy that stayed is taken away here so that it can't be a target in the next case.
        if (enemy) {
            level->RemoveEnemy(enemy.get());
            eng::Destroy(&enemy->gameObject());
        }
        h.Step();
    }
}

TEST_F(AlliesTest, EveryHitCarriesHalfThePlayersAttackWithoutCritOrElement) {
    ASSERT_TRUE(booted);
    StartHero();
    // An odd attack shows the rounding: half of 101 is 50.5, cut to 50 in both allies' hits.
    stats().set_attack(101);
    stats().critProb = 100;  // the allies roll no crit
    skills().frozen_partner = skills().ignition_partner = skills().venom_partner = skills().lightning_partner = true;
    skills().frozen = true;
    Level* level = MakeRoom();
    PlaceEnemy(*level, {0.f, 0.f, 8.f});
    hero().set_sleep(true);  // it neither shoots nor walks; the allies wait for it below

    eng::ObjectPtr<eng::GameObject> drone = Summon("Partner/UAV", {0.f, 0.f, 0.f});
    Summon("Partner/Dog", {2.f, 0.f, 0.f});
    // Half a second stays inside the allies' opening second, so the hero wakes before their first
    // turn looks for an enemy.
    h.RunFor(0.5f);
    hero().set_sleep(false);
    hero().transform().set_position({-30.f, 0.f, -30.f});  // out of the way of the shots

    UAV& u = *drone->GetComponent<UAV>();
    ASSERT_TRUE(StepUntil([&] { return u.laserCollider->activeSelf(); }, 2.f));
    const Bullet& beam = *u.bulletScr;
    EXPECT_EQ(beam.attack(), 50);
    EXPECT_FALSE(beam.isCrit);
    EXPECT_FALSE(beam.frozen || beam.ignition || beam.venom || beam.lighting);
    EXPECT_EQ(beam.source_person.get(), &hero());
    ASSERT_TRUE(beam.triggerEffect.has_value());
    EXPECT_EQ(beam.triggerEffect->hitAudio, "etfx_explosion_bullet");

    int dogShots = 0;
    // Checks every dog shot present in a frame and stops at the first frame that has one; the
    // count proves the inner checks ran.
    ASSERT_TRUE(StepUntil([&] {
        for (Bullet* b : Shots("Bullet_Dog")) {
            ++dogShots;
            EXPECT_EQ(b->attack(), 50);
            EXPECT_FALSE(b->isCrit || b->frozen || b->ignition || b->venom || b->lighting);
        }
        return dogShots > 0;
    }, 2.f));
}

}  // namespace
}  // namespace pet_test
