#pragma once
// The walkable mesh of the scene (Recast/Detour, in tiles kept in Detour's tile cache) and its
// path queries.
//
// The mesh is built on request (NavMeshSurface::Build at once, RequestBuild at the start of the
// next frame) from the floors (NavMeshSurface) and obstacles (NavMeshObstacle) active at that
// moment, kept until the next build, and shrunk by the agent radius of that build, so a path
// keeps that far from floor edges and obstacles. Heights on the mesh are those of the floors.
// An update (Update, RequestUpdate) gives the same mesh as a build but rebuilds only the tiles
// under the obstacles that came, went or moved since; with other floors or another radius it is
// a whole build.
//
// Points are placed on the mesh by its nearest point within the snap extents (1 unit sideways,
// 2 up or down); farther points are off the mesh. A path is
//   Complete  when it reaches the (placed) end point,
//   Partial   when the end lies on a part of the mesh it cannot reach: it stops at the reachable
//             point nearest to it,
//   Invalid   when there is no mesh or either end is off it; the corner list is then empty.
// The first corner is the (placed) start point, the last one the end of the path.
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/time/Engine.h"

namespace eng {

class NavMeshSurface;
class NavMeshObstacle;

enum class NavMeshPathStatus { Complete, Partial, Invalid };

class NavMeshPath {
public:
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners;

    void Clear() {
        status = NavMeshPathStatus::Invalid;
        corners.clear();
    }
    // Length along the corners.
    float Length() const;
};

struct NavMeshHit {
    Vector3 position{0.f};
    float distance = 0.f;
};

class NavMeshService : public EngineService {
public:
    static constexpr float kSnapHorizontal = 1.f;
    static constexpr float kSnapVertical = 2.f;

    NavMeshService();
    ~NavMeshService() override;

    // Builds from the registered floors and obstacles. False when the radius is not a finite
    // value of 0 or more or Recast fails (both reported, the old mesh is kept), or when there is
    // nothing walkable (a warning; the mesh is then empty).
    bool Build(float agentRadius);
    // Builds at the start of the next frame, after this frame's destructions (an obstacle
    // destroyed now is gone by then). Several requests in one frame build once, with the last
    // radius asked for.
    void RequestBuild(float agentRadius);
    // Brings the mesh up to date with the obstacles, rebuilding only the tiles they cover, when
    // the floors and the radius are those of the last build; otherwise builds. Results as Build.
    bool Update(float agentRadius);
    // Updates at the start of the next frame, after this frame's destructions. A build requested
    // in the same frame wins; the last radius asked for counts.
    void RequestUpdate(float agentRadius);
    // A build or an update is waiting for the next frame.
    bool buildRequested() const;
    void OnInput() override;
    bool hasMesh() const;
    float agentRadius() const;
    int polygonCount() const;

    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);
    bool PathExists(const Vector3& from, const Vector3& to);
    std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance);
    // The nearest point of the mesh within the snap extents.
    std::optional<Vector3> Place(const Vector3& point);
    // From `from` (placed on the mesh) toward `to` across the plane, stopping at mesh borders.
    std::optional<Vector3> MoveAlongSurface(const Vector3& from, const Vector3& to);
    std::optional<Vector3> RandomReachablePoint(const Vector3& from, float radius, float minDistance, int maxTries);

    // Called by the marker components.
    void AddSurface(NavMeshSurface& s);
    void RemoveSurface(NavMeshSurface& s);
    void AddObstacle(NavMeshObstacle& o);
    void RemoveObstacle(NavMeshObstacle& o);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Static access to the running engine's mesh.
class NavMesh {
public:
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
        return service().CalculatePath(from, to, path);
    }
    static NavMeshPath CalculatePath(const Vector3& from, const Vector3& to) {
        NavMeshPath p;
        service().CalculatePath(from, to, p);
        return p;
    }
    // A complete path leads from `from` to `to`.
    static bool PathExists(const Vector3& from, const Vector3& to) { return service().PathExists(from, to); }
    // The nearest mesh point within `maxDistance` of `point`.
    static std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance) {
        return service().SamplePosition(point, maxDistance);
    }
    // Draws up to `maxTries` points in the horizontal disc of `radius` around `from` (with the
    // game's random generator) and returns the end of the complete path to the first one that
    // lies at least `minDistance` from `from`; nothing when no draw succeeds.
    static std::optional<Vector3> RandomReachablePoint(const Vector3& from, float radius, float minDistance = 0.f,
                                                       int maxTries = 30) {
        return service().RandomReachablePoint(from, radius, minDistance, maxTries);
    }
    static bool HasMesh() { return service().hasMesh(); }

    static NavMeshService& service() { return Engine::Current().Service<NavMeshService>(); }
};

}  // namespace eng
