// One engine frame of a busy room: 20 static walls, 60 walking enemies (solid boxes) and 500
// projectiles (a trigger volume and a solid body each) at 40 units/s bouncing off the walls.
// Projectiles sit on a layer that ignores itself. BM_BarePhysicsBroadPhase is the floor it is
// measured against: the same bodies in a bare Box2D world, placed with SetTransform and updated
// with Step(0) (broad phase and contact update only, no sweeps, no callbacks).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "engine/time/Engine.h"

// Heap allocations, counted so the stress frame can show it makes none in steady state.
static std::atomic<long> g_allocations{0};
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The replacement new above allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace eng;

namespace {
constexpr int kProjectileLayer = 10;
constexpr int kEnemyLayer = 9;

struct Bouncer : Component {
    Vector3 velocity{0.f};
    int contacts = 0;
    void Update() override { transform().Translate(velocity * Time::deltaTime(), Space::World); }
    void OnCollisionEnter(const Collision& c) override {
        if (c.contactCount > 0) velocity = Vec3::Reflect(velocity, c.GetContact(0).normal);
    }
    void OnTriggerEnter(Collider&) override { ++contacts; }
};

void Wall(const Vector3& pos, const Vector3& size) {
    GameObject* g = GameObject::Create("wall");
    g->set_tag("borderX");
    g->transform().set_position(pos);
    auto* b = g->AddComponent<BoxCollider>();
    b->size = size;
    b->isStatic = true;
}

Vector3 RandomSpot() { return Vector3(Random::Range(-14.f, 14.f), 0.f, Random::Range(-14.f, 14.f)); }
Vector3 RandomHeading(float speed) {
    const float a = Random::Range(0.f, 2.f * Mathf::PI);
    return Vector3(std::cos(a), 0.f, std::sin(a)) * speed;
}

void BuildRoom() {
    Random::InitState(7);
    Physics::IgnoreLayerCollision(kProjectileLayer, kProjectileLayer, true);
    Wall(Vector3(0.f, 0.f, 15.f), Vector3(30.f, 2.f, 0.4f));
    Wall(Vector3(0.f, 0.f, -15.f), Vector3(30.f, 2.f, 0.4f));
    Wall(Vector3(15.f, 0.f, 0.f), Vector3(0.4f, 2.f, 30.f));
    Wall(Vector3(-15.f, 0.f, 0.f), Vector3(0.4f, 2.f, 30.f));
    for (int i = 0; i < 16; ++i) {
        const float x = -9.f + 6.f * static_cast<float>(i % 4), z = -9.f + 6.f * static_cast<float>(i / 4);
        Wall(Vector3(x, 0.f, z), i % 2 ? Vector3(2.f, 2.f, 0.2f) : Vector3(0.2f, 2.f, 2.f));
    }
    for (int i = 0; i < 60; ++i) {
        GameObject* e = GameObject::Create("enemy");
        e->set_tag("enemy");
        e->set_layer(kEnemyLayer);
        e->transform().set_position(RandomSpot());
        e->AddComponent<BoxCollider>()->size = Vector3(0.8f, 2.f, 0.8f);
        e->AddComponent<Bouncer>()->velocity = RandomHeading(3.f);
    }
    for (int i = 0; i < 500; ++i) {
        GameObject* p = GameObject::Create("bullet");
        p->set_tag("player_bullet");
        p->set_layer(kProjectileLayer);
        p->transform().set_position(RandomSpot());
        auto* volume = p->AddComponent<SphereCollider>();
        volume->radius = 0.15f;
        volume->isTrigger = true;
        p->AddComponent<SphereCollider>()->radius = 0.1f;
        p->AddComponent<Bouncer>()->velocity = RandomHeading(40.f);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    Engine engine;
    BuildRoom();
    engine.RunFrames(30);
    const long before = g_allocations;
    for (auto _ : state) engine.Step();
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
    state.counters["pairs"] = static_cast<double>(engine.Service<PhysicsWorld>().touchingPairCount());
    state.counters["bodies"] = static_cast<double>(engine.Service<PhysicsWorld>().bodyCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The same bodies in a bare Box2D world: 20 static walls, 60 boxes and 500 bodies with a sensor
// disc and a solid disc, moved each frame by SetTransform (bouncing off the room's edges) and
// updated with Step(0). Projectiles do not meet each other (filter bits).
void BM_BarePhysicsBroadPhase(benchmark::State& state) {
    Random::InitState(7);
    b2World world(b2Vec2(0.f, 0.f));
    world.SetAllowSleeping(false);
    constexpr uint16_t kWallBits = 1, kEnemyBits = 2, kShotBits = 4;
    auto wall = [&](float x, float z, float sx, float sz) {
        b2BodyDef def;
        def.position.Set(x, z);
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(sx * 0.5f, sz * 0.5f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.filter.categoryBits = kWallBits;
        b->CreateFixture(&fd);
    };
    wall(0.f, 15.f, 30.f, 0.4f);
    wall(0.f, -15.f, 30.f, 0.4f);
    wall(15.f, 0.f, 0.4f, 30.f);
    wall(-15.f, 0.f, 0.4f, 30.f);
    for (int i = 0; i < 16; ++i) {
        const float x = -9.f + 6.f * static_cast<float>(i % 4), z = -9.f + 6.f * static_cast<float>(i / 4);
        if (i % 2) wall(x, z, 2.f, 0.2f);
        else wall(x, z, 0.2f, 2.f);
    }
    struct Mover {
        b2Body* body;
        b2Vec2 velocity;
    };
    std::vector<Mover> movers;
    auto mover = [&](float speed) {
        const Vector3 p = RandomSpot();
        const Vector3 v = RandomHeading(speed);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.allowSleep = false;
        def.position.Set(p.x, p.z);
        b2Body* b = world.CreateBody(&def);
        movers.push_back(Mover{b, b2Vec2(v.x, v.z)});
        return b;
    };
    for (int i = 0; i < 60; ++i) {
        b2Body* b = mover(3.f);
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.4f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = 1.f;
        fd.filter.categoryBits = kEnemyBits;
        b->CreateFixture(&fd);
    }
    for (int i = 0; i < 500; ++i) {
        b2Body* b = mover(40.f);
        b2CircleShape disc;
        b2FixtureDef fd;
        fd.shape = &disc;
        fd.density = 1.f;
        fd.filter.categoryBits = kShotBits;
        fd.filter.maskBits = static_cast<uint16_t>(0xFFFF & ~kShotBits);
        disc.m_radius = 0.15f;
        fd.isSensor = true;
        b->CreateFixture(&fd);
        disc.m_radius = 0.1f;
        fd.isSensor = false;
        b->CreateFixture(&fd);
    }
    constexpr float dt = 1.f / 60.f;
    auto frame = [&] {
        for (Mover& m : movers) {
            b2Vec2 p = m.body->GetPosition() + dt * m.velocity;
            if (std::fabs(p.x) > 14.5f) m.velocity.x = -m.velocity.x;
            if (std::fabs(p.y) > 14.5f) m.velocity.y = -m.velocity.y;
            p.Set(std::clamp(p.x, -14.5f, 14.5f), std::clamp(p.y, -14.5f, 14.5f));
            m.body->SetTransform(p, 0.f);
        }
        world.Step(0.f, 8, 3);
    };
    for (int i = 0; i < 30; ++i) frame();
    for (auto _ : state) frame();
    int touching = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
    state.counters["pairs"] = static_cast<double>(touching);
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
}
BENCHMARK(BM_BarePhysicsBroadPhase)->Unit(benchmark::kMicrosecond);

// The same room's queries: 100 rays across it.
void BM_Raycast(benchmark::State& state) {
    Engine engine;
    BuildRoom();
    engine.RunFrames(2);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const float a = static_cast<float>(i) * 0.0628f;
            benchmark::DoNotOptimize(Physics::Raycast(Vector3(0.f), Vector3(std::cos(a), 0.f, std::sin(a)), 40.f));
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);
}  // namespace
