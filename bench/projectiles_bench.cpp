// Projectiles in flight: one engine frame of a walled room holding N projectiles, half of them
// hero bullets (straight flight, wall rebounds) and half enemy projectiles driven by one shared
// movement record (weaving, side-stepping, bouncing), each with a trigger volume and a solid
// body, plus 30 standing enemies. The room is rebuilt (untimed) every 4 s of game time so that
// no bullet reaches its 5 s life. BM_ProjectileMovesOnly runs the same projectiles without
// colliders: the per-frame cost of the projectile code itself.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/MovementDat.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

using namespace eng;

namespace {

constexpr int kFramesPerRoom = 240;

void Wall(const Vector3& pos, const Vector3& size) {
    GameObject* g = GameObject::Create("wall");
    g->set_tag("borderX");
    g->transform().set_position(pos);
    auto* b = g->AddComponent<BoxCollider>();
    b->size = size;
    b->isStatic = true;
}

GameObject* Body(const char* tag, bool colliders) {
    GameObject* g = GameObject::Create(tag);
    g->set_tag(tag);
    g->transform().set_position(Vector3(Random::Range(-13.f, 13.f), 0.f, Random::Range(-13.f, 13.f)));
    g->transform().set_rotation(Quat::Euler(0.f, Random::Range(0.f, 360.f), 0.f));
    if (colliders) {
        auto* hit = g->AddComponent<SphereCollider>();
        hit->radius = 0.2f;
        hit->isTrigger = true;
        g->AddComponent<SphereCollider>()->radius = 0.1f;
    }
    return g;
}

void BuildRoom(int projectiles, bool colliders) {
    Random::InitState(11);
    Wall(Vector3(0.f, 0.f, 15.f), Vector3(30.f, 2.f, 0.4f));
    Wall(Vector3(0.f, 0.f, -15.f), Vector3(30.f, 2.f, 0.4f));
    Wall(Vector3(15.f, 0.f, 0.f), Vector3(0.4f, 2.f, 30.f));
    Wall(Vector3(-15.f, 0.f, 0.f), Vector3(0.4f, 2.f, 30.f));
    if (colliders) {
        for (int i = 0; i < 30; ++i) {
            GameObject* e = Body("enemy", false);
            e->AddComponent<BoxCollider>()->size = Vector3(0.8f, 2.f, 0.8f);
        }
    }
    auto shared = std::make_shared<MovementDat>();
    shared->bounces = 1 << 30;
    shared->speed = 7.5f;
    shared->angleSpeed = 90.f;
    auto zigzag = shared->Clone();
    zigzag->angleSpeed = 0.f;
    zigzag->sType = true;
    for (int i = 0; i < projectiles; ++i) {
        if (i % 2 == 0) {
            auto* b = Body("player_bullet", colliders)->AddComponent<Bullet>();
            b->set_attack(100);
            b->pierce = true;
            b->rebound = true;
            b->reboundTimes = 1 << 30;
            b->triggerEffect = BulletTriggerEffect{};
        } else {
            BulletMovement::Create(Body("enemy_bullet", colliders), i % 4 == 1 ? shared : zigzag);
        }
    }
}

void RunRooms(benchmark::State& state, bool colliders) {
    const int n = static_cast<int>(state.range(0));
    auto engine = std::make_unique<Engine>();
    BuildRoom(n, colliders);
    int frames = 0;
    for (auto _ : state) {
        engine->Step();
        if (++frames == kFramesPerRoom) {
            state.PauseTiming();
            engine.reset();
            engine = std::make_unique<Engine>();
            BuildRoom(n, colliders);
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_ProjectileFrame(benchmark::State& state) { RunRooms(state, true); }
void BM_ProjectileMovesOnly(benchmark::State& state) { RunRooms(state, false); }

}  // namespace

BENCHMARK(BM_ProjectileFrame)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjectileMovesOnly)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);
