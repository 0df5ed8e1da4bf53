// The shipped rooms of the arena bosses and the Fortress: each room file is loaded and entered,
// its wave spawns its bosses from their "Enemy/" templates, they measure the room's own borders,
// and each of them acts. Then chapter 6 end to end: its Fortress room, the hero's shots breaking
// both shields, the laser phase, the kill and the room's pass.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "../KindFixture.h"
#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "enemies/arena/ArenaBosses.h"
#include "enemies/fortress/Fortress.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"
#include "support/BattleFixture.h"
#include "support/Harness.h"

namespace {

// True once the boss has drawn or begun a pattern.
bool Acting(Enemy* e) {
    if (auto* k = dynamic_cast<Godzilla*>(e)) return k->lastPattern >= 0;
    if (auto* k = dynamic_cast<B_ball_Boss*>(e)) return k->lastPattern >= 0;
    if (auto* k = dynamic_cast<B_ball_Boss_2*>(e)) return k->lastPattern >= 0;
    if (auto* k = dynamic_cast<Spider01*>(e)) return k->_jump;
    if (auto* k = dynamic_cast<Heavy_armor01_boss*>(e)) return k->lastPattern >= 0;
    if (auto* k = dynamic_cast<Heavy_armor02_boss*>(e)) return k->lastPattern >= 0;
    if (auto* k = dynamic_cast<Fortress*>(e)) return k->laser_tentacles[0].launch;
    return false;
}

// The bounds a measuring boss found, or nothing for the others.
bool Bounds(Enemy* e, float& xMin, float& xMax, float& zMin, float& zMax) {
    auto read = [&](auto* k) {
        xMin = k->_borderX_min, xMax = k->_borderX_max, zMin = k->_borderZ_min, zMax = k->_borderZ_max;
        return true;
    };
    if (auto* k = dynamic_cast<Godzilla*>(e)) return read(k);
    if (auto* k = dynamic_cast<B_ball_Boss*>(e)) return read(k);
    if (auto* k = dynamic_cast<B_ball_Boss_2*>(e)) return read(k);
    return false;
}

TEST(BossRoomsTest, EveryArenaBossAndTheFortressSpawnsMeasuresAndActsInItsShippedRoom) {
    struct Case {
        const char* room;
        std::set<std::string> kinds;
    };
    const Case cases[] = {
        {"room_2_boss", {"Godzilla"}},
        {"room_3_boss", {"Spider01"}},
        {"room_4_boss", {"Heavy_armor01_boss"}},
        {"room_test_arena", {"B_ball_Boss", "B_ball_Boss_2", "Heavy_armor02_boss"}},
        {"room_6_boss", {"Fortress"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        kinds_test::ShippedRoom r;
        ASSERT_NO_FATAL_FAILURE(r.Open(c.room));
        Level* room = r.room;
        // The walls show for the player's hero only; this stand-in is none.
        ASSERT_TRUE(r.h.StepUntil([&] { return room->objQiang.get() != nullptr; }, 2.f));
        for (eng::GameObject* g : {room->objQiang.get(), room->objZhuangShi.get(), room->objZhangai.get()})
            if (g) g->SetActive(true);
        ASSERT_NO_FATAL_FAILURE(r.SpawnWave(c.kinds.size()));
        r.h.Step();
        for (const auto& e : room->enemys) {
            float x0, x1, z0, z1;
            if (Bounds(e.get(), x0, x1, z0, z1)) {
                SCOPED_TRACE(e->gameObject().name());
                // Inside the walls (faces at x ±11.5 and z ±14.5 or more), each bound found.
                EXPECT_LT(x0, -5.f);
                EXPECT_GT(x1, 5.f);
                EXPECT_LT(z0, -5.f);
                EXPECT_GT(z1, 5.f);
            }
        }
        EXPECT_EQ(r.Spawned(), c.kinds);
        std::map<std::string, bool> acted = r.Watch(12.f, Acting);
        for (const std::string& k : c.kinds) EXPECT_TRUE(acted[k]) << k;
    }
}

class FortressRunTest : public battle_test::BattleTest {};

TEST_F(FortressRunTest, Chapter6HeroBreaksBothShieldsMeetsTheLaserAndPassesTheRoom) {
    ASSERT_TRUE(booted);
    // Chapter 6 cut to its last floor, with a Fortress the hero's shots bring down in a minute and
    // that does no harm, so the run lasts.
    ChapterConfig chapter = *ConfigLoadMgr::chapterConfigMgr.GetData(6);
    chapter.length = 1;
    chapter.minimaps = "";
    battle_test::PutRow(ConfigLoadMgr::chapterConfigMgr, chapter);
    EnemyConfig fortressRow = *ConfigLoadMgr::enemyConfigMgr.GetData("69");
    fortressRow.hp = 4000;
    fortressRow.hpUpgrade = 0;
    fortressRow.attack = 0;
    fortressRow.attackUpgrade = 0;
    battle_test::PutRow(ConfigLoadMgr::enemyConfigMgr, fortressRow);
    ASSERT_TRUE(EnterFirstRoom(6));
    EMiniMapItem* bossItem = nullptr;
    for (const auto& o : eng::Engine::Current().objects())
        if (auto* item = o->GetComponent<EMiniMapItem>(); item && item->mapID == "room_6_boss") bossItem = item;
    ASSERT_NE(bossItem, nullptr);
    floors().EnterRoom(bossItem);
    ASSERT_TRUE(StepUntil([&] { return !loading() && room() && room() == bossItem->levelDat.get(); }, 5.f));
    // A jump straight to the boss room leaves the hero where it stood: put it at the room's start.
    ASSERT_NE(bossItem->levelDat->heroPoint.get(), nullptr);
    hero().transform().set_position(bossItem->levelDat->heroPoint->transform().position());
    Fortress* f = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const auto& e : room()->enemys)
                if (auto* k = dynamic_cast<Fortress*>(e.get())) f = k;
            return f != nullptr;
        },
        10.f));
    eng::ObjectPtr<Fortress> boss(f);
    Level* bossRoom = room();
    bool bothBroken = false, laserMet = false;
    // The hero stands and fires at the body; its shots bring the life down through both thresholds.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Fortress* k = boss.get()) {
                bothBroken = bothBroken || (!k->shieldLeftActive() && !k->shieldRightActive());
                laserMet = laserMet || (bothBroken && k->laser.launch && k->hp() > 0);
            }
            return bossRoom->pass;
        },
        240.f));
    EXPECT_TRUE(bothBroken);
    EXPECT_TRUE(laserMet) << "the body reached its laser phase before it fell";
    EXPECT_GT(hero().property()->hp(), 0);
}

}  // namespace
