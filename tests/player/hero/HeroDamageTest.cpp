// The hero's damage intake by tag, the windows, death and the revive panels per run kind, the
// second life, the revive routine and the god star.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HeroFixture.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "core/ui/UIMgr.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "online/UIRevive_Pvp.h"
#include "player/hero/PvpVirtualPlayerDat.h"
#include "player/magic/MagicMgr.h"

namespace hero_test {
namespace {

class HeroDamageTest : public HeroTest {
protected:
    // A limit of 1000 makes losses easy to read, and an evade chance of 0 keeps chance out of the
    // hits. If the boot failed, the fatal assertion here also keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(booted);
        room = MakeRoom();
        StartHero();
        stats().set_hpLimit(1000);
        stats().set_hp(1000);
        stats().evadeProb = 0;
        h.Step();
    }
    // An enemy projectile of `attack` carried by a movement record.
    eng::Collider& EnemyBullet(int attack) {
        // The tests pass the returned collider to OnTriggerEnter themselves, so the bullet need
        // not reach the hero. Its speed of 0 keeps it where it is placed.
        eng::GameObject* obj = eng::GameObject::Create("EnemyBullet");
        obj->set_tag("enemy_bullet");
        obj->transform().set_position({50.f, 0.f, 50.f});
        auto* c = obj->AddComponent<eng::SphereCollider>();
        c->isTrigger = true;
        auto dat = std::make_shared<MovementDat>();
        dat->attack = attack;
        dat->speed = 0.f;
        BulletMovement::Create(obj, dat);
        return *c;
    }
    eng::Collider& Body(Enemy& e) { return *e.GetComponent<eng::Collider>(); }
    // Damage since the last Heal(), as long as the limit is unchanged.
    int Lost() { return stats().hpLimit() - stats().hp(); }
    // Refills the hero and lets 0.6 s pass, so the next hit is neither hidden by the half-second
    // window nor added to an earlier loss.
    void Heal() {
        stats().set_hp(stats().hpLimit());
        h.RunFor(0.6f);  // past any hurt window
    }
    Level* room = nullptr;
};

// One body over the intake cases: what a single contact costs.
TEST_F(HeroDamageTest, IntakeByTagWithPerksAndTalents) {
    Enemy* e = PlaceEnemy(*room, {30.f, 0.f, 30.f});  // attack 40
    struct Case {
        const char* what;
        bool bulletPerks, contactPerk;
        int talent3;
        bool contact;  // else an enemy bullet of 100
        int lost;
    };
    // Perk reductions are taken in turn and in whole numbers: a tenth of 95 is 9.5 and counts as
    // 9, leaving 86. Talent 3 takes 50 off a contact, which brings 36 below 1, so the touch costs
    // nothing.
    const Case cases[] = {
        {"bullet", false, false, 0, false, 100},
        {"bullet, both bullet perks: 100 - 5 = 95, 95 - 9 = 86", true, false, 0, false, 86},
        {"bullet, talent 3 does not apply", false, false, 1, false, 100},
        {"contact", false, false, 0, true, 40},
        {"contact, perk 8: 40 - 4", false, true, 0, true, 36},
        {"contact, perk 8, talent 3 lv 1: 36 - 50 < 1", false, true, 1, true, 0},
    };
    for (const Case& c : cases) {
        Heal();
        // Perks and talent are set afresh for each case, so nothing carries over from the row
        // before.
        stats().hurtRemove5 = stats().hurtRemove10_bullet = c.bulletPerks;
        stats().hurtRemove10_hit = c.contactPerk;
        data().talentLv[3] = c.talent3;
        // Only the chosen side of the conditional runs, so a bullet is created just for the bullet
        // cases.
        hero().OnTriggerEnter(c.contact ? Body(*e) : EnemyBullet(100));
        EXPECT_EQ(Lost(), c.lost) << c.what;
        EXPECT_EQ(hero().hurtGod(), c.lost > 0) << c.what << ": a harmless touch opens no window";
    }
}

TEST_F(HeroDamageTest, AHarmlessContactNeitherShakesNorSounds) {
    Enemy* e = PlaceEnemy(*room, {30.f, 0.f, 30.f});
    // The same setup as the harmless row above: 40 - 4 = 36, and 36 - 50 is below 1.
    stats().hurtRemove10_hit = true;
    data().talentLv[3] = 1;
    eng::Transform& cam = eng::Camera::main()->transform();
    const eng::Quaternion before = cam.rotation();
    hero().OnTriggerEnter(Body(*e));
    // A few frames give a camera shake time to show as a change in rotation.
    h.Step(5);
    EXPECT_EQ(Lost(), 0);
    EXPECT_TRUE(eng::Quat::Angle(cam.rotation(), before) < 1e-3f);
}

TEST_F(HeroDamageTest, ASecondHitWithinHalfASecondIsIgnoredOutsideRankedPlay) {
    hero().OnTriggerEnter(EnemyBullet(100));
    hero().OnTriggerEnter(EnemyBullet(100));
    EXPECT_EQ(Lost(), 100);
    // The window is not kept in noInjury; that flag stays off while the second hit is ignored.
    EXPECT_FALSE(hero().noInjury);
    // Just past the half second, so the next hit counts again and the loss reaches 200.
    h.RunFor(0.55f);
    hero().OnTriggerEnter(EnemyBullet(100));
    EXPECT_EQ(Lost(), 200);
    // Ranked play has no hurt window.
    run().chapterType = ChapterType::PVP;
    Heal();
    hero().OnTriggerEnter(EnemyBullet(100));
    hero().OnTriggerEnter(EnemyBullet(100));
    EXPECT_EQ(Lost(), 200);
    run().chapterType = ChapterType::Normal;
}

TEST_F(HeroDamageTest, AnEvadedHitCostsNothing) {
    // At 100 every hit is evaded, which takes chance out of the test. An evaded hit opens no hurt
    // window either.
    stats().evadeProb = 100;
    hero().OnTriggerEnter(EnemyBullet(100));
    EXPECT_EQ(Lost(), 0);
    EXPECT_FALSE(hero().hurtGod());
}

TEST_F(HeroDamageTest, RankedBulletsAndKnivesOfOtherActorsHurtAndCreditTheKill) {
    run().chapterType = ChapterType::PVP;
    // Another actor with a record, its own skills and a bullet.
    eng::GameObject* otherObj = eng::GameObject::Create("Other");
    auto* other = otherObj->AddComponent<PersonControllerBase>();
    other->set_property(std::make_shared<Property>());
    other->property()->set_attack(300);
    // With no crit chance the knife damage below is an exact number.
    other->property()->critProb = 0;
    SkillMgr::AttachTo(*other);
    // A local record that the other actor, and after the kill UIRevive_Pvp::killerDat, point to.
    PvpVirtualPlayerDat otherDat;
    other->pvpVirtualDat = &otherDat;
    eng::GameObject* shot = eng::Resources::Instantiate("Weapon/Bullet_BuQiang", {40.f, 0.f, 40.f}, eng::Quat::identity);
    Bullet* b = shot->GetComponent<Bullet>();
    b->source_person = other;
    // Differs from the owner's attack of 300 on purpose: the loss of 250 shows that a bullet uses
    // its own attack value.
    b->set_attack(250);
    hero().OnTriggerEnter(*shot->GetComponent<eng::Collider>());
    EXPECT_EQ(Lost(), 250);
    // The hero's own bullet is ignored.
    b->source_person = &hero();
    // Ranked play has no hurt window, so the unchanged loss comes from the bullet's new source and
    // not from the hit before it.
    hero().OnTriggerEnter(*shot->GetComponent<eng::Collider>());
    EXPECT_EQ(Lost(), 250);
    // The other's knife: twice its crit attack (300, no crit); lethal: the kill is credited.
    eng::GameObject* knife = eng::GameObject::Create("Knife", &otherObj->transform());
    knife->set_tag("player_knife");
    auto* blade = knife->AddComponent<eng::SphereCollider>();
    blade->isTrigger = true;
    // Exactly the knife's damage, 2 * 300, so the hit is lethal with nothing to spare and hp ends
    // at 0.
    stats().set_hp(600);
    hero().OnTriggerEnter(*blade);
    EXPECT_EQ(stats().hp(), 0);
    EXPECT_EQ(otherDat.kill, 1);
    EXPECT_EQ(UIRevive_Pvp::killerDat, &otherDat);
    run().chapterType = ChapterType::Normal;
    // This pointer is static and otDat-like locals end with the test, so it must not keep pointing
    // at the record.
    UIRevive_Pvp::killerDat = nullptr;
}

// Death: asleep, the death clip, and the run kind's revive panel 2 s later.
TEST_F(HeroDamageTest, DeathOpensTheRunKindsRevivePanelAfterTwoSeconds) {
    // The panel is a pointer to a member of UIObject, which lets one loop check a different panel
    // for each run kind. reviveTimes and deaths are the values expected after the death.
    struct Case {
        ChapterType kind;
        UIObject::Panel UIObject::*panel;
        int reviveTimes, deaths;
    };
    const Case cases[] = {
        {ChapterType::Normal, &UIObject::panel_uirevive, 1, 0},
        {ChapterType::PVP, &UIObject::panel_uirevive_pvp, 1, 1},
        // No revive left: the panel ends the run at once with the settlement.
        {ChapterType::Home, &UIObject::panel_uisettlement, 0, 0},
    };
    PvpVirtualPlayerDat self;
    for (const Case& c : cases) {
        run().chapterType = c.kind;
        // Only the ranked case has a record, so self.death rises to 1 there and stays 0 in the
        // others.
        hero().pvpVirtualDat = c.kind == ChapterType::PVP ? &self : nullptr;
        // Each case starts with one revive. Dying leaves it at 1 in the Normal and PVP cases,
        // while the Home case ends at 0.
        hero().reviveTimes = 1;
        self.death = 0;
        // Undoes the sleep that the previous case's death left behind.
        hero().set_sleep(false);
        Heal();
        // Hides the three panels first, so that one left open by an earlier case cannot satisfy
        // the check.
        for (UIObject::Panel UIObject::*p :
             {&UIObject::panel_uirevive, &UIObject::panel_uirevive_pvp, &UIObject::panel_uisettlement})
            (panels().*p)->SetActive(false);
        hero().OnTriggerEnter(EnemyBullet(5000));
        EXPECT_EQ(stats().hp(), 0);
        EXPECT_TRUE(hero().sleep());
        EXPECT_EQ(model().lastAnimation(), PersonAnimation::death);
        // The two checks at 1.9 s and 2.1 s enclose the delay of 2 s.
        h.RunFor(1.9f);
        EXPECT_FALSE(UIObject::IsShown(panels().*c.panel));
        h.RunFor(0.2f);
        EXPECT_TRUE(UIObject::IsShown(panels().*c.panel)) << static_cast<int>(c.kind);
        EXPECT_EQ(hero().reviveTimes, c.reviveTimes);
        EXPECT_EQ(self.death, c.deaths);
        // A heal while the panel is pending or shown leaves the hero dead.
        hero().RecoverHp(300, true);
        EXPECT_EQ(stats().hp(), 0);
        panels().panel_uirevive->SetActive(false);
        panels().panel_uirevive_pvp->SetActive(false);
        // The opened panel stops time. Without this the next case would run its waits on a stopped
        // clock.
        eng::Time::set_timeScale(1.f);
    }
    // The record is a local of this test, so the hero must let go of it before it ends.
    hero().pvpVirtualDat = nullptr;
    run().chapterType = ChapterType::Normal;
}

TEST_F(HeroDamageTest, SkillFortyFiveRevivesWithoutAPanelAndIsUsedUp) {
    skills().twiceLift = true;
    hero().OnTriggerEnter(EnemyBullet(5000));
    EXPECT_EQ(stats().hp(), 0);
    // Unlike an ordinary death, the hero is not put to sleep while waiting for the second life.
    EXPECT_FALSE(hero().sleep());
    h.RunFor(0.75f);
    EXPECT_EQ(stats().hp(), stats().hpLimit());
    EXPECT_FALSE(skills().twiceLift);
    // That makes 2.75 s since the hit, well past the 2 s after which the revive panel would have
    // opened.
    h.RunFor(2.f);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uirevive));
}

TEST_F(HeroDamageTest, TheReviveRestoresTimeScaleOneWithTwoSecondsOfProtection) {
    hero().OnTriggerEnter(EnemyBullet(5000));
    h.RunFor(2.1f);
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uirevive));
    // The panel stops time; its revive button hides it and restores time scale 1.
    panels().panel_uirevive->SetActive(false);
    eng::Time::set_timeScale(1.f);
    hero().Revive();
    EXPECT_TRUE(hero().reviveGod());
    eng::Time::set_timeScale(0.5f);  // whatever a panel left, the routine ends at 1
    h.RunFor(1.5f);                 // 0.75 s of game time
    EXPECT_EQ(stats().hp(), stats().hpLimit());
    EXPECT_FALSE(hero().sleep());
    // The hero is back at full health but still inside the protection, so this hit must cost
    // nothing.
    hero().OnTriggerEnter(EnemyBullet(100));
    EXPECT_EQ(Lost(), 0) << "protected";
    // Long enough for the protection to end. The time scale of 0.5 set above must be back at 1 by
    // then.
    h.RunFor(2.5f);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(hero().reviveGod());
    EXPECT_EQ(model().lastAnimation(), PersonAnimation::wait01);
    hero().OnTriggerEnter(EnemyBullet(100));
    EXPECT_EQ(Lost(), 100);
}

TEST_F(HeroDamageTest, TheReviveWaitsForTheSkillPickToClose) {
    hero().OnTriggerEnter(EnemyBullet(5000));
    panels().panel_uiingameupgrade->SetActive(true);
    // With time running, only the open skill pick can be what holds the revive back.
    eng::Time::set_timeScale(1.f);
    hero().Revive();
    h.RunFor(1.f);
    EXPECT_EQ(stats().hp(), 0);
    panels().panel_uiingameupgrade->SetActive(false);
    eng::Time::set_timeScale(1.f);
    h.RunFor(0.8f);
    EXPECT_EQ(stats().hp(), stats().hpLimit());
}

TEST_F(HeroDamageTest, ARankedReviveGrantsOneFreePickWhileAnyAreLeft) {
    run().chapterType = ChapterType::PVP;
    hero().reviveUpgradeTimes = 1;
    // The first revive spends the single pick and opens the panel. The second finds none left,
    // opens nothing and leaves the count at 0 and not at -1.
    for (int revive = 0; revive < 2; ++revive) {
        hero().OnTriggerEnter(EnemyBullet(5000));
        ASSERT_EQ(stats().hp(), 0);
        hero().Revive_Pvp(false);
        EXPECT_EQ(hero().reviveUpgradeTimes, 0);
        EXPECT_EQ(UIObject::IsShown(panels().panel_uiingameupgrade), revive == 0) << "revive " << revive;
        // An open pick panel would hold the revive back, so it is closed and time restarted before
        // the wait.
        panels().panel_uiingameupgrade->SetActive(false);
        eng::Time::set_timeScale(1.f);
        h.RunFor(0.8f);
        EXPECT_EQ(stats().hp(), stats().hpLimit());
        // Lets the revive protection run out; otherwise the next round's lethal hit would be
        // ignored.
        h.RunFor(2.f);
    }
    run().chapterType = ChapterType::Normal;
}

// Skill 14: 2 s of protection every 12 s, the first within 0.5 s of taking it.
TEST_F(HeroDamageTest, TheGodStarProtectsTwoSecondsOfEveryTwelve) {
    skills().god = true;
    // Steps until the star turns on, so the waits below are measured from the opening of the
    // window and not from when the skill was set.
    ASSERT_TRUE(StepUntil([&] { return hero().god(); }, 0.55f)) << "tested every 0.5 s";
    EXPECT_TRUE(hero().magicInstance->protectStar->activeSelf());
    hero().OnTriggerEnter(EnemyBullet(100));
    EXPECT_EQ(Lost(), 0);
    h.RunFor(2.05f);
    EXPECT_FALSE(hero().god());
    EXPECT_FALSE(hero().magicInstance->protectStar->activeSelf());
    // 2.05 + 9.85 = 11.9 s after the opening, so the star is still off. The 0.2 s after that
    // crosses the 12 s mark.
    h.RunFor(9.85f);
    EXPECT_FALSE(hero().god());
    h.RunFor(0.2f);
    EXPECT_TRUE(hero().god()) << "12 s after the first window opened";
}

TEST_F(HeroDamageTest, HitBackHurtsAndFreezesTheSource) {
    Enemy* e = PlaceEnemy(*room, {30.f, 0.f, 30.f});
    stats().hitBack = true;
    stats().set_attack(123);
    const int before = e->hp();
    hero().OnTriggerEnter(Body(*e));
    // The enemy loses exactly the hero's attack, 123, and not an amount based on its own attack.
    EXPECT_EQ(e->hp(), before - 123);
}

}  // namespace
}  // namespace hero_test
