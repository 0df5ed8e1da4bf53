// The shipped test room of the wandering gunners: loaded from its room file, entered, its one
// wave spawns one of each gunner from the "Enemy/" templates, and each of them attacks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "battle/enemy/Enemy.h"
#include "battle/room/Level.h"
#include "battle/room/XmlToScene.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonControllerBase.h"
#include "support/Harness.h"

namespace {

TEST(GunnerRoomTest, EveryWanderingGunnerSpawnsAndAttacksInItsShippedRoom) {
    test::Harness h;
    ASSERT_TRUE(h.BootGame());
    h.Step();
    Level* room = XmlToScene::LoadScene("room_test_gunners");
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(eng::NavMeshSurface::Build(0.4f));
    h.Step();  // the room starts
    eng::GameObject* heroObj = eng::GameObject::Create("hero");
    heroObj->set_tag("Player");
    heroObj->transform().set_position({0.f, 0.f, -11.f});
    room->AddPerson(heroObj->AddComponent<PersonControllerBase>());
    room->CreateEnemy();
    ASSERT_TRUE(h.StepUntil([&] { return room->enemys.size() >= 11u; }, 30.f));
    const std::set<std::string> gunners{"Soldiers01_jian", "Soldiers01_jian_Prime", "General", "Soldiers01_jiGuang",
                                        "Scorpion", "Soldiers01_fire", "Guard_A", "Heavy_artillery01",
                                        "Heavy_artillery01_Prime", "Turret01", "B_ball"};
    std::set<std::string> spawned;
    for (const auto& e : room->enemys) spawned.insert(e->gameObject().name());
    EXPECT_EQ(spawned, gunners);
    // Each plays its attack clip within its opening pause (at most 2 s; Turret01 after 1.2 s).
    std::map<std::string, bool> attacked;
    for (int i = 0; i < 3 * 60; ++i) {
        h.Step();
        for (const auto& e : room->enemys)
            if (e && e->ani && (e->ani->IsPlaying("shoot") || e->ani->IsPlaying("shoot01")))
                attacked[e->gameObject().name()] = true;
    }
    for (const std::string& g : gunners) EXPECT_TRUE(attacked[g]) << g;
}

}  // namespace
