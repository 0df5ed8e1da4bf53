// The stats rebuild as a table of cases, the hp setter's task rule, the bar and the copy.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/bars/HeroHPBar.h"
#include "core/ui/UIMgr.h"
#include "player/hero/PvpVirtualPlayerDat.h"
#include "player/ActorDataFixture.h"

namespace {

using actor_test::ActorDataTest;
using actor_test::SetRows;

// The kind picks which upgrade columns a piece draws on (1 weapon, 2 clothes, 3 glove, 4 pet), and
// skill is a comma list of perk numbers, with "0" for no perk.
EquipConfig Equip(int id, int kind, const char* skill = "0", int petPlus = 0) {
    EquipConfig e;
    e.id = id;
    e.kind = kind;
    e.petPlus = petPlus;
    e.colour = 1;
    e.skill = skill;
    return e;
}

// Level 1 carries values; level 2 carries none (perk-only pieces).
std::vector<EquipUpgradeConfig> UpgradeRows() {
    // A row's id is the level it serves, so a piece worn at level 1 gets these values and one at
    // level 2 gets only its perks.
    EquipUpgradeConfig lv1;
    lv1.id = 1;
    lv1.atk_weapon_1 = 100;
    lv1.hp_clothes_1 = 200;
    lv1.atk_glove_1 = 30;
    lv1.hpplus_pet_1 = 40;
    lv1.atkplus_pet_1 = 7;
    lv1.atk_pet_1 = 999;  // the pet's own attack: never the hero's
    EquipUpgradeConfig lv2;
    lv2.id = 2;
    return {lv1, lv2};
}

struct Piece {
    int equipId;
    int lv;
};

struct StatsCase {
    const char* name;
    int roleHp, roleAttack;
    ZhuangBei weapon;
    std::vector<std::pair<int, int>> talents;  // id, level
    std::vector<Piece> worn;
    int hpLimit, attack;
    float attackSpeed, critRatio;
    int critProb, evadeProb;
};

class PropertyTest : public ActorDataTest {
protected:
    PropertyTest() {
        SetRows(ConfigLoadMgr::equipConfigMgr,
                {Equip(3001, 1), Equip(3002, 2), Equip(3003, 3), Equip(3004, 4, "0", 2), Equip(3005, 4, "0", 1),
                 Equip(3006, 4, "0", 3), Equip(3101, 3, "1"), Equip(3104, 3, "4"), Equip(3106, 3, "6"),
                 Equip(3116, 3, "16"), Equip(3117, 3, "17"), Equip(3118, 3, "18"), Equip(3199, 3, "1,17,19,0")});
        SetRows(ConfigLoadMgr::equipUpgradeConfigMgr, UpgradeRows());
        // Each list has one entry per star, counted from 1: star 2 stands for 200 health and 20
        // attack.
        DanConfig dan;
        dan.id = 3;
        dan.virtualHp = "100;200;300";
        dan.virtualAttack = "10;20;30";
        SetRows(ConfigLoadMgr::danConfigMgr, {dan});
    }

    void SetRole(int hp, int attack) {
        RoleConfig role;
        role.id = 0;
        role.hp = hp;
        role.attack = attack;
        SetRows(ConfigLoadMgr::roleConfigMgr, {role});
        data().set_roleID(0);
    }
    // The index is only a slot and need not match a piece's kind, so two pieces of one kind can be
    // worn at once. Clearing first removes what an earlier case wore. The list must not be longer
    // than equipUsed.
    void Wear(const std::vector<Piece>& worn) {
        data().equipUsed = {};
        for (size_t i = 0; i < worn.size(); ++i) data().equipUsed[i] = EquipDat(worn[i].equipId, worn[i].lv);
    }
};

TEST_F(PropertyTest, CalcPropertyBuildsStatsInOrder) {
    // Talent 0 at level 2 adds 300 health and talent 1 at level 1 adds 50 attack, giving 800 and
    // 100. Talent 4 at level 5 raises speed by 10 %, from 2 to 2.2. Talent 6 at level 2 adds 6 %
    // to equipment values only: 500 + 212 = 712 and 50 + 106 = 156. The three pets together add 40
    // health and 7 attack, so the value 999 shows up nowhere.
    const std::vector<StatsCase> cases = {
        {"bare hero, weapon 1", 500, 50, ZhuangBei::ChongFengQiang, {}, {}, 500, 50, 5.f, 1.5f, 0, 0},
        {"weapon 0", 500, 50, ZhuangBei::BuQiang, {}, {}, 500, 50, 3.5f, 1.5f, 0, 0},
        {"weapon 2", 500, 50, ZhuangBei::JuJiQiang, {}, {}, 500, 50, 2.f, 1.5f, 0, 0},
        {"weapon 3", 500, 50, ZhuangBei::TanShePao, {}, {}, 500, 50, 1.5f, 1.5f, 0, 0},
        {"unknown weapon keeps 5", 500, 50, static_cast<ZhuangBei>(7), {}, {}, 500, 50, 5.f, 1.5f, 0, 0},
        {"talents 0 and 1", 500, 50, ZhuangBei::ChongFengQiang, {{0, 2}, {1, 1}}, {}, 800, 100, 5.f, 1.5f, 0, 0},
        {"talent 4 at 5 on weapon 2", 500, 50, ZhuangBei::JuJiQiang, {{4, 5}}, {}, 500, 50, 2.2f, 1.5f, 0, 0},
        {"weapon, clothes, glove", 500, 50, ZhuangBei::ChongFengQiang, {}, {{3001, 1}, {3002, 1}, {3003, 1}}, 700,
         180, 5.f, 1.5f, 0, 0},
        {"pets by petPlus", 500, 50, ZhuangBei::ChongFengQiang, {}, {{3004, 1}, {3005, 1}, {3006, 1}}, 540, 57, 5.f,
         1.5f, 0, 0},
        {"talent 6 lifts equipment values", 500, 50, ZhuangBei::ChongFengQiang, {{6, 2}}, {{3001, 1}, {3002, 1}},
         712, 156, 5.f, 1.5f, 0, 0},
        {"perk 1 twice compounds", 500, 200, ZhuangBei::ChongFengQiang, {}, {{3101, 2}, {3101, 2}}, 500, 220, 5.f,
         1.5f, 0, 0},
        {"perk 4 twice compounds", 500, 50, ZhuangBei::ChongFengQiang, {}, {{3104, 2}, {3104, 2}}, 500, 50, 5.f,
         3.375f, 0, 0},
        {"perks 6, 16, 17, 18", 500, 50, ZhuangBei::ChongFengQiang, {}, {{3106, 2}, {3116, 2}, {3117, 2}, {3118, 2}},
         525, 50, 5.25f, 1.5f, 5, 7},
        {"perks act on values of every slot", 500, 200, ZhuangBei::ChongFengQiang, {}, {{3199, 2}, {3001, 1}}, 525,
         315, 5.f, 1.5f, 0, 0},
        {"a missing row adds nothing", 500, 50, ZhuangBei::ChongFengQiang, {}, {{9999, 1}, {3001, 7}}, 500, 50, 5.f,
         1.5f, 0, 0},
    };
    // In the perk rows, perk 1 raises attack by 5 % each time it is worn: 200 becomes 210, then
    // 220.5, cut to 220. Perk 4 multiplies the crit ratio by 1.5, so two give 1.5 * 1.5 * 1.5 =
    // 3.375. Perks come after the values of all slots: with the perk piece in the slot before the
    // weapon, (200 + 100) * 1.05 = 315, where going slot by slot would give 310.
    for (const StatsCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetRole(c.roleHp, c.roleAttack);
        data().talentLv = {};
        for (auto [id, lv] : c.talents) data().talentLv[static_cast<size_t>(id)] = lv;
        Wear(c.worn);
        // The weapon is set last because the rebuild it starts reads the role, the talents and the
        // worn pieces.
        stats().set_weapon(c.weapon);  // rebuilds
        EXPECT_EQ(stats().hpLimit(), c.hpLimit);
        EXPECT_EQ(stats().attack(), c.attack);
        EXPECT_FLOAT_EQ(stats().attackSpeed, c.attackSpeed);
        EXPECT_FLOAT_EQ(stats().critRatio, c.critRatio);
        EXPECT_EQ(stats().critProb, c.critProb);
        EXPECT_EQ(stats().evadeProb, c.evadeProb);
    }
}

TEST_F(PropertyTest, PerkFlagsAreSetByTheirNumbersAndResetByTheNextRebuild) {
    SetRows(ConfigLoadMgr::equipConfigMgr, {Equip(3200, 3, "2,3,5,7,8,9,10,11,12,13,14,15")});
    SetRole(500, 50);
    Wear({{3200, 2}});
    stats().CalcProperty();
    const Property& p = stats();
    for (bool flag : {p.enterRoomAddSpeed, p.killHp30, p.hurtAdd40_bulletBack, p.hurtRemove10_bullet,
                      p.hurtRemove10_hit, p.hurtRemove5, p.hpAdd20_redHeart, p.hitBack, p.venenation_all,
                      p.rangeFire, p.rangeThunder, p.coinAdd10})
        EXPECT_TRUE(flag);
    Wear({});
    stats().CalcProperty();
    // The braces copy the flags when the loop starts, so the list has to be written out again to
    // see the values after the second rebuild.
    for (bool flag : {p.enterRoomAddSpeed, p.killHp30, p.hurtAdd40_bulletBack, p.hurtRemove10_bullet,
                      p.hurtRemove10_hit, p.hurtRemove5, p.hpAdd20_redHeart, p.hitBack, p.venenation_all,
                      p.rangeFire, p.rangeThunder, p.coinAdd10})
        EXPECT_FALSE(flag);
}

TEST_F(PropertyTest, RankedPlayAddsBonusAndOpponentsTakeTheDanEntryOfTheirStar) {
    SetRole(500, 50);
    Wear({{3001, 1}});
    data().talentLv = {};
    data().talentLv[0] = 1;  // +200 health, counts for opponents too
    game->chapterType = ChapterType::PVP;
    stats().CalcProperty();
    // Ranked play adds 3000 health on top of 200 from the talent and 500 from the role; attack
    // gets no bonus, just 50 + 100 from the weapon.
    EXPECT_EQ(stats().hpLimit(), 3000 + 200 + 500);
    EXPECT_EQ(stats().attack(), 150);

    PvpVirtualPlayerDat record;
    record.dan = 3;
    record.star = 2;
    stats().CalcProperty(&record);
    // For an opponent the dan entry takes the place of the role's values: 200 replaces 500 and 20
    // replaces 50, while bonus, talent and equipment still count.
    EXPECT_EQ(stats().hpLimit(), 3000 + 200 + 200);
    EXPECT_EQ(stats().attack(), 20 + 100);

    // Stars 0 and 4 lie outside the three entries and dan 8 has no row. The opponent's base then
    // counts as 0, the rest of the sum stands, and the log names the table.
    for (auto [dan, star] : {std::pair{3, 0}, std::pair{3, 4}, std::pair{8, 1}}) {
        SCOPED_TRACE(testing::Message() << "dan " << dan << " star " << star);
        record.dan = dan;
        record.star = star;
        log().Clear();
        stats().CalcProperty(&record);
        EXPECT_EQ(stats().hpLimit(), 3000 + 200);
        EXPECT_EQ(stats().attack(), 100);
        EXPECT_TRUE(log().Contains("DanConfig"));
    }
    game->chapterType = ChapterType::Normal;
}

TEST_F(PropertyTest, RebuildLeavesHpAndRaisesItsEvent) {
    SetRole(500, 50);
    Wear({});
    stats().CalcProperty();
    stats().set_hp(300);
    int raised = 0;
    stats().eventProperty.AddListener(actor, "count", [&] { ++raised; });
    stats().CalcProperty();
    EXPECT_EQ(stats().hp(), 300);
    EXPECT_EQ(raised, 1);
}

TEST_F(PropertyTest, RecordsRiseOnlyWhileTheMainMenuIsUp) {
    SetRole(500, 50);
    Wear({});
    data().userMaxHp = 0;
    data().userMaxAttack = 0;
    // There is no menu panel yet, so this rebuild must leave the records at 0.
    stats().CalcProperty();
    EXPECT_EQ(data().userMaxHp, 0);

    eng::GameObject* ui = eng::GameObject::Create("UI");
    auto* uiMgr = ui->AddComponent<UIMgr>();
    uiMgr->ui.panel_uimain = eng::GameObject::Create("Panel_UIMain");
    stats().CalcProperty();
    EXPECT_EQ(data().userMaxHp, 500);
    EXPECT_EQ(data().userMaxAttack, 50);
    EXPECT_TRUE(log().Contains("MaxHP:500"));
    EXPECT_TRUE(log().Contains("MaxAttack:50"));

    SetRole(400, 40);  // lower values never lower a record
    stats().CalcProperty();
    EXPECT_EQ(data().userMaxHp, 500);
}

TEST_F(PropertyTest, HpSetterCountsTheFullHealTaskOnlyFromAboveZeroAndClamps) {
    SetRole(500, 50);
    Wear({});
    stats().CalcProperty();
    struct HpCase {
        const char* name;
        int from, to, expectHp, steps;
    };
    // A step counts when the old hp is above 0 and the value passed in equals the maximum before
    // clamping. So 1 to 800 ends at 500 without a step, while 500 to 500 has one although nothing
    // changed.
    const std::vector<HpCase> cases = {
        {"from 1 to the maximum counts", 1, 500, 500, 1},
        {"from 0 to the maximum does not", 0, 500, 500, 0},
        {"above the maximum clamps without counting", 1, 800, 500, 0},
        {"below 0 clamps to 0", 100, -50, 0, 0},
        {"from the maximum to the maximum counts", 500, 500, 500, 1},
    };
    for (const HpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Going through 0 gives each case the same starting point; the counter is read only once
        // hp stands at c.from, so these two calls cannot affect the result.
        stats().set_hp(0);
        stats().set_hp(c.from);
        const int before = fullHealSteps();
        stats().set_hp(c.to);
        EXPECT_EQ(stats().hp(), c.expectHp);
        EXPECT_EQ(fullHealSteps() - before, c.steps);
    }
}

TEST_F(PropertyTest, BannerShowsTheRatioAndAnEmptyBarAtZeroMaximum) {
    SetRole(500, 50);
    Wear({});
    eng::GameObject* barObj = eng::GameObject::Create("Bar");
    auto* bar = barObj->AddComponent<HeroHPBar>();
    stats().SetHpBar(bar);
    EXPECT_EQ(stats().hpbar(), bar);
    stats().set_hpLimit(0);
    stats().set_hp(0);
    stats().RefreshBanner();  // no division by zero: an empty bar
    EXPECT_FLOAT_EQ(bar->targetRatio(), 0.f);
    stats().CalcProperty();
    // The rebuild put the maximum back to 500, and set_hp refreshes the bar on its own: 250 / 500
    // = 0.5.
    stats().set_hp(250);
    EXPECT_FLOAT_EQ(bar->targetRatio(), 0.5f);
}

TEST_F(PropertyTest, CloneCopiesStatsButNotHpWeaponBarOrListeners) {
    SetRows(ConfigLoadMgr::equipConfigMgr, {Equip(3200, 3, "13,18")});
    SetRole(500, 50);
    Wear({{3200, 2}});
    stats().set_weapon(ZhuangBei::JuJiQiang);
    stats().set_hp(400);
    // No perk worn here gives 9, so finding it in the copy shows that the fields are copied as
    // they stand and not computed anew.
    stats().evadeProb = 9;
    stats().eventProperty.AddListener(actor, "count", [] {});
    eng::GameObject* barObj = eng::GameObject::Create("Bar");
    stats().SetHpBar(barObj->AddComponent<HeroHPBar>());

    std::unique_ptr<Property> copy = stats().Clone();
    EXPECT_EQ(copy->hpLimit(), 500);
    EXPECT_EQ(copy->attack(), 50);
    EXPECT_EQ(copy->critProb, 5);
    EXPECT_EQ(copy->evadeProb, 9);
    EXPECT_FLOAT_EQ(copy->critRatio, 1.5f);
    // Speed 2 came from weapon 2 and is copied as a number, while the weapon itself reads as
    // weapon 0 in the copy. The two no longer belong together there.
    EXPECT_FLOAT_EQ(copy->attackSpeed, 2.f);
    EXPECT_TRUE(copy->rangeFire);
    EXPECT_EQ(copy->hp(), 0);
    EXPECT_EQ(copy->weapon(), ZhuangBei::BuQiang);
    EXPECT_EQ(copy->hpbar(), nullptr);
    EXPECT_EQ(copy->eventProperty.listenerCount(), 0);
}

TEST_F(PropertyTest, CalcTalent6AddsItsTruncatedPercentOnlyWithALevel) {
    data().talentLv = {};
    // At level 0 the value comes back unchanged; with a level only the added part is cut to a
    // whole number, 149 + 4.
    EXPECT_EQ(Property::CalcTalent6(149), 149);
    data().talentLv[6] = 1;  // 3 %
    EXPECT_EQ(Property::CalcTalent6(149), 153);  // 4.47 truncated
}

}  // namespace
