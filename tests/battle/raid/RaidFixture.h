#pragma once
// Home raids on the booted game: homes made of placed items, the hand-off filled as the home
// page fills it for a rival boat, the raid started as chapter 3001, and the enemies of the
// current cabin split into its core and its monsters.
#include <string>
#include <vector>

#include "battle/floor/FloorTestSupport.h"
#include "core/app/Global.h"
#include "enemies/cabin/Supply05.h"
#include "home/HomeInfo.h"
#include "player/stats/Property.h"

namespace raid_test {

// One item placed in a cabin: its cell, home item id and level.
struct Placed {
    int cell;
    int id;
    int lv;
};
using Cabin = std::vector<Placed>;

inline HomeDat MakeCabin(const Cabin& items) {
    HomeDat home;
    home.dat.resize(96);
    for (const Placed& p : items) home.dat[static_cast<size_t>(p.cell)].items.emplace_back(p.id, p.lv);
    return home;
}

class RaidTest : public floor_test::FloorTest {
protected:
    static constexpr int64_t kRaidedId = 4242;
    static constexpr const char* kRaidedName = "Bo & Co=1";

    // The raided player with these cabins at `homeLv`; the hand-off as the home page sets it
    // (`rooms` cabins to fight through).
    void HandOff(const std::vector<Cabin>& cabins, int homeLv, int rooms, bool test = false) {
        HomeInfo other;
        other.playerId = kRaidedId;
        other.nickname = kRaidedName;
        other.homeLv = homeLv;
        for (const Cabin& c : cabins) other.homeDats.push_back(MakeCabin(c));
        run().currentHomeDats = other.homeDats;
        run().currentHomeLv = homeLv;
        run().currentHomeRoomCount = rooms;
        run().currentHome_other = other;
        run().isHomeTest = test;
    }
    // Pays the raid's tickets and starts chapter 3001 as a raid; true once the hero stands in
    // cabin 0. The hero is made hard to kill: these tests are about the cabins.
    bool StartRaid(bool sturdy = true) {
        data().set_ticket(data().ticket() - Global::ticket_homePrice);
        run().StartGame(3001, ChapterType::Home);
        if (!WaitForRoom()) return false;
        if (sturdy) {
            hero().property()->set_hpLimit(1000000);
            hero().property()->set_hp(1000000);
        }
        return StepUntil([] { return room() && !room()->refreshing; }, 1.f);
    }

    static Supply05* Core() {
        Level* level = room();
        if (!level) return nullptr;
        for (const auto& e : level->enemys)
            if (auto* core = dynamic_cast<Supply05*>(e.get())) return core;
        return nullptr;
    }
    static std::vector<Enemy*> Monsters() {
        std::vector<Enemy*> out;
        if (Level* level = room())
            for (const auto& e : level->enemys)
                if (e && !dynamic_cast<Supply05*>(e.get())) out.push_back(e.get());
        return out;
    }
    // Kills `e` as a burn tick would and lets its death run.
    void Kill(Enemy* e) {
        if (!e) return;
        e->set_hp(0);
        h.Step();
    }
    void KillMonsters() {
        for (Enemy* e : Monsters()) e->set_hp(0);
        h.Step();
    }
    // The active objects named `name` (pooled effects are recycled, so they are counted shown).
    static std::vector<eng::GameObject*> Shown(std::string_view name) {
        std::vector<eng::GameObject*> out;
        for (const auto& o : eng::Engine::Current().objects())
            if (o->name() == name && o->activeInHierarchy() && !o->destroying()) out.push_back(o.get());
        return out;
    }
};

}  // namespace raid_test
