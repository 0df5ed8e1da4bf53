// The skill record on the player's hero: the order at run start (stats first, then the innate
// skill) and the missile cool-down the missile skills set.
#include <gtest/gtest.h>

#include <vector>

#include "battle/floor/EMiniMapMgr.h"
#include "core/app/Global.h"
#include "player/ActorDataFixture.h"
#include "player/hero/PersonController.h"

namespace {

using actor_test::ActorDataTest;
using actor_test::SetRows;

// Builds the player's hero on top of ActorDataTest: skill rows 1 to 59, one role with id 0, a map
// manager, then the hero with a skill record of its own. Two records therefore exist in each test,
// heroSkills for the hero and the fixture's skills for another actor.
class HeroSkillsTest : public ActorDataTest {
protected:
    HeroSkillsTest() {
        // Has to be set before the steps below, or the hero would have no stats. The flag is
        // static and outlives the fixture, so the destructor clears it.
        Global::AlreadyLogin = true;
        std::vector<SkillConfig> rows;
        for (int id = 1; id <= 59; ++id) rows.push_back(actor_test::Skill(id, "0", 3));
        SetRows(ConfigLoadMgr::skillConfigMgr, rows);
        RoleConfig role;
        role.id = 0;
        role.hp = 1000;
        role.attack = 100;
        role.skillID = 7;  // +5 % crit chance
        SetRows(ConfigLoadMgr::roleConfigMgr, {role});
        data().set_roleID(0);
        eng::GameObject::Create("EMiniMapMgr")->AddComponent<EMiniMapMgr>();
        eng::GameObject* heroObj = eng::GameObject::Create("Hero");
        hero = heroObj->AddComponent<PersonController>();
        heroSkills = SkillMgr::AttachTo(*hero);
        game->player1_controller = hero;
        h.Step(3);  // the hero makes its stats once logged in; its record subscribes after it
    }
    ~HeroSkillsTest() override { Global::AlreadyLogin = false; }

    PersonController* hero = nullptr;
    SkillMgr* heroSkills = nullptr;
};

// Skill 7 leaves a crit chance of 5 and a ratio of 1.5 x 1.1 = 1.65. Stats reset after the innate
// skill would wipe both, so these values prove the order.
TEST_F(HeroSkillsTest, AnInnateStatSkillHoldsAfterTheRunStart) {
    ASSERT_NE(hero->property(), nullptr);
    GameMgr::eventStartGame.SendEvent();
    EXPECT_EQ(heroSkills->getSkill, std::vector<int>{7});
    EXPECT_EQ(hero->property()->critProb, 5);
    EXPECT_FLOAT_EQ(hero->property()->critRatio, 1.5f * 1.1f);
    EXPECT_EQ(hero->property()->hp(), hero->property()->hpLimit());
}

TEST_F(HeroSkillsTest, MissileSkillsSetTheHerosMissileCoolDown) {
    GameMgr::eventStartGame.SendEvent();
    EXPECT_EQ(hero->missileCD(), 0.f);
    // The cool-down halves from 8 to 4 to 2 as missile skills add up, and the fourth leaves it at
    // 2.
    const std::vector<std::pair<int, float>> steps = {{52, 8.f}, {53, 4.f}, {54, 2.f}, {55, 2.f}};
    for (auto [id, cd] : steps) {
        heroSkills->AddSkill(id, SkillSource::Upgrade);
        EXPECT_EQ(hero->missileCD(), cd) << "after skill " << id;
    }
    EXPECT_EQ(hero->missiles(), (std::vector<int>{1, 2, 3, 4}));
    GameMgr::eventStartGame.SendEvent();
    EXPECT_EQ(hero->missileCD(), 0.f);
    EXPECT_TRUE(hero->missiles().empty());
}

TEST_F(HeroSkillsTest, AnOpponentsMissileSkillOnlyRebuildsTheHerosOwnList) {
    GameMgr::eventStartGame.SendEvent();
    skills->AddSkill(52, SkillSource::Other);  // the fixture's other actor
    EXPECT_TRUE(skills->missile_fire);
    // 0 is the value with no missile skill held; a first one of the hero's own would give 8.
    EXPECT_EQ(hero->missileCD(), 0.f);
}

}  // namespace
