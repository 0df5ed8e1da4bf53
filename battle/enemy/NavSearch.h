#pragma once
// Bounded random searches on the navigation mesh, for the enemy base and every enemy kind.
//
// A search draws candidate points (by default in the horizontal disc of a radius around a
// centre, at height 0) and keeps the first one to which the agent finds a path and that lies at
// least `minDistance` from where the agent stands; the point returned is that path's last corner.
// It gives up after `maxTries` draws and returns nothing, so it always ends: an agent off the
// mesh, a mesh with no such point, or no agent at all finds nothing. The caller picks the
// fallback (GetCirclePos stays where it is).
//
// The agent must be enabled during the search (its paths start where it stands); AgentOn
// enables it for one scope and disables it again, as the enemies keep their agents off.
#include <functional>
#include <optional>

#include "engine/scene/Math.h"

namespace eng {
class NavMeshAgent;
class NavMeshPath;
}  // namespace eng

namespace NavSearch {

inline constexpr int kMaxTries = 30;

// Candidates from `draw`, accepted by distance from the agent's position. `scratch`, when given,
// holds the path queries (a caller that searches often keeps one and allocates nothing).
std::optional<eng::Vector3> Find(eng::NavMeshAgent* agent, const std::function<eng::Vector3()>& draw,
                                 float minDistance = 0.f, int maxTries = kMaxTries, eng::NavMeshPath* scratch = nullptr);
// Candidates (center.x + range·u, 0, center.z + range·v) for (u, v) a random point of the unit disc.
std::optional<eng::Vector3> InDisc(eng::NavMeshAgent* agent, const eng::Vector3& center, float range,
                                   float minDistance = 0.f, int maxTries = kMaxTries,
                                   eng::NavMeshPath* scratch = nullptr);

// Enables the agent for the scope, then disables it (whatever it was before).
class AgentOn {
public:
    explicit AgentOn(eng::NavMeshAgent* agent);
    ~AgentOn();
    AgentOn(const AgentOn&) = delete;
    AgentOn& operator=(const AgentOn&) = delete;

private:
    eng::NavMeshAgent* agent_;
};

}  // namespace NavSearch
