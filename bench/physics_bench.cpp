// One engine frame of a busy room: 20 static walls, 60 walking enemies (solid boxes) and 500
// projectiles (a trigger volume and a solid body each) at 40 units/s bouncing off the walls.
// Projectiles sit on a layer that ignores itself.
#include <benchmark/benchmark.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "engine/time/Engine.h"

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
    for (auto _ : state) engine.Step();
    state.counters["pairs"] = static_cast<double>(engine.Service<PhysicsWorld>().touchingPairCount());
    state.counters["bodies"] = static_cast<double>(engine.Service<PhysicsWorld>().bodyCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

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
