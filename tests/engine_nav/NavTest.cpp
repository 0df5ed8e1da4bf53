// Navigation mesh: build from floors and obstacles, paths and their status, agents, sampling.
#include <algorithm>
#include <cmath>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

using namespace eng;

namespace {

// The helpers only place objects in the scene. A mesh takes them into account once Build, Update
// or a requested build has run, so a test arranges everything first and queries afterwards.
class NavTest : public test::EngineTest {
protected:
    // A 30 x 30 floor around the origin at height 0.
    GameObject* MakeFloor(const Vector3& pos = Vector3(0.f), const Vector3& size = Vector3(30.f, 0.f, 30.f)) {
        GameObject* g = GameObject::Create("floor");
        g->transform().set_position(pos);
        g->AddComponent<NavMeshSurface>()->size = size;
        return g;
    }
    // The size is the full extent, not the half: (2, 2, 10) at the origin blocks x from -1 to 1
    // and z from -5 to 5.
    GameObject* MakeObstacle(const Vector3& pos, const Vector3& size) {
        GameObject* g = GameObject::Create("obstacle");
        g->transform().set_position(pos);
        g->AddComponent<NavMeshObstacle>()->size = size;
        return g;
    }
    // True when any point of the path comes nearer than `clearance` to the box around `c`.
    static bool Touches(const NavMeshPath& p, const Vector3& c, const Vector3& half, float clearance) {
        // Starts at 1 because each leg joins a corner to the one before it; a path of fewer than
        // two corners has no leg and touches nothing.
        for (size_t i = 1; i < p.corners.size(); ++i)
            for (int k = 0; k <= 50; ++k) {
                const Vector3 q = Vec3::Lerp(p.corners[i - 1], p.corners[i], static_cast<float>(k) / 50.f);
                // Distance to the box in plan, with height left out. An axis on which the point
                // lies within the box adds 0, so a point inside has distance 0. With half extents
                // of 1 and 5, the point (1.3, 5.4) gives 0.3 and 0.4, so 0.5. The box is taken as
                // unturned.
                const float dx = std::max(std::fabs(q.x - c.x) - half.x, 0.f);
                const float dz = std::max(std::fabs(q.z - c.z) - half.z, 0.f);
                if (std::sqrt(dx * dx + dz * dz) < clearance) return true;
            }
        return false;
    }
};

}  // namespace

TEST_F(NavTest, PathGoesAroundAnObstacleKeepingTheAgentRadius) {
    MakeFloor();
    MakeObstacle(Vector3(0.f), Vector3(2.f, 2.f, 10.f));
    // The scene stays the same and only the radius changes, so the second and third builds also
    // have to replace a mesh that is already there.
    for (float radius : {0.4f, 0.07f, 0.5f}) {
        ASSERT_TRUE(NavMeshSurface::Build(radius)) << radius;
        const Vector3 from(-5.f, 0.f, 0.f), to(5.f, 0.f, 0.f);
        NavMeshPath path = NavMesh::CalculatePath(from, to);
        ASSERT_EQ(path.status, NavMeshPathStatus::Complete) << radius;
        // A straight route has two corners, its start and its end; going round the obstacle needs
        // at least one more.
        ASSERT_GE(path.corners.size(), 3u);
        EXPECT_LT(Vec3::Distance(path.corners.front(), from), 1e-3f) << "first corner is the start";
        EXPECT_LT(Vec3::Distance(path.corners.back(), to), 1e-3f);
        for (const Vector3& c : path.corners) EXPECT_NEAR(c.y, 0.f, 1e-3f) << "corners lie on the floor";
        // Around the 10-long obstacle: at least the way up to its end and back down.
        EXPECT_GT(path.Length(), 2.f * std::sqrt(25.f + 25.f) - 0.1f);
        // The mesh keeps the radius from the obstacle (less one cell of rasterisation).
        EXPECT_FALSE(Touches(path, Vector3(0.f), Vector3(1.f, 1.f, 5.f), radius - 0.1f)) << radius;
        EXPECT_TRUE(NavMesh::PathExists(from, to));
    }
}

TEST_F(NavTest, PartialWhenTheEndCannotBeReachedAndInvalidOffTheMesh) {
    MakeFloor();
    // At 40 long it overhangs the 30 floor at both edges, so there is no way round its ends.
    MakeObstacle(Vector3(0.f), Vector3(1.f, 2.f, 40.f));  // splits the room in two
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    NavMeshPath path;
    // A partial path still returns true, and only its status tells that the end was not reached.
    // PathExists is stricter and gives false for the same two points.
    EXPECT_TRUE(NavMesh::CalculatePath(Vector3(-5.f, 0.f, 0.f), Vector3(5.f, 0.f, 2.f), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    // The wall's face is at -0.5 and the mesh stops a radius of 0.4 before it, at -0.9; the 0.11
    // allows for the coarseness of the mesh.
    EXPECT_LT(path.corners.back().x, -0.5f - 0.4f + 0.11f) << "stops on its own side of the divide";
    EXPECT_NEAR(path.corners.back().z, 2.f, 0.2f) << "at the reachable point nearest the end";
    EXPECT_FALSE(NavMesh::PathExists(Vector3(-5.f, 0.f, 0.f), Vector3(5.f, 0.f, 2.f)));
    // Both points lie on the same side of the wall, so the split does not matter to them.
    EXPECT_TRUE(NavMesh::PathExists(Vector3(5.f, 0.f, -4.f), Vector3(5.f, 0.f, 2.f)));

    struct Case {
        const char* name;
        Vector3 from, to;
    };
    // A NaN compares false with everything, so a plain range check can let it through.
    const float nan = std::nanf("");
    const Case invalid[] = {
        {"start far off the floor", {-40.f, 0.f, 0.f}, {-5.f, 0.f, 0.f}},
        {"end far above", {-5.f, 0.f, 0.f}, {-5.f, 9.f, 0.f}},
        {"not a number", {nan, 0.f, 0.f}, {-5.f, 0.f, 0.f}},
    };
    // On the first pass the path still holds the partial route from above, so the empty corners
    // show that a failed call clears what the caller handed in.
    for (const Case& c : invalid) {
        EXPECT_FALSE(NavMesh::CalculatePath(c.from, c.to, path)) << c.name;
        EXPECT_EQ(path.status, NavMeshPathStatus::Invalid) << c.name;
        EXPECT_TRUE(path.corners.empty()) << c.name;
    }
    // An end just outside the mesh (within a unit) is placed on it.
    EXPECT_TRUE(NavMesh::PathExists(Vector3(-5.f, 0.f, 0.f), Vector3(-15.5f, 0.f, 0.f)));
}

TEST_F(NavTest, RebuildAfterAnObstacleGoesAndBadBuildsKeepWhatWasThere) {
    EXPECT_FALSE(NavMesh::HasMesh());
    // Asking before the first build is allowed and gives Invalid.
    EXPECT_EQ(NavMesh::CalculatePath(Vector3(0.f), Vector3(1.f, 0.f, 0.f)).status, NavMeshPathStatus::Invalid);
    MakeFloor();
    GameObject* block = MakeObstacle(Vector3(0.f), Vector3(2.f, 2.f, 10.f));
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    // More than two corners proves the detour around the block; the same query has to come down to
    // two once the block is gone.
    EXPECT_GT(NavMesh::CalculatePath(Vector3(-5.f, 0.f, 0.f), Vector3(5.f, 0.f, 0.f)).corners.size(), 2u);

    // Cleared so that the count below covers only the refused build.
    log.Clear();
    // A negative radius is turned down with a single error, and both the mesh and its radius of
    // 0.4 stay in use.
    EXPECT_FALSE(NavMeshSurface::Build(-1.f));
    EXPECT_EQ(log.errors(), 1);
    EXPECT_TRUE(NavMesh::HasMesh()) << "the old mesh is kept";
    EXPECT_EQ(NavMesh::service().agentRadius(), 0.4f);

    Destroy(block);
    // Build follows Destroy with no frame in between, and the straight path below shows that the
    // block no longer counts.
    ASSERT_TRUE(NavMeshSurface::Build(0.5f));
    const NavMeshPath straight = NavMesh::CalculatePath(Vector3(-5.f, 0.f, 0.f), Vector3(5.f, 0.f, 0.f));
    EXPECT_EQ(straight.status, NavMeshPathStatus::Complete);
    EXPECT_EQ(straight.corners.size(), 2u);
    // The floor's edge is kept at the new radius.
    auto corner = NavMesh::SamplePosition(Vector3(15.f, 0.f, 0.f), 1.f);
    ASSERT_TRUE(corner);
    // The floor ends at 15 and the mesh one radius earlier, at 14.5, which puts the sampled point
    // 0.5 away from it.
    EXPECT_NEAR(corner->position.x, 14.5f, 0.1f);
    EXPECT_NEAR(corner->distance, 0.5f, 0.1f);
    // From 17 the nearest mesh is 2.5 away, beyond the search distance of 1.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(17.f, 0.f, 0.f), 1.f));

    // A hidden floor does not count: nothing walkable is left.
    GameObject::Find("floor")->SetActive(false);
    log.Clear();
    // This differs from the refused radius above: the build has valid input but finds no floor,
    // and the old mesh is dropped.
    EXPECT_FALSE(NavMeshSurface::Build(0.4f));
    EXPECT_TRUE(log.Contains("no walkable floor"));
    EXPECT_FALSE(NavMesh::HasMesh());
}

TEST_F(NavTest, ARequestedBuildComesAfterTheFramesDestructions) {
    MakeFloor();
    GameObject* crate = MakeObstacle(Vector3(0.f), Vector3(2.f, 2.f, 10.f));
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    // A crate broken during Update asks for a rebuild at once, as the game does.
    struct Breaker : Component {
        GameObject* crate = nullptr;
        void Update() override {
            // Acts in one frame only, because crate is set to null at the end; a second pass would
            // use a pointer to a destroyed object.
            if (!crate) return;
            Destroy(crate);
            NavMeshSurface::RequestBuild(0.5f);
            // Two requests in one frame lead to a single build, and this later one sets its radius
            // to 0.4.
            NavMeshSurface::RequestBuild(0.4f);
            crate = nullptr;
        }
    };
    GameObject::Create("breaker")->AddComponent<Breaker>()->crate = crate;
    Step();
    // During the frame the request is only recorded. It is still pending after the step, and paths
    // still bend around the crate that was destroyed in it.
    EXPECT_TRUE(NavMesh::service().buildRequested());
    EXPECT_GT(NavMesh::CalculatePath(Vector3(-5.f, 0.f, 0.f), Vector3(5.f, 0.f, 0.f)).corners.size(), 2u)
        << "not rebuilt within the frame";
    // The next frame carries out the build, by which time the crate is gone, so the path has just
    // its two ends.
    Step();
    EXPECT_FALSE(NavMesh::service().buildRequested());
    EXPECT_EQ(NavMesh::CalculatePath(Vector3(-5.f, 0.f, 0.f), Vector3(5.f, 0.f, 0.f)).corners.size(), 2u);
    EXPECT_EQ(NavMesh::service().agentRadius(), 0.4f) << "the last radius asked for";
}

TEST_F(NavTest, AgentWalksItsCornersToTheDestination) {
    MakeFloor();
    MakeObstacle(Vector3(0.f), Vector3(2.f, 2.f, 10.f));
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    GameObject* g = GameObject::Create("walker");
    g->transform().set_position(Vector3(-5.f, 0.f, 0.f));
    auto* agent = g->AddComponent<NavMeshAgent>();
    agent->speed = 4.f;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(Vector3(5.f, 0.f, 0.f)));
    // The path is worked out inside SetDestination, so status and distance can be read at once,
    // with no frame in between.
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    const float planned = agent->remainingDistance();
    // The remaining distance is measured along the corners, not straight to the destination 10
    // units away.
    EXPECT_NEAR(planned, agent->path().Length(), 1e-3f);

    RunFor(1.f);
    EXPECT_NEAR(Vec3::Magnitude(agent->velocity()), 4.f, 1e-3f) << "up to speed after half a second";
    EXPECT_LT(agent->remainingDistance(), planned - 3.f);
    // A dot product of 0.9 allows about 26 degrees between facing and motion, which leaves room
    // for a turn still under way.
    EXPECT_GT(Vec3::Dot(g->transform().forward(), Vec3::Normalize(agent->velocity())), 0.9f) << "faces its way";

    // Stopping holds the agent where it is but keeps its destination: clearing the flag below is
    // enough to send it on.
    agent->isStopped = true;
    const Vector3 held = g->transform().position();
    Step(10);
    EXPECT_EQ(g->transform().position(), held);
    agent->isStopped = false;

    // The route is roughly 16 units: about 6.5 from either end to a corner near x = ±1.4, z = 5.4,
    // and 2.8 between those corners. At speed 4 that takes some four seconds, so eight leave ample
    // time.
    RunFor(8.f);
    EXPECT_LT(Vec3::Distance(g->transform().position(), Vector3(5.f, 0.f, 0.f)), 1e-3f);
    // Reaching the end itself drops the path, and the remaining distance and the velocity go back
    // to exactly zero.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    EXPECT_EQ(agent->velocity(), Vector3(0.f));

    // Stopping distance: it halts that far short of the end, along the path.
    agent->stoppingDistance = 1.f;
    ASSERT_TRUE(agent->SetDestination(Vector3(10.f, 0.f, 0.f)));
    RunFor(3.f);
    // Going from 5 towards 10 with a stopping distance of 1, the agent halts at 9.
    EXPECT_NEAR(g->transform().position().x, 9.f, 1e-2f);
    // Halting short is not arriving: the path is kept and the last unit is still reported as
    // remaining.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), 1.f, 1e-2f);
}

TEST_F(NavTest, AgentOffTheMeshRefusesAndMoveWarpStayOnIt) {
    MakeFloor();
    MakeObstacle(Vector3(0.f), Vector3(2.f, 2.f, 10.f));
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    GameObject* g = GameObject::Create("walker");
    // The floor ends at x = 15, so the agent begins 25 units beyond it. Setting a destination or
    // asking for a path then fails, for want of a start on the mesh.
    g->transform().set_position(Vector3(40.f, 0.f, 0.f));
    auto* agent = g->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(Vector3(5.f, 0.f, 0.f)));
    NavMeshPath p;
    EXPECT_FALSE(agent->CalculatePath(Vector3(5.f, 0.f, 0.f), p));
    EXPECT_FALSE(agent->Warp(Vector3(40.f, 0.f, 0.f)));

    // Warp works for an agent that is off the mesh, provided its target is on it; the refused call
    // above had a target off the floor.
    ASSERT_TRUE(agent->Warp(Vector3(-3.f, 0.f, 0.f)));
    EXPECT_TRUE(agent->isOnNavMesh());
    // Moving into the obstacle slides along the mesh border instead.
    agent->Move(Vector3(5.f, 0.f, 0.5f));
    const Vector3 pos = g->transform().position();
    // Unhindered, the move would end at (2, 0, 0.5), on the far side of the obstacle. It is held
    // at the border near x = -1.4, while most of the 0.5 along z is still carried out.
    EXPECT_LT(pos.x, -1.f - 0.4f + 0.11f);
    EXPECT_GT(pos.z, 0.3f);

    agent->set_enabled(false);
    // Disabling takes the agent off the mesh although its position has not changed, and
    // destinations are refused as they were at the start.
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(Vector3(-5.f, 0.f, 0.f)));
}

TEST_F(NavTest, RandomReachablePointIsBoundedAndReportsFailure) {
    MakeFloor();
    MakeObstacle(Vector3(0.f), Vector3(2.f, 2.f, 10.f));
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    const Vector3 from(-5.f, 0.f, 0.f);
    for (int i = 0; i < 20; ++i) {
        // The disc of radius 4 around x = -5 reaches x = -1, past the mesh border near -1.4. Part
        // of it is therefore not walkable, and the point returned must still be one that a path
        // leads to.
        auto p = NavMesh::RandomReachablePoint(from, 4.f, 0.5f);
        ASSERT_TRUE(p);
        const Vector3 d = *p - from;
        // Distance is measured in plan, and the small margin covers rounding for points at the
        // rim.
        EXPECT_LE(std::sqrt(d.x * d.x + d.z * d.z), 4.f + 1e-3f);
        EXPECT_TRUE(NavMesh::PathExists(from, *p));
    }
    // Nowhere to go: off the mesh, or a minimum distance beyond the disc. Both end.
    EXPECT_FALSE(NavMesh::RandomReachablePoint(Vector3(60.f, 0.f, 0.f), 3.f));
    // No point of a disc of radius 3 is 5 away from its centre, so the search has to give up at
    // its limit. With a limit of 0, as in the next call, it fails even though the disc has room.
    EXPECT_FALSE(NavMesh::RandomReachablePoint(from, 3.f, 5.f, 1000));
    EXPECT_FALSE(NavMesh::RandomReachablePoint(from, 3.f, 0.f, 0));
}

TEST_F(NavTest, TurnedAndRaisedFloorsAndCylinders) {
    // A floor turned 45 degrees, raised to 2, with a cylinder in its middle.
    GameObject* floor = MakeFloor(Vector3(0.f, 2.f, 0.f), Vector3(10.f, 0.f, 10.f));
    floor->transform().set_eulerAngles(Vector3(0.f, 45.f, 0.f));
    // The pillar stays at height 0 while the floor lies at 2, and the path below must still go
    // round it.
    GameObject* pillar = GameObject::Create("pillar");
    auto* o = pillar->AddComponent<NavMeshObstacle>();
    o->shape = NavMeshObstacle::Shape::Cylinder;
    o->radius = 1.f;
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    // The turned square reaches x = 5·√2 ≈ 7.07 on the x axis.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(6.f, 2.f, 0.f), 0.05f));
    // This point is 6.93 from the centre along the diagonal. The turned square has a side there, 5
    // from the centre, and the mesh ends at about 4.6, far more than 0.5 away.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(4.9f, 2.f, 4.9f), 0.5f)) << "a corner of the unturned square";
    NavMeshPath p = NavMesh::CalculatePath(Vector3(-3.f, 2.f, 0.f), Vector3(3.f, 2.f, 0.f));
    ASSERT_EQ(p.status, NavMeshPathStatus::Complete);
    EXPECT_GE(p.corners.size(), 3u);
    for (const Vector3& c : p.corners) EXPECT_NEAR(c.y, 2.f, 0.06f);
    for (size_t i = 1; i < p.corners.size(); ++i)
        for (int k = 0; k <= 20; ++k) {
            const Vector3 q = Vec3::Lerp(p.corners[i - 1], p.corners[i], static_cast<float>(k) / 20.f);
            // The pillar's radius of 1 plus the agent's 0.4, less 0.1 for the coarseness of the
            // mesh: no sample may come nearer to the axis than 1.3.
            EXPECT_GT(std::sqrt(q.x * q.x + q.z * q.z), 1.f + 0.4f - 0.1f);
        }
}

namespace {

// What a mesh answers at a fixed set of probes across the 30 x 30 floor: the corners of paths
// between grid points and the placed grid points.
std::vector<Vector3> Probe() {
    std::vector<Vector3> out;
    for (float x = -13.f; x <= 13.f; x += 2.6f)
        for (float z = -13.f; z <= 13.f; z += 2.6f) {
            // A miss is recorded as (99, 99, 99), well off the floor, so that it differs from any
            // hit and later entries are not shifted.
            if (auto hit = NavMesh::SamplePosition(Vector3(x, 0.f, z), 1.5f)) out.push_back(hit->position);
            else out.push_back(Vector3(99.f));
            // The end lies on the other side in x, so paths cross the area with the obstacles:
            // from (-13, 13) to (9.1, 8.1), for instance.
            const NavMeshPath p = NavMesh::CalculatePath(Vector3(x, 0.f, z), Vector3(-x * 0.7f, 0.f, 12.f - z * 0.3f));
            // Status and corner count are stored as a vector of their own, so a path that fails or
            // changes its number of corners shows up too.
            out.push_back(Vector3(static_cast<float>(p.status), static_cast<float>(p.corners.size()), 0.f));
            out.insert(out.end(), p.corners.begin(), p.corners.end());
        }
    return out;
}

}  // namespace

TEST_F(NavTest, AnUpdateGivesTheMeshAWholeBuildWould) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(GameObject& first, GameObject& second);
    };
    const Case cases[] = {
        {"one destroyed", [](GameObject& a, GameObject&) { Destroy(&a); }},
        {"one hidden", [](GameObject&, GameObject& b) { b.SetActive(false); }},
        {"one moved and turned",
         [](GameObject& a, GameObject&) {
             a.transform().set_position(Vector3(4.f, 0.f, -6.f));
             a.transform().set_eulerAngles(Vector3(0.f, 30.f, 0.f));
         }},
        {"one added", [](GameObject&, GameObject&) {
             GameObject* g = GameObject::Create("new");
             g->transform().set_position(Vector3(-7.f, 0.f, 7.f));
             auto* o = g->AddComponent<NavMeshObstacle>();
             o->shape = NavMeshObstacle::Shape::Cylinder;
             o->radius = 1.5f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old engine is destroyed before the new one is made. Without this line make_unique
        // would construct the second engine while the first still exists.
        engine.reset();
        engine = std::make_unique<Engine>();
        MakeFloor();
        GameObject* first = MakeObstacle(Vector3(-2.f, 0.f, 3.f), Vector3(3.f, 2.f, 1.5f));
        GameObject* second = MakeObstacle(Vector3(6.f, 0.f, 0.f), Vector3(1.f, 2.f, 12.f));
        second->transform().set_eulerAngles(Vector3(0.f, 45.f, 0.f));
        MakeObstacle(Vector3(-9.f, 0.f, -9.f), Vector3(2.f, 2.f, 2.f));
        ASSERT_TRUE(NavMeshSurface::Build(0.4f));
        // Kept to prove that the change alters the answers; otherwise the comparison with the full
        // build could pass on an update that did nothing.
        const std::vector<Vector3> before = Probe();
        c.change(*first, *second);
        // Called right after the change with no frame stepped, so the update itself has to notice
        // what was destroyed, hidden, moved or added.
        ASSERT_TRUE(NavMesh::service().Update(0.4f));
        const std::vector<Vector3> updated = Probe();
        // Read now, because the build below replaces the updated mesh.
        const int polygons = NavMesh::service().polygonCount();
        EXPECT_NE(updated, before) << "the change shows";
        // A whole build of the same scene is the reference. The answers are compared without
        // tolerance, so an update has to give the very same corners and not merely similar ones.
        ASSERT_TRUE(NavMeshSurface::Build(0.4f));
        EXPECT_EQ(NavMesh::service().polygonCount(), polygons);
        EXPECT_EQ(Probe(), updated);
    }
}

TEST_F(NavTest, AnUpdateForOtherFloorsOrAnotherRadiusBuildsAndARequestedBuildWins) {
    GameObject* floor = MakeFloor();
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    // The radius decides how far the mesh stays from every edge, so a different one affects all of
    // it and not just the surroundings of a changed obstacle.
    ASSERT_TRUE(NavMesh::service().Update(0.5f));
    EXPECT_EQ(NavMesh::service().agentRadius(), 0.5f);
    auto edge = NavMesh::SamplePosition(Vector3(15.f, 0.f, 0.f), 1.f);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->position.x, 14.5f, 0.1f);

    floor->transform().set_position(Vector3(10.f, 0.f, 0.f));
    ASSERT_TRUE(NavMesh::service().Update(0.5f));
    // Centred on x = 10 the floor spans -5 to 25 and its mesh about -4.5 to 24.5. So 24 is on it,
    // while -10 is 5.5 away, beyond the search distance of 1.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(24.f, 0.f, 0.f), 0.1f)) << "the moved floor counts";
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-10.f, 0.f, 0.f), 1.f));

    // An obstacle covering all the floor leaves nothing, as a build would.
    GameObject* cover = MakeObstacle(Vector3(10.f, 0.f, 0.f), Vector3(31.f, 2.f, 31.f));
    log.Clear();
    // Unlike a refused radius, an update that ends with nothing walkable fails and also takes the
    // old mesh away.
    EXPECT_FALSE(NavMesh::service().Update(0.5f));
    EXPECT_TRUE(log.Contains("nothing is walkable"));
    EXPECT_FALSE(NavMesh::HasMesh());
    // The cover has to go for the requested build to find any floor. No mesh exists at this point,
    // so having one after the step shows that the request was carried out.
    Destroy(cover);

    // Within one frame, a build asked for besides an update is what happens, at the last radius.
    NavMeshSurface::RequestUpdate(0.4f);
    NavMeshSurface::RequestBuild(0.5f);
    // An update asked for after the build does not replace it, but its radius of 0.4 is the one
    // used.
    NavMeshSurface::RequestUpdate(0.4f);
    EXPECT_TRUE(NavMesh::service().buildRequested());
    Step();
    EXPECT_FALSE(NavMesh::service().buildRequested());
    EXPECT_TRUE(NavMesh::HasMesh());
    EXPECT_EQ(NavMesh::service().agentRadius(), 0.4f);
}

TEST_F(NavTest, TurnedWallsAndWideCylindersKeepTheRadius) {
    MakeFloor();
    // A wall turned 30 degrees, 50 long: it splits the floor, across many tiles.
    GameObject* wall = MakeObstacle(Vector3(0.f), Vector3(1.f, 2.f, 50.f));
    // Half the wall's length is 25, and 25·cos 30° ≈ 21.7 along z passes the floor's edge at 15 on
    // both sides, so no gap is left at its ends.
    wall->transform().set_eulerAngles(Vector3(0.f, 30.f, 0.f));
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    EXPECT_FALSE(NavMesh::PathExists(Vector3(-6.f, 0.f, 0.f), Vector3(6.f, 0.f, 0.f)));
    // Across the wall's axis (turned by 30 degrees), its face lies 0.5 from its centre line.
    const Vector3 across(std::cos(Mathf::PI / 6.f), 0.f, -std::sin(Mathf::PI / 6.f));
    for (float along = -10.f; along <= 10.f; along += 2.5f) {
        // The wall's long axis is z turned by 30 degrees, the direction (0.5, 0, 0.87). At 10
        // units along it the point is (5, 0, 8.7), still well inside the floor.
        const Vector3 onLine = Vector3(std::sin(Mathf::PI / 6.f), 0.f, std::cos(Mathf::PI / 6.f)) * along;
        auto hit = NavMesh::SamplePosition(onLine + across * 0.5f, 1.f);
        ASSERT_TRUE(hit) << along;
        // Measured across the wall, the mesh begins at half the thickness plus the radius: 0.5 +
        // 0.4 = 0.9. Checking at nine places shows that the slanted border keeps that distance
        // along its length.
        EXPECT_NEAR(Vec3::Dot(hit->position - onLine, across), 0.9f, 0.15f) << along;
    }

    // A pillar wider than a tile, on an open floor.
    Destroy(wall);
    GameObject* pillar = GameObject::Create("pillar");
    auto* o = pillar->AddComponent<NavMeshObstacle>();
    o->shape = NavMeshObstacle::Shape::Cylinder;
    o->radius = 6.f;
    // One update has to cover two changes at once, the wall taken away and the pillar put in.
    ASSERT_TRUE(NavMesh::service().Update(0.4f));
    const NavMeshPath p = NavMesh::CalculatePath(Vector3(-10.f, 0.f, 0.f), Vector3(10.f, 0.f, 0.f));
    ASSERT_EQ(p.status, NavMeshPathStatus::Complete);
    // Starts far above any real distance so that the first sample replaces it.
    float nearest = 1e9f;
    for (size_t i = 1; i < p.corners.size(); ++i)
        for (int k = 0; k <= 40; ++k) {
            const Vector3 q = Vec3::Lerp(p.corners[i - 1], p.corners[i], static_cast<float>(k) / 40.f);
            nearest = std::min(nearest, std::sqrt(q.x * q.x + q.z * q.z));
        }
    // Samples along the path may come no nearer to the centre than 6 + 0.4 - 0.1 = 6.3, and the
    // closest one has to be under 7.6.
    EXPECT_GT(nearest, 6.f + 0.4f - 0.1f);
    EXPECT_LT(nearest, 6.f + 0.4f + 1.2f) << "hugs the pillar rather than a box around it";
}

TEST_F(NavTest, IslandsUnderAQuarterSquareUnitAreLeftOut) {
    struct Case {
        float side;
        bool kept;
    };
    // The areas are 0.16, 0.2025, 0.36 and 1, so the limit of 0.25 falls between the second and
    // the third.
    const Case cases[] = {{0.4f, false}, {0.45f, false}, {0.6f, true}, {1.f, true}};
    float x = -10.f;
    for (const Case& c : cases) {
        // Centres 5 apart keep the floors from touching, so each is an island judged by its own
        // area.
        MakeFloor(Vector3(x, 0.f, 0.f), Vector3(c.side, 0.f, c.side));
        x += 5.f;
    }
    // Radius 0 keeps each floor at its full size. A radius of 0.4 would take 0.8 off every side
    // and leave nothing of the 0.6 floor.
    ASSERT_TRUE(NavMeshSurface::Build(0.f));
    // Back to the first centre, so that the second loop visits -10, -5, 0 and 5 in the order in
    // which the floors were made.
    x = -10.f;
    for (const Case& c : cases) {
        EXPECT_EQ(NavMesh::SamplePosition(Vector3(x, 0.f, 0.f), 0.1f).has_value(), c.kept) << c.side;
        x += 5.f;
    }
}

TEST_F(NavTest, EveryObstacleOfACrowdedRoomIsCutAndUpdatesReachThemAll) {
    // 100 crates on a 40 x 40 floor: far more obstacle pieces than the mesh handles at once.
    MakeFloor(Vector3(0.f), Vector3(40.f, 0.f, 40.f));
    std::vector<GameObject*> crates;
    for (int i = 0; i < 100; ++i) {
        // Ten columns by ten rows, 4 apart, from -18 to 18; the row uses whole-number division.
        // Crate 37 is in column 7 and row 3, at (10, -6).
        const Vector3 at(-18.f + 4.f * static_cast<float>(i % 10), 0.f, -18.f + 4.f * static_cast<float>(i / 10));
        crates.push_back(MakeObstacle(at, Vector3(1.f, 2.f, 1.f)));
        // Gives the crates different turns below 90 degrees: crate 12 gets 84, and crate 13 gets
        // 91 % 90 = 1.
        crates.back()->transform().set_eulerAngles(Vector3(0.f, static_cast<float>(i * 7 % 90), 0.f));
    }
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    // A crate counts as cut when no mesh lies within 0.8 of its centre. Its half width of 0.5 plus
    // the radius of 0.4 keeps the mesh at least about 0.9 away, while an opened spot has mesh at
    // the centre itself.
    auto cut = [](const GameObject* g) { return !NavMesh::SamplePosition(g->transform().position(), 0.8f); };
    for (const GameObject* g : crates) EXPECT_TRUE(cut(g)) << g->transform().position().x << " " << g->transform().position().z;
    // Both ends lie midway between crates, so the route shows that the aisles stay open and
    // connected across the room.
    EXPECT_TRUE(NavMesh::PathExists(Vector3(-16.f, 0.f, -16.f), Vector3(16.f, 0.f, 16.f)));

    // Every other crate goes in one update: each of them opens, the others stay cut.
    for (size_t i = 0; i < crates.size(); i += 2) crates[i]->SetActive(false);
    ASSERT_TRUE(NavMesh::service().Update(0.4f));
    // Even crates were hidden and odd ones kept. Comparing both ways catches a crate that was
    // missed as well as one opened by mistake.
    for (size_t i = 0; i < crates.size(); ++i) EXPECT_EQ(cut(crates[i]), i % 2 == 1) << i;
}

TEST_F(NavTest, StackedFloorsAreWalkableEachAtItsHeight) {
    MakeFloor();
    MakeFloor(Vector3(0.f, 3.f, 0.f), Vector3(10.f, 0.f, 10.f));  // a deck high over the middle
    ASSERT_TRUE(NavMeshSurface::Build(0.4f));
    // This route runs straight beneath the deck, which covers x and z from -5 to 5; its corners
    // must stay at height 0 and not be lifted to 3.
    const NavMeshPath below = NavMesh::CalculatePath(Vector3(-12.f, 0.f, 0.f), Vector3(12.f, 0.f, 0.f));
    ASSERT_EQ(below.status, NavMeshPathStatus::Complete);
    for (const Vector3& c : below.corners) EXPECT_NEAR(c.y, 0.f, 1e-3f);
    // The start and end heights select the upper floor, although the lower one lies under the same
    // points.
    const NavMeshPath above = NavMesh::CalculatePath(Vector3(-4.f, 3.f, 0.f), Vector3(4.f, 3.f, 2.f));
    ASSERT_EQ(above.status, NavMeshPathStatus::Complete);
    for (const Vector3& c : above.corners) EXPECT_NEAR(c.y, 3.f, 1e-3f);
    // Overlapping in plan does not connect two floors: with no ramp between them, a gap of 3 in
    // height keeps them apart.
    EXPECT_FALSE(NavMesh::PathExists(Vector3(-4.f, 3.f, 0.f), Vector3(-12.f, 0.f, 0.f))) << "no way down";
}
