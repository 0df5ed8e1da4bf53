// Hits by tag and room type: bullet, knife and magic damage, execution and headshot, element
// flags and the lightning chain.
#include <gtest/gtest.h>

#include "battle/projectiles/Bullet.h"
#include "engine/physics/Collider.h"
#include "player/magic/MagicBullet.h"
#include "tests/battle/enemy/EnemyWorld.h"

namespace enemy_test {

// Strikes freshly spawned enemies with hand-made colliders and checks the lost hp, the element
// states and the texts shown. Row "0" gives 1000 hp without growth per level, so expected losses
// are plain numbers. The Make helpers build a tagged trigger, and the tests pass it straight to
// Hit, so no physics step is involved. Skill flags and hero properties are shared by the cases of
// a test and have to be set before the hit.
class EnemyHitTest : public EnemyWorld {
protected:
    EnemyHitTest() {
        Row("0").hp = 1000;
        Row("0").hpUpgrade = 0;
    }

    // Returns the collider, which is what Hit takes, and keeps the Bullet component in lastBullet
    // so that a test can still set element flags on it before the hit.
    eng::Collider& MakeBullet(int attack, bool crit = false) {
        eng::GameObject* g = eng::GameObject::Create("bullet");
        g->set_tag("player_bullet");
        g->transform().set_rotation(eng::Quat::Euler(0.f, 90.f, 0.f));
        auto* c = g->AddComponent<eng::SphereCollider>();
        c->isTrigger = true;
        auto* b = g->AddComponent<Bullet>();
        b->set_attack(attack);
        b->isCrit = crit;
        lastBullet = b;
        return *c;
    }
    // Carries no damage of its own; a knife hit takes its strength from the hero's attack.
    eng::Collider& MakeKnife() {
        eng::GameObject* g = eng::GameObject::Create("knife");
        g->set_tag("player_knife");
        auto* c = g->AddComponent<eng::BoxCollider>();
        c->isTrigger = true;
        return *c;
    }
    // The type is set before the collider is returned, since Hit picks both the share of damage
    // and the element from it.
    eng::Collider& MakeMagic(MagicType type) {
        eng::GameObject* g = eng::GameObject::Create("magic");
        g->set_tag(MagicBullet::kTag);
        auto* c = g->AddComponent<eng::SphereCollider>();
        c->isTrigger = true;
        g->AddComponent<MagicBullet>()->mType = type;
        return *c;
    }

    // Belongs to the newest MakeBullet call and is null before the first, so flags must be set
    // before another bullet is made.
    Bullet* lastBullet = nullptr;
};

// One row: how often a first hit kills a fresh enemy outright, by tag and room.
TEST_F(EnemyHitTest, OutrightKillsByTagAndRoomType) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        bool knife;
        bool boss;
        bool headshotSkill;
        bool killHp30;
        bool canShotHead;
        float startShare;  // hp at the hit, as a share of the maximum
        // Each try is a random roll, so the cases allow wide bands: 10 to 32 kills for a headshot
        // and 48 to 72 for an execution. Where a rule forbids the kill, both bounds are 0.
        int minKills, maxKills;  // of 100 tries
        bool textOnKill;         // a damage number shows with the kill
    };
    const Case cases[] = {
        {"bullet, no perk or skill", false, false, false, false, true, 1.f, 0, 0, false},
        {"bullet headshot, normal room", false, false, true, false, true, 1.f, 10, 32, false},
        {"bullet headshot, boss room", false, true, true, false, true, 1.f, 0, 0, false},
        {"bullet headshot, kind without head", false, false, true, false, false, 1.f, 0, 0, false},
        {"bullet headshot needs full hp", false, false, true, false, true, 0.9f, 0, 0, false},
        {"bullet execution at 29%", false, false, false, true, true, 0.29f, 48, 72, false},
        {"bullet execution works without a head", false, false, false, true, false, 0.29f, 48, 72, false},
        {"bullet execution, boss room", false, true, false, true, true, 0.29f, 0, 0, false},
        {"bullet execution needs below 30%", false, false, false, true, true, 0.31f, 0, 0, false},
        {"knife headshot, normal room", true, false, true, false, true, 1.f, 10, 32, false},
        {"knife headshot, boss room", true, true, true, false, true, 1.f, 0, 0, false},
        {"knife never executes", true, false, false, true, true, 0.29f, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags are written in each case, also when false, because they would otherwise carry
        // over from the case before.
        item->boss = c.boss;
        skills->headshot = c.headshotSkill;
        hero->property()->killHp30 = c.killHp30;
        int kills = 0;
        for (int i = 0; i < 100; ++i) {
            TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f}, 0.4f, true);
            e->canShotHead = c.canShotHead;
            // Of 1000 hp, a share of 0.29 gives 290, just below the 30% mark, and 0.31 gives 310,
            // just above it.
            e->set_hp(static_cast<int>(static_cast<float>(e->hpMax()) * c.startShare));
            const int before = ShownTexts();
            // A bullet of 10 cannot use up even 290 hp, so a bullet death here can only be a
            // headshot or an execution.
            e->Hit(c.knife ? MakeKnife() : MakeBullet(10));
            if (e->dead()) {
                ++kills;
                EXPECT_EQ(ShownTexts(), before) << "an outright kill shows no number";
                if (c.headshotSkill) {
                    // The headshot mark sits on the enemy's bar and has to be visible as soon as
                    // the kill has happened.
                    EXPECT_TRUE(e->_hpBar->headshot->gameObject().activeSelf());
                }
            } else {
                // A hit that is survived shows exactly one damage number.
                EXPECT_EQ(ShownTexts(), before + 1);
            }
        }
        EXPECT_GE(kills, c.minKills);
        EXPECT_LE(kills, c.maxKills);
    }
}

TEST_F(EnemyHitTest, DamageByTag) {
    ASSERT_TRUE(booted);
    // An attack of 100 makes each percentage read directly as hp, and a critical chance of 0 keeps
    // random crits out of the sums.
    hero->property()->set_attack(100);
    hero->property()->critProb = 0;
    struct Case {
        const char* what;
        // The offset of 2 is taken off again before the cast back to MagicType.
        int kind;  // 0 bullet, 1 knife, 2.. magic type + 2
        int want;  // hp lost
    };
    const Case cases[] = {
        {"bullet attack 37", 0, 37},
        {"knife: twice the critical attack", 1, 200},
        {"magic fire 75%, then the first burn tick (15%)", 2 + static_cast<int>(MagicType::Fire), 75 + 15},
        {"magic ice 75%", 2 + static_cast<int>(MagicType::Ice), 75},
        {"magic thunder 75%", 2 + static_cast<int>(MagicType::Thunder), 75},
        {"magic venom 60%, then the first poison tick (30%)", 2 + static_cast<int>(MagicType::Venom), 60 + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
        const int before = e->hp();
        if (c.kind == 0) e->Hit(MakeBullet(37));
        else if (c.kind == 1) e->Hit(MakeKnife());
        else e->Hit(MakeMagic(static_cast<MagicType>(c.kind - 2)));
        // No frame passes between hit and check, so the first burn or poison tick has to fall
        // within Hit itself: fire costs 75 + 15 = 90 and venom 60 + 30 = 90.
        EXPECT_EQ(before - e->hp(), c.want);
    }
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
    e->Hit(MakeMagic(MagicType::Fire));
    EXPECT_TRUE(e->burning());
    e = Spawn("0", {0.f, 0.f, 0.f});
    e->Hit(MakeMagic(MagicType::Ice));
    EXPECT_TRUE(e->frozen());
    e = Spawn("0", {0.f, 0.f, 0.f});
    e->Hit(MakeMagic(MagicType::Venom));
    EXPECT_TRUE(e->venomous());

    // A collider with an unrelated tag must cost no hp, even though it reaches Hit like the
    // others.
    eng::GameObject* other = eng::GameObject::Create("wall");
    other->set_tag("borderX");
    e = Spawn("0", {0.f, 0.f, 0.f});
    e->Hit(*other->AddComponent<eng::BoxCollider>());
    EXPECT_EQ(e->hp(), e->hpMax()) << "other tags do nothing";
}

TEST_F(EnemyHitTest, BulletElementsInOrderAndNothingBelowOneHp) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
    eng::Collider& shot = MakeBullet(10);
    // The three flags are set together to show that one element does not shut out another.
    lastBullet->frozen = lastBullet->ignition = lastBullet->venom = true;
    e->Hit(shot);
    EXPECT_TRUE(e->frozen());
    EXPECT_TRUE(e->burning());
    EXPECT_TRUE(e->venomous());

    // A hit on a body that is already dead must neither lower its hp below 0 nor set it on fire.
    TestEnemy* dying = Spawn("0", {0.f, 0.f, 0.f});
    dying->set_hp(0);
    dying->Hit(MakeBullet(10));
    EXPECT_EQ(dying->hp(), 0);
    EXPECT_FALSE(dying->burning());
}

TEST_F(EnemyHitTest, LightningChainsToAtMostFourWithinFiveInRoomOrder) {
    ASSERT_TRUE(booted);
    TestEnemy* struck = Spawn("0", {0.f, 0.f, 0.f});
    std::vector<TestEnemy*> near;
    // The five stand between about 1.4 and 3.2 from the struck enemy, well within 5, so the last
    // is spared by the limit of four and not by its distance.
    for (int i = 0; i < 5; ++i) near.push_back(Spawn("0", {1.f + 0.5f * static_cast<float>(i), 0.f, 1.f}));
    TestEnemy* far = Spawn("0", {6.f, 0.f, 0.f});

    eng::Collider& shot = MakeBullet(40);
    lastBullet->lighting = true;
    struck->Hit(shot);
    EXPECT_EQ(struck->hp(), struck->hpMax() - 40);
    // Each link takes a quarter of the bullet: 40 / 4 = 10.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(near[static_cast<size_t>(i)]->hp(), near[0]->hpMax() - 10) << i;
    EXPECT_EQ(near[4]->hp(), near[4]->hpMax()) << "the fifth neighbour is spared";
    EXPECT_EQ(far->hp(), far->hpMax());

    // Thunder magic: 25% of its 75% share.
    hero->property()->set_attack(200);
    TestEnemy* second = near[4];
    second->Hit(MakeMagic(MagicType::Thunder));
    EXPECT_EQ(second->hp(), second->hpMax() - 150);
    // The hit costs 200 * 75% = 150, and a quarter of that is 37.5, cut to 37. The struck enemy
    // was spawned first, so it is among the four that the chain reaches, on top of the 40 it lost
    // before.
    EXPECT_EQ(struck->hp(), struck->hpMax() - 40 - 37);
}

}  // namespace enemy_test
