// The shipped test rooms of the melee chasers and the hoppers: each is loaded from its room file,
// entered, its one wave spawns one of each kind from the "Enemy/" templates, and each of them acts
// (moves off its spot, leaps or draws a move).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "battle/room/XmlToScene.h"
#include "battle/run/GameMgr.h"
#include "enemies/hoppers/Hoppers.h"
#include "enemies/melee/MeleeChasers.h"
#include "engine/nav/NavMeshSurface.h"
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
        std::map<const Enemy*, eng::Vector3> spots;
        for (const auto& e : room->enemys) {
            spawned.insert(e->gameObject().name());
            spots[e.get()] = e->transform().position();
        }
        EXPECT_EQ(spawned, c.kinds);
        std::map<std::string, bool> acted;
        for (int i = 0; i < 8 * 60; ++i) {
            h.Step();
            for (const auto& e : room->enemys) {
                if (!e || !spots.count(e.get())) continue;
                const eng::Vector3 p = e->transform().position(), s = spots[e.get()];
                if (ActsInPlace(e.get()) || std::hypot(p.x - s.x, p.z - s.z) > 0.5f) acted[e->gameObject().name()] = true;
            }
        }
        for (const std::string& k : c.kinds) EXPECT_TRUE(acted[k]) << k;
    }
}

}  // namespace
