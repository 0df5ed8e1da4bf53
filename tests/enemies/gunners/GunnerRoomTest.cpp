// The shipped test room of the wandering gunners: loaded from its room file, entered, its one
// wave spawns one of each gunner from the "Enemy/" templates, and each of them attacks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "../KindFixture.h"
#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonControllerBase.h"
#include "support/Harness.h"

namespace {

TEST(GunnerRoomTest, EveryWanderingGunnerSpawnsAndAttacksInItsShippedRoom) {
    kinds_test::ShippedRoom r;
    ASSERT_NO_FATAL_FAILURE(r.Open("room_test_gunners"));
    ASSERT_NO_FATAL_FAILURE(r.SpawnWave(11));
    const std::set<std::string> gunners{"Soldiers01_jian", "Soldiers01_jian_Prime", "General", "Soldiers01_jiGuang",
                                        "Scorpion", "Soldiers01_fire", "Guard_A", "Heavy_artillery01",
                                        "Heavy_artillery01_Prime", "Turret01", "B_ball"};
    EXPECT_EQ(r.Spawned(), gunners);
    // Each plays its attack clip within its opening pause (at most 2 s; Turret01 after 1.2 s).
    std::map<std::string, bool> attacked = r.Watch(3.f, [](Enemy* e) {
        return e->ani && (e->ani->IsPlaying("shoot") || e->ani->IsPlaying("shoot01"));
    });
    for (const std::string& g : gunners) EXPECT_TRUE(attacked[g]) << g;
}

}  // namespace
