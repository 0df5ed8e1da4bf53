// The shipped test rooms of the melee chasers and the hoppers: each is loaded from its room file,
// entered, its one wave spawns one of each kind from the "Enemy/" templates, and each of them acts
// (moves off its spot, leaps or draws a move).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "../KindFixture.h"
#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "enemies/hoppers/Hoppers.h"
#include "enemies/melee/MeleeChasers.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonController.h"
#include "support/Harness.h"

namespace {

// A sign of acting that a kind shows without moving.
bool ActsInPlace(Enemy* e) {
    if (auto* k = dynamic_cast<Heavy_armor01*>(e)) return k->_jump;
    if (auto* k = dynamic_cast<Heavy_armor01_Prime*>(e)) return k->_jump;
    if (auto* k = dynamic_cast<Gouki*>(e)) return k->lastMove >= 0;
    if (auto* k = dynamic_cast<Razor*>(e)) return k->_attacking;
    if (auto* k = dynamic_cast<Guard_B*>(e)) return k->_attacking;
    return false;
}

TEST(CloseCombatRoomsTest, EveryChaserAndHopperSpawnsAndActsInItsShippedRoom) {
    struct Case {
        const char* room;
        std::set<std::string> kinds;
    };
    const Case cases[] = {
        {"room_test_melee",
         {"Spider01_division_Prime", "Spider01_division_boss", "Spider01_division", "Husky", "Husky_Prime", "Husky_Boss",
          "HuskyBig", "Lizard", "Spear", "Razor", "Guard_B"}},
        {"room_test_hoppers", {"Heavy_armor01", "Heavy_armor01_Prime", "Marbles_1", "Marbles_2", "Marbles_3", "Weights", "Gouki"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        kinds_test::ShippedRoom r;
        ASSERT_NO_FATAL_FAILURE(r.Open(c.room));
        ASSERT_NO_FATAL_FAILURE(r.SpawnWave(c.kinds.size()));
        std::map<const Enemy*, eng::Vector3> spots;
        for (const auto& e : r.room->enemys) spots[e.get()] = e->transform().position();
        EXPECT_EQ(r.Spawned(), c.kinds);
        std::map<std::string, bool> acted = r.Watch(8.f, [&](Enemy* e) {
            const auto spot = spots.find(e);
            if (spot == spots.end()) return false;
            const eng::Vector3 p = e->transform().position(), s = spot->second;
            return ActsInPlace(e) || std::hypot(p.x - s.x, p.z - s.z) > 0.5f;
        });
        for (const std::string& k : c.kinds) EXPECT_TRUE(acted[k]) << k;
    }
}

}  // namespace
