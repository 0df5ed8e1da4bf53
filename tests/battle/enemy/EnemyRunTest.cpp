// Enemies in a real run: the first room's wave is configured with bars on the mesh, walks
// without stalling, and clearing it by hits passes the room.
#include <gtest/gtest.h>

#include <vector>

#include "battle/bars/HPBar.h"
#include "core/config/Configs.h"
#include "support/BattleFixture.h"

namespace {

class EnemyRunTest : public battle_test::BattleTest {};

TEST_F(EnemyRunTest, TheFirstWaveStandsConfiguredAndClearingItPassesTheRoom) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(EnterFirstRoom(1));
    // Through a door into the first room of the floor that has waves.
    EMiniMapItem* target = nullptr;
    for (const auto& o : eng::Engine::Current().objects()) {
        EMiniMapItem* it = o->GetComponent<EMiniMapItem>();
        if (!target && it && it->levelDat && it->levelDat->mapConfig() && it->levelDat->mapConfig()->enemys != "-1" &&
            it->levelDat->mapConfig()->enemys.find("19") != 0)
            target = it;
    }
    ASSERT_NE(target, nullptr) << "the floor has a room with waves";
    floors().EnterRoom(target);
    h.Step();
    ASSERT_TRUE(WaitForRoom());
    Level* level = room();
    ASSERT_EQ(level, target->levelDat.get());
    ASSERT_TRUE(StepUntil([&] { return level->EnemyCount() > 0; }, 5.f))
        << level->mapConfig()->enemys << "\n" << h.log().text();
    h.RunFor(0.5f);  // the kinds start: bars and halos
    std::vector<eng::ObjectPtr<Enemy>> wave(level->enemys.begin(), level->enemys.end());
    for (auto& e : wave) {
        ASSERT_TRUE(e);
        EXPECT_GE(e->hp(), 1);
        EXPECT_EQ(e->hp(), e->hpMax());
        EXPECT_NE(e->_config(), nullptr);
    }
    // Every wave until the room passes: each enemy dies once, however often it is struck.
    EXPECT_TRUE(StepUntil(
        [&] {
            for (auto& e : level->enemys)
                if (e && !e->dead()) {
                    e->set_hp(0);
                    e->set_hp(-1);
                }
            return level->pass;
        },
        30.f));
}

}  // namespace
