/*
 * Draws candidate points and tests them one by one until an agent can path to one far enough away.
 * The disc search is the same loop with its own drawing function, which captures centre and range
 * by reference; that holds because the loop calls it only before returning.
 */
#include "battle/enemy/NavSearch.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/Random.h"

namespace NavSearch {

std::optional<eng::Vector3> Find(eng::NavMeshAgent* agent, const std::function<eng::Vector3()>& draw,
                                 float minDistance, int maxTries, eng::NavMeshPath* scratch) {
    if (!agent || !agent->isOnNavMesh()) return std::nullopt;
    eng::NavMeshPath own;
    eng::NavMeshPath& path = scratch ? *scratch : own;
    const eng::Vector3 from = agent->transform().position();
    for (int i = 0; i < maxTries; ++i) {
        const eng::Vector3 candidate = draw();
        if (!agent->CalculatePath(candidate, path) || path.corners.empty()) continue;
        // Height is dropped, so an agent standing above a candidate at height 0 gains no distance
        // from it. The drawn point is what gets measured, while the path's last corner is what
        // gets returned.
        const eng::Vector3 flat(candidate.x - from.x, 0.f, candidate.z - from.z);
        if (eng::Vec3::Magnitude(flat) < minDistance) continue;
        return path.corners.back();
    }
    return std::nullopt;
}

std::optional<eng::Vector3> InDisc(eng::NavMeshAgent* agent, const eng::Vector3& center, float range,
                                   float minDistance, int maxTries, eng::NavMeshPath* scratch) {
    return Find(
        agent,
        [&] {
            const eng::Vector2 u = eng::Random::insideUnitCircle();
            return eng::Vector3(center.x + range * u.x, 0.f, center.z + range * u.y);
        },
        minDistance, maxTries, scratch);
}

AgentOn::AgentOn(eng::NavMeshAgent* agent) : agent_(agent) {
    if (agent_) agent_->set_enabled(true);
}
AgentOn::~AgentOn() {
    if (agent_) agent_->set_enabled(false);
}

}  // namespace NavSearch
