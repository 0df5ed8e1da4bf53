// Offer pools built from the sites at run start, taking skills (task steps, record, trimming,
// the cap of 28), draws, and the innate skill.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/floor/EMiniMapMgr.h"
#include "player/ActorDataFixture.h"

namespace {

using actor_test::ActorDataTest;
using actor_test::SetRows;
using actor_test::Skill;

int Count(const std::vector<int>& pool, int id) { return static_cast<int>(std::count(pool.begin(), pool.end(), id)); }

class SkillMgrTest : public ActorDataTest {
protected:
    // The optional arguments after the site list are the number of copies, the first chapter and
    // the ranked flag: skill 1 goes into its pools twice, skill 7 is offered from chapter 5 on,
    // and skill 8 drops out of the level-up pool in ranked play but stays in the lottery. Site
    // codes 0 to 4 mean level-up, angel, robot, black marketer and lottery; skill 3 also has 5,
    // the code the tutorial asks for.
    SkillMgrTest() {
        SetRows(ConfigLoadMgr::skillConfigMgr, {
                                                   Skill(1, "0,1", 2),
                                                   Skill(2, "0"),
                                                   Skill(3, "0,5"),
                                                   Skill(4, "2"),
                                                   Skill(5, "3"),
                                                   Skill(6, "4"),
                                                   Skill(7, "0,1", 1, 5),
                                                   Skill(8, "0,4", 1, 1, 0),
                                                   Skill(10, "10"),
                                                   Skill(11, "0,1,2,3,4", 3),
                                                   Skill(41, "4", 40),
                                               });
        SetRole(0);
        floorMgr = eng::GameObject::Create("EMiniMapMgr")->AddComponent<EMiniMapMgr>();
    }
    // Replaces the role table with one row of id 0 and selects it. An innate id of 0 means no
    // innate skill. Nothing is taken here: the new value counts from the next run start.
    void SetRole(int innate) {
        RoleConfig role;
        role.id = 0;
        role.hp = 1000;
        role.attack = 100;
        role.skillID = innate;
        SetRows(ConfigLoadMgr::roleConfigMgr, {role});
        data().set_roleID(0);
    }
    // Chapter and kind are set before the event because the pools are built from both during
    // EventGameStart.
    void RunStart(int chapter, ChapterType kind) {
        game->set_currentChapter(chapter);
        game->chapterType = kind;
        skills->EventGameStart();
    }

    EMiniMapMgr* floorMgr = nullptr;
};

TEST_F(SkillMgrTest, PoolsFollowSitesUnlockTutorialAndRankedFlags) {
    struct PoolCase {
        const char* name;
        int chapter;
        ChapterType kind;
        std::vector<int> upgrade, angel, robot, devil, lottery;
    };
    // Pools are compared as whole vectors, so the order counts too: ids follow the config rows and
    // copies of one id stand side by side. The tutorial and ranked kinds change the level-up pool
    // only.
    const std::vector<PoolCase> cases = {
        {"normal chapter 1", 1, ChapterType::Normal, {1, 1, 2, 3, 8, 11, 11, 11}, {1, 1, 11, 11, 11}, {4, 11, 11, 11},
         {5, 11, 11, 11}, {6, 8, 11, 11, 11, 41 /* x40 below */}},
        {"chapter 5 unlocks 7", 5, ChapterType::Normal, {1, 1, 2, 3, 7, 8, 11, 11, 11}, {1, 1, 7, 11, 11, 11},
         {4, 11, 11, 11}, {5, 11, 11, 11}, {6, 8, 11, 11, 11, 41}},
        {"tutorial: level-up only with 5", 1, ChapterType::Teach, {3}, {1, 1, 11, 11, 11}, {4, 11, 11, 11},
         {5, 11, 11, 11}, {6, 8, 11, 11, 11, 41}},
        {"ranked: level-up only pvpUnlock 1", 1, ChapterType::PVP, {1, 1, 2, 3, 11, 11, 11}, {1, 1, 11, 11, 11},
         {4, 11, 11, 11}, {5, 11, 11, 11}, {6, 8, 11, 11, 11, 41}},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunStart(c.chapter, c.kind);
        EXPECT_EQ(skills->skillPool_upgrade(), c.upgrade);
        EXPECT_EQ(skills->skillPool_angel(), c.angel);
        EXPECT_EQ(skills->skillPool_robot(), c.robot);
        EXPECT_EQ(skills->skillPool_blackMarketer(), c.devil);
        // Skill 41 has 40 copies; the table lists one and this adds the other 39. Appending works
        // because 41 is the last row.
        std::vector<int> lottery = c.lottery;
        lottery.insert(lottery.end(), 39, 41);
        EXPECT_EQ(skills->skillPool_lottery(), lottery);
        // The text "10" contains both "0" and "1", so a substring search would put skill 10 into
        // the level-up and angel pools; codes have to be compared whole.
        for (auto* pool : {&skills->skillPool_upgrade(), &skills->skillPool_angel(), &skills->skillPool_robot(),
                           &skills->skillPool_blackMarketer(), &skills->skillPool_lottery()})
            EXPECT_EQ(Count(*pool, 10), 0) << "a site coded \"10\" is no site \"1\"";
    }
}

TEST_F(SkillMgrTest, TakingTrimsEveryPoolToTheCopiesLeft) {
    RunStart(1, ChapterType::Normal);
    skills->AddSkill(1, SkillSource::Upgrade);
    EXPECT_EQ(Count(skills->skillPool_upgrade(), 1), 1);
    EXPECT_EQ(Count(skills->skillPool_angel(), 1), 1);
    skills->AddSkill(1, SkillSource::Other);
    EXPECT_EQ(Count(skills->skillPool_upgrade(), 1), 0);
    EXPECT_EQ(Count(skills->skillPool_angel(), 1), 0);
    // A third take beyond the limit leaves nothing to trim and is still recorded.
    skills->AddSkill(1, SkillSource::Devil);
    // The record keeps one entry per take, duplicates included, while the count is kept per id.
    EXPECT_EQ(skills->getSkill, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(skills->getSkillCount[1], 3);

    // A skill of every site loses one copy everywhere per take, whatever the source.
    skills->AddSkill(11, SkillSource::Devil);
    for (auto* pool : {&skills->skillPool_upgrade(), &skills->skillPool_angel(), &skills->skillPool_robot(),
                       &skills->skillPool_blackMarketer(), &skills->skillPool_lottery()})
        EXPECT_EQ(Count(*pool, 11), 2);
    // The pool began as 1, 1, 2, 3, 8, 11, 11, 11. Both copies of 1 and one of 11 are gone, and
    // the rest kept its order.
    EXPECT_EQ(skills->skillPool_upgrade(), (std::vector<int>{2, 3, 8, 11, 11}));
    EXPECT_EQ(skillSteps(), 4);
}

TEST_F(SkillMgrTest, TheTwentyNinthSkillIsLostWithoutATaskStep) {
    RunStart(1, ChapterType::Normal);
    // Skill 41 is used because its 40 copies outlast the cap: 28 takes leave 12 in the lottery
    // pool, so the limit on copies plays no part here.
    for (int i = 0; i < SkillMgr::kSkillCap; ++i) skills->AddSkill(41, SkillSource::Other);
    EXPECT_EQ(static_cast<int>(skills->getSkill.size()), 28);
    EXPECT_EQ(skillSteps(), 28);
    EXPECT_EQ(Count(skills->skillPool_lottery(), 41), 12);
    // The refused take must leave no trace: no record, no step, no count, and the copy of skill 2
    // stays in its pool.
    skills->AddSkill(2, SkillSource::Upgrade);
    EXPECT_EQ(static_cast<int>(skills->getSkill.size()), 28);
    EXPECT_EQ(skillSteps(), 28);
    EXPECT_EQ(Count(skills->skillPool_upgrade(), 2), 1);
    EXPECT_EQ(skills->getSkillCount.count(2), 0u);
}

TEST_F(SkillMgrTest, DrawsComeFromThePoolAndAnEmptyPoolGivesNoSkill) {
    RunStart(1, ChapterType::Normal);
    std::vector<int> seen;
    for (int i = 0; i < 50; ++i) seen.push_back(skills->RandomSkill_Angel());
    for (int id : seen) EXPECT_TRUE(id == 1 || id == 11) << id;
    // The pool holds 1, 1, 11, 11, 11. If the five entries are equally likely, the chance that 50
    // draws all miss skill 1 is 0.6 to the power of 50, below one in a billion.
    EXPECT_GT(std::count(seen.begin(), seen.end(), 1), 0);
    EXPECT_EQ(skills->skillPool_angel().size(), 5u);  // draws take nothing out
    const int robot = skills->RandomSkill_Robot();
    EXPECT_TRUE(robot == 4 || robot == 11) << robot;
    EXPECT_NE(skills->RandomSkill_BlackMarketer(), SkillMgr::kNoSkill);
    EXPECT_NE(skills->RandomrSkill_Lottery(), SkillMgr::kNoSkill);

    // With only a site 0 skill left, the other four pools come out empty. The new rows take effect
    // at the run start below, which rebuilds the pools.
    SetRows(ConfigLoadMgr::skillConfigMgr, {Skill(2, "0")});
    RunStart(1, ChapterType::Normal);
    EXPECT_EQ(skills->RandomSkill_Angel(), SkillMgr::kNoSkill);
    EXPECT_EQ(skills->RandomSkill_Robot(), SkillMgr::kNoSkill);
    EXPECT_EQ(skills->RandomSkill_BlackMarketer(), SkillMgr::kNoSkill);
    EXPECT_EQ(skills->RandomrSkill_Lottery(), SkillMgr::kNoSkill);
    EXPECT_EQ(skills->RandomSkill_Upgrade(), 2);
}

TEST_F(SkillMgrTest, RunStartEmptiesTheRecordAndTakesTheInnateSkill) {
    RunStart(1, ChapterType::Normal);
    skills->AddSkill(2, SkillSource::Upgrade);
    skills->AddSkill(3, SkillSource::Upgrade);
    SetRole(4);
    // Read after the two takes above, so the difference holds just the step of the innate skill.
    const int before = skillSteps();
    RunStart(1, ChapterType::Normal);
    EXPECT_EQ(skills->getSkill, std::vector<int>{4});
    EXPECT_EQ(skills->getSkillCount.size(), 1u);
    EXPECT_EQ(skillSteps() - before, 1);
    EXPECT_EQ(Count(skills->skillPool_robot(), 4), 0);  // taken as often as its limit

    SetRole(0);
    RunStart(1, ChapterType::Normal);
    EXPECT_TRUE(skills->getSkill.empty());
}

TEST_F(SkillMgrTest, WithoutAFloorManagerTheRunStartOnlyResets) {
    RunStart(1, ChapterType::Normal);
    skills->AddSkill(2, SkillSource::Upgrade);
    // The record and this flag are both filled first, so the checks below can tell a reset from a
    // state that was empty anyway.
    skills->anger = true;
    eng::Destroy(&floorMgr->gameObject());
    h.Step();
    // A role with an innate skill is chosen so that the empty record shows the innate take was
    // skipped too.
    SetRole(4);
    RunStart(1, ChapterType::Normal);
    EXPECT_TRUE(skills->getSkill.empty());
    EXPECT_TRUE(skills->skillPool_upgrade().empty());
    EXPECT_FALSE(skills->anger);
}

TEST_F(SkillMgrTest, SpritesAreSkillIconPaths) {
    EXPECT_EQ(SkillMgr::GetSprite(3), "Skill/skill_3");
    EXPECT_EQ(SkillMgr::GetSprite(99), "");
}

TEST_F(SkillMgrTest, TheRunStartEventReachesTheSkillsOnceSubscribed) {
    h.Step();  // Start ran: the actor has its stats, so the record subscribed at once
    SetRole(4);
    // Unlike RunStart, this leaves the call to the subscription; the innate skill in the record
    // shows that the run start was handled.
    GameMgr::eventStartGame.SendEvent();
    EXPECT_EQ(skills->getSkill, std::vector<int>{4});
}

}  // namespace
