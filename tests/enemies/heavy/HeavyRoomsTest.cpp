// The shipped test rooms of the heavy-weapon gunners and the flyers: each is loaded from its room
// file, entered, its one wave spawns one of each kind from the "Enemy/" templates, and each of
// them attacks.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "../KindFixture.h"
#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "enemies/flyers/Flyers.h"
#include "enemies/heavy/HeavyWeaponGunners.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonController.h"
#include "support/Harness.h"

namespace {

// True while the enemy attacks (or gets ready to), for each kind of the two rooms.
bool Attacking(Enemy* e) {
    const std::optional<bool> shooting =
        kinds_test::ShootingOf<Armored_car01, Armored_car01_Prime, Armored_car01_Prime2, Marbles_4, Marbles_4_Prime,
                               Command, Cockroach, Fly01, Soldiers01_jiGuang_abandon>(e);
    if (shooting) return *shooting;
    if (auto* k = dynamic_cast<Octopus01*>(e)) return k->shooting || k->shootingReady;
    if (auto* k = dynamic_cast<Octopus01_Prime*>(e)) return k->shooting || k->shootingReady;
    if (auto* k = dynamic_cast<Octopus01_boss*>(e)) return k->shooting || k->shootingReady;
    if (auto* k = dynamic_cast<Bumblebee*>(e)) return k->shooting || k->shootingReady;
    if (auto* k = dynamic_cast<Vulture_boss*>(e)) return k->lastPattern >= 0;
    return false;
}

TEST(HeavyRoomsTest, EveryHeavyGunnerAndFlyerSpawnsAndAttacksInItsShippedRoom) {
    struct Case {
        const char* room;
        std::set<std::string> kinds;
    };
    const Case cases[] = {
        {"room_test_heavy",
         {"Armored_car01", "Armored_car01_Prime", "Armored_car01_Prime2", "Marbles_4", "Marbles_4_Prime", "Command",
          "Cockroach", "Fly01", "Soldiers01_jiGuang_abandon"}},
        {"room_test_flyers", {"Octopus01", "Octopus01_Prime", "Octopus01_boss", "Bumblebee", "Vulture_boss"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        kinds_test::ShippedRoom r;
        ASSERT_NO_FATAL_FAILURE(r.Open(c.room));
        ASSERT_NO_FATAL_FAILURE(r.SpawnWave(c.kinds.size()));
        EXPECT_EQ(r.Spawned(), c.kinds);
        std::map<std::string, bool> attacked = r.Watch(8.f, Attacking);
        for (const std::string& k : c.kinds) EXPECT_TRUE(attacked[k]) << k;
    }
}

}  // namespace
