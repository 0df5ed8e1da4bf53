#pragma once
// The physics world (an engine service on Box2D, X-Z ground plane) and its static front door.
//
// Each frame, in the physics phase:
//   1. every body is moved to where its Transform asks. Static bodies are placed. A moving body
//      with solid colliders is swept against the static solid ones: it stops where it meets them
//      and slides along them, and its Transform gets the position it reached (X and Z only). A
//      body moved more than kTeleportDistance in one step, new since the last step, or carrying
//      a CharacterController is placed without sweeping, and so is one that game code walks along
//      navigation paths (a collider marked walksNavMesh: the mesh keeps it clear of obstacles);
//   2. the touching pairs at the new positions are found by one sort-and-sweep over every
//      body's bounds (swept bounds for moving bodies) and judged by Box2D's narrow-phase tests;
//      pairs that met only during a move are added by sweeping each moving body along its path
//      (a fast body passing through a thin trigger gets both its enter and its exit). Box2D's
//      tree holds the static bodies only; queries find moving bodies through a grid of cells
//      over their bounds, built on the first query after a step;
//   3. callbacks are delivered over that snapshot, pair by pair in a fixed order. For each pair
//      both sides are told before the next pair: first the side that moved less in this step
//      (the struck one), then the striker; on equal movement the solid side first, then the
//      older collider. A side is told through every component of its object, enabled or not
//      (a disabled behaviour may enable itself in response), while the object is active in the
//      hierarchy. A side that stops taking part during delivery is told nothing more, and
//      a pair whose enter was not delivered gets no exit. Destroy called from a callback takes
//      effect at the end of the frame as always, so both sides read each other intact.
// Enter comes on the step the overlap begins, stay on every later step while it lasts, exit on
// the step it ends. Nothing is simulated while the time scale is 0.
//
// Layers 0-31: a symmetric collision matrix, all pairs colliding by default. Changes take
// effect at once: pairs now ignored get no further enter or stay, and end at the next step.
//
// Queries see colliders where the last physics step left them (and colliders enabled since).
// Rays are 3D rays tested on the ground plane: heights are ignored for the hit test, the
// distance is measured along the 3D ray and the point is origin + direction × distance. A ray
// with no horizontal part hits nothing, and a ray starting inside a collider does not hit it.
// RaycastTop is the one query that uses heights: it meets the top faces of colliders (a box's
// footprint at its top, see there), the way a ray from a camera above meets a floor.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Math.h"
#include "engine/time/Engine.h"

namespace eng {

class CharacterController;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.f};
    Vector3 normal{0.f};  // horizontal, out of the collider (up for a top face)
    float distance = 0.f;

    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
    const std::string& tag() const { return collider->tag(); }
};

class PhysicsWorld : public EngineService {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Longest move in one step that is still swept; longer moves are placements.
    static constexpr float kTeleportDistance = 1.9f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnPhysics(float deltaTime) override;

    // Layers. Out-of-range layers are reported and ignored.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;

    // Queries. `layerMask` selects the layers of the colliders to test (bit n = layer n); trigger
    // colliders are seen only with `hitTriggers`. A ray of unbounded length stops at 10 000 units.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      uint32_t layerMask, bool hitTriggers);
    // The nearest top face on the ray. A collider's top face is its footprint lifted to its top:
    // the object's height + centre.y + half its height (box size.y, capsule height upright,
    // else the radius), scaled by the object's vertical scale. Only a ray going down meets a top
    // face, and only from at or above it; the normal is up.
    std::optional<RaycastHit> RaycastTop(const Vector3& origin, const Vector3& direction, float maxDistance,
                                         uint32_t layerMask, bool hitTriggers);
    // Every collider on the ray, nearest first, one hit per collider.
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                    bool hitTriggers, std::vector<RaycastHit>& out);
    // Every collider whose footprint overlaps the disc of `radius` around `center` (heights are
    // ignored); a radius below 0 is reported and finds nothing.
    void OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, bool hitTriggers,
                       std::vector<Collider*>& out);

    // Counts, for tests and benchmarks.
    int bodyCount() const;
    int touchingPairCount() const;

    // Called by colliders.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void ColliderDestroyed(Collider& c);
    void Forget(Collider& c);
    void MoveController(CharacterController& cc, const Vector3& delta);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Static access to the running engine's physics world.
class Physics {
public:
    static constexpr uint32_t AllLayers = PhysicsWorld::kAllLayers;

    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             uint32_t layerMask = AllLayers, bool hitTriggers = false);
    static std::optional<RaycastHit> RaycastTop(const Vector3& origin, const Vector3& direction,
                                                float maxDistance = std::numeric_limits<float>::infinity(),
                                                uint32_t layerMask = AllLayers, bool hitTriggers = false);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              uint32_t layerMask = AllLayers, bool hitTriggers = false);
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask = AllLayers,
                                                bool hitTriggers = false);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Tags compare exactly (GameObject::CompareTag); this answers "contains".
    static bool TagContains(std::string_view tag, std::string_view part) { return tag.find(part) != std::string_view::npos; }

    static PhysicsWorld& world() { return Engine::Current().Service<PhysicsWorld>(); }
};

}  // namespace eng
