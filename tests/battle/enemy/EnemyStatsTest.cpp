// Stats by run kind (pure rules), and ConfigInit in a room: level, hell, raid label, bad id.
#include <gtest/gtest.h>

#include <set>

#include "battle/enemy/Enemy.h"
#include "core/config/Configs.h"
#include "core/config/WordTranslation.h"
#include "engine/codec/Text.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "tests/battle/enemy/EnemyWorld.h"

namespace {

// Checks the stat rules twice: first StatsFor alone, with hand-made rows and inputs and no scene,
// then ConfigInit on enemies in a test room. RowOf fills only the fields that the rules read, with
// an attack of 50 growing by 5 as default. In the room tests the row, the run kind and the hell
// flag must be set before the enemy is configured, because its numbers are worked out at that
// moment.
EnemyConfig RowOf(int hp, int hpUpgrade, int attack = 50, int attackUpgrade = 5) {
    EnemyConfig r;
    r.id = "t";
    r.hp = hp;
    r.hpUpgrade = hpUpgrade;
    r.attack = attack;
    r.attackUpgrade = attackUpgrade;
    return r;
}

// One input and its expected result. Fields that the run kind does not use are left at 0.
struct StatCase {
    const char* what;
    ChapterType kind;
    int level;
    int hp, hpUpgrade;
    int userMaxAttack, userMaxHp, dan, refresh, roomIndex;
    bool boss;
    int wantHp, wantAttack;
};

}  // namespace

// Normal and raid stats grow from level 1: level 3 gives 100 + 2 * 20 = 140 hp and 50 + 2 * 5 = 60
// attack. Activity and PVP count whole hundreds of hp and multiply them by the player's highest
// attack. The base and the growth are cut to hundreds separately: 250 with growth 50 at level 4 is
// 2 + 3 * 0 = 2, so 2000 hp.
TEST(EnemyStatsTest, RulesByRunKind) {
    const StatCase cases[] = {
        {"normal level 3", ChapterType::Normal, 3, 100, 20, 0, 0, 0, 0, 0, false, 140, 60},
        {"normal hell level 13", ChapterType::Normal, 13, 100, 20, 0, 0, 0, 0, 0, false, 340, 110},
        {"home raid level 5", ChapterType::Home, 5, 100, 20, 0, 0, 0, 0, 0, false, 180, 70},
        {"activity hp 250 = 2 x max attack", ChapterType::Activity_Dartfall, 4, 250, 50, 1000, 1000, 0, 0, 0, false,
         2000, 250},
        {"activity hpUpgrade 150 adds one hundred per level", ChapterType::Activity_Dartfall, 3, 100, 150, 1000, 1000,
         0, 0, 0, false, 3000, 250},
        {"activity below 100 gives 1 hp, never 0", ChapterType::Activity_Dartfall, 1, 50, 50, 1000, 1000, 0, 0, 0,
         false, 1, 250},
        {"pvp refresh 5 dan 3: factor 1.8", ChapterType::PVP, 1, 100, 0, 1000, 1000, 3, 5, 0, false, 1800, 250},
        {"pvp dan 0: factor 1", ChapterType::PVP, 1, 100, 0, 1000, 1000, 0, 5, 0, false, 1000, 250},
        {"pvp dan 6 refresh 1", ChapterType::PVP, 1, 100, 0, 1000, 1000, 6, 1, 0, false, 1800, 250},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy::StatInputs in;
        in.kind = c.kind;
        in.level = c.level;
        in.userMaxAttack = c.userMaxAttack;
        in.userMaxHp = c.userMaxHp;
        in.pvpDan = c.dan;
        in.refreshTimes = c.refresh;
        in.roomIndex = c.roomIndex;
        in.boss = c.boss;
        const Enemy::Stats s = Enemy::StatsFor(RowOf(c.hp, c.hpUpgrade), in);
        // Tells that the run kind has a rule at all; the numbers mean something only when it is
        // true.
        EXPECT_TRUE(s.set);
        EXPECT_EQ(s.hp, c.wantHp);
        EXPECT_EQ(s.attack, c.wantAttack);
    }
}

// Attack is a share of the player's highest hp that depends on the room counter. With 1000 hp,
// counter 4 gives 10% = 100 and counter 8 gives 15% = 150. A boss room can raise it, as at 17,
// where 250 becomes 300, but at 12 it stays at 200.
TEST(EnemyStatsTest, ActivityAttackByRoomCounterAndBossRoom) {
    struct Case {
        int n;
        bool boss;
        int want;  // of userMaxHp 1000
    };
    const Case cases[] = {{0, false, 250}, {1, false, 100},  {4, false, 100},  {5, false, 250},  {6, false, 150},
                          {8, false, 150}, {9, false, 250},  {10, false, 250}, {12, false, 200}, {15, false, 250},
                          {17, false, 250}, {19, false, 250}, {30, false, 250}, {3, true, 250},   {12, true, 200},
                          {17, true, 300}, {10, true, 250},  {15, true, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room counter " << c.n << (c.boss ? " boss" : ""));
        Enemy::StatInputs in;
        in.kind = ChapterType::Activity_Dartfall;
        // Kept far from the hp value, so an attack worked out from the wrong input would show at
        // once.
        in.userMaxAttack = 10;
        in.userMaxHp = 1000;
        in.roomIndex = c.n;
        in.boss = c.boss;
        EXPECT_EQ(Enemy::StatsFor(RowOf(100, 0), in).attack, c.want);
    }
}

TEST(EnemyStatsTest, TutorialAttackIsTwoOrThreeAndHomeEditorKeepsDefaults) {
    eng::Random::InitState(7);
    Enemy::StatInputs in;
    in.kind = ChapterType::Teach;
    std::set<int> seen;
    // The row's attack of 999 must be ignored. Fifty draws from a fixed seed are enough to meet
    // both values, and the set comparison rejects a third.
    for (int i = 0; i < 50; ++i) seen.insert(Enemy::StatsFor(RowOf(100, 20, 999, 9), in).attack);
    EXPECT_EQ(seen, (std::set<int>{2, 3}));

    in.kind = ChapterType::HomeEditor;
    // An unset result tells the caller to leave the enemy's own values as they are.
    EXPECT_FALSE(Enemy::StatsFor(RowOf(100, 20), in).set);
}

namespace enemy_test {

class EnemyConfigInitTest : public EnemyWorld {};

TEST_F(EnemyConfigInitTest, LevelFromTheHeroRoomWithHellAndCounting) {
    ASSERT_TRUE(booted);
    EnemyConfig& row = Row("0");
    row.hp = 100;
    row.hpUpgrade = 20;
    // The enemy's level comes from the room here, so no level is given at the spawn.
    item->roomEnemyLv = 3;
    run->chapterType = ChapterType::Normal;

    TestEnemy* normal = Spawn("0", {2.f, 0.f, 2.f});
    EXPECT_EQ(normal->enemyLv, 3);
    EXPECT_EQ(normal->hp(), 140);
    EXPECT_EQ(normal->hpMax(), 140);
    EXPECT_EQ(level->EnemyCount(), 1);

    // Hell adds 10 levels: 3 becomes 13, and hp becomes 100 + 12 * 20 = 340. The enemy spawned
    // earlier is not touched.
    data().set_isHellChapter(1);
    TestEnemy* hell = Spawn("0", {-2.f, 0.f, 2.f});
    EXPECT_EQ(hell->enemyLv, 13);
    EXPECT_EQ(hell->hp(), 340);
    EXPECT_EQ(level->EnemyCount(), 2);
    // Put back so that the flag does not stay on in the shared player data.
    data().set_isHellChapter(0);
}

TEST_F(EnemyConfigInitTest, MissingRowIsLoggedAndLeftUncounted) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("no-such-enemy", {2.f, 0.f, 2.f});
    EXPECT_EQ(e->_config(), nullptr);
    // Without a row the enemy keeps its default of 10 hp and does not count as one the room has to
    // be cleared of.
    EXPECT_EQ(e->hp(), 10);
    EXPECT_EQ(level->EnemyCount(), 0);
    EXPECT_TRUE(h.log().Contains("no-such-enemy"));
}

TEST_F(EnemyConfigInitTest, RaidLevelLabelWaitsForTheBar) {
    ASSERT_TRUE(booted);
    run->chapterType = ChapterType::Home;
    eng::GameObject* g = eng::GameObject::Create("Raider");
    auto* raider = g->AddComponent<TestEnemy>();
    // The level passed in is used as it stands, whatever the room says.
    raider->ConfigInit(level, "0", 7);
    EXPECT_EQ(raider->enemyLv, 7);
    // Frames pass without a bar, so the pending label has to wait for it and not give up.
    h.Step(3);
    raider->_hpBar = bars->CreateHpBar(&g->transform(), 3, 1.f);
    ASSERT_TRUE(raider->_hpBar->textLv);
    EXPECT_EQ(raider->_hpBar->textLv->text(), "");
    // The label is written by a later frame, not by the creation of the bar, which is why it was
    // still empty just before.
    h.Step(2);
    EXPECT_EQ(raider->_hpBar->textLv->text(), eng::Format(WordTranslation::GetWord(674), 7));
    // If the word were missing, both sides above could be empty and still match; this rules that
    // out.
    EXPECT_NE(raider->_hpBar->textLv->text(), "");
}

}  // namespace enemy_test
