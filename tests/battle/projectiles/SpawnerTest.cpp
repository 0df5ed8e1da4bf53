// Spawners that fire when destroyed (never at a scene swap), warning lines, falling stones.
#include <algorithm>

#include "ShotRoom.h"
#include "battle/projectiles/DestroyCreate.h"
#include "battle/projectiles/DestroyCreateRings.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/FallingStone_Unit.h"
#include "battle/projectiles/WarningLIneEnable.h"
#include "battle/projectiles/WarningLineSet.h"
#include "core/app/Global.h"
#include "engine/anim/LineRenderer.h"

using namespace shots_test;
using eng::Vector3;

namespace {

constexpr const char* kShot = "Test/EnemyShot";
constexpr const char* kStone = "Test/Stone";
constexpr const char* kCrater = "Test/Crater";

// The templates are registered for the life of one test and removed by the destructor. Each is a
// builder function, so every shot spawned from one is a newly built object.
class SpawnerTest : public ShotRoomTest {
protected:
    SpawnerTest() {
        eng::Resources::RegisterTemplate(kShot, [] { return MakeShotBody("ringShot", "enemy_bullet", Vector3(0.f), 0.f); });
        // Passing false for solid leaves the stone with its trigger sphere alone, so it has no
        // solid body for walls to stop.
        eng::Resources::RegisterTemplate(kStone, [] {
            eng::GameObject* g = MakeShotBody("stone", "enemy_bullet", Vector3(0.f), 0.f, false);
            g->AddComponent<EnemyAttack>()->mAttack = 30;
            return g;
        });
        // Built inactive on purpose: the spawner has to switch its copy on, which the activeSelf
        // check below relies on.
        eng::Resources::RegisterTemplate(kCrater, [] { return eng::GameObject::Create("crater", false); });
    }
    ~SpawnerTest() override {
        for (const char* t : {kShot, kStone, kCrater}) eng::Resources::UnregisterTemplate(t);
    }
    // Objects already marked for destruction are skipped, so a spent shot is not counted while it
    // waits to be removed. The pointers are raw: look them up again, or hold an ObjectPtr, once
    // frames have run.
    static std::vector<eng::GameObject*> Named(const std::string& name) {
        std::vector<eng::GameObject*> out;
        for (const auto& o : eng::Engine::Current().objects())
            if (o->name() == name && !o->destroying()) out.push_back(o.get());
        return out;
    }
};

TEST_F(SpawnerTest, TheEightRingFiresNineShotsSharingOneRecordAndTheFourRingSharesOneBounce) {
    ASSERT_TRUE(booted);
    Enemy* boss = MakeEnemy(Vector3(-30.f, 0.f, 0.f));
    eng::GameObject* shell = eng::GameObject::Create("shell");
    shell->transform().set_position(Vector3(0.f, 1.f, 20.f));
    auto* ring = shell->AddComponent<DestroyCreate_8Bullet>();
    ring->bullet = kShot;
    ring->self_enemy = boss;
    Step();  // the record is filled when the ring starts
    // Holding the shared pointer keeps the record readable after the shell that owned it is gone.
    const MovementDatPtr record = ring->_bulletDat;
    eng::Destroy(shell);  // between frames: at once
    std::vector<eng::GameObject*> shots = Named("ringShot");
    ASSERT_EQ(shots.size(), 9u);
    std::vector<float> yaws;
    for (eng::GameObject* s : shots) {
        const auto* mover = s->GetComponent<BulletMovement>();
        ASSERT_NE(mover, nullptr);
        // Comparing addresses, not values, proves the sharing: a change made through one shot is
        // seen by the other eight.
        EXPECT_EQ(mover->dat().get(), record.get());
        test::ExpectNear(s->transform().position(), Vector3(0.f, 1.f, 20.f));
        yaws.push_back(std::round(s->transform().eulerAngles().y));
    }
    std::sort(yaws.begin(), yaws.end());
    // Nine shots split the circle into steps of 360 / 9 = 40 degrees. Sorting makes the check
    // independent of spawn order, and rounding absorbs the error of the quaternion conversion.
    EXPECT_EQ(yaws, (std::vector<float>{0, 40, 80, 120, 160, 200, 240, 280, 320}));
    const MovementDat& dat = *record;
    EXPECT_EQ(dat.attack, boss->attack());
    EXPECT_FLOAT_EQ(dat.speed, 12.f);
    EXPECT_EQ(dat.bounces, 0);
    EXPECT_EQ(dat.hitEffect, "SpikyExplosionFire");
    EXPECT_EQ(dat.source.get(), boss);
    // The next ring fires the same template, so these nine must go or they would be counted with
    // its four.
    for (eng::GameObject* s : shots) eng::Destroy(s);

    // Four shots in a box of walls at different distances: the first wall bounce uses the one
    // bounce up for all; the others end at their walls.
    MakeWall(Vector3(0.f, 0.f, 42.f), Vector3(4.f, 1.f, 0.5f));    // ahead (yaw 0), 2 away
    MakeWall(Vector3(4.f, 0.f, 40.f), Vector3(0.5f, 1.f, 4.f));    // right (yaw 90), 4 away
    MakeWall(Vector3(0.f, 0.f, 34.f), Vector3(4.f, 1.f, 0.5f));    // behind, 6 away
    MakeWall(Vector3(-8.f, 0.f, 40.f), Vector3(0.5f, 1.f, 4.f));   // left, 8 away
    // With wall half-thickness 0.25 and body radius 0.1, the shot ahead travels 2 - 0.35 = 1.65
    // before it bounces, then 7.3 back to the wall behind, 8.95 in all. The longest path among the
    // others is 8 - 0.35 = 7.65, so there is a moment when the bounced shot is the last one left.
    eng::GameObject* mine = eng::GameObject::Create("mine");
    mine->transform().set_position(Vector3(0.f, 0.f, 40.f));
    auto* four = mine->AddComponent<DestroyCreate_4Bullet>();
    four->bullet = kShot;
    four->self_enemy = boss;
    Step();
    const MovementDatPtr rec = four->_bulletDat;
    ASSERT_EQ(rec->bounces, 1);
    eng::Destroy(mine);
    RunFor(0.3f);
    EXPECT_EQ(rec->bounces, 0);  // spent by the shot ahead
    RunFor(0.7f);
    EXPECT_EQ(Named("ringShot").size(), 1u);  // the others ended at their walls
    RunFor(0.5f);
    EXPECT_TRUE(Named("ringShot").empty());  // the bounced one ended at the wall behind
}

TEST_F(SpawnerTest, NothingIsSpawnedWhenTheDestructionComesFromASceneSwap) {
    ASSERT_TRUE(booted);
    auto makeSpawners = [this] {
        eng::GameObject* g = eng::GameObject::Create("spawners", &room->transform());
        g->transform().set_position(Vector3(3.f, 2.f, 20.f));
        g->AddComponent<DestroyCreate>()->obj = kCrater;
        auto* x = g->AddComponent<DestroyCreate_XBullet>();
        x->bullet = kShot;
        return g;
    };
    // This first run is the control: the same spawners, destroyed in play, do spawn. Without it,
    // finding nothing after the scene swap would prove little.
    eng::GameObject* played = makeSpawners();
    Step();
    eng::Destroy(played);
    std::vector<eng::GameObject*> craters = Named("crater");
    ASSERT_EQ(craters.size(), 1u);
    EXPECT_TRUE(craters[0]->activeSelf());
    // The spawner sits at height 2 but the crater is expected at height 0, with x and z kept.
    test::ExpectNear(craters[0]->transform().position(), Vector3(3.f, 0.f, 20.f));
    EXPECT_EQ(Named("ringShot").size(), 4u);
    // Cleared so that whatever is found after the swap can only have come from the swap.
    for (eng::GameObject* g : Named("ringShot")) eng::Destroy(g);
    eng::Destroy(craters[0]);

    makeSpawners();
    Step();
    Global::Instance()->LoadScene();  // back to the menu: the level is discarded
    Step();
    EXPECT_TRUE(Named("crater").empty());
    EXPECT_TRUE(Named("ringShot").empty());
}

TEST_F(SpawnerTest, AWarningProbeDrawsItsWholePathAtItsLastWall) {
    ASSERT_TRUE(booted);
    MakeWall(Vector3(0.f, 0.f, 25.f), Vector3(6.f, 1.f, 0.5f));
    MakeWall(Vector3(0.f, 0.f, 15.f), Vector3(6.f, 1.f, 0.5f));
    struct Case {
        int bounces;
        int points;
    };
    for (const Case c : {Case{0, 2}, Case{2, 4}}) {
        auto* line = eng::GameObject::Create("warningLine")->AddComponent<eng::LineRenderer>();
        // Starts with five points so that the zero count checked below shows Create emptied the
        // line.
        line->set_positionCount(5);
        eng::GameObject* probe = MakeShotBody("probe", "Untagged", Vector3(0.f, 1.f, 20.f), 0.f);
        // This turns off the 0.2 trigger sphere, the first one MakeShotBody adds, and leaves the
        // solid 0.1 sphere to meet the walls.
        probe->GetComponent<eng::SphereCollider>()->set_enabled(false);
        eng::ObjectPtr<eng::GameObject> pp(probe);
        WarningLineSet::Create(probe, line, c.bounces);
        EXPECT_EQ(line->positionCount(), 0);
        Step();
        EXPECT_EQ(line->positionCount(), 0) << "empty while the probe travels";
        // With two bounces the probe covers 4.65 + 9.3 + 9.3 = 23.25 units, and must finish within
        // this second.
        RunFor(1.f);
        EXPECT_FALSE(pp) << c.bounces;
        ASSERT_EQ(line->positionCount(), c.points) << c.bounces;  // bounces + 1 segments
        test::ExpectNear(line->GetPosition(0), Vector3(0.f, 1.f, 20.f));
        // The probe's centre stops short of the wall's centre by half its thickness and the body
        // radius: 25 - 0.25 - 0.1 = 24.65. At the near wall it is 15 + 0.25 + 0.1 = 15.35.
        EXPECT_NEAR(line->GetPosition(1).z, 24.65f, 0.05f);
        if (c.points == 4) {
            EXPECT_NEAR(line->GetPosition(2).z, 15.35f, 0.05f);
            EXPECT_NEAR(line->GetPosition(3).z, 24.65f, 0.05f);
        }
    }

    // The line then grows to its full length in 1 s.
    eng::GameObject* shown = eng::GameObject::Create("grow", false);
    shown->AddComponent<WarningLIneEnable>();
    shown->SetActive(true);
    EXPECT_FLOAT_EQ(shown->transform().localScale().z, 0.f);
    RunFor(0.5f);
    EXPECT_NEAR(shown->transform().localScale().z, 0.5f, 0.02f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(shown->transform().localScale().z, 1.f);
}

TEST_F(SpawnerTest, AStoneFallsAfterItsDelayAndARestartedStrikeStillLandsTheFirstStoneWhereAimed) {
    ASSERT_TRUE(booted);
    eng::GameObject* unitObj = eng::GameObject::Create("stones");
    auto* unit = unitObj->AddComponent<FallingStone_Unit>();
    unit->bullet = kStone;
    // The marker is a child of the unit, so moving the unit carries it along, and both strikes
    // share it.
    unit->targetEffect = eng::GameObject::Create("marker", &unitObj->transform());
    eng::Transform& marker = unit->targetEffect->transform();
    const Vector3 a(0.f, 0.f, 20.f), b(6.f, 0.f, 20.f);

    unitObj->transform().set_position(a);
    unit->StartFalling();
    std::vector<eng::GameObject*> stones = Named("stone");
    ASSERT_EQ(stones.size(), 1u);
    eng::ObjectPtr<eng::GameObject> first(stones[0]);
    test::ExpectNear(first->transform().position(), a + Vector3(0.f, 15.f, 0.f));
    test::ExpectNear(marker.position(), a);
    test::ExpectNear(marker.localScale(), Vector3(0.5f));
    RunFor(1.f);
    // Even growth from 0.5 to 1 would give 0.75 halfway through; the wide bounds leave room for
    // the easing.
    EXPECT_GT(marker.localScale().x, 0.6f);  // growing (eased) toward 1 over 2 s
    EXPECT_LT(marker.localScale().x, 0.95f);

    unitObj->transform().set_position(b);
    unit->StartFalling();  // before the first stone landed
    test::ExpectNear(marker.position(), b);
    ASSERT_EQ(Named("stone").size(), 2u);
    // Named promises no order, so the second stone is picked as the one that is not the first.
    eng::ObjectPtr<eng::GameObject> second(Named("stone")[0] == first.get() ? Named("stone")[1] : Named("stone")[0]);

    RunFor(1.f);  // 2.0 s: the first stone still waits above
    EXPECT_FLOAT_EQ(first->transform().position().y, 15.f);
    RunFor(0.2f);  // falling
    ASSERT_TRUE(first);
    EXPECT_LT(first->transform().position().y, 15.f);
    RunFor(0.15f);  // 2.35 s: landed where it was aimed, and the shared marker is parked
    EXPECT_FALSE(first);
    const std::vector<eng::GameObject*> blasts = Named("SpikyExplosionFire_2");
    ASSERT_EQ(blasts.size(), 1u);
    // The blast is at a although the unit now stands at b, so each strike must keep its own target
    // from when it started.
    test::ExpectNear(blasts[0]->transform().position(), a, 1e-3f);
    test::ExpectNear(marker.localPosition(), Vector3(0.f, -1.f, 0.f));
    // The second strike began 1 s later, so it is only 1.35 s old here and its stone is still
    // waiting above. After one more second it reaches 2.35 s, the age at which the first had
    // landed.
    ASSERT_TRUE(second);
    RunFor(1.f);  // 3.35 s: the second strike lands in turn
    EXPECT_FALSE(second);
}

}  // namespace
