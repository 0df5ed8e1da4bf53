#pragma once
// Markers that feed NavMeshSurface::Build: walkable floors and the obstacles cut out of them.
// They count while enabled and active; changes reach the mesh only at the next build or update.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

// A walkable floor: the rectangle of `size` (x and z) around `center` in the object's local
// space, lying at the height of center.y. It turns, tilts and scales with the object.
class NavMeshSurface : public Component {
public:
    Vector3 center{0.f};
    Vector3 size{10.f, 0.f, 10.f};

    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface&) = default;
    ~NavMeshSurface() override;

    // Builds the scene's mesh for agents of `agentRadius` at once (see NavMeshService::Build).
    static bool Build(float agentRadius);
    // Builds it at the start of the next frame (see NavMeshService::RequestBuild).
    static void RequestBuild(float agentRadius);
    // Updates it for the obstacles at the start of the next frame (see NavMeshService::RequestUpdate).
    static void RequestUpdate(float agentRadius);

    void OnEnable() override;
    void OnDisable() override;
};

// An obstacle: its footprint on the floor (whatever its height) is not walkable, and the mesh
// keeps the agent radius away from it. A box turns with the object's yaw; a cylinder is upright.
class NavMeshObstacle : public Component {
public:
    enum class Shape { Box, Cylinder };
    Shape shape = Shape::Box;
    Vector3 center{0.f};
    Vector3 size{1.f};    // box
    float radius = 0.5f;  // cylinder

    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle&) = default;
    ~NavMeshObstacle() override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
