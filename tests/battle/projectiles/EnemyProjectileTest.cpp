// Enemy projectiles: shared and cloned records, the weave, the slowing skill, the arc, the end
// with the source, the fixed movers' contacts and the damage of attack colliders.
#include <algorithm>
#include <cmath>
#include <memory>

#include "ShotRoom.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/Enemy_Bullet01.h"
#include "battle/projectiles/Enemy_BulletTornado.h"
#include "battle/projectiles/Enemy_GongJian.h"

using namespace shots_test;
using eng::Vector3;

namespace {

class EnemyProjectileTest : public ShotRoomTest {
protected:
    // Seconds until the projectile first leaves its spot, stepping at most `limit` seconds.
    float TimeToStart(const eng::GameObject* g, float limit = 2.f) {
        const Vector3 start = g->transform().position();
        float t = 0.f;
        while (t < limit && eng::Vec3::Distance(g->transform().position(), start) < 1e-4f) {
            Step();
            t += 1.f / 60.f;
        }
        return t;
    }
    static float Yaw(const eng::GameObject* g) {
        float y = g->transform().eulerAngles().y;
        return y > 180.f ? y - 360.f : y;
    }
};

TEST_F(EnemyProjectileTest, AClonePassedOnAgainStartsFromTheShootersRecordAndHeldOnesAreNeverShared) {
    auto own = std::make_shared<MovementDat>();
    own->delay = 1.f;
    own->hitEffect = "an effect name longer than a short string";
    auto first = own->Clone();
    first->delay = 0.f;  // spent in flight
    first->bounces = 5;
    first->hitAudio.clear();
    auto held = own->Clone();
    EXPECT_NE(held.get(), first.get());
    first.reset();
    own->speed = 3.f;
    for (int round = 0; round < 2; ++round) {
        auto again = own->Clone();
        EXPECT_NE(again.get(), held.get());
        EXPECT_FLOAT_EQ(again->delay, 1.f);
        EXPECT_EQ(again->bounces, 0);
        EXPECT_FLOAT_EQ(again->speed, 3.f);
        EXPECT_EQ(again->hitEffect, own->hitEffect);
        EXPECT_EQ(again->hitAudio, own->hitAudio);
        again->speed = 9.f;
    }
    EXPECT_FLOAT_EQ(own->speed, 3.f);
    EXPECT_FLOAT_EQ(held->speed, 7.5f);
    own.reset();  // copies in flight outlive the shooter's record
    EXPECT_FLOAT_EQ(held->delay, 1.f);
}

TEST_F(EnemyProjectileTest, ASharedRecordSpendsOneDelayAndOneBounceBudgetAcrossItsProjectiles) {
    ASSERT_TRUE(booted);
    auto shared = std::make_shared<MovementDat>();
    shared->delay = 1.f;
    eng::GameObject* volley[3];
    for (int i = 0; i < 3; ++i) volley[i] = Fire(shared, Vector3(10.f * static_cast<float>(i), 0.f, 20.f), 0.f);
    EXPECT_NEAR(TimeToStart(volley[0]), 1.f / 3.f, 0.05f);

    auto own = std::make_shared<MovementDat>();
    own->delay = 1.f;
    eng::GameObject* clones[3];
    for (int i = 0; i < 3; ++i) clones[i] = Fire(own->Clone(), Vector3(10.f * static_cast<float>(i), 0.f, 40.f), 0.f);
    EXPECT_NEAR(TimeToStart(clones[0]), 1.f, 0.05f);
    EXPECT_FLOAT_EQ(own->delay, 1.f);  // the shooter's record is untouched

    // Three projectiles, one record with two bounces, walls met one after the other: the third
    // wall contact among them destroys its projectile.
    auto dat = std::make_shared<MovementDat>();
    dat->bounces = 2;
    dat->speed = 10.f;
    eng::ObjectPtr<eng::GameObject> p[3];
    for (int i = 0; i < 3; ++i) {
        const float x = 10.f * static_cast<float>(i);
        MakeWall(Vector3(x, 0.f, 61.f + 2.f * static_cast<float>(i)), Vector3(2.f, 1.f, 0.5f));
        p[i] = Fire(dat, Vector3(x, 0.f, 60.f), 0.f);
    }
    RunFor(0.2f);
    EXPECT_EQ(dat->bounces, 1);
    RunFor(0.2f);
    EXPECT_EQ(dat->bounces, 0);
    RunFor(0.2f);
    EXPECT_TRUE(Alive(p[0]));
    EXPECT_TRUE(Alive(p[1]));
    EXPECT_FALSE(p[2]);
    EXPECT_LT(p[0]->transform().forward().z, -0.99f);
}

TEST_F(EnemyProjectileTest, TheWeaveSwingsEvenlyAboutTheFirstCourse) {
    ASSERT_TRUE(booted);
    auto dat = std::make_shared<MovementDat>();
    dat->angleSpeed = 90.f;
    dat->rotTime = 0.5f;
    eng::GameObject* g = Fire(dat, Vector3(0.f, 0.f, 20.f), 0.f);
    RunFor(0.25f);
    EXPECT_NEAR(Yaw(g), 22.5f, 2.f);
    // Then 45 degrees the other way in each half second (within a frame or two of turning).
    float lo = 180.f, hi = -180.f;
    for (int i = 0; i < 60; ++i) {
        Step();
        lo = std::min(lo, Yaw(g));
        hi = std::max(hi, Yaw(g));
    }
    EXPECT_NEAR(lo, -22.5f, 3.f);
    EXPECT_NEAR(hi, 22.5f, 3.f);
}

TEST_F(EnemyProjectileTest, TheSlowingSkillSlowsStraightFlightsAndSideStepsButNotArrowsOrArcs) {
    ASSERT_TRUE(booted);
    ASSERT_NE(HeroSkills(), nullptr);
    HeroSkills()->bulletSlow = 0.75f;
    Enemy* shooter = MakeEnemy(Vector3(-20.f, 0.f, 0.f));
    room->personControllers.emplace_back(Hero());

    auto straight = std::make_shared<MovementDat>();
    straight->speed = 8.f;
    straight->source = shooter;
    eng::GameObject* s = Fire(straight, Vector3(0.f, 0.f, 10.f), 0.f);

    auto zig = straight->Clone();
    zig->sType = true;
    eng::GameObject* z = Fire(zig, Vector3(10.f, 0.f, 10.f), 0.f);

    // Without a room hero the factor is 1.
    Level* empty = MakeRoom("empty");
    auto unheard = straight->Clone();
    unheard->source = MakeEnemy(Vector3(-20.f, 0.f, 40.f), empty);
    eng::GameObject* u = Fire(unheard, Vector3(20.f, 0.f, 10.f), 0.f);

    eng::GameObject* b = MakeShotBody("b01", "enemy_bullet", Vector3(30.f, 0.f, 10.f), 0.f);
    b->AddComponent<Enemy_Bullet01>()->speed = 8.f;
    eng::GameObject* t = MakeShotBody("tornado", "enemy_bullet", Vector3(40.f, 0.f, 10.f), 0.f);
    t->AddComponent<Enemy_BulletTornado>()->speed = 8.f;
    eng::GameObject* a = MakeShotBody("arrow", "enemy_bullet", Vector3(50.f, 0.f, 10.f), 0.f);
    a->AddComponent<Enemy_GongJian>()->speed = 8.f;

    auto arc = straight->Clone();
    arc->movementType = 1;
    arc->launchPoint = Vector3(60.f, 0.f, 10.f);
    arc->targetPoint = Vector3(60.f, 0.f, 18.f);  // two legs of sqrt(32) each: 1.414 s at 8/s
    eng::ObjectPtr<eng::GameObject> arcObj(Fire(arc, arc->launchPoint, 0.f, false));

    RunFor(0.5f);
    EXPECT_NEAR(s->transform().position().z - 10.f, 3.f, 0.15f);
    EXPECT_NEAR(z->transform().position().z - 10.f, 3.f, 0.15f);
    EXPECT_NEAR(z->transform().position().x - 10.f, -0.5f * 8.f * 0.7f * 0.75f, 0.2f);
    EXPECT_NEAR(u->transform().position().z - 10.f, 4.f, 0.15f);
    EXPECT_NEAR(b->transform().position().z - 10.f, 3.f, 0.15f);
    EXPECT_NEAR(t->transform().position().z - 10.f, 3.f, 0.15f);
    EXPECT_NEAR(t->transform().position().x - 40.f, -0.5f * 8.f * 0.7f * 0.75f, 0.2f);
    EXPECT_NEAR(a->transform().position().z - 10.f, 4.f, 0.15f);
    RunFor(0.85f);
    EXPECT_TRUE(Alive(arcObj));
    RunFor(0.15f);
    EXPECT_FALSE(arcObj);  // at full speed: 1.414 s
}

TEST_F(EnemyProjectileTest, AnArcFliesOverWallsAndKeepsItsPathWhenTheShooterRewritesTheRecord) {
    ASSERT_TRUE(booted);
    MakeWall(Vector3(0.f, 0.f, 25.f), Vector3(6.f, 1.f, 0.5f));
    auto shell = std::make_shared<MovementDat>();
    shell->movementType = 1;
    shell->speed = 10.f;
    shell->launchPoint = Vector3(0.f, 0.f, 20.f);
    shell->targetPoint = Vector3(0.f, 0.f, 30.f);  // two legs of sqrt(50): 1.414 s
    shell->desEffect = "SpikyExplosionFire";
    eng::ObjectPtr<eng::GameObject> s(Fire(shell, shell->launchPoint, 0.f, false));
    RunFor(0.7f);
    ASSERT_TRUE(Alive(s));  // over the wall
    EXPECT_GT(s->transform().position().y, 4.f);
    shell->movementType = 0;  // the shooter's next shot flies straight
    RunFor(0.6f);
    ASSERT_TRUE(Alive(s));
    EXPECT_NEAR(s->transform().position().x, 0.f, 1e-3f);
    EXPECT_LT(s->transform().position().z, 30.f);
    RunFor(0.2f);
    EXPECT_FALSE(s);
}

TEST_F(EnemyProjectileTest, AProjectileEndsWithItsSourceAfterItsWait) {
    ASSERT_TRUE(booted);
    Enemy* shooter = MakeEnemy(Vector3(-20.f, 0.f, 0.f));
    auto flying = std::make_shared<MovementDat>();
    flying->source = shooter;
    auto waiting = flying->Clone();
    waiting->delay = 0.5f;
    eng::ObjectPtr<eng::GameObject> f(Fire(flying, Vector3(0.f, 0.f, 10.f), 0.f));
    eng::ObjectPtr<eng::GameObject> w(Fire(waiting, Vector3(10.f, 0.f, 10.f), 0.f));
    Step();
    eng::Destroy(&shooter->gameObject());
    Step();  // gone at once (destroyed between frames): the projectile ends in this frame

    EXPECT_FALSE(f);
    EXPECT_TRUE(Alive(w));
    RunFor(0.5f);
    EXPECT_FALSE(w);
}

TEST_F(EnemyProjectileTest, ContactsEndOrBounceByTheirRulesAndCharactersBodiesChangeNothing) {
    ASSERT_TRUE(booted);
    // A record with bounces passes through triggers that are not heroes, also the enemy's body,
    // whose solid contact spends no bounce; a hero ends it.
    MakeEnemy(Vector3(0.f, 0.f, 14.f));
    auto dat = std::make_shared<MovementDat>();
    dat->bounces = 2;
    dat->speed = 10.f;
    eng::ObjectPtr<eng::GameObject> p(Fire(dat, Vector3(0.f, 0.f, 10.f), 0.f));
    RunFor(1.f);
    ASSERT_TRUE(Alive(p));
    EXPECT_EQ(dat->bounces, 2);
    EXPECT_GT(p->transform().position().z, 15.f);
    auto toHero = std::make_shared<MovementDat>();
    toHero->bounces = 2;
    eng::ObjectPtr<eng::GameObject> h(Fire(toHero, heroPos - Vector3(0.f, 0.f, 2.f), 0.f));
    RunFor(0.3f);
    EXPECT_FALSE(h);

    // The fixed bullet: the first wall bounces it, an enemy's body does not, the next wall ends it.
    MakeWall(Vector3(20.f, 0.f, 16.f), Vector3(4.f, 1.f, 0.5f));
    MakeWall(Vector3(20.f, 0.f, 4.f), Vector3(4.f, 1.f, 0.5f));
    eng::GameObject* b = MakeShotBody("b01", "enemy_bullet", Vector3(20.f, 0.f, 10.f), 0.f, true);
    b->GetComponent<eng::SphereCollider>()->set_enabled(false);  // solid body only: triggers end it
    auto* mover = b->AddComponent<Enemy_Bullet01>();
    mover->speed = 10.f;
    eng::ObjectPtr<eng::GameObject> bp(b);
    RunFor(0.6f);
    ASSERT_TRUE(Alive(bp));
    EXPECT_FALSE(mover->fanTan);
    RunFor(1.2f);
    EXPECT_FALSE(bp);

    // The tornado that ignores obstacles crosses an obstacle and an enemy and ends at the border.
    MakeSolid(Vector3(40.f, 0.f, 12.f), Vector3(4.f, 1.f, 0.5f), "");
    MakeEnemy(Vector3(40.f, 0.f, 14.f))->GetComponent<eng::BoxCollider>()->size = Vector3(8.f, 1.f, 1.f);
    MakeWall(Vector3(40.f, 0.f, 18.f), Vector3(8.f, 1.f, 0.5f));
    eng::GameObject* t = MakeShotBody("tornado", "enemy_bullet", Vector3(40.f, 0.f, 10.f), 0.f, false);
    auto* tornado = t->AddComponent<Enemy_BulletTornado>();
    tornado->ignoreObstacle = true;
    tornado->speed = 10.f;
    eng::ObjectPtr<eng::GameObject> tp(t);
    RunFor(0.5f);
    ASSERT_TRUE(Alive(tp));
    EXPECT_GT(tp->transform().position().z, 14.f);
    RunFor(0.5f);
    EXPECT_FALSE(tp);
    // Without the flag the obstacle ends it.
    eng::GameObject* t2 = MakeShotBody("tornado2", "enemy_bullet", Vector3(40.f, 0.f, 10.f), 0.f, false);
    t2->AddComponent<Enemy_BulletTornado>()->speed = 10.f;
    eng::ObjectPtr<eng::GameObject> t2p(t2);
    RunFor(0.3f);
    EXPECT_FALSE(t2p);
}

TEST_F(EnemyProjectileTest, EnemyAttackGivesTheEnemysAttackItsOwnValueOrAShareOfTheHerosMaximum) {
    ASSERT_TRUE(booted);
    ASSERT_NE(Hero(), nullptr);
    Hero()->property()->set_hpLimit(1000);
    Enemy* e = MakeEnemy(Vector3(0.f, 0.f, 20.f));
    ASSERT_GT(e->attack(), 0);
    Enemy* quiet = MakeEnemy(Vector3(5.f, 0.f, 20.f));
    quiet->noAttack = true;
    struct Case {
        Enemy* enemy;
        float ratio;
        int expected;
        int storedAfter;
    };
    const Case cases[] = {
        {e, 4.f, e->attack(), 10},  // an enemy wins over the ratio
        {quiet, 0.f, 0, 10},
        {nullptr, 0.f, 10, 10},
        {nullptr, 4.f, 250, 250},
        {nullptr, 3.f, 333, 333},
    };
    for (const Case& c : cases) {
        auto* atk = eng::GameObject::Create("flame")->AddComponent<EnemyAttack>();
        atk->maxHpRatio = c.ratio;
        if (c.enemy) atk->Init(c.enemy);
        EXPECT_EQ(atk->attack(), c.expected) << c.ratio;
        EXPECT_EQ(atk->mAttack, c.storedAfter) << c.ratio;
    }
}

}  // namespace
