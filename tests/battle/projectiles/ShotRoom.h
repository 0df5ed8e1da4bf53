#pragma once
// A booted game with a bare room to shoot in: the real app root, effects, audio, run manager and
// hero; a Level held still (its wave routine never starts) with enemies bound to it; static walls
// and obstacles; and shots built the way the shooters build them. The hero stands at `heroPos`,
// away from the targets, so only the shots that are aimed at it meet it.
#include <memory>
#include <string>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/MovementDat.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "player/hero/PersonController.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"
#include "support/AppFixture.h"
#include "support/VectorExpect.h"

namespace shots_test {

// What the struck side reads of each hero bullet that touches it (it is told before the bullet).
struct HitLog : eng::Component {
    std::vector<int> attacks;
    void OnTriggerEnter(eng::Collider& other) override {
        if (const Bullet* b = other.GetComponent<Bullet>()) attacks.push_back(b->attack());
    }
};

class ShotRoomTest : public app_test::AppTest {
protected:
    static constexpr const char* kEnemyId = "1";
    const eng::Vector3 heroPos{0.f, 0.f, -60.f};

    ShotRoomTest() {
        room = MakeRoom("room");
        if (PersonController* h = Hero()) {
            h->transform().set_position(heroPos);
            if (!h->property()) h->set_property(std::make_shared<Property>());
        }
    }

    void Step(int frames = 1) { h.Step(frames); }
    void RunFor(float seconds) { h.RunFor(seconds); }

    PersonController* Hero() const {
        GameMgr* run = GameMgr::Instance();
        return run ? static_cast<PersonController*>(run->player1_controller) : nullptr;
    }
    SkillMgr* HeroSkills() const { return Hero() ? static_cast<SkillMgr*>(Hero()->mSkillMgr) : nullptr; }

    // A room component without its start-up routine (no waves, no configuration row needed).
    static Level* MakeRoom(const std::string& name) {
        eng::GameObject* g = eng::GameObject::Create(name);
        auto* level = g->AddComponent<Level>();
        level->set_enabled(false);
        return level;
    }

    // An enemy body like the kinds': tag "enemy", a moving solid box, bound to the room.
    Enemy* MakeEnemy(const eng::Vector3& pos, Level* in = nullptr) {
        eng::GameObject* g = eng::GameObject::Create("enemy", &(in ? in : room)->transform());
        g->set_tag("enemy");
        g->transform().set_position(pos);
        g->AddComponent<eng::BoxCollider>()->size = eng::Vector3(1.f);
        auto* e = g->AddComponent<Enemy>();
        e->ConfigInit(in ? in : room, kEnemyId, 1);
        g->AddComponent<HitLog>();
        return e;
    }
    static std::vector<int> Hits(const Enemy* e) { return e->GetComponent<HitLog>()->attacks; }

    // A static solid: a room wall (tag "borderX") or an obstacle (untagged).
    static eng::GameObject* MakeSolid(const eng::Vector3& pos, const eng::Vector3& size, const std::string& tag) {
        eng::GameObject* g = eng::GameObject::Create(tag.empty() ? "obstacle" : tag);
        if (!tag.empty()) g->set_tag(tag);
        g->transform().set_position(pos);
        auto* box = g->AddComponent<eng::BoxCollider>();
        box->size = size;
        box->isStatic = true;
        return g;
    }
    static eng::GameObject* MakeWall(const eng::Vector3& pos, const eng::Vector3& size) {
        return MakeSolid(pos, size, "borderX");
    }

    // A shot body: a trigger sphere for hits and a smaller solid one that walls stop.
    static eng::GameObject* MakeShotBody(const std::string& name, const std::string& tag, const eng::Vector3& pos,
                                         float yaw, bool solid = true) {
        eng::GameObject* g = eng::GameObject::Create(name);
        g->set_tag(tag);
        g->transform().set_position(pos);
        g->transform().set_rotation(eng::Quat::Euler(0.f, yaw, 0.f));
        auto* hit = g->AddComponent<eng::SphereCollider>();
        hit->radius = 0.2f;
        hit->isTrigger = true;
        if (solid) g->AddComponent<eng::SphereCollider>()->radius = 0.1f;
        return g;
    }

    // A hero bullet as a shooter makes it: attack, shooter, a fresh trigger effect.
    Bullet* MakeBullet(const eng::Vector3& pos, float yaw, int attack) {
        eng::GameObject* g = MakeShotBody("bullet", "player_bullet", pos, yaw);
        auto* b = g->AddComponent<Bullet>();
        b->set_attack(attack);
        b->source_person = Hero();
        b->triggerEffect = BulletTriggerEffect{};
        return b;
    }

    // An enemy projectile driven by a record.
    static eng::GameObject* Fire(const MovementDatPtr& dat, const eng::Vector3& pos, float yaw, bool solid = true) {
        eng::GameObject* g = MakeShotBody("enemyShot", "enemy_bullet", pos, yaw, solid);
        BulletMovement::Create(g, dat);
        return g;
    }

    static bool Alive(const eng::ObjectPtr<eng::GameObject>& g) { return g && !g->destroying(); }

    Level* room = nullptr;
};

}  // namespace shots_test
