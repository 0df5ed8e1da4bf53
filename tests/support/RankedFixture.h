#pragma once
// A ranked match started as the matching panel starts it (the four participant records, then
// chapter 2001 as PVP), with the hero in its start room. StopOpponents takes the three
// opponents off the floor so that a test drives the tower alone; Fake makes a stand-in
// participant (tag "Player", a collider, stats) far from every room, whose range contacts the
// test hands to the tower itself.
#include <memory>
#include <string>

#include "battle/pvp/SignalTower.h"
#include "battle/pvp/TowerBar.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "online/pvp/PvpMgr.h"
#include "player/pvp/VirtualPersonController.h"
#include "player/stats/Property.h"
#include "support/BattleFixture.h"

namespace ranked_test {

struct Fake {
    eng::GameObject* obj = nullptr;
    eng::SphereCollider* collider = nullptr;
    PersonControllerBase* person = nullptr;
    int id() const { return obj->GetInstanceID(); }
};

class RankedTest : public battle_test::BattleTest {
protected:
    // Starts the match; false when the hero is not in its start room within 5 s.
    bool StartMatch() {
        PvpMgr::pvpModel = PvpModel::Normal;
        run().SetVirtualPlayerDat();
        StartRun(2001, ChapterType::PVP);
        return WaitForRoom();
    }
    static VirtualPersonController* Opponent(int i) {
        GameMgr& g = run();
        return (i == 0 ? g.virtualPlayer1_controller : i == 1 ? g.virtualPlayer2_controller : g.virtualPlayer3_controller)
            .get();
    }
    static void StopOpponents() {
        for (int i = 0; i < 3; ++i) {
            VirtualPersonController* v = Opponent(i);
            if (SignalTower* tower = SignalTower::Instance()) tower->ExitRange(v->gameObject().GetInstanceID());
            v->set_currentMapItem(nullptr);
            v->gameObject().SetActive(false);
        }
    }
    static SignalTower& tower() { return *SignalTower::Instance(); }
    static Level& towerRoom() { return *tower().miniMapItem()->levelDat; }

    Fake MakeFake(const std::string& name, int hp = 500, int hpLimit = 1000) {
        Fake f;
        f.obj = eng::GameObject::Create(name);
        f.obj->set_tag("Player");
        f.obj->transform().set_position({-5000.f - 50.f * static_cast<float>(_fakes++), 0.f, -5000.f});
        f.collider = f.obj->AddComponent<eng::SphereCollider>();
        f.person = f.obj->AddComponent<PersonControllerBase>();
        auto stats = std::make_shared<Property>();
        stats->countTasks = false;
        stats->set_hpLimit(hpLimit);
        stats->set_hp(hp);
        f.person->set_property(stats);
        return f;
    }
    void Enter(const Fake& f) { tower().RangeTriggerEnter(*f.collider); }
    void Leave(const Fake& f) { tower().RangeTriggerExit(*f.collider); }
    void Seconds(float s) { h.Step(static_cast<int>(s * 60.f + 0.5f)); }

    int _fakes = 0;
};

}  // namespace ranked_test
