// The Hunter end to end, headless: in a hell run of chapter 1 the room drops it 10 to 19 s after
// the latest wave began, it hunts the hero, and it dies like any enemy.
#include <gtest/gtest.h>

#include "enemies/hunter/Tracer.h"
#include "core/config/Configs.h"
#include "player/stats/Property.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

class HellHunterTest : public BattleTest {};

TEST_F(HellHunterTest, AHellRunOfChapterOneSendsTheHunterWhichHuntsAndDies) {
    ASSERT_TRUE(booted);
    data().set_isHellChapter(1);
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
    float now = 0.f, waveAt = -1.f, droppedAt = -1.f;
    Level* in = nullptr;
    int waves = -1;
    Tracer* hunter = nullptr;
    // The hero is kept alive: this test is about the Hunter.
    for (int f = 0; f < 60 * 120 && !hunter; ++f) {
        h.Step();
        now += 1.f / 60.f;
        if (Property* p = hero().property()) p->set_hp(p->hpLimit());
        Level* r = room();
        if (!r) continue;
        if (r != in || r->wavesIndex != waves) {
            if (r != in || r->wavesIndex > waves) waveAt = now;
            in = r;
            waves = r->wavesIndex;
        }
        if (r->tracer()) {
            hunter = dynamic_cast<Tracer*>(r->tracer());
            droppedAt = now;
        }
    }
    ASSERT_NE(hunter, nullptr) << "no Hunter within 120 s";
    ASSERT_GE(waveAt, 0.f);
    EXPECT_GE(droppedAt - waveAt, 10.f - 0.05f);
    EXPECT_LT(droppedAt - waveAt, 20.f + 0.05f);
    eng::ObjectPtr<Tracer> alive(hunter);
    // It hunts: its first attack comes after the drop and the roar.
    bool attacked = false;
    for (int f = 0; f < 60 * 4 && alive; ++f) {
        h.Step();
        if (Property* p = hero().property()) p->set_hp(p->hpLimit());
        attacked = attacked || alive->shooting;
    }
    ASSERT_TRUE(alive);
    EXPECT_TRUE(attacked);
    alive->set_hp(0);
    EXPECT_TRUE(StepUntil([&] { return !alive; }, 3.f)) << "removed 2 s after its death";
}

}  // namespace
}  // namespace battle_test
