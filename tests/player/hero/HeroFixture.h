#pragma once
// The whole game booted with the player logged in, and the hero readied as a run start would
// ready it (stats, full health, awake) without building a floor: a test room can be made the
// current room and standing test enemies placed in it. The player's record is stripped of
// equipment and talents so that the stats are the selected hero's bare ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/projectiles/Bullet.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/physics/Collider.h"
#include "engine/time/Engine.h"
#include "player/hero/Person.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"
#include "support/BattleFixture.h"

namespace hero_test {

// An enemy that stands still (hits push it nowhere) and takes the hero's hits.
class StandingEnemy : public Enemy {
public:
    void OnTriggerEnter(eng::Collider& other) override { Hit(other); }
};

class HeroTest : public battle_test::BattleTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    HeroTest() {
        data().equipUsed = {};
        data().talentLv = {};
        EnemyConfig row;
        row.id = kEnemyId;
        row.name = "Husky";
        row.hp = 100000;
        row.attack = 40;
        enemyRow = row;
    }

    // A run start without a floor: the hero's stats and counters, the skills' pools; awake.
    void StartHero() {
        GameMgr::eventStartGame.SendEvent();
        hero().set_sleep(false);
    }
    Property& stats() { return *hero().property(); }
    SkillMgr& skills() { return *hero().mSkillMgr; }
    Person& model() { return *hero().mPerson; }

    // A room at the origin made the hero's current room (the HUD, which holds the floor
    // manager and the stick, is shown).
    Level* MakeRoom(const std::string& name = "room_1_start") {
        panels().panel_uigame->SetActive(true);
        eng::GameObject* roomObj = eng::GameObject::Create(name);
        Level* level = roomObj->AddComponent<Level>();
        auto* item = eng::GameObject::Create("TestItem")->AddComponent<EMiniMapItem>();
        item->levelDat = level;
        floors().set_miniMapItem(item);
        return level;
    }
    // A standing enemy bound to the room: by default of the test row (attack 40, hp 100000).
    Enemy* PlaceEnemy(Level& room, const eng::Vector3& at, const std::string& id = kEnemyId) {
        if (!ConfigLoadMgr::enemyConfigMgr.JudgeHasData(kEnemyId)) {
            ConfigLoadMgr::enemyConfigMgr.Add(enemyRow);
        }
        eng::GameObject* obj = eng::GameObject::Create("TestEnemy", &room.transform());
        obj->set_tag("enemy");
        obj->transform().set_position(at);
        auto* body = obj->AddComponent<eng::SphereCollider>();
        body->isTrigger = true;
        body->radius = 0.5f;
        auto* e = obj->AddComponent<StandingEnemy>();
        e->ConfigInit(&room, id, -1);
        e->staticEnemy = true;  // hits push it nowhere
        return e;
    }
    // Live bullets shot by the hero, oldest first.
    std::vector<Bullet*> HeroBullets() {
        std::vector<Bullet*> out;
        for (const auto& o : eng::Engine::Current().objects()) {
            if (o->destroying()) continue;
            if (auto* b = o->GetComponent<Bullet>(); b && b->source_person.get() == &hero()) out.push_back(b);
        }
        return out;
    }

    static constexpr const char* kEnemyId = "hero_test";
    EnemyConfig enemyRow;
};

}  // namespace hero_test
