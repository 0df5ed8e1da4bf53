/*
 * Walks an object along a planned corner list, with next_ as the shared cursor: a path exists
 * while next_ is below the corner count. SetDestination fills the list and resets the cursor, then
 * Update advances it and writes the Transform. Update follows straight lines between corners
 * without querying the mesh; only planning, placing and Move do that.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace eng {

namespace {
constexpr float kArrived = 1e-3f;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled()) return false;
    return NavMesh::service().Place(transform().position()).has_value();
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    path.Clear();
    if (!isOnNavMesh()) return false;
    return NavMesh::service().CalculatePath(transform().position(), target, path);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // Planning into scratch_ leaves path_, next_ and destination_ untouched on failure.
    // currentSpeed_ is kept too, so replanning mid-walk does not restart the acceleration.
    if (!CalculatePath(target, scratch_)) return false;
    std::swap(path_, scratch_);
    next_ = 1;  // corner 0 is where the agent stands
    // For a partial path this is the reachable end, not the requested target.
    destination_ = path_.corners.back();
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.Clear();
    next_ = 0;
    currentSpeed_ = 0.f;
    velocity_ = Vector3(0.f);
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0.f;
    float d = Vec3::Distance(transform().position(), path_.corners[next_]);
    for (size_t i = next_ + 1; i < path_.corners.size(); ++i) d += Vec3::Distance(path_.corners[i - 1], path_.corners[i]);
    return d;
}

void NavMeshAgent::Move(const Vector3& delta) {
    if (!isActiveAndEnabled()) return;
    const Vector3 from = transform().position();
    if (auto to = NavMesh::service().MoveAlongSurface(from, from + delta)) transform().set_position(*to);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    auto placed = NavMesh::service().Place(position);
    if (!placed) return false;
    transform().set_position(*placed);
    ResetPath();
    return true;
}

void NavMeshAgent::OnDisable() { ResetPath(); }

void NavMeshAgent::Update() {
    const float dt = Time::deltaTime();
    // Written as !(dt > 0) so that a NaN step is rejected too; the velocity below divides by dt.
    if (isStopped || !hasPath() || !(dt > 0.f)) {
        velocity_ = Vector3(0.f);
        currentSpeed_ = 0.f;
        return;
    }
    const float remaining = remainingDistance();
    if (remaining <= kArrived) {
        next_ = path_.corners.size();  // finished; the status stays
        velocity_ = Vector3(0.f);
        currentSpeed_ = 0.f;
        return;
    }
    // The path is kept here, so walking resumes if the agent is moved away or stoppingDistance
    // shrinks.
    if (stoppingDistance > 0.f && remaining <= stoppingDistance) {
        velocity_ = Vector3(0.f);
        currentSpeed_ = 0.f;
        return;
    }
    currentSpeed_ = acceleration > 0.f ? std::min(speed, currentSpeed_ + acceleration * dt) : speed;
    float budget = std::max(currentSpeed_, 0.f) * dt;
    // With 2.05 remaining and a stoppingDistance of 2, a budget of 0.1 is cut to 0.05.
    if (stoppingDistance > 0.f) budget = std::min(budget, remaining - stoppingDistance);

    Transform& t = transform();
    const Vector3 start = t.position();
    Vector3 pos = start;
    // Leftover budget carries past a corner: with 0.1 to spend and a corner 0.04 away, 0.06 goes
    // toward the next one. Duplicate corners have d = 0 and take the first branch, so the division
    // never sees zero.
    while (budget > 0.f && next_ < path_.corners.size()) {
        const Vector3& corner = path_.corners[next_];
        const float d = Vec3::Distance(pos, corner);
        if (d <= budget) {
            pos = corner;
            budget -= d;
            ++next_;
        } else {
            pos += (corner - pos) * (budget / d);
            budget = 0.f;
        }
    }
    t.set_position(pos);
    velocity_ = (pos - start) / dt;
    if (next_ >= path_.corners.size()) {
        velocity_ = Vector3(0.f);
        currentSpeed_ = 0.f;
    }

    // Height is dropped so slopes do not pitch the agent, and tiny moves are skipped because they
    // give no usable direction.
    const Vector3 flat(pos.x - start.x, 0.f, pos.z - start.z);
    if (updateRotation && Vec3::SqrMagnitude(flat) > 1e-10f) {
        const Quaternion goal = Quat::LookRotation(flat);
        t.set_rotation(Quat::RotateTowards(t.rotation(), goal, std::max(angularSpeed, 0.f) * dt));
    }
}

}  // namespace eng
