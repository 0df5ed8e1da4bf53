// A skill pick planned while a floor build holds the curtain up opens once the room is in view.
#include "battle_ui/hud/UIGame.h"
#include "engine/time/Time.h"
#include "support/BattleFixture.h"

using namespace battle_test;

namespace {
class UIGamePickTest : public BattleTest {};
}  // namespace

TEST_F(UIGamePickTest, APickPlannedUnderTheCurtainWaitsForTheRoom) {
    ASSERT_TRUE(booted);
    StartRun(1);
    h.Step();
    ASSERT_TRUE(loading());
    UIGame::Instance()->ShowUpgradeUI();
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiingameupgrade));
    EXPECT_EQ(eng::Time::timeScale(), 1.f) << "the build goes on";
    ASSERT_TRUE(WaitForRoom());
    h.RunFor(0.2f);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiingameupgrade));
}
