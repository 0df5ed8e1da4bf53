#pragma once
// KindTest: the game booted headless with one walled room of 30 x 30 ("room_test_gunners", a
// shipped MapConfig row) on a built navigation mesh, a room hero that stands still, and enemies
// spawned from their "Enemy/" templates and configured as the rooms do. Helpers step frame by
// frame and note when things first happen, counted from a chosen frame (the attack start).
// ShippedRoom: a shipped room file loaded and entered in a freshly booted game, its wave spawned
// and its enemies watched, frame by frame, for a sign that they act.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/projectiles/ShotPool.h"
#include "battle/room/Level.h"
#include "battle/room/XmlToScene.h"
#include "battle/run/GameMgr.h"
#include "player/hero/PersonController.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "player/hero/PersonControllerBase.h"
#include "support/Harness.h"

namespace kinds_test {

// Moves the booted game's own player hero (not in the test room) far out of the room, out of
// every shot's way.
inline void ParkPlayerHero() {
    if (PersonControllerBase* p = GameMgr::PlayerHero()) p->transform().set_position(eng::Vector3(60.f, 0.f, 60.f));
}

// A room hero that stands still at `at` (tag "Player"), joined to the room's persons.
inline PersonControllerBase* AddStandingHero(Level& room, const eng::Vector3& at) {
    eng::GameObject* g = eng::GameObject::Create("hero");
    g->set_tag("Player");
    g->transform().set_position(at);
    auto* hero = g->AddComponent<PersonControllerBase>();
    room.AddPerson(hero);
    return hero;
}

class KindTest : public ::testing::Test {
protected:
    static constexpr float kHalf = 15.f;  // half the room's side

    void SetUp() override {
        ASSERT_TRUE(h.BootGame());
        h.Step();
        eng::GameObject* root = eng::GameObject::Create("room_test_gunners");
        eng::GameObject* floor = eng::GameObject::Create("floor", &root->transform());
        floor->AddComponent<eng::NavMeshSurface>()->size = eng::Vector3(2.f * kHalf, 0.f, 2.f * kHalf);
        Wall(root, "borderX", eng::Vector3(kHalf + 0.5f, 0.f, 0.f), eng::Vector3(1.f, 3.f, 2.f * kHalf + 2.f));
        Wall(root, "borderX", eng::Vector3(-kHalf - 0.5f, 0.f, 0.f), eng::Vector3(1.f, 3.f, 2.f * kHalf + 2.f));
        Wall(root, "borderZ", eng::Vector3(0.f, 0.f, kHalf + 0.5f), eng::Vector3(2.f * kHalf + 2.f, 3.f, 1.f));
        Wall(root, "borderZ", eng::Vector3(0.f, 0.f, -kHalf - 0.5f), eng::Vector3(2.f * kHalf + 2.f, 3.f, 1.f));
        room = root->AddComponent<Level>();
        ASSERT_TRUE(eng::NavMeshSurface::Build(0.4f));
    }

    static void Wall(eng::GameObject* root, const char* tag, const eng::Vector3& at, const eng::Vector3& size) {
        eng::GameObject* w = eng::GameObject::Create(tag, &root->transform());
        w->set_tag(tag);
        w->transform().set_position(at);
        auto* box = w->AddComponent<eng::BoxCollider>();
        box->isStatic = true;
        box->size = size;
    }

    // The booted game's own player hero (GameMgr.player1_controller), or null. It stands at the
    // origin, with its orbiting magic, until a test moves it.
    static PersonControllerBase* PlayerHero();
    static void ParkPlayerHero() { kinds_test::ParkPlayerHero(); }

    PersonControllerBase* AddHero(const eng::Vector3& at) { return AddStandingHero(*room, at); }

    // The kind's component of a new enemy at `at` in the room, configured with table row `id`.
    template <class Kind>
    Kind* Spawn(std::string_view name, const std::string& id, const eng::Vector3& at) {
        eng::GameObject* go =
            eng::Resources::Instantiate("Enemy/" + std::string(name), at, eng::Quat::identity, &room->transform());
        if (!go) return nullptr;
        Kind* k = go->GetComponent<Kind>();
        if (k) k->ConfigInit(room, id, -1);
        return k;
    }

    static float Frames(int n) { return static_cast<float>(n) * eng::Time::kFixedStep; }

    // Steps until `done` holds (checked after each frame); the frames it took, or -1 after `seconds`.
    int StepUntil(const std::function<bool()>& done, float seconds) {
        const int limit = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 1; i <= limit; ++i) {
            h.Step();
            if (done()) return i;
        }
        return -1;
    }

    // Live objects with that name that were not counted before, in the order they were made;
    // marks them counted. Shots waiting in the pool for reuse are switched off and not live; a
    // reused one is new (its renewal gave it a new id, the newest so far).
    std::vector<eng::GameObject*> Fresh(std::string_view name) {
        std::vector<eng::GameObject*> out;
        for (const auto& o : eng::Engine::Current().objects())
            if (Live(*o, name) && seen_.insert(o->GetInstanceID()).second) out.push_back(o.get());
        std::sort(out.begin(), out.end(),
                  [](const eng::GameObject* a, const eng::GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        return out;
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& o : eng::Engine::Current().objects())
            if (Live(*o, name)) ++n;
        return n;
    }
    static bool Live(const eng::GameObject& o, std::string_view name) {
        return o.name() == name && !o.destroying() && (o.activeSelf() || !o.GetComponent<PooledShot>());
    }

    test::Harness h;
    Level* room = nullptr;

private:
    std::set<int> seen_;
};

inline PersonControllerBase* KindTest::PlayerHero() { return GameMgr::PlayerHero(); }

// The enemy's `shooting` flag when it is one of `Kinds`, else nothing.
template <class... Kinds>
std::optional<bool> ShootingOf(Enemy* e) {
    std::optional<bool> out;
    auto probe = [&](auto* k) {
        if (!out && k) out = k->shooting;
    };
    (probe(dynamic_cast<Kinds*>(e)), ...);
    return out;
}

// Use with ASSERT_NO_FATAL_FAILURE on Open and SpawnWave.
class ShippedRoom {
public:
    // Boots the game, parks the player's hero, loads room file `name` on a built mesh, lets it
    // start and adds a room hero standing at (0, 0, -11).
    void Open(const char* name) {
        ASSERT_TRUE(h.BootGame());
        h.Step();
        ParkPlayerHero();
        room = XmlToScene::LoadScene(name);
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(eng::NavMeshSurface::Build(0.4f));
        h.Step();
        AddStandingHero(*room, {0.f, 0.f, -11.f});
    }
    // Spawns the room's wave and steps until at least `count` enemies stand in the room (30 s at most).
    void SpawnWave(size_t count) {
        room->CreateEnemy();
        ASSERT_TRUE(h.StepUntil([&] { return room->enemys.size() >= count; }, 30.f));
    }
    // The names of the room's enemies.
    std::set<std::string> Spawned() const {
        std::set<std::string> names;
        for (const auto& e : room->enemys) names.insert(e->gameObject().name());
        return names;
    }
    // Steps `seconds` of frames; after each, `eachFrame` (if any) runs and every enemy of the room
    // for which `acts` holds is noted by name.
    std::map<std::string, bool> Watch(float seconds, const std::function<bool(Enemy*)>& acts,
                                      const std::function<void()>& eachFrame = {}) {
        std::map<std::string, bool> acted;
        const int frames = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            h.Step();
            if (eachFrame) eachFrame();
            for (const auto& e : room->enemys)
                if (e && acts(e.get())) acted[e->gameObject().name()] = true;
        }
        return acted;
    }

    test::Harness h;
    Level* room = nullptr;
};

// When things happen, in seconds after the frame the timeline starts.
class Timeline {
public:
    // Notes the first time `what` holds.
    void Watch(std::string what, std::function<bool()> happened) { marks_.push_back({std::move(what), std::move(happened), -1.f}); }
    // Steps `seconds` of frames, checking every mark after each.
    void Run(test::Harness& h, float seconds) {
        const int frames = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 1; i <= frames; ++i) {
            h.Step();
            for (Mark& m : marks_)
                if (m.at < 0.f && m.happened()) m.at = static_cast<float>(i) * eng::Time::kFixedStep;
        }
    }
    // Seconds to the first time it held, or -1.
    float At(std::string_view what) const {
        for (const Mark& m : marks_)
            if (m.what == what) return m.at;
        return -1.f;
    }

private:
    struct Mark {
        std::string what;
        std::function<bool()> happened;
        float at;
    };
    std::vector<Mark> marks_;
};

// One frame and a little: waits end on the first frame their time has passed.
inline constexpr float kFrameSlack = 0.035f;

}  // namespace kinds_test
