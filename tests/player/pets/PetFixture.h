#pragma once
// The booted game with the hero readied for a run (hero_test::HeroTest), plus the pets' helpers:
// wearing pet equipment through the save manager, a room with a walkable floor, and the live
// shots of one template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/projectiles/Bullet.h"
#include "core/save/EquipDat.h"
#include "core/save/GameDataMgr.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "player/hero/HeroFixture.h"
#include "player/pets/Partner.h"
#include "player/pets/PartnerMgr.h"

namespace pet_test {

class PetTest : public hero_test::HeroTest {
protected:
    PetTest() {
        GameDataMgr::eventUseEquip.SendEvent();  // the fixture emptied the slots directly
        eng::Random::InitState(7);
    }

    GameDataMgr& mgr() { return *GameDataMgr::Instance(); }
    PartnerMgr& pets() { return *PartnerMgr::Instance(); }

    // Wears the piece in the slot through the save manager (which raises eventUseEquip).
    void Wear(int slot, int equipId, int lv = 1) {
        EquipDat piece;
        piece.id = "pet_test_" + std::to_string(slot) + "_" + std::to_string(equipId);
        piece.equipId = equipId;
        piece.lv = lv;
        mgr().UseEquip(piece, slot);
    }

    // Run start for the hero (which spawns the worn pets), the hero asleep so that it neither
    // moves nor shoots; then a room at the origin that the pets are bound to.
    Level* StartPets() {
        StartHero();
        hero().set_sleep(true);
        hero().transform().set_position(eng::Vec3::zero);
        Level* level = MakeRoom();
        hero().ResetPartnerPos();
        return level;
    }
    Partner* pet(size_t i = 0) {
        const auto& list = hero().partners();
        return i < list.size() ? list[i].get() : nullptr;
    }

    // A walkable 40 x 40 floor around the origin, built into the mesh at once.
    static void BuildFloor() {
        auto* floor = eng::GameObject::Create("TestFloor")->AddComponent<eng::NavMeshSurface>();
        floor->size = eng::Vector3(40.f, 0.f, 40.f);
        eng::NavMeshSurface::Build(0.4f);
    }
    // A static wall: a box of the room at `at`.
    static eng::GameObject* Wall(const eng::Vector3& at, const eng::Vector3& size) {
        eng::GameObject* wall = eng::GameObject::Create("TestWall");
        wall->set_tag("borderX");
        wall->transform().set_position(at);
        auto* box = wall->AddComponent<eng::BoxCollider>();
        box->size = size;
        box->isStatic = true;
        return wall;
    }

    // Live objects of that name carrying a Bullet.
    static std::vector<Bullet*> Shots(const std::string& name) {
        std::vector<Bullet*> out;
        for (const auto& o : eng::Engine::Current().objects()) {
            if (o->destroying() || o->name() != name) continue;
            if (auto* b = o->GetComponent<Bullet>()) out.push_back(b);
        }
        return out;
    }
    static int CountNamed(const std::string& name) {
        int n = 0;
        for (const auto& o : eng::Engine::Current().objects())
            if (!o->destroying() && o->name() == name) ++n;
        return n;
    }
};

}  // namespace pet_test
