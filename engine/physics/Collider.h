#pragma once
// Colliders: sphere, box and capsule volumes on a GameObject, simulated on the ground plane.
//
// Rules:
//   - Only the footprint on the X-Z plane counts: heights live in the Transform and are ignored
//     by contacts. The footprint turns with the object's yaw and scales with its lossy scale;
//     pitch and roll are ignored. A collider whose footprint has no area (zero radius or size,
//     or an object scaled to zero) takes part in no contact. Floors get no collider: with
//     heights ignored it would touch everything standing on it.
//   - Settings (size, centre, isTrigger, isStatic, scale, layer) are read when the collider
//     wakes, again before the next query or step, and at every step after that.
//   - A collider takes part while it is enabled and its object is active in the hierarchy. A
//     pair that ends because a side was disabled or hidden gets its exit at the next physics
//     step (a hidden side hears nothing); a pair that ends because a side was destroyed gets its
//     exit at once, during the destruction, on the surviving side only, with the dying collider
//     still readable.
//   - All colliders of one object share one body. The body is static when any of its colliders
//     is marked `isStatic` (walls, obstacles): physics never moves it, and two static bodies never
//     touch. Every other body follows its Transform, swept from where it was at the last step;
//     solid colliders are stopped by static solid ones and slide along them (the Transform is
//     written back), while two moving solid colliders report their contact without pushing each
//     other. A body that starts overlapping a static one may move out of it but not further in.
//   - A body with a collider marked `walksNavMesh` is walked by game code along navigation-mesh
//     paths, which already keep the mesh's agent radius clear of obstacles: static solids neither
//     stop nor slide it, its moves are taken as set (as a placement is), and its contacts are
//     still reported. Its collider may be wider than the mesh's agent radius without stalling.
//   - Callbacks (OnTriggerEnter/Stay/Exit, OnCollisionEnter/Stay/Exit) go to every component
//     of both objects, enabled or not (a disabled behaviour may enable itself in response), as
//     long as the object is active in the hierarchy (order and timing: Physics.h).
#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class b2Fixture;

namespace eng {

class PhysicsWorld;
namespace physics_detail {
struct Body;
}

enum class ColliderShape { Sphere, Box, Capsule };

class Collider : public Component {
public:
    ~Collider() override;

    // Settings. Changes are picked up at the next physics step.
    bool isTrigger = false;
    bool isStatic = false;
    // Moved along navigation paths by game code: not stopped by static solids (see above).
    bool walksNavMesh = false;
    Vector3 center{0.f};  // in the object's local space

    virtual ColliderShape shape() const = 0;

    // True while the collider takes part in contacts and queries.
    bool participating() const { return body_ != nullptr; }
    // The tag of this collider's object contains `part` ("border" matches "borderX").
    bool TagContains(std::string_view part) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider() = default;
    // A copy keeps the settings, never the registration.
    Collider(const Collider& other)
        : Component(other),
          isTrigger(other.isTrigger),
          isStatic(other.isStatic),
          walksNavMesh(other.walksNavMesh),
          center(other.center),
          controller_(other.controller_) {}
    Collider& operator=(const Collider&) = delete;

private:
    friend class PhysicsWorld;
    friend class CharacterController;

    bool controller_ = false;  // a CharacterController

    // The footprint last given to the physics world, in the body's frame.
    struct Footprint {
        enum Kind { None, Circle, Box, Stadium } kind = None;
        float x = 0.f, z = 0.f;    // centre offset
        float hx = 0.f, hz = 0.f;  // box half extents / stadium half length along its axis (hx)
        float radius = 0.f;
        bool alongZ = false;       // stadium axis
        bool trigger = false;
        bool operator==(const Footprint&) const = default;
    };

    PhysicsWorld* world_ = nullptr;
    physics_detail::Body* body_ = nullptr;
    std::array<b2Fixture*, 3> fixtures_{};
    int fixtureCount_ = 0;
    Footprint applied_;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape shape() const override { return ColliderShape::Sphere; }
};

// A box turned with the object about Y.
class BoxCollider : public Collider {
public:
    Vector3 size{1.f};
    ColliderShape shape() const override { return ColliderShape::Box; }
};

// A capsule along local X (0), Y (1, upright: a disc on the ground) or Z (2).
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;
    ColliderShape shape() const override { return ColliderShape::Capsule; }
};

struct ContactPoint {
    Vector3 point{0.f};
    // Out of the other collider, toward this one.
    Vector3 normal{0.f};
    // Negative while the two overlap.
    float separation = 0.f;
};

// A solid contact as seen from one side. Points lie at the height of this side's object.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    int contactCount = 0;
    std::array<ContactPoint, 2> contacts{};

    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index < 0 ? 0 : index > 1 ? 1 : index)]; }
};

}  // namespace eng
