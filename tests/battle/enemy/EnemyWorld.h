#pragma once
// A booted app with the least of a run around it for enemy tests: the run manager, a floor
// manager whose current room is one Level (its own course switched off, so only the enemies
// the test places count), a room hero with stats and skills, and a 20 x 20 walkable floor.
// Enemies are bare kinds (TestEnemy) with a solid box, a navigation agent and a model with a
// "death" clip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/bars/HPBar.h"
#include "battle/bars/HpBarMgr.h"
#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/hud/UIHudTextMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "player/hero/PersonControllerBase.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"
#include "support/Harness.h"

namespace enemy_test {

// A kind with nothing of its own: it walks in Update and exposes the base's protected steps.
class TestEnemy : public Enemy {
public:
    bool walk = true;
    int deaths = 0;  // calls of Death

    void Update() override {
        if (walk) BaseUpdate();
    }
    using Enemy::BaseUpdate;
    using Enemy::LookTo;
    using Enemy::MoveTo;
    using Enemy::Stiffness;

protected:
    void Death() override {
        ++deaths;
        Enemy::Death();
    }
};

class EnemyWorld : public ::testing::Test {
protected:
    EnemyWorld() {
        booted = h.BootGame();
        h.Step();
        run = eng::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
        floor = eng::GameObject::Create("EMiniMapMgr")->AddComponent<EMiniMapMgr>();
        if (UIMgr* ui = UIMgr::Instance()) {
            bars = HpBarMgr::Instance() ? HpBarMgr::Instance() : HpBarMgr::Create(&ui->transform());
            if (!UIHudTextMgr::Instance()) UIHudTextMgr::Build(ui->transform());
        }

        eng::GameObject* roomObject = eng::GameObject::Create("TestRoom");
        level = roomObject->AddComponent<Level>();
        level->set_enabled(false);  // no waves of its own
        item = eng::GameObject::Create("TestRoomItem")->AddComponent<EMiniMapItem>();
        item->levelDat = level;
        item->roomEnemyLv = 1;
        level->miniMapItem = item;
        floor->set_miniMapItem(item);

        eng::GameObject* heroObject = eng::GameObject::Create("Hero");
        heroObject->set_tag("Player");
        hero = heroObject->AddComponent<PersonControllerBase>();
        skills = heroObject->AddComponent<SkillMgr>();
        skills->personCtrl = hero;
        hero->mSkillMgr = skills;
        hero->set_property(std::make_shared<Property>());
        hero->property()->set_hpLimit(1000);
        hero->property()->set_hp(1000);
        hero->property()->set_attack(100);
        level->AddPerson(hero);

        eng::GameObject* ground = eng::GameObject::Create("Ground");
        ground->AddComponent<eng::NavMeshSurface>()->size = eng::Vector3(20.f, 0.f, 20.f);
        Rebuild(0.4f);
    }

    GameData& data() { return GameDataMgr::Instance()->gameData; }
    static void Rebuild(float radius) { ASSERT_TRUE(eng::NavMeshSurface::Build(radius)); }

    // A static rock: a solid box the mesh is cut around.
    static eng::GameObject* Rock(const eng::Vector3& center, const eng::Vector3& size) {
        eng::GameObject* rock = eng::GameObject::Create("Rock");
        rock->transform().set_position(center);
        auto* box = rock->AddComponent<eng::BoxCollider>();
        box->size = size;
        box->isStatic = true;
        rock->AddComponent<eng::NavMeshObstacle>()->size = size;
        return rock;
    }

    // A configured enemy of table row `id` at `at`, with a bar like a kind makes.
    TestEnemy* Spawn(const std::string& id, const eng::Vector3& at, float radius = 0.4f, bool withBar = true) {
        eng::GameObject* g = eng::GameObject::Create("Enemy_" + id);
        g->set_tag("enemy");
        g->transform().set_position(at);
        auto* box = g->AddComponent<eng::BoxCollider>();
        box->size = eng::Vector3(2.f * radius, 2.f, 2.f * radius);
        auto* agent = g->AddComponent<eng::NavMeshAgent>();
        agent->set_enabled(false);
        eng::GameObject* model = eng::GameObject::Create("model", &g->transform());
        auto* ani = model->AddComponent<eng::Animation>();
        ani->AddClip("death", 1.f);
        auto* e = g->AddComponent<TestEnemy>();
        e->agent = agent;
        e->ani = ani;
        e->ConfigInit(level, id, -1);
        if (withBar && bars) e->_hpBar = bars->CreateHpBar(&g->transform(), 3, 1.f);
        return e;
    }

    // The loaded row of an id, to tune for a test (the next boot reloads the tables).
    static EnemyConfig& Row(const std::string& id) {
        for (EnemyConfig& r : ConfigLoadMgr::enemyConfigMgr.list)
            if (r.id == id) return r;
        ADD_FAILURE() << "no EnemyConfig row " << id;
        return ConfigLoadMgr::enemyConfigMgr.list.front();
    }

    // Floating texts on screen now.
    static int ShownTexts() {
        UIHudTextMgr* texts = UIHudTextMgr::Instance();
        return texts ? texts->madeCount() - static_cast<int>(texts->textPool.size()) : 0;
    }

    // Root objects made from a template path's name whose object still stands.
    static int CountNamed(const std::string& name) {
        int n = 0;
        for (const auto& o : eng::Engine::Current().objects())
            if (o->name() == name && !o->destroying()) ++n;
        return n;
    }

    test::Harness h;
    bool booted = false;
    GameMgr* run = nullptr;
    EMiniMapMgr* floor = nullptr;
    HpBarMgr* bars = nullptr;
    Level* level = nullptr;
    EMiniMapItem* item = nullptr;
    PersonControllerBase* hero = nullptr;
    SkillMgr* skills = nullptr;
};

}  // namespace enemy_test
