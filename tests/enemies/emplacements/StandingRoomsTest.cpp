// The shipped test rooms of the emplacements and the pattern bosses: each is loaded from its room
// file, entered, its one wave spawns one of each kind from the "Enemy/" templates, and each acts;
// the lightning hazard is a room object whose ball slides along its rail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "../KindFixture.h"
#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "enemies/emplacements/Emplacements.h"
#include "enemies/patterns/PatternBosses.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonController.h"
#include "support/Harness.h"

namespace {

// True while the enemy shows that it acts.
bool Acting(Enemy* e) {
    if (dynamic_cast<Supply01*>(e)) return e->hp() > 0;  // it only stands and soaks up shots
    if (auto* k = dynamic_cast<Supply02*>(e)) return !k->_posList.empty();
    if (dynamic_cast<Supply03*>(e)) return e->ani && e->ani->IsPlaying("shoot");
    return kinds_test::ShootingOf<D_Artillery_2, D_Artillery_1, D_Artillery_2_boss_2, D_Artillery_2_boss_3, Supply06,
                                  Marbles_4_boss, Marbles_4_boss_2, Scorpion_boss, Soldiers01_Boss, Command_boss,
                                  Heavy_artillery01_boss, Heavy_artillery02_boss, Heavy_artillery02_boss_2>(e)
        .value_or(false);
}

TEST(StandingRoomsTest, EveryEmplacementAndPatternBossSpawnsAndActsInItsShippedRoom) {
    struct Case {
        const char* room;
        std::set<std::string> kinds;
        bool line;
    };
    const Case cases[] = {
        {"room_test_emplacements",
         {"D_Artillery_2", "D_Artillery_1", "D_Artillery_2_boss_2", "D_Artillery_2_boss_3", "Supply01", "Supply02",
          "Supply03", "Supply06"},
         true},
        {"room_test_patterns",
         {"Marbles_4_boss", "Marbles_4_boss_2", "Scorpion_boss", "Soldiers01_Boss", "Command_boss",
          "Heavy_artillery01_boss", "Heavy_artillery02_boss", "Heavy_artillery02_boss_2"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        kinds_test::ShippedRoom r;
        ASSERT_NO_FATAL_FAILURE(r.Open(c.room));
        ASSERT_NO_FATAL_FAILURE(r.SpawnWave(c.kinds.size()));
        EXPECT_EQ(r.Spawned(), c.kinds);
        Line* line = r.room->GetComponentInChildren<Line>();
        EXPECT_EQ(line != nullptr, c.line);
        // The ball's nearest and farthest from its track's first end over one whole period (8 s).
        float nearest = 1e9f, farthest = 0.f;
        std::map<std::string, bool> acted = r.Watch(8.f, Acting, [&] {
            if (line && line->ball) {
                const float d = eng::Vec3::Distance(line->ball->transform().position(), line->trackStart);
                nearest = std::min(nearest, d);
                farthest = std::max(farthest, d);
            }
        });
        for (const std::string& k : c.kinds) EXPECT_TRUE(acted[k]) << k;
        if (line) {
            ASSERT_TRUE(line->ball);
            EXPECT_LT(nearest, 0.1f) << "the ball slides the rail's whole length, to and fro";
            EXPECT_NEAR(farthest, 8.f, 0.1f);
            EXPECT_LT(std::fabs(line->ball->transform().position().z - line->transform().position().z), 0.01f)
                << "along the rail's long side (x)";
        }
    }
}

}  // namespace
