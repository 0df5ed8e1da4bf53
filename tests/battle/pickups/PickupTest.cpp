// Pickups in a started run: goods wait for their room to clear, fly to the room's hero and are
// credited only to the player's hero; coins are worth what is drawn at pickup; pills fly at
// once and heal by the hero's maximum, perk, talent and skill.
#include <memory>

#include "battle/pickups/GoldJump.h"
#include "battle/pickups/PillJump.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/anim/Renderer.h"
#include "engine/scene/Resources.h"
#include "player/pvp/VirtualPersonController.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"
#include "support/BattleFixture.h"

using eng::Vector3;

namespace {

class PickupTest : public battle_test::BattleTest {
protected:
    PickupTest() {
        started = booted && EnterFirstRoom(1);
        if (!started) return;
        // A room of our own that is not cleared yet, with the hero in it.
        eng::GameObject* g = eng::GameObject::Create("pickupRoom");
        drops = g->AddComponent<Level>();
        drops->set_enabled(false);
        drops->personControllers.emplace_back(&hero());
        if (!hero().property()) hero().set_property(std::make_shared<Property>());
        hero().property()->set_hpLimit(1000);
        hero().property()->set_hp(1000);
    }

    GoldJump* Drop(const char* path, const Vector3& offset, Level* in = nullptr) {
        eng::GameObject* g = eng::Resources::Instantiate(path, hero().transform().position() + offset, eng::Quat::identity,
                                                         &(in ? in : drops)->transform());
        return g ? g->GetComponent<GoldJump>() : nullptr;
    }
    static void Pass(Level* r) {
        r->pass = true;
        r->levelEnd.SendEvent();
    }
    bool Taken(const eng::ObjectPtr<GoldJump>& p, float seconds) {
        return StepUntil([&p] { return !p; }, seconds);
    }

    bool started = false;
    Level* drops = nullptr;
};

TEST_F(PickupTest, GoodsWaitForTheClearEvenUnderTheHeroThenFlyAndCreditACoinOfTheChapter) {
    ASSERT_TRUE(started);
    const int coins = hero().coin();
    eng::ObjectPtr<GoldJump> under(Drop("Other/Coin", Vector3(0.f)));
    eng::ObjectPtr<GoldJump> beside(Drop("Other/Coin", Vector3(4.f, 0.f, 0.f)));
    ASSERT_TRUE(under && beside);
    h.RunFor(2.f);
    EXPECT_TRUE(under && beside);
    EXPECT_FALSE(under->following());
    EXPECT_EQ(hero().coin(), coins);

    Pass(drops);
    EXPECT_TRUE(Taken(under, 0.9f));
    EXPECT_TRUE(Taken(beside, 1.2f));
    const int gained = hero().coin() - coins;
    EXPECT_GE(gained, 2 * run().chapterConfig()->minCoinValue);
    EXPECT_LE(gained, 2 * run().chapterConfig()->maxCoinValue);
}

TEST_F(PickupTest, InARoomAlreadyClearedGoodsFlyAtTheEndOfTheirHopAndCoinsAreWorthWhatIsDrawnAtPickup) {
    ASSERT_TRUE(started);
    const int coins = hero().coin();
    eng::ObjectPtr<GoldJump> c[3];
    for (auto& p : c) p = Drop("Other/Coin", Vector3(3.f, 0.f, 0.f));
    // The value is drawn when a coin reaches the hero: a switch to the hell copy in between
    // gives hell values (20 to 40 in chapter 1, where normal coins give 10 to 20).
    data().set_isHellChapter(1);
    Pass(drops);
    h.RunFor(0.3f);
    EXPECT_TRUE(c[0] && c[1] && c[2]);  // still hopping: the hop ends first
    for (auto& p : c) EXPECT_TRUE(Taken(p, 1.2f));
    const int gained = hero().coin() - coins;
    EXPECT_GT(gained, 3 * run().chapterConfig()->maxCoinValue);
    EXPECT_LE(gained, 3 * run().chapterConfig()->maxCoinValue_hell);
    data().set_isHellChapter(0);

    // Dropped after the clear: it flies once it has landed.
    eng::ObjectPtr<GoldJump> late(Drop("Other/Coin", Vector3(3.f, 0.f, 0.f)));
    h.RunFor(0.25f);
    EXPECT_FALSE(late->following());
    EXPECT_TRUE(Taken(late, 1.2f));
}

TEST_F(PickupTest, EquipmentMaterialsAndHomeItemsAdvanceTheirCountsAndOnlyThePlayersHeroIsCredited) {
    ASSERT_TRUE(started);
    PersonController& p = hero();
    // The run's plan: one piece of equipment and one material to come.
    p.willEquips = {2001};
    p.getEquipIndex = -1;
    p.willMaterials = {1006};
    p.getMaterialIndex = -1;
    const int equips = p.getEquipIndex, materials = p.getMaterialIndex;
    eng::ObjectPtr<GoldJump> equip(Drop("Other/Equip", Vector3(2.f, 0.f, 0.f)));
    eng::ObjectPtr<GoldJump> material(Drop("Other/Material", Vector3(-2.f, 0.f, 0.f)));
    eng::ObjectPtr<GoldJump> item(Drop("Other/HomeEle", Vector3(0.f, 0.f, 2.f)));
    item->set_homeEleID(1101);
    h.Step();
    ASSERT_TRUE(equip->icon && material->icon);
    EXPECT_EQ(equip->icon->sprite, "Equip/" + std::string(ConfigLoadMgr::equipConfigMgr.GetData(2001)->icon));
    EXPECT_EQ(material->icon->sprite, "Goods/" + std::string(ConfigLoadMgr::goodsConfigMgr.GetData(1006)->icon));
    Pass(drops);
    for (auto* x : {&equip, &material, &item}) EXPECT_TRUE(Taken(*x, 1.2f));
    EXPECT_EQ(p.getEquipIndex, equips + 1);
    EXPECT_EQ(p.getMaterialIndex, materials + 1);
    EXPECT_EQ(run().getHomeEles[1101], 1);

    // A shown-only coin, and goods in a room whose first person is a ranked opponent, fly and
    // credit nothing.
    const int coins = p.coin();
    eng::ObjectPtr<GoldJump> fake(Drop("Other/Coin", Vector3(2.f, 0.f, 0.f)));
    fake->fake = true;
    eng::GameObject* r2 = eng::GameObject::Create("rankedRoom");
    auto* ranked = r2->AddComponent<Level>();
    ranked->set_enabled(false);
    VirtualPersonController* opponent = run().virtualPlayer1_controller;
    ASSERT_NE(opponent, nullptr);
    opponent->transform().set_position(p.transform().position() + Vector3(0.f, 0.f, -5.f));
    ranked->personControllers.emplace_back(opponent);
    ranked->personControllers.emplace_back(&p);
    eng::ObjectPtr<GoldJump> theirs(Drop("Other/Coin", Vector3(0.f, 0.f, -3.f), ranked));
    eng::ObjectPtr<GoldJump> theirItem(Drop("Other/HomeEle", Vector3(0.f, 0.f, -3.f), ranked));
    theirItem->set_homeEleID(1101);
    Pass(ranked);
    EXPECT_TRUE(Taken(fake, 1.2f));
    EXPECT_TRUE(Taken(theirs, 1.2f));
    EXPECT_TRUE(Taken(theirItem, 1.2f));
    EXPECT_EQ(p.coin(), coins);
    EXPECT_EQ(run().getHomeEles[1101], 1);
}

TEST_F(PickupTest, APillFliesAfterItsHopWhateverTheRoomAndHealsByTheFormula) {
    ASSERT_TRUE(started);
    PersonController& p = hero();
    ASSERT_TRUE(p.mSkillMgr);
    Property& stats = *p.property();
    SkillMgr& skills = *p.mSkillMgr;
    struct Case {
        int hpLimit;
        bool redHeart;
        int talentLv;
        int reHpAdd;
        int heal;
    };
    const Case cases[] = {
        {1055, false, 0, 0, 105},              // trunc(105.5)
        {1055, true, 0, 0, 126},               // trunc(105 x 1.2)
        {1055, true, 2, 50, 126 + 100 + 50},   // talent 2 lifts 50 a level, then the skill's flat part
        {1000, false, 1, 0, 100 + 50},
    };
    for (const Case& c : cases) {
        stats.set_hpLimit(c.hpLimit);
        stats.set_hp(10);
        stats.hpAdd20_redHeart = c.redHeart;
        data().talentLv[2] = c.talentLv;
        skills.reHpAdd = c.reHpAdd;
        EXPECT_EQ(PillJump::HealOf(p), c.heal);
        eng::GameObject* pill = eng::Resources::Instantiate("Other/pill", p.transform().position() + Vector3(2.f, 0.f, 0.f),
                                                           eng::Quat::identity);
        ASSERT_NE(pill, nullptr);
        eng::ObjectPtr<eng::GameObject> pp(pill);
        h.RunFor(0.25f);
        EXPECT_FALSE(pill->GetComponent<PillJump>()->following());
        EXPECT_TRUE(StepUntil([&pp] { return !pp; }, 1.2f)) << c.hpLimit;
        EXPECT_EQ(stats.hp(), 10 + c.heal) << c.hpLimit << " " << c.redHeart << " " << c.talentLv;
    }
    data().talentLv[2] = 0;
}

}  // namespace
