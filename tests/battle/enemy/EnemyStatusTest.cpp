// Frost, burn and poison: their timelines in game time.
#include <gtest/gtest.h>

#include "tests/battle/enemy/EnemyWorld.h"

namespace enemy_test {

class EnemyStatusTest : public EnemyWorld {
protected:
    EnemyStatusTest() {
        Row("0").hp = 100000;
        Row("0").hpUpgrade = 0;
        hero->property()->set_attack(100);  // burn tick 15, poison tick 30
    }
};

TEST_F(EnemyStatusTest, BurnTicksTwentyOneTimesAndARepeatRestartsTheCount) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
    e->EnableBurn();
    EXPECT_TRUE(e->burning());
    EXPECT_EQ(e->hpMax() - e->hp(), 15) << "the first tick comes at once";
    h.RunFor(4.f);
    EXPECT_FALSE(e->burning());
    EXPECT_EQ(e->hpMax() - e->hp(), 21 * 15);

    // Ten ticks in, a second burn: one routine, 21 ticks from there.
    TestEnemy* f = Spawn("0", {3.f, 0.f, 0.f});
    f->EnableBurn();
    while ((f->hpMax() - f->hp()) / 15 < 10) h.Step();
    hero->property()->set_attack(1000);  // the tick is fixed at the start: a new attack changes nothing
    f->EnableBurn();
    EXPECT_EQ(f->burnTime(), 21);
    h.RunFor(5.f);
    EXPECT_FALSE(f->burning());
    EXPECT_EQ(f->hpMax() - f->hp(), 31 * 15);
}

TEST_F(EnemyStatusTest, FrostStopsForOneSecondAndIgnoresRepeatsForThree) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
    e->moveSpeedScale = 1.6f;  // a kind's lunge
    e->EnableFrozen();
    EXPECT_TRUE(e->frozen());
    EXPECT_EQ(e->moveSpeedScale, 0.f);
    h.RunFor(0.9f);
    EXPECT_EQ(e->moveSpeedScale, 0.f);
    h.RunFor(0.2f);
    EXPECT_EQ(e->moveSpeedScale, 1.f);
    e->EnableFrozen();  // in the cool-down: ignored
    EXPECT_EQ(e->moveSpeedScale, 1.f);
    h.RunFor(1.8f);
    EXPECT_TRUE(e->frozen());
    h.RunFor(0.2f);
    EXPECT_FALSE(e->frozen());
    e->EnableFrozen();
    EXPECT_EQ(e->moveSpeedScale, 0.f);
}

TEST_F(EnemyStatusTest, PoisonTicksEverySecondUntilDeath) {
    ASSERT_TRUE(booted);
    Row("0").hp = 100;
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
    e->EnableVenom();
    EXPECT_TRUE(e->venomous());
    EXPECT_EQ(e->hp(), 70);
    e->EnableVenom();  // running: ignored
    EXPECT_EQ(e->hp(), 70);
    h.RunFor(1.05f);
    EXPECT_EQ(e->hp(), 40);
    h.RunFor(2.f);
    EXPECT_TRUE(e->dead());
    EXPECT_EQ(e->deaths, 1);
    h.RunFor(1.1f);  // the routine sees the death at its next tick, before the removal
    EXPECT_FALSE(e->venomous());
}

TEST_F(EnemyStatusTest, PerkPoisonsEveryEnemyTwoSecondsAfterItStarts) {
    ASSERT_TRUE(booted);
    hero->property()->venenation_all = true;
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
    h.RunFor(1.9f);
    EXPECT_FALSE(e->venomous());
    h.RunFor(0.2f);
    EXPECT_TRUE(e->venomous());
}

}  // namespace enemy_test

namespace enemy_test {

// A copy of a live enemy (a split) carries the settings and none of the original's state.
TEST_F(EnemyStatusTest, ACopyStartsFreshWithTheOriginalsSettings) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f});
    e->moveSpeed = 5.f;
    e->stiffnessDis = 0.7f;
    e->canShotHead = false;
    e->hitAudio = "Hitted_Body";
    e->EnableFrozen();
    e->EnableBurn();
    e->MoveTo({5.f, 0.f, 0.f}, false);
    eng::GameObject* g = eng::Engine::Current().Clone(e->gameObject(), nullptr);
    auto* copy = g->GetComponent<TestEnemy>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->moveSpeed, 5.f);
    EXPECT_EQ(copy->stiffnessDis, 0.7f);
    EXPECT_FALSE(copy->canShotHead);
    EXPECT_EQ(copy->hitAudio, "Hitted_Body");
    EXPECT_EQ(copy->moveSpeedScale, 1.f);
    EXPECT_FALSE(copy->frozen());
    EXPECT_FALSE(copy->burning());
    EXPECT_EQ(copy->burnTime(), 0);
    EXPECT_TRUE(copy->moveEnd());
    EXPECT_EQ(copy->_level(), nullptr);
    EXPECT_FALSE(copy->dead());
    EXPECT_EQ(copy->_hpBar.get(), nullptr);
    copy->ConfigInit(level, "0", -1);
    EXPECT_EQ(copy->hp(), copy->hpMax());
    EXPECT_EQ(level->EnemyCount(), 2);
}

}  // namespace enemy_test
