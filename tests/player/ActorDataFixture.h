/*
 * Builds a scene with the managers that the actor's stats, skills and magic work with, then hands
 * tests raw pointers to them. The constructor loads the scene, runs one frame and only then
 * replaces the task table and the player's task slots, so tests start from known tasks. Config
 * tables are static and outlive a test, so the destructor resets them. SetRows, Skill and Task let
 * a test put its own short rows in place of the shipped ones.
 */
#pragma once
// A small battle-side scene for the actor-data tests: the save manager (with the shipped
// tables), analytics, effects, the run manager, the talents and one actor with its stats, skill
// record and magic holder. Tables can be replaced in memory by known rows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/effects/EffectManager.h"
#include "core/save/GameDataMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "online/SDKEventMgr.h"
#include "player/hero/PersonControllerBase.h"
#include "player/magic/MagicMgr.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"
#include "player/stats/TalentCtrl.h"
#include "support/ConfigRows.h"
#include "support/Harness.h"

namespace actor_test {

// Replaces a table's rows (and its index) by these.
template <class Table>
void SetRows(Table& table, std::vector<typename Table::RowType> rows) {
    // Rows are added one at a time through Add after the clear, so that the table's index is
    // rebuilt along with them.
    table.Clear();
    for (auto& r : rows) table.Add(std::move(r));
}

// The defaults give a skill that is unlocked in both modes and can be taken once; a test passes
// only what it cares about.
inline SkillConfig Skill(int id, const char* site, int getLimit = 1, int unlock = 1, int pvpUnlock = 1) {
    SkillConfig s;
    s.id = id;
    s.site = site;
    s.getLimit = getLimit;
    s.unlock = unlock;
    s.pvpUnlock = pvpUnlock;
    // The composed name is a temporary string, so it goes through KeepText to outlive this
    // function.
    s.icon = test::KeepText("skill_" + std::to_string(id));
    return s;
}

inline TaskConfig Task(int id, TaskType type, int count) {
    TaskConfig t;
    t.id = id;
    t.type = static_cast<int>(type);
    t.count = count;
    return t;
}

class ActorDataTest : public ::testing::Test {
protected:
    ActorDataTest() {
        // The callback builds the scene's objects, with the managers created before the actor. The
        // actor gets its stats before SkillMgr is attached to it.
        h.LoadScene("ActorData", [this] {
            eng::GameObject* root = eng::GameObject::Create("Root");
            sdk = eng::GameObject::Create("SDK", &root->transform())->AddComponent<SDKEventMgr>();
            dataMgr = eng::GameObject::Create("GameDataMgr", &root->transform())->AddComponent<GameDataMgr>();
            effects = eng::GameObject::Create("EffectManager", &root->transform())->AddComponent<EffectManager>();
            game = eng::GameObject::Create("GameMgr", &root->transform())->AddComponent<GameMgr>();
            talents = eng::GameObject::Create("TalentCtrl", &root->transform())->AddComponent<TalentCtrl>();
            eng::GameObject* actorObj = eng::GameObject::Create("Actor", &root->transform());
            actor = actorObj->AddComponent<PersonControllerBase>();
            actor->set_property(std::make_shared<Property>());
            skills = SkillMgr::AttachTo(*actor);
            // A borrowed pointer: the actor's magicInstance stays the owner.
            magic = actor->magicInstance.get();
        });
        h.Step();
        EffectManager::RegisterTemplates();
        // Two tasks the skills and stats count: 1 GetSkill (of 100), 2 ReturnHpLimit (of 100).
        SetRows(ConfigLoadMgr::taskConfigMgr,
                {Task(1, TaskType::GetSkill, 100), Task(2, TaskType::ReturnHpLimit, 100)});
        data().tasksId = {};
        data().tasksPrograss = {};
        // A slot's index links a task to its progress: slot 0 holds task 1 and slot 1 holds task
        // 2. skillSteps() and fullHealSteps() read the progress at the same indices.
        data().tasksId[0] = 1;
        data().tasksId[1] = 2;
    }
    ~ActorDataTest() override { ConfigLoadMgr::Reset(); }

    GameData& data() { return dataMgr->gameData; }
    eng::LogCapture& log() { return h.log(); }
    int skillSteps() { return data().tasksPrograss[0]; }
    int fullHealSteps() { return data().tasksPrograss[1]; }
    Property& stats() { return *actor->property(); }

    test::Harness h;
    SDKEventMgr* sdk = nullptr;
    GameDataMgr* dataMgr = nullptr;
    EffectManager* effects = nullptr;
    GameMgr* game = nullptr;
    TalentCtrl* talents = nullptr;
    PersonControllerBase* actor = nullptr;
    SkillMgr* skills = nullptr;
    MagicMgr* magic = nullptr;
};

}  // namespace actor_test
