#pragma once
// An upright capsule moved by Move: it slides along solid colliders in the same call and stands
// on the ground plane y = 0. It is always solid (isTrigger is ignored) and is itself a collider
// that triggers and rays see. The physics step never moves it; only Move and the Transform do.
#include "engine/physics/Collider.h"

namespace eng {

class CharacterController : public Collider {
public:
    CharacterController() { controller_ = true; }
    CharacterController(const CharacterController&) = default;

    float radius = 0.5f;
    float height = 2.f;
    // Gap kept from walls, and how close above the ground still counts as grounded.
    float skinWidth = 0.01f;

    ColliderShape shape() const override { return ColliderShape::Capsule; }

    // Moves by `delta`: across the ground plane it stops at solid colliders (static and moving,
    // on layers that collide with this object's layer; triggers, this object and its children
    // are passed through) and slides along them; downward it stops on the ground. Moving
    // colliders are seen where the last physics step left them. Does nothing, with a warning,
    // while the controller is disabled or its object hidden.
    void Move(const Vector3& delta);

    // The last Move ended with the capsule's foot on the ground (within skinWidth).
    bool isGrounded() const { return grounded_; }

private:
    friend class PhysicsWorld;
    bool grounded_ = false;
};

}  // namespace eng
