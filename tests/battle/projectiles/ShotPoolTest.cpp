// Enemy shots fired through the kinds' Fire and straight shots, and hero bullets, come from a
// pool: a spent shot is reused for the next shot of its template, and nothing of its last flight
// carries over.
#include <algorithm>
#include <string>
#include <vector>

#include "ShotRoom.h"
#include "battle/projectiles/BulletEffect.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/projectiles/Enemy_Bullet01.h"
#include "battle/projectiles/ShotPool.h"
#include "enemies/EnemySkeleton.h"
#include "engine/time/Engine.h"

using namespace shots_test;
using eng::Vector3;

namespace {

constexpr const char* kShot = "Test/PooledShot";

// Counts the trigger enters of pooled shots on the zone it sits on.
struct ZoneLog : eng::Component {
    int enters = 0;
    void OnTriggerEnter(eng::Collider& other) override { enters += other.name() == "poolShot" ? 1 : 0; }
};

class ShotPoolTest : public ShotRoomTest {
protected:
    ShotPoolTest() {
        eng::Resources::RegisterTemplate(kShot, [] {
            eng::GameObject* g = MakeShotBody("poolShot", "enemy_bullet", Vector3(0.f), 0.f);
            g->AddComponent<EnemyAttack>()->mAttack = 30;
            return g;
        });
    }
    ~ShotPoolTest() override { eng::Resources::UnregisterTemplate(kShot); }

    // A weaving, side-stepping record, the same for every flight.
    MovementDatPtr Record(Enemy* source) const {
        auto dat = std::make_shared<MovementDat>();
        dat->speed = 6.f;
        dat->angleSpeed = 90.f;
        dat->rotTime = 0.4f;
        dat->sType = true;
        dat->source = source;
        return dat;
    }
    // Steps until the pool holds an idle shot of the test template (at most four seconds).
    bool StepUntilIdle() {
        for (int i = 0; i < 240 && ShotPool::IdleCount(kShot) == 0; ++i) Step();
        return ShotPool::IdleCount(kShot) > 0;
    }
    // The shot's course for `frames` frames, relative to where it started.
    std::vector<Vector3> Course(eng::GameObject& shot, int frames) {
        const Vector3 start = shot.transform().position();
        std::vector<Vector3> out;
        for (int i = 0; i < frames; ++i) {
            Step();
            out.push_back(shot.transform().position() - start);
        }
        return out;
    }
};

TEST_F(ShotPoolTest, AReusedShotKeepsNothingOfItsLastFlight) {
    ASSERT_TRUE(booted);
    Enemy* shooter = MakeEnemy(Vector3(-30.f, 0.f, 30.f));
    MakeWall(Vector3(0.f, 0.f, 14.f), Vector3(20.f, 2.f, 0.4f));
    eng::GameObject* zone = MakeSolid(Vector3(0.f, 0.f, 5.f), Vector3(20.f, 2.f, 1.f), "");
    zone->GetComponent<eng::BoxCollider>()->isTrigger = true;
    auto* zoneLog = zone->AddComponent<ZoneLog>();

    // First flight: from beyond the zone toward the wall, changed along the way.
    eng::GameObject* first = KindSkeleton::Fire(kShot, Vector3(0.f, 1.f, 7.f), eng::Quat::identity, Record(shooter));
    ASSERT_NE(first, nullptr);
    const eng::ObjectPtr<eng::GameObject> firstFlight(first);
    const int firstId = first->GetInstanceID();
    const std::vector<Vector3> course = Course(*first, 20);
    first->set_tag("changed");
    first->transform().set_localScale(Vector3(3.f));
    first->GetComponent<EnemyAttack>()->mAttack = 99;
    first->GetComponent<eng::SphereCollider>()->radius = 2.f;
    for (int i = 0; i < 240 && ShotPool::IdleCount(kShot) == 0; ++i) Step();
    ASSERT_EQ(ShotPool::IdleCount(kShot), 1) << "the shot ended at the wall and went back to the pool";
    EXPECT_FALSE(firstFlight) << "handles to the spent shot read as none, as after a destroy";

    // Second flight: the same object, readied as a new shot at a new place across the zone.
    const int zoneEnters = zoneLog->enters;
    eng::GameObject* second = KindSkeleton::Fire(kShot, Vector3(0.f, 1.f, -3.f), eng::Quat::identity, Record(shooter));
    ASSERT_EQ(second, first);
    EXPECT_EQ(ShotPool::IdleCount(kShot), 0);
    EXPECT_GT(second->GetInstanceID(), firstId);
    EXPECT_EQ(second->tag(), "enemy_bullet");
    test::ExpectNear(second->transform().localScale(), Vector3(1.f), 1e-6f);
    EXPECT_EQ(second->GetComponent<EnemyAttack>()->attack(), 30);
    EXPECT_FLOAT_EQ(second->GetComponent<eng::SphereCollider>()->radius, 0.2f);
    const std::vector<Vector3> again = Course(*second, 20);
    ASSERT_EQ(again.size(), course.size());
    for (size_t i = 0; i < course.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        test::ExpectNear(again[i], course[i], 1e-4f);
    }
    EXPECT_EQ(zoneLog->enters, zoneEnters) << "placed, not swept from where its last flight ended";
}

TEST_F(ShotPoolTest, AShotRetiredOnItsArcIsNotMovedByItAndAChangedShotIsNotReused) {
    ASSERT_TRUE(booted);
    Enemy* shooter = MakeEnemy(Vector3(-30.f, 0.f, 30.f));
    auto arc = Record(shooter);
    arc->angleSpeed = 0.f;
    arc->sType = false;
    arc->movementType = 1;
    arc->launchPoint = Vector3(0.f, 1.f, 0.f);
    arc->targetPoint = Vector3(0.f, 0.f, 20.f);
    eng::GameObject* lob = KindSkeleton::Fire(kShot, arc->launchPoint, eng::Quat::identity, arc);
    ASSERT_NE(lob, nullptr);
    Step(10);
    eng::Destroy(&shooter->gameObject());  // the source goes: the shot ends mid-arc
    Step(2);
    ASSERT_EQ(ShotPool::IdleCount(kShot), 1);

    Enemy* next = MakeEnemy(Vector3(30.f, 0.f, 30.f));
    auto still = Record(next);
    still->speed = 0.f;
    still->angleSpeed = 0.f;
    still->sType = false;
    eng::GameObject* parked = KindSkeleton::Fire(kShot, Vector3(5.f, 1.f, -5.f), eng::Quat::identity, still);
    ASSERT_EQ(parked, lob);
    Step(30);
    test::ExpectNear(parked->transform().position(), Vector3(5.f, 1.f, -5.f), 1e-5f);  // the old arc is gone

    // A shot that took a child in flight is destroyed, not pooled.
    const eng::ObjectPtr<eng::GameObject> changed(parked);
    eng::GameObject::Create("marker", &parked->transform());
    eng::Destroy(&next->gameObject());
    Step(2);
    EXPECT_EQ(ShotPool::IdleCount(kShot), 0);
    EXPECT_FALSE(changed);
}

TEST_F(ShotPoolTest, AStraightShotGoesBackToThePoolAndFliesItsNextShotAfresh) {
    ASSERT_TRUE(booted);
    Enemy* first = MakeEnemy(Vector3(-30.f, 0.f, 30.f));
    Enemy* second = MakeEnemy(Vector3(30.f, 0.f, 30.f));
    MakeWall(Vector3(0.f, 0.f, 14.f), Vector3(20.f, 2.f, 0.4f));

    // Fired at the wall, where it ends, its bounce spent.
    eng::GameObject* shot = KindSkeleton::FixedShot(*first, kShot, Vector3(0.f, 1.f, 8.f), Vector3(0.f));
    ASSERT_NE(shot, nullptr);
    auto* mover = shot->GetComponent<Enemy_Bullet01>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(shot->GetComponent<EnemyAttack>()->enemy.get(), first);
    mover->fanTan = false;
    ASSERT_TRUE(StepUntilIdle()) << "the shot ended and went back to the pool";

    // The next straight shot is the same object with the same mover, readied anew: its bounce
    // back, its new speed, and no shooter of its own (its template has none).
    eng::GameObject* again = KindSkeleton::StraightShot(kShot, Vector3(0.f, 1.f, 10.f), eng::Quat::identity, 3.f);
    ASSERT_EQ(again, shot);
    ASSERT_EQ(again->GetComponent<Enemy_Bullet01>(), mover);
    EXPECT_TRUE(mover->fanTan);
    EXPECT_EQ(again->GetComponent<EnemyAttack>()->enemy.get(), nullptr);
    Step(30);  // it has run its start and flies
    test::ExpectNear(again->transform().position(), Vector3(0.f, 1.f, 10.f + 3.f * 30.f / 60.f), 0.06f);
    ASSERT_TRUE(StepUntilIdle());
    eng::GameObject* third = KindSkeleton::FixedShot(*second, kShot, Vector3(0.f, 1.f, 8.f), Vector3(0.f));
    ASSERT_EQ(third, shot);
    EXPECT_EQ(third->GetComponent<EnemyAttack>()->enemy.get(), second);
    EXPECT_FLOAT_EQ(mover->speed, Enemy_Bullet01::kDefaultSpeed);
}

TEST_F(ShotPoolTest, AReusedTornadoShotZigzagsFromItsFirstSideStepAgain) {
    ASSERT_TRUE(booted);
    eng::GameObject* shot = KindSkeleton::TornadoShot(kShot, Vector3(0.f, 1.f, -20.f), eng::Quat::identity);
    ASSERT_NE(shot, nullptr);
    const std::vector<Vector3> course = Course(*shot, 50);  // past its first switch of sides
    ShotPool::Release(*shot);
    ASSERT_TRUE(StepUntilIdle());
    eng::GameObject* again = KindSkeleton::TornadoShot(kShot, Vector3(0.f, 1.f, -20.f), eng::Quat::identity);
    ASSERT_EQ(again, shot);
    const std::vector<Vector3> retraced = Course(*again, 50);
    for (size_t i = 0; i < course.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        test::ExpectNear(retraced[i], course[i], 1e-4f);
    }
}

// The element colours' parts of a hero bullet, shown or not.
std::vector<bool> Colours(const Bullet& b) {
    std::vector<bool> out;
    const BulletEffect* fx = b.bulletEffect.get();
    if (!fx) return out;
    for (const auto* part : {&fx->red, &fx->blue, &fx->yellow, &fx->purple})
        out.push_back(*part && (*part)->activeSelf());
    return out;
}

TEST_F(ShotPoolTest, AHeroBulletComesBackAsItsTemplateMakesIt) {
    ASSERT_TRUE(booted);
    constexpr const char* kHeroShot = "Weapon/Bullet_BuQiang";
    Enemy* target = MakeEnemy(Vector3(0.f, 0.f, 6.f));

    // First flight: set up the ways a shooter sets a bullet up, then spent on the enemy.
    eng::GameObject* first = ShotPool::Take(kHeroShot, Vector3(0.f, 1.f, 0.f), eng::Quat::identity);
    ASSERT_NE(first, nullptr);
    Bullet* b = first->GetComponent<Bullet>();
    ASSERT_NE(b, nullptr);
    b->set_attack(40);
    b->source_person = Hero();
    b->frozen = true;
    b->isCrit = true;
    b->speed = 20.f;
    b->FreshTriggerEffect().hitEffect = "SpikyExplosionFire";
    b->RefreshEffect();
    const eng::ObjectPtr<eng::GameObject> firstFlight(first);
    for (int i = 0; i < 60 && ShotPool::IdleCount(kHeroShot) == 0; ++i) Step();
    ASSERT_EQ(Hits(target), std::vector<int>{40});
    ASSERT_EQ(ShotPool::IdleCount(kHeroShot), 1) << "the spent bullet went back to the pool";
    EXPECT_FALSE(firstFlight) << "handles to the spent bullet read as none, as after a destroy";

    // Second flight: the same object, as a fresh copy of the template.
    eng::GameObject* again = ShotPool::Take(kHeroShot, Vector3(0.f, 1.f, 20.f), eng::Quat::identity);
    ASSERT_EQ(again, first);
    eng::GameObject* fresh = eng::Resources::Instantiate(kHeroShot, Vector3(30.f, 1.f, 20.f), eng::Quat::identity);
    const Bullet& r = *again->GetComponent<Bullet>();
    const Bullet& f = *fresh->GetComponent<Bullet>();
    EXPECT_EQ(r.attack(), f.attack());
    EXPECT_EQ(r.source_person.get(), nullptr);
    EXPECT_EQ(r.frozen, f.frozen);
    EXPECT_EQ(r.isCrit, f.isCrit);
    EXPECT_EQ(r.speed, f.speed);
    EXPECT_EQ(r.shfitTimes, f.shfitTimes);
    EXPECT_EQ(r.reboundTimes, f.reboundTimes);
    EXPECT_EQ(r.triggerEffect.has_value(), f.triggerEffect.has_value());
    ASSERT_NE(r.bulletEffect.get(), nullptr);
    EXPECT_EQ(&r.bulletEffect->gameObject(), again) << "its colours are its own";
    EXPECT_EQ(Colours(r), Colours(f));
    EXPECT_EQ(again->tag(), fresh->tag());
    eng::Destroy(fresh);

    // It strikes again, and its own life runs from this flight: the first flight's end is not its.
    Enemy* second = MakeEnemy(Vector3(0.f, 0.f, 40.f));
    Bullet* rb = again->GetComponent<Bullet>();
    rb->set_attack(7);
    rb->speed = 0.f;
    int frames = 0;
    for (; frames < 400 && ShotPool::IdleCount(kHeroShot) == 0; ++frames) Step();
    EXPECT_NEAR(frames, static_cast<int>(Bullet::kLifeTime * 60.f), 2) << "back after its own 5 s";
    EXPECT_TRUE(Hits(second).empty());
    eng::GameObject* third = ShotPool::Take(kHeroShot, Vector3(0.f, 1.f, 34.f), eng::Quat::identity);
    ASSERT_EQ(third, first);
    third->GetComponent<Bullet>()->set_attack(9);
    third->GetComponent<Bullet>()->speed = 20.f;
    for (int i = 0; i < 60 && Hits(second).empty(); ++i) Step();
    EXPECT_EQ(Hits(second), std::vector<int>{9});
}

TEST_F(ShotPoolTest, AHeroBulletChangedBeforeItsLifeEndsIsDestroyedNotKept) {
    ASSERT_TRUE(booted);
    constexpr const char* kHeroShot = "Weapon/Bullet_BuQiang";
    eng::GameObject* shot = ShotPool::Take(kHeroShot, Vector3(0.f, 1.f, 20.f), eng::Quat::identity);
    ASSERT_NE(shot, nullptr);
    shot->GetComponent<Bullet>()->speed = 0.f;
    Step();  // started: sent back 5 s on
    eng::GameObject::Create("trail", &shot->transform());  // changed after it was sent back
    RunFor(Bullet::kLifeTime + 0.1f);
    EXPECT_EQ(ShotPool::IdleCount(kHeroShot), 0);
    const auto& objects = eng::Engine::Current().objects();
    EXPECT_TRUE(std::none_of(objects.begin(), objects.end(), [shot](const auto& o) { return o.get() == shot; }))
        << "destroyed, not left switched off";
}

}  // namespace
