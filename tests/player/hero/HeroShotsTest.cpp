// The hero's shots: volley layouts, each bullet's attack with weapon factors and fan
// penalties, follow-ups from the captured pose, and the skill missiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "HeroFixture.h"
#include "support/VectorExpect.h"

namespace hero_test {
namespace {

using test::ExpectNear;

// Fires volleys by hand and reads the bullets they leave in the scene. Volley is the shared tool:
// it notes how many bullets exist, shoots, and measures those added behind them, so bullets of
// earlier cases may stay. The layout, attack and follow-up tests set the skill counters or the
// weapon first and then call it. The missile test instead wakes the hero, because the missile
// timer runs in the hero's own frame.
class HeroShotsTest : public HeroTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(booted);
        room = MakeRoom();
        StartHero();
        hero().set_sleep(true);  // the volleys are fired by hand
        // Without crits and from a round 1000, the expected values read as factors: 800 is 0.8 and
        // 1450 is 1.45.
        stats().critProb = 0;
        stats().set_attack(1000);
        hero().transform().set_position({0.f, 0.f, 0.f});
        // Facing +z, the hero's right is the world's +x. Volley counts on this when it takes d.x
        // as the offset to the right and d.z as the one ahead.
        hero().transform().set_eulerAngles({0.f, 0.f, 0.f});
        h.Step();
    }
    // Asks for the weapon in use at each call, so it follows a change of useZhuangBei.
    eng::Vector3 LaunchPoint() { return model().weapon.GetWeapon()->launchPos->transform().position(); }
    // Yaw of each new bullet and its offset from the launch point along the hero's right.
    struct Shot {
        float yaw, right, ahead;
        int attack;
    };
    // No frame runs between the shot and the reading, so the bullets are still where they were
    // launched and the list has only grown at its end.
    std::vector<Shot> Volley() {
        const size_t before = HeroBullets().size();
        const eng::Vector3 lp = LaunchPoint();
        hero().Shoot();
        std::vector<Shot> out;
        auto all = HeroBullets();
        for (size_t i = before; i < all.size(); ++i) {
            const eng::Transform& t = all[i]->transform();
            float yaw = t.eulerAngles().y;
            // Brings 0 to 360 into -180 to 180: a bullet to the left reads 270 and becomes -90.
            if (yaw > 180.f) yaw -= 360.f;
            const eng::Vector3 d = t.position() - lp;
            // Rounded to whole degrees and tenths of a unit, so that the results can be compared
            // exactly with the literals in the tables.
            out.push_back({std::round(yaw), std::round(d.x * 10.f) / 10.f, std::round(d.z * 10.f) / 10.f, all[i]->attack()});
        }
        return out;
    }
    Level* room = nullptr;
};

TEST_F(HeroShotsTest, VolleyLayoutsByArrowSkills) {
    struct Case {
        int forward, back, side, oblique;
        std::vector<std::pair<float, float>> shots;  // (yaw, offset along right) of each bullet
    };
    // Forward bullets stand 0.6 apart: an even number straddles the axis at 0.3, an odd number
    // puts one on it. Rear bullets stand 1 apart. The rows also hold the upper ends: forward 4 has
    // the layout of 3, and back 4 adds no rear bullet.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, {{0, 0}}},
        {1, 0, 0, 0, {{0, -0.3f}, {0, 0.3f}}},
        {2, 0, 0, 0, {{0, 0}, {0, -0.6f}, {0, 0.6f}}},
        {3, 0, 0, 0, {{0, -0.3f}, {0, 0.3f}, {0, -0.9f}, {0, 0.9f}}},
        {4, 0, 0, 0, {{0, -0.3f}, {0, 0.3f}, {0, -0.9f}, {0, 0.9f}}},
        {0, 1, 0, 0, {{0, 0}, {180, 0}}},
        {0, 2, 0, 0, {{0, 0}, {180, -0.5f}, {180, 0.5f}}},
        {0, 3, 0, 0, {{0, 0}, {180, 0}, {180, -1}, {180, 1}}},
        {0, 4, 0, 0, {{0, 0}}},
        {0, 0, 1, 0, {{0, 0}, {-90, 0}, {90, 0}}},
        {0, 0, 2, 0, {{0, 0}, {-90, 0}, {-90, 0}, {90, 0}, {90, 0}}},
        {0, 0, 0, 1, {{0, 0}, {-45, 0}, {45, 0}}},
        {0, 0, 0, 2, {{0, 0}, {-30, 0}, {30, 0}, {-60, 0}, {60, 0}}},
    };
    for (const Case& c : cases) {
        // All four counters are written in each case, so nothing is left over from the one before.
        skills().forward_arrow = c.forward;
        skills().back_arrow = c.back;
        skills().side_arrow = c.side;
        skills().oblique_arrow = c.oblique;
        std::vector<std::pair<float, float>> got;
        for (const Shot& s : Volley()) {
            // -180 and 180 are the same heading, and a tiny error in the angle can give either, so
            // one form is kept.
            got.emplace_back(s.yaw == -180.f ? 180.f : s.yaw, s.right);
            if (s.yaw == 90.f || s.yaw == -90.f) {
                // Two bullets to the same side have equal yaw and equal offset to the right; they
                // differ only in standing 0.5 ahead of or behind the launch point, which the pairs
                // cannot show.
                EXPECT_NEAR(std::fabs(s.ahead), c.side >= 2 ? 0.5f : 0.f, 1e-3f);
            }
        }
        auto want = c.shots;
        // Sorted on both sides, as the order of the bullets within a volley does not matter.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.forward << c.back << c.side << c.oblique;
    }
}

TEST_F(HeroShotsTest, AttackByWeaponTypeAndForwardPenalty) {
    struct Case {
        ZhuangBei weapon;
        int forward;
        int attack;  // each forward bullet
        bool pierce, goHome;
    };
    // Each forward level takes a quarter of what the last one left, cut to a whole number: 1000,
    // 750, 563, 423, 318. Multiplying once by 0.75 cubed would give 421 instead of 423, so the
    // steps must stay separate.
    const Case cases[] = {
        {ZhuangBei::BuQiang, 0, 1000, false, false},
        {ZhuangBei::ChongFengQiang, 0, 800, false, false},
        {ZhuangBei::JuJiQiang, 0, 1450, true, false},
        {ZhuangBei::TanShePao, 0, 800, false, true},
        {ZhuangBei::BuQiang, 1, 750, false, false},
        {ZhuangBei::BuQiang, 2, 563, false, false},  // 750 - 187
        {ZhuangBei::BuQiang, 3, 423, false, false},  // 563 - 140
        {ZhuangBei::BuQiang, 4, 318, false, false},  // 423 - 105
    };
    for (const Case& c : cases) {
        // Set directly on the model, without the equipment event, so that the attack stays at
        // 1000.
        model().weapon.useZhuangBei = c.weapon;
        skills().forward_arrow = c.forward;
        for (const Shot& s : Volley()) EXPECT_EQ(s.attack, c.attack) << static_cast<int>(c.weapon) << " x" << c.forward;
        // The list runs oldest first, so the last entry belongs to this volley.
        Bullet* last = HeroBullets().back();
        EXPECT_EQ(last->pierce, c.pierce);
        EXPECT_EQ(last->goHome, c.goHome);
        if (c.goHome) {
            EXPECT_EQ(last->homeTarget.get(), &hero().gameObject());
        }
    }
    // The side fans carry no penalty.
    model().weapon.useZhuangBei = ZhuangBei::BuQiang;
    // Three forward bullets at 563 and one to each side at 1000: five in all, two of them full.
    skills().forward_arrow = 2;
    skills().side_arrow = 1;
    int full = 0;
    for (const Shot& s : Volley()) full += s.attack == 1000;
    EXPECT_EQ(full, 2);
}

TEST_F(HeroShotsTest, FollowUpsComeEveryTenthOfASecondFromTheCapturedPoseTenPercentWeaker) {
    skills().forward_arrow = 2;
    skills().continuous_fire = 2;
    const eng::Vector3 lp = LaunchPoint();
    // Fired before the hero is moved, so the pose at this moment is the one the later waves must
    // keep.
    const std::vector<Shot> first = Volley();
    ASSERT_EQ(first.size(), 3u);
    // The hero turns and walks away; the follow-ups leave from where the volley was fired.
    hero().transform().set_position({5.f, 0.f, 5.f});
    hero().transform().set_eulerAngles({0.f, 90.f, 0.f});
    std::vector<size_t> waves;
    // 15 frames are 0.25 s: enough for the waves at 0.1 and 0.2 s, and over before a third could
    // come at 0.3 s.
    for (int i = 0; i < 15; ++i) {
        const size_t before = HeroBullets().size();
        h.Step();
        auto all = HeroBullets();
        if (all.size() > before) {
            waves.push_back(all.size() - before);
            for (size_t k = before; k < all.size(); ++k) {
                // A tenth of 563, cut to 56, is taken off once. Both waves carry 507, so the loss
                // does not add up from wave to wave.
                EXPECT_EQ(all[k]->attack(), 563 - 56);
                // Only z is compared, since the three bullets are spread along x. They are read in
                // the frame they appear, before flight carries them ahead.
                EXPECT_NEAR(all[k]->transform().position().z, lp.z, 1e-3f);
                EXPECT_NEAR(all[k]->transform().eulerAngles().y, 0.f, 1e-2f);
            }
        }
    }
    EXPECT_EQ(waves, (std::vector<size_t>{3, 3})) << "nine forward bullets in three waves";
}

TEST_F(HeroShotsTest, MissilesEveryEightByTypeCountAndTheTimerRunsOnWithoutEnemies) {
    struct Case {
        int types;
        float cd;
    };
    // The interval halves from 8 to 4 to 2 and then stays, so it is not 8 divided by the number of
    // types.
    for (const Case c : {Case{0, 0.f}, Case{1, 8.f}, Case{2, 4.f}, Case{3, 2.f}, Case{4, 2.f}}) {
        skills().missile_fire = c.types >= 1;
        skills().missile_lighting = c.types >= 2;
        skills().missile_frost = c.types >= 3;
        skills().missile_venom = c.types >= 4;
        // Has to follow each change of the flags: it works out the interval and the list of
        // missiles from them.
        hero().CalcMissileDat();
        EXPECT_FLOAT_EQ(hero().missileCD(), c.cd) << c.types;
        EXPECT_EQ(hero().missiles().size(), static_cast<size_t>(c.types));
    }
    skills().missile_venom = false;  // three types: every 2 s
    hero().CalcMissileDat();
    hero().set_sleep(false);
    // Counted by the start of the name, because the hero's gun bullets are in the same list.
    auto missiles = [&] {
        int n = 0;
        for (Bullet* b : HeroBullets()) n += b->gameObject().name().rfind("Missile_", 0) == 0;
        return n;
    };
    // 3 s is longer than the 2 s interval, so a missile is already due when the enemy appears.
    h.RunFor(3.f);  // no enemy: nothing leaves, the timer runs on
    EXPECT_EQ(missiles(), 0);
    Enemy* e = PlaceEnemy(*room, {0.f, 0.f, 30.f});
    h.Step();
    // One missile although three types are active: a turn of the timer sends one, not one of each.
    EXPECT_EQ(missiles(), 1) << "the first frame with an enemy";
    Bullet* m = nullptr;
    for (Bullet* b : HeroBullets())
        if (b->gameObject().name().rfind("Missile_", 0) == 0) m = b;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->movementType, 1);
    // Venom was switched off above, so the missile must be of one of these three types.
    EXPECT_TRUE(m->ignition || m->lighting || m->frozen);
    ExpectNear(m->targetPoint, e->transform().position(), 1e-3f);
}

}  // namespace
}  // namespace hero_test
