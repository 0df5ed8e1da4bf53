// The Fortress in the walled test room: its shield breaks by life and counted contacts, the
// laser steps, the laser phase after both shields, the soldiers' balls, the knapsack and death.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../KindFixture.h"
#include "battle/projectiles/BulletMovement.h"
#include "enemies/fortress/Fortress.h"
#include "engine/anim/LineRenderer.h"

namespace kinds_test {
namespace {

// Drives one Fortress through its public state and checks it frame by frame in simulated time.
// Life, counters and lasers are written by hand, then either a direct contact or a number of steps
// lets the Fortress react. Shield breaks are decided inside a contact, so a test sets the life
// first and calls Touch after it. The set-up spends one frame after the spawn, which the timed
// tests add back. Lengths and times are worked out from 60 frames a second and a laser that grows
// 75 units a second.
class FortressTest : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        ParkPlayerHero();
        AddHero({0.f, 0.f, -12.f});
        Respawn();
    }
    // A new Fortress in place of the last one.
    void Respawn() {
        // On the first call f is still null and nothing is destroyed. Later the step below
        // separates the removal of the old Fortress from the spawn of the new one.
        if (f) eng::Destroy(&f->gameObject());
        h.Step();
        f = Spawn<Fortress>("Fortress", "69", {0.f, 0.f, 6.f});
        ASSERT_NE(f, nullptr);
        h.Step();
    }
    // A contact that Hit ignores: only the break rules run.
    void Touch() {
        // Built on the first contact and reused. The handler is called directly, so this collider
        // never has to overlap the Fortress.
        if (!neutral) {
            eng::GameObject* g = eng::GameObject::Create("neutral");
            neutral = g->AddComponent<eng::SphereCollider>();
            neutral->isTrigger = true;
        }
        f->OnTriggerEnter(*neutral);
    }
    // The cast cuts off the fraction: half of an odd maximum such as 101 is set as 50, which is
    // already under one half.
    void SetLife(float share) { f->set_hp(static_cast<int>(static_cast<float>(f->hpMax()) * share)); }
    // Reads the collider that takes hits, which goes at the break itself. shieldLeftActive() stays
    // true for another second and can't stand in for it.
    bool LeftBroken() const { return !KindSkeleton::Shown(f->shieldLeft_collider_hp.get()); }
    bool RightBroken() const { return !KindSkeleton::Shown(f->shieldRight_collider_hp.get()); }

    Fortress* f = nullptr;
    eng::SphereCollider* neutral = nullptr;
};

TEST_F(FortressTest, ShieldsBreakByLifeAndCountedContacts) {
    // The counters are overwritten before the contact and the two flags are what must hold after
    // it. Steps of one case share a Fortress, so a shield broken in one step stays broken in the
    // next.
    struct Step {
        float life;
        int left, right;  // counters before the contact
        bool leftBroken, rightBroken;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Equal counters let the right shield go first, and a higher left counter picks the left. The
    // repeated 5 and 5 step shows that another contact at the same life doesn't take the second
    // shield. The first break lies between 80 % and 74 %, the second strictly below 50 %, so 49 %
    // with no earlier break takes both at once.
    const Case cases[] = {
        {"80 %: no break", {{0.8f, 0, 0, false, false}}},
        {"74 %, 5 and 5: the right breaks; a 6th left contact and 60 %: the left",
         {{0.74f, 5, 5, false, true}, {0.74f, 5, 5, false, true}, {0.6f, 6, 5, true, true}}},
        {"74 %, left counted more: the left breaks alone", {{0.74f, 6, 5, true, false}}},
        {"80 % to 49 % in one hit: both", {{0.8f, 0, 0, false, false}, {0.49f, 0, 0, true, true}}},
        {"exactly 50 % is no second break", {{0.5f, 0, 0, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Broken shields don't come back, so each case needs its own Fortress.
        Respawn();
        for (const Step& s : c.steps) {
            f->t_shieldLeft_hitCount = s.left;
            f->t_shieldRight_hitCount = s.right;
            SetLife(s.life);
            Touch();
            EXPECT_EQ(LeftBroken(), s.leftBroken) << s.life;
            EXPECT_EQ(RightBroken(), s.rightBroken) << s.life;
        }
    }
}

TEST_F(FortressTest, AShieldCountsAnyColliderAndHidesASecondAfterItsBreak) {
    eng::GameObject* probe = eng::GameObject::Create("probe");
    auto* c = probe->AddComponent<eng::SphereCollider>();
    c->isTrigger = true;
    c->radius = 0.2f;
    // Parked far away for a frame, so that the move onto the shield is a fresh entry. The two
    // steps after the move must still give a count of 1: staying inside is not counted again.
    probe->transform().set_position({-30.f, 0.f, -30.f});
    h.Step();
    probe->transform().set_position(f->shieldLeft_collider_hp->transform().position() + eng::Vector3(0.f, 1.f, 0.f));
    h.Step(2);
    EXPECT_EQ(f->t_shieldLeft_hitCount, 1);
    EXPECT_EQ(f->t_shieldRight_hitCount, 0);
    // Below one half, so the single contact breaks both shields.
    SetLife(0.4f);
    Touch();
    EXPECT_TRUE(f->shieldLeftActive()) << "the broken shield stands for 1 s";
    EXPECT_FALSE(KindSkeleton::Shown(f->shieldLeft_collider_atk.get()));
    // 54 frames are 0.9 s, still inside the second; the 10 further ones reach 1.07 s, past it.
    h.Step(54);
    EXPECT_TRUE(f->shieldLeftActive());
    h.Step(10);
    EXPECT_FALSE(f->shieldLeftActive());
    EXPECT_FALSE(f->shieldRightActive());
}

TEST_F(FortressTest, LaserStepsGrowShrinkAndClear) {
    // One frame past 15 is kept: at 0.12 s a frame the laser reads 9, 18, 18.
    eng::Time::set_timeScale(0.12f / eng::Time::kFixedStep);
    // The method's number is one above the array index. 9 units in 0.12 s is 75 a second; the
    // second frame passes 15 and lands on 18, and the third adds nothing because the limit is
    // already reached.
    f->SetLaser_tentacles_2(0);
    h.Step();
    EXPECT_NEAR(f->laser_tentacles[1].length, 9.f, 1e-3f);
    h.Step();
    EXPECT_NEAR(f->laser_tentacles[1].length, 18.f, 1e-3f);
    h.Step();
    EXPECT_NEAR(f->laser_tentacles[1].length, 18.f, 1e-3f);
    EXPECT_NEAR(f->laser_tentacles[1].collider->transform().localScale().z, 18.f, 1e-3f);
    // The frame counts below assume 1/60 s a frame again.
    eng::Time::set_timeScale(1.f);

    // Stopped without having fired: from 15 to nothing in 0.2 s.
    f->SetLaser(1);
    // The stop sets the full length even though this laser never grew. At 75 a second 11 frames
    // take off 13.75 and leave 1.25; 13 frames would take 16.25, so the length must stop at 0.
    EXPECT_FLOAT_EQ(f->laser.length, 15.f);
    h.Step(11);
    EXPECT_GT(f->laser.length, 0.f);
    h.Step(2);
    EXPECT_FLOAT_EQ(f->laser.length, 0.f);
    EXPECT_EQ(f->laser.line->positions().back(), eng::Vector3(0.f));

    // 2 clears the drawing at once and leaves flag and length; other values do nothing.
    f->SetLaser_tentacles_3(0);
    // 20 frames are 0.33 s, beyond the 0.2 s needed to reach 15.
    h.Step(20);
    f->SetLaser_tentacles_3(2);
    EXPECT_EQ(f->laser_tentacles[2].collider->transform().localScale(), eng::Vector3(0.f));
    EXPECT_TRUE(f->laser_tentacles[2].launch);
    EXPECT_GE(f->laser_tentacles[2].length, 15.f);
    f->SetLaser_tentacles_3(7);
    EXPECT_TRUE(f->laser_tentacles[2].launch);
}

TEST_F(FortressTest, MainLaserOnlyAfterBothShieldsAreGone) {
    bool fired = false;
    // 20 s spans two full tentacle rounds. The warning line is polled too, as it would come before
    // the laser.
    for (int i = 0; i < 20 * 60; ++i) {
        h.Step();
        fired = fired || f->laser.launch || KindSkeleton::Shown(f->laser.warningLine.get());
    }
    EXPECT_FALSE(fired) << "no main laser while a shield stands";
    SetLife(0.4f);
    Touch();
    h.Step(61);
    ASSERT_FALSE(f->shieldLeftActive() || f->shieldRightActive());
    const int warn = StepUntil([&] { return KindSkeleton::Shown(f->laser.warningLine.get()); }, 8.f);
    ASSERT_GE(warn, 0);
    EXPECT_FALSE(f->laser.launch);
    const int fire = StepUntil([&] { return f->laser.launch; }, 2.f);
    EXPECT_NEAR(Frames(fire), 1.f, kFrameSlack) << "1 s of warning, then the laser";
    EXPECT_FALSE(KindSkeleton::Shown(f->laser.warningLine.get()));
    // 13 frames at 75 a second give 16.25, enough for the full 15.
    h.Step(13);
    EXPECT_GE(f->laser.length, 15.f);
}

TEST_F(FortressTest, SoldiersFireABallEvery1_6SecondsWhileShownAndAfterDeath) {
    // The frames at which the single soldiers' balls appear, with how many in each.
    auto balls = [&](float seconds) {
        std::vector<std::pair<int, int>> at;
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            h.Step();
            int n = 0;
            // Other weapons may also make objects named "Bullet"; comparing the record keeps the
            // soldiers' shots alone.
            for (eng::GameObject* s : Fresh("Bullet"))
                if (auto* m = s->GetComponent<BulletMovement>(); m && m->dat() == f->_bulletDat_soldiers001) ++n;
            if (n > 0) at.push_back({i, n});
        }
        return at;
    };
    const auto both = balls(9.f);
    // Shots at 2.6, 4.2, 5.8 and 7.4 s fall inside the 9 s.
    ASSERT_GE(both.size(), 4u);
    EXPECT_NEAR(Frames(both[0].first), 2.6f - Frames(1), kFrameSlack) << "1 s start, 1.5 s, 0.1 s";
    for (size_t i = 0; i < both.size(); ++i) {
        EXPECT_EQ(both[i].second, 2) << "one ball from each soldier";
        if (i > 0) {
            EXPECT_NEAR(Frames(both[i].first - both[i - 1].first), 1.6f, kFrameSlack);
        }
    }
    // The left soldier turned toward the hero.
    const eng::Vector3 fwd = f->ani_soldiers001_left->transform().forward();
    const eng::Vector3 to = eng::Vector3(0.f, 0.f, -12.f) - f->ani_soldiers001_left->transform().position();
    // A cosine of 0.99 allows about 8 degrees of error.
    EXPECT_GT(glm::dot(glm::normalize(fwd), glm::normalize(to)), 0.99f);
    f->ani_soldiers001_right->gameObject().SetActive(false);
    const auto left = balls(5.f);
    ASSERT_GE(left.size(), 2u);
    for (const auto& b : left) EXPECT_EQ(b.second, 1) << "a hidden soldier does not fire";
    // Dead, it keeps firing until the object goes 2 s later.
    f->set_hp(0);
    // 1.9 s is longer than the 1.6 s between shots, so one must fall in it, and it ends before the
    // object is removed.
    EXPECT_GE(balls(1.9f).size(), 1u);
}

TEST_F(FortressTest, TentaclesFireAfterDeathUntilTheObjectGoes) {
    h.Step(static_cast<int>(4.f * 60.f) - 1);  // tentacle 1 fires at 4.3 s
    ASSERT_FALSE(f->laser_tentacles[0].launch);
    f->set_hp(0);
    EXPECT_GE(StepUntil([&] { return f->laser_tentacles[0].launch; }, 0.5f), 0);
    h.Step(12);
    EXPECT_GT(f->laser_tentacles[0].collider->transform().localScale().z, 14.f);
}

TEST_F(FortressTest, TentacleRoundIsNineSeconds) {
    Timeline tl;
    for (size_t n = 0; n < 4; ++n) {
        tl.Watch("fire" + std::to_string(n), [this, n] { return f->laser_tentacles[n].launch; });
        // The launch flag is also false before the first shot, so a stop counts only once the
        // matching fire has been recorded; At is negative until then.
        tl.Watch("stop" + std::to_string(n), [this, n, &tl] {
            return tl.At("fire" + std::to_string(n)) >= 0.f && !f->laser_tentacles[n].launch;
        });
    }
    // Waiting for the fourth stop keeps the first shot of tentacle 1 from passing as its second.
    tl.Watch("again", [this, &tl] { return tl.At("stop3") >= 0.f && f->laser_tentacles[0].launch; });
    tl.Run(h, 14.f);
    const float start = Frames(1);  // the set-up stepped one frame
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        // The fires come at 4.3, 5.8, 7.3 and 8.8 s after the spawn. The next round starts at 13.3
        // s, inside the 14 s run.
        EXPECT_NEAR(tl.At("fire" + std::to_string(n)) + start, 0.8f + 3.f + 0.5f + 1.5f * static_cast<float>(n), kFrameSlack);
        EXPECT_NEAR(tl.At("stop" + std::to_string(n)) - tl.At("fire" + std::to_string(n)), 0.5f, kFrameSlack);
    }
    EXPECT_NEAR(tl.At("again") - tl.At("fire0"), 9.f, kFrameSlack);
}

TEST_F(FortressTest, DeathClearsTheMainLaserAndTheKnapsackBlowsOnce) {
    f->SetLaser(0);
    f->SetLaser_tentacles_1(0);
    h.Step(20);
    f->set_hp(0);
    // The second contact finds it already dead and must not raise the blow-up count again.
    Touch();
    Touch();
    EXPECT_EQ(f->knapsackBlowUps, 1);
    EXPECT_FALSE(f->ani_knapsack->gameObject().activeSelf());
    EXPECT_EQ(f->laser.collider->transform().localScale(), eng::Vector3(0.f));
    EXPECT_GT(f->laser_tentacles[0].collider->transform().localScale().z, 14.f) << "tentacle lasers are left";
}

}  // namespace
}  // namespace kinds_test
