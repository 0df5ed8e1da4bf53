#pragma once
// An agent that walks the corners of its path on the mesh, each frame in Update, at up to
// `speed` (reached at `acceleration`), turning toward where it goes at `angularSpeed` when
// `updateRotation` is set. Paths are computed at once, so pathPending is never true. It stops
// `stoppingDistance` short of the end; at the end itself the path is finished (hasPath false).
// Disabling the agent drops its path.
#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"

namespace eng {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120.f;  // degrees per second
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    bool isStopped = false;
    bool updateRotation = true;

    // Enabled, active, and standing within the snap extents of the mesh.
    bool isOnNavMesh() const;

    // Plans a path from where the agent stands; false (and the old path kept) when the agent is
    // not on the mesh or no path can be found. A partial path is accepted.
    bool SetDestination(const Vector3& target);
    bool pathPending() const { return false; }
    bool hasPath() const { return next_ < path_.corners.size(); }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    const NavMeshPath& path() const { return path_; }
    // The end of the current path.
    const Vector3& destination() const { return destination_; }
    // Along the corners still to walk; 0 without a path.
    float remainingDistance() const;
    const Vector3& velocity() const { return velocity_; }

    // Moves by `delta` across the mesh, sliding along its borders; the path is kept.
    void Move(const Vector3& delta);
    // Puts the agent on the mesh point nearest `position` and drops its path; false when that
    // point is off the mesh.
    bool Warp(const Vector3& position);
    void ResetPath();
    // A path from where the agent stands, into `path`; false when the agent is not on the mesh
    // or the path is invalid.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;

    void Update() override;
    void OnDisable() override;

private:
    NavMeshPath path_;
    NavMeshPath scratch_;
    size_t next_ = 0;  // corner walked toward
    float currentSpeed_ = 0.f;
    Vector3 velocity_{0.f};
    Vector3 destination_{0.f};
};

}  // namespace eng
