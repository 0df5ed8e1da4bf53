// The shipped test rooms of the emplacements and the pattern bosses: each is loaded from its room
// file, entered, its one wave spawns one of each kind from the "Enemy/" templates, and each acts;
// the lightning hazard is a room object whose ball slides along its rail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "battle/room/XmlToScene.h"
#include "battle/run/GameMgr.h"
#include "enemies/emplacements/Emplacements.h"
#include "enemies/patterns/PatternBosses.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonController.h"
#include "support/Harness.h"

namespace {

// True while the enemy shows that it acts.
bool Acting(Enemy* e) {
    if (auto* k = dynamic_cast<D_Artillery_2*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<D_Artillery_1*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<D_Artillery_2_boss_2*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<D_Artillery_2_boss_3*>(e)) return k->shooting;
    if (dynamic_cast<Supply01*>(e)) return e->hp() > 0;  // it only stands and soaks up shots
    if (auto* k = dynamic_cast<Supply02*>(e)) return !k->_posList.empty();
    if (dynamic_cast<Supply03*>(e)) return e->ani && e->ani->IsPlaying("shoot");
    if (auto* k = dynamic_cast<Supply06*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<Marbles_4_boss*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<Marbles_4_boss_2*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<Scorpion_boss*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<Soldiers01_Boss*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<Command_boss*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<Heavy_artillery01_boss*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<Heavy_artillery02_boss*>(e)) return k->shooting;
    if (auto* k = dynamic_cast<Heavy_artillery02_boss_2*>(e)) return k->shooting;
    return false;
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
        test::Harness h;
        ASSERT_TRUE(h.BootGame());
        h.Step();
        if (PersonController* own = GameMgr::PlayerHero()) own->transform().set_position({60.f, 0.f, 60.f});
        Level* room = XmlToScene::LoadScene(c.room);
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(eng::NavMeshSurface::Build(0.4f));
        h.Step();
        eng::GameObject* heroObj = eng::GameObject::Create("hero");
        heroObj->set_tag("Player");
        heroObj->transform().set_position({0.f, 0.f, -11.f});
        room->AddPerson(heroObj->AddComponent<PersonControllerBase>());
        room->CreateEnemy();
        ASSERT_TRUE(h.StepUntil([&] { return room->enemys.size() >= c.kinds.size(); }, 30.f));
        std::set<std::string> spawned;
        for (const auto& e : room->enemys) spawned.insert(e->gameObject().name());
        EXPECT_EQ(spawned, c.kinds);
        Line* line = room->GetComponentInChildren<Line>();
        EXPECT_EQ(line != nullptr, c.line);
        std::map<std::string, bool> acted;
        // The ball's nearest and farthest from its track's first end over one whole period (8 s).
        float nearest = 1e9f, farthest = 0.f;
        for (int i = 0; i < 8 * 60; ++i) {
            h.Step();
            if (line && line->ball) {
                const float d = eng::Vec3::Distance(line->ball->transform().position(), line->trackStart);
                nearest = std::min(nearest, d);
                farthest = std::max(farthest, d);
            }
            for (const auto& e : room->enemys)
                if (e && Acting(e.get())) acted[e->gameObject().name()] = true;
        }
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
