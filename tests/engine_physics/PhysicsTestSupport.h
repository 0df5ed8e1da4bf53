#pragma once
// Small scene pieces for the physics tests: walls, balls, movers and a contact recorder.
#include <algorithm>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace ptest {

using namespace eng;

// Counts every contact callback and keeps the names of the other side in order.
struct ContactLog : Component {
    int enter = 0, stay = 0, exit = 0;
    int hitEnter = 0, hitStay = 0, hitExit = 0;
    std::vector<std::string> seen;  // "enter:other" ...
    Collision lastHit;

    void OnTriggerEnter(Collider& o) override { ++enter; seen.push_back("enter:" + o.name()); }
    void OnTriggerStay(Collider&) override { ++stay; }
    void OnTriggerExit(Collider& o) override { ++exit; seen.push_back("exit:" + o.name()); }
    void OnCollisionEnter(const Collision& c) override {
        ++hitEnter;
        lastHit = c;
        seen.push_back("hit:" + c.gameObject->name());
    }
    void OnCollisionStay(const Collision&) override { ++hitStay; }
    void OnCollisionExit(const Collision& c) override {
        ++hitExit;
        seen.push_back("unhit:" + c.gameObject->name());
    }
};

// Moves by `velocity` each Update; keeps the largest x seen when each frame's Update begins,
// which is after that frame's physics step.
struct Mover : Component {
    Vector3 velocity{0.f};
    float maxX = -1e9f;
    void Update() override {
        maxX = std::max(maxX, transform().position().x);
        transform().Translate(velocity * Time::deltaTime(), Space::World);
    }
};

inline GameObject* MakeBox(const std::string& name, const Vector3& pos, const Vector3& size, bool isStatic,
                           bool trigger, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->set_layer(layer);
    g->transform().set_position(pos);
    auto* b = g->AddComponent<BoxCollider>();
    b->size = size;
    b->isStatic = isStatic;
    b->isTrigger = trigger;
    return g;
}

inline GameObject* MakeBall(const std::string& name, const Vector3& pos, float radius, bool trigger, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->set_layer(layer);
    g->transform().set_position(pos);
    auto* s = g->AddComponent<SphereCollider>();
    s->radius = radius;
    s->isTrigger = trigger;
    return g;
}

}  // namespace ptest
