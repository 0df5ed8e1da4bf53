// What each skill id changes when taken, as one table, and the calculators the battle calls.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "battle_ui/hud/EHudText.h"
#include "battle_ui/hud/UIHudTextMgr.h"
#include "engine/ui/Text.h"
#include "engine/scene/Transform.h"
#include "player/ActorDataFixture.h"

namespace {

using actor_test::ActorDataTest;
using actor_test::SetRows;

// Active instances of one pooled effect.
int ActiveEffects(EffectManager& fx, const char* name) {
    int n = 0;
    // Looks at direct children of the manager only, and skips inactive ones, because a pooled
    // instance can stay in the hierarchy after its effect has ended.
    for (eng::Transform* c : fx.transform().children())
        if (c->gameObject().name() == name && c->gameObject().activeSelf()) ++n;
    return n;
}

// Runs the skill record of the fixture's actor directly. Tests call FreshActor first, so that each
// expected number can be worked out from the same round start values.
class SkillEffectsTest : public ActorDataTest {
protected:
    SkillEffectsTest() {
        std::vector<SkillConfig> rows;
        // Ids 1 to 59 get a row, which leaves 0 and 60 as the nearest ids without one; the table
        // below uses both.
        for (int id = 1; id <= 59; ++id) rows.push_back(actor_test::Skill(id, "0", 5));
        SetRows(ConfigLoadMgr::skillConfigMgr, rows);
    }
    // Stats of 1000 health (full), 100 attack, crit 0 % at 1.5, evade 0, 5 attacks a second.
    void FreshActor() {
        skills->ResetSkillState();
        // The two lists are emptied as well as the skill state, since the table test expects
        // getSkill to hold exactly the one id just taken.
        skills->getSkill.clear();
        skills->getSkillCount.clear();
        magic->ClearMagic();
        Property& p = stats();
        p.set_hpLimit(1000);
        // Health starts full, so a raise of the limit that also heals the gain ends full again:
        // skill 19 gives 1200 of 1200.
        p.set_hp(1000);
        p.set_attack(100);
        p.critProb = 0;
        p.critRatio = 1.5f;
        p.evadeProb = 0;
        p.attackSpeed = 5.f;
    }
};

// One row of the table: the id to take, whether taking it must show the enchant effect, and a
// check on the state it leaves in the record, the stats or the magic holder.
struct EffectCase {
    int id;
    bool enchant;
    std::function<bool(const SkillMgr&, const Property&, const MagicMgr&)> holds;
};

// Takes each id on a freshly reset actor and checks four things: the state change, the enchant
// effect, the attack speed event and the record of the id. A new skill id needs a row here, with
// its enchant flag, and a change to the event check if it raises attack speed.
TEST_F(SkillEffectsTest, EachSkillIdChangesItsStateWhenTaken) {
    using S = const SkillMgr&;
    using P = const Property&;
    using M = const MagicMgr&;
    // Tests the pointer before reading the object, so a magic object that was not made counts as
    // not shown and fails the row instead of crashing.
    auto shown = [](const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeSelf(); };
    // Percentages apply to the FreshActor values: skill 18 turns 100 attack into 130, and skill 49
    // turns 1000 health into 1300. Ids 39, 40 and 42 have no row. Ids 0 and 60 have no config, so
    // the attack must stay at 100, yet they are still recorded.
    const std::vector<EffectCase> cases = {
        {1, false, [](S s, P, M) { return s.clever; }},
        {2, false, [](S s, P, M) { return s.headshot; }},
        {3, false, [](S s, P, M) { return s.anger; }},
        {4, false, [](S s, P, M) { return s.bloodsucking; }},
        {5, false, [](S s, P, M) { return s.shiftShoot; }},
        {6, false, [](S s, P, M) { return s.pierce; }},
        {7, true, [](S, P p, M) { return p.critProb == 5 && p.critRatio == 1.5f * 1.1f; }},
        {8, false, [](S s, P, M) { return s.frozen; }},
        {9, false, [](S s, P, M) { return s.ignition; }},
        {10, false, [](S s, P, M) { return s.ray_of_light; }},
        {11, false, [](S s, P, M) { return s.lightning; }},
        {12, false, [](S s, P, M) { return s.venom; }},
        {13, false, [](S s, P, M) { return s.reHpAdd == 50; }},
        {14, false, [](S s, P, M) { return s.god; }},
        {15, false, [](S s, P, M) { return s.deathBomb; }},
        {16, false, [](S s, P, M) { return s.deathRay_of_light; }},
        {17, false, [](S s, P, M) { return s.deathRay_of_frost; }},
        {18, true, [](S, P p, M) { return p.attack() == 130; }},
        {19, false, [](S, P p, M) { return p.hpLimit() == 1200 && p.hp() == 1200; }},
        {20, true, [](S, P p, M) { return p.attackSpeed == 5.f * 1.1f; }},
        {21, false, [](S s, P, M) { return s.continuous_fire == 1; }},
        {22, false, [](S s, P, M) { return s.rebound; }},
        {23, false, [](S s, P, M) { return s.back_arrow == 1; }},
        {24, false, [](S s, P, M) { return s.forward_arrow == 1; }},
        {25, false, [](S s, P, M) { return s.side_arrow == 1; }},
        {26, false, [](S s, P, M) { return s.oblique_arrow == 1; }},
        {27, false, [=](S, P, M m) { return shown(m.fireBall) && m.balls().size() == 1; }},
        {28, false, [=](S, P, M m) { return shown(m.iceBall) && m.balls().size() == 1; }},
        {29, false, [=](S, P, M m) { return shown(m.thunderBall) && m.balls().size() == 1; }},
        {30, false, [=](S, P, M m) { return shown(m.venomBall) && m.balls().size() == 1; }},
        {31, false, [=](S, P, M m) { return shown(m.shield) && m.balls().empty() && m.swords().empty(); }},
        {32, false, [=](S, P, M m) { return shown(m.thunderSword) && m.swords().size() == 1; }},
        {33, false, [=](S, P, M m) { return shown(m.iceSword) && m.swords().size() == 1; }},
        {34, false, [=](S, P, M m) { return shown(m.fireSword) && m.swords().size() == 1; }},
        {35, false, [=](S, P, M m) { return shown(m.venomSword) && m.swords().size() == 1; }},
        {36, false, [](S s, P, M) { return s.bulletSlow == 0.75f; }},
        {37, false, [](S s, P, M) { return s.enable_UAV; }},
        {38, false, [](S s, P, M) { return s.enable_Dog; }},
        {41, false, [](S, P p, M) { return p.attack() == 100 && p.hpLimit() == 1000; }},
        {43, false, [](S, P, M) { return eng::Physics::GetIgnoreLayerCollision(12, 14); }},
        {44, false, [](S, P, M) { return eng::Physics::GetIgnoreLayerCollision(12, 4); }},
        {45, false, [](S s, P, M) { return s.twiceLift; }},
        {46, true, [](S, P p, M) { return p.attackSpeed == 5.f * 1.05f; }},
        {47, true, [](S, P p, M) { return p.attack() == 115; }},
        {48, true, [](S, P p, M) { return p.critProb == 5 && p.critRatio == 1.5f * 1.2f; }},
        {49, false, [](S, P p, M) { return p.hpLimit() == 1300 && p.hp() == 1300; }},
        {50, false, [](S, P p, M) { return p.attack() == 130; }},
        {51, false, [](S, P p, M) { return p.evadeProb == 15; }},
        {52, false, [](S s, P, M) { return s.missile_fire; }},
        {53, false, [](S s, P, M) { return s.missile_lighting; }},
        {54, false, [](S s, P, M) { return s.missile_frost; }},
        {55, false, [](S s, P, M) { return s.missile_venom; }},
        {56, false, [](S s, P, M) { return s.venom_partner; }},
        {57, false, [](S s, P, M) { return s.lightning_partner; }},
        {58, false, [](S s, P, M) { return s.frozen_partner; }},
        {59, false, [](S s, P, M) { return s.ignition_partner; }},
        {0, false, [](S, P p, M) { return p.attack() == 100; }},
        {60, false, [](S, P p, M) { return p.attack() == 100; }},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.id);
        FreshActor();
        int speedEvents = 0;
        // Subscribed after FreshActor, so only events raised by taking the skill are counted. The
        // lambda holds a reference to a counter local to this pass of the loop, so it must be
        // removed before the pass ends.
        stats().eventProperty.AddListener(actor, "speed", [&] { ++speedEvents; });
        // Effects shown by earlier rows may still be active, as no frame is stepped between rows;
        // the check therefore compares the count before and after.
        const int enchants = ActiveEffects(*effects, SkillMgr::kEnchantEffect);
        skills->AddSkill(c.id, SkillSource::Other);
        stats().eventProperty.RemoveListener(actor, "speed");
        EXPECT_TRUE(c.holds(*skills, stats(), *magic));
        EXPECT_EQ(ActiveEffects(*effects, SkillMgr::kEnchantEffect) - enchants, c.enchant ? 1 : 0);
        EXPECT_EQ(speedEvents, c.id == 20 || c.id == 46 ? 1 : 0);
        EXPECT_EQ(skills->getSkill, std::vector<int>{c.id}) << "every id is recorded";
    }
}

TEST_F(SkillEffectsTest, HealthLimitRaiseHealsTheGainWithOnlyAGreenMaxHpText) {
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    UIHudTextMgr::Build(canvas->transform());
    // The step comes before the instance is read and before the skill is taken, so the text
    // manager is up when the heal happens.
    h.Step();
    UIHudTextMgr* texts = UIHudTextMgr::Instance();
    ASSERT_NE(texts, nullptr);
    FreshActor();
    // Half health tells healing the gain apart from healing to full: the limit rises by 300, so
    // health goes from 500 to 800 and not to 1300.
    stats().set_hp(500);
    actor->transform().set_position(eng::Vector3(2.f, 0.f, 5.f));
    skills->AddSkill(49, SkillSource::Other);
    EXPECT_EQ(stats().hpLimit(), 1300);
    EXPECT_EQ(stats().hp(), 800);
    ASSERT_EQ(texts->madeCount(), 1) << "one text: the heal shows none of its own";
    // The text appears 4 units above the actor, which stands at height 0.
    EXPECT_EQ(texts->lastPos(), eng::Vector3(2.f, 4.f, 5.f));
    std::vector<EHudText*> shown = canvas->GetComponentsInChildren<EHudText>();
    bool found = false;
    for (EHudText* t : shown)
        if (t->text && t->text->text() == "MaxHP+300") {
            found = true;
            EXPECT_EQ(t->text->color(), HudColor::green);
            EXPECT_EQ(t->text->fontSize(), 60);
        }
    EXPECT_TRUE(found);
}

// Shows the three ways repeats add up: attack grows by 30 % of the value already reached, the
// healing bonus adds a flat 50 each time, and the arrow skill counts its takes.
TEST_F(SkillEffectsTest, RepeatedTakesCompoundOnTheValuesReached) {
    FreshActor();
    skills->AddSkill(18, SkillSource::Other);
    skills->AddSkill(50, SkillSource::Other);
    EXPECT_EQ(stats().attack(), 169);  // 130, then 130 + 39
    skills->AddSkill(13, SkillSource::Other);
    skills->AddSkill(13, SkillSource::Other);
    EXPECT_EQ(skills->reHpAdd, 100);
    skills->AddSkill(24, SkillSource::Other);
    skills->AddSkill(24, SkillSource::Other);
    EXPECT_EQ(skills->forward_arrow, 2);
}

TEST_F(SkillEffectsTest, RunStartRestoresEveryStartValueAndTheLayerPairs) {
    FreshActor();
    // Takes the skills that set flags, counters or layer pairs, with 27 and 32 standing for the
    // balls and the swords. Pure stat skills such as 7 and 18 are left out, because the checks
    // below read no stats.
    for (int id : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 32, 36, 37, 38,
                   43, 44, 45, 52, 53, 54, 55, 56, 57, 58, 59})
        skills->AddSkill(id, SkillSource::Other);
    // Set by hand, because no crit is rolled in this test and the flag would otherwise be false
    // already.
    skills->isCrit = true;
    skills->EventGameStart();
    const SkillMgr& s = *skills;
    for (bool flag : {s.clever, s.headshot, s.anger, s.bloodsucking, s.shiftShoot, s.pierce, s.frozen, s.ignition,
                      s.ray_of_light, s.lightning, s.venom, s.frozen_partner, s.ignition_partner, s.lightning_partner,
                      s.venom_partner, s.god, s.deathBomb, s.deathRay_of_light, s.deathRay_of_frost, s.rebound,
                      s.twiceLift, s.missile_fire, s.missile_lighting, s.missile_frost, s.missile_venom, s.enable_UAV,
                      s.enable_Dog, s.isCrit})
        EXPECT_FALSE(flag);
    // Before the reset this sum is 55: 50 from skill 13 and 1 from each of the five shot skills.
    EXPECT_EQ(s.reHpAdd + s.continuous_fire + s.back_arrow + s.forward_arrow + s.side_arrow + s.oblique_arrow, 0);
    // This is a factor, so its neutral value is 1 and not 0; skill 36 had set it to 0.75.
    EXPECT_EQ(s.bulletSlow, 1.f);
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(12, 14));
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(12, 4));
    EXPECT_TRUE(magic->balls().empty());
    EXPECT_TRUE(magic->swords().empty());
    // The ball object is switched off and not destroyed, so it can still be read after the reset.
    EXPECT_FALSE(magic->fireBall->activeSelf());
}

TEST_F(SkillEffectsTest, AngerAttackGrowsWithMissingHealthOverTheRoundedMaximum) {
    FreshActor();
    EXPECT_EQ(skills->CalcAngerAtk(), 100);
    skills->anger = true;
    EXPECT_EQ(skills->CalcAngerAtk(), 100) << "full health";
    // The limit is rounded down to whole hundreds, 1250 to 1200, while the missing health of 1000
    // uses the exact limit. Dividing by 1250 would give 180 and not 183.
    stats().set_hpLimit(1250);
    stats().set_hp(250);
    EXPECT_EQ(skills->CalcAngerAtk(), 183);  // (1000 / 1200 + 1) x 100
    stats().set_hpLimit(99);                 // rounds down to 0: no growth
    stats().set_hp(10);
    EXPECT_EQ(skills->CalcAngerAtk(), 100);
    skills->anger = false;
    EXPECT_EQ(skills->CalcAngerAtk(), 100);
}

// Chances of 0 and 100 leave nothing to luck, so 50 calls must all agree. The flag is checked on
// each call because it reports the latest roll.
TEST_F(SkillEffectsTest, CritRollsOncePerCallAndSetsItsFlag) {
    FreshActor();
    stats().critProb = 0;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(skills->CalcCritAtk(), 100);
        EXPECT_FALSE(skills->isCrit);
    }
    stats().critProb = 100;
    stats().critRatio = 2.25f;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(skills->CalcCritAtk(), 225);
        EXPECT_TRUE(skills->isCrit);
    }
    // Exactly one draw per call: the next draw after it is the generator's next number.
    stats().critProb = 50;
    // Runs the same seed twice, once with the crit roll and once with a plain draw in its place.
    // If the calculator drew twice, or not at all, the following numbers would come from different
    // places in the sequence.
    eng::Random::InitState(77);
    skills->CalcCritAtk();
    const int after = eng::Random::Range(0, 1000);
    eng::Random::InitState(77);
    eng::Random::Range(0, 100);
    EXPECT_EQ(eng::Random::Range(0, 1000), after);
}

TEST_F(SkillEffectsTest, HeadshotBloodsuckingAndExperience) {
    FreshActor();
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(skills->CalcHeadshot());
    skills->headshot = true;
    int hits = 0;
    // The bounds lie around 100 hits, which is one in five of the 500 rolls, and leave room for
    // chance.
    for (int i = 0; i < 500; ++i) hits += skills->CalcHeadshot() ? 1 : 0;
    EXPECT_GT(hits, 50);
    EXPECT_LT(hits, 150);

    // 2 % of 149 is 2.98, which rounding would turn into 3, so the expected 2 shows that the
    // fraction is dropped.
    stats().set_hpLimit(149);
    EXPECT_EQ(skills->CalcBloodsucking(5000), 0);
    skills->bloodsucking = true;
    EXPECT_EQ(skills->CalcBloodsucking(5000), 2);  // 2.98 truncated; the argument does not enter

    EXPECT_EQ(skills->CalcExp(15), 15);
    skills->clever = true;
    EXPECT_EQ(skills->CalcExp(15), 16);
}

}  // namespace
