/*
 * Forwards a collider's lifecycle events and controller moves to the physics world. OnEnable finds
 * the world through the engine; the other hooks use world_ and do nothing while it is null.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"

namespace eng {

Collider::~Collider() {
    if (world_) world_->Forget(*this);
}

bool Collider::TagContains(std::string_view part) const { return Physics::TagContains(tag(), part); }

void Collider::OnEnable() { Engine::Current().Service<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->ColliderDestroyed(*this);
}

void CharacterController::Move(const Vector3& delta) {
    // participating() checks only body_, so world_ is tested separately before it is dereferenced.
    if (!world_ || !participating()) {
        Log::Warning("CharacterController.Move on '", name(), "' ignored: the controller is not enabled and active");
        return;
    }
    world_->MoveController(*this, delta);
}

}  // namespace eng
