// Walking along navigation paths (turning first, never stalled by the rock it walks round),
// MoveTo and its trims, knock-back, and the bounded random search.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavMesh.h"
#include "tests/battle/enemy/EnemyWorld.h"

namespace enemy_test {

// Sends enemies over the navigation mesh of the test room and checks where they end up. Rocks
// change the mesh only through Rebuild, so it has to follow them and come before the spawn or path
// that depends on it. MoveTo computes a path and the following frames walk it, while Stiffness and
// GetCirclePos give their result at once. Enemies placed at (40, 40) stand off the mesh and show
// that each of these gives up cleanly there.
class EnemyMoveTest : public EnemyWorld {
protected:
    // Tests the ground plane only and leaves out the edge, so a point exactly on the rock's side
    // is not inside.
    static bool InsideBox(const eng::Vector3& p, const eng::Vector3& center, float half) {
        return std::fabs(p.x - center.x) < half && std::fabs(p.z - center.z) < half;
    }
};

// The enemy's collider is wider than the mesh's agent radius in two of the run kinds.
TEST_F(EnemyMoveTest, WalksRoundARockCornerToItsDestinationAtEachRunKindsRadius) {
    ASSERT_TRUE(booted);
    Rock({0.f, 0.f, 0.f}, {4.f, 2.f, 4.f});
    for (float radius : {0.4f, 0.07f, 0.5f}) {
        SCOPED_TRACE(testing::Message() << "agent radius " << radius);
        Rebuild(radius);
        TestEnemy* e = Spawn("0", {-5.f, 0.f, -1.f}, 0.5f, false);
        h.Step();
        const eng::Vector3 goal(5.f, 0.f, 1.f);
        e->MoveTo(goal, false);
        // The straight line from (-5, -1) to (5, 1) runs through the middle of the rock, so a path
        // without corners in between would be wrong.
        ASSERT_GE(e->paths().size(), 3u) << "the path bends round the rock";
        bool entered = false;
        // The frame limit turns a stalled walk into a failure instead of an endless loop.
        for (int frame = 0; frame < 60 * 15 && !e->moveEnd(); ++frame) {
            h.Step();
            // Checked on each frame, because a walk that cut through the rock could still end at
            // the right place.
            entered = entered || InsideBox(e->transform().position(), eng::Vec3::zero, 2.f);
        }
        EXPECT_TRUE(e->moveEnd()) << "stalled at " << e->transform().position().x << ", "
                                  << e->transform().position().z;
        EXPECT_LT(eng::Vec3::Distance(e->transform().position(), goal), 0.1f);
        EXPECT_FALSE(entered);
        // The next radius starts from the same spot, so the enemy of this round is switched off to
        // keep out of its way.
        e->gameObject().SetActive(false);
    }
}

TEST_F(EnemyMoveTest, TurnsInPlaceBeforeItWalks) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f}, 0.4f, false);
    // With the goal directly behind, the enemy must make its largest turn, so three frames are not
    // enough to start walking.
    e->MoveTo({0.f, 0.f, -6.f}, false);  // straight behind it
    h.Step(3);
    EXPECT_FALSE(e->moving);
    EXPECT_NEAR(e->transform().position().z, 0.f, 1e-4f);
    h.RunFor(2.f);
    EXPECT_LT(e->transform().position().z, -1.f);
}

TEST_F(EnemyMoveTest, StandingItTurnsToFaceWhereItLooks) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f}, 0.4f, false);
    e->LookTo({-3.f, 0.f, 0.f});
    h.Step();
    const float first = eng::Vec3::Angle(e->transform().forward(), eng::Vec3::left);
    // The turn begins at 90 degrees; a fifth of it leaves about 72 after one frame, so more than
    // 60 must remain. Snapping round at once would fail here.
    EXPECT_GT(first, 60.f) << "a fifth of the way per frame";
    h.RunFor(1.f);
    EXPECT_LT(eng::Vec3::Angle(e->transform().forward(), eng::Vec3::left), 0.2f);
    EXPECT_NEAR(e->transform().position().x, 0.f, 1e-5f) << "it turns in place";
}

TEST_F(EnemyMoveTest, MoveToDuringAWalkIsIgnoredUntilThePathIsDropped) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f}, 0.4f, false);
    e->MoveTo({6.f, 0.f, 0.f}, false);
    ASSERT_FALSE(e->moveEnd());
    e->MoveTo({-6.f, 0.f, 0.f}, false);
    EXPECT_NEAR(e->paths().back().x, 6.f, 0.05f);
    // Passing false does not end or restart anything; only true drops the path and lets the next
    // MoveTo through.
    e->set_moveEnd(false);
    EXPECT_FALSE(e->moveEnd());
    e->set_moveEnd(true);
    EXPECT_TRUE(e->moveEnd());
    e->MoveTo({-6.f, 0.f, 0.f}, false);
    EXPECT_NEAR(e->paths().back().x, -6.f, 0.05f);
    EXPECT_FALSE(e->agent->enabled()) << "the agent lives for one path computation";

    // Off the mesh: nothing, and the agent is off again.
    TestEnemy* lost = Spawn("0", {40.f, 0.f, 40.f}, 0.4f, false);
    lost->MoveTo({0.f, 0.f, 0.f}, false);
    EXPECT_TRUE(lost->moveEnd());
    EXPECT_FALSE(lost->agent->enabled());
}

TEST_F(EnemyMoveTest, IgnoreNearbyTrimsAnUnreachableEnd) {
    ASSERT_TRUE(booted);
    // A walled-off pocket: the target inside it cannot be reached.
    Rock({0.f, 0.f, 6.f}, {6.f, 2.f, 0.6f});
    Rock({0.f, 0.f, 9.6f}, {6.f, 2.f, 0.6f});
    Rock({-2.7f, 0.f, 7.8f}, {0.6f, 2.f, 3.f});
    Rock({2.7f, 0.f, 7.8f}, {0.6f, 2.f, 3.f});
    Rebuild(0.4f);
    const eng::Vector3 start(0.f, 0.f, -3.f), target(0.f, 0.f, 7.8f);
    eng::NavMeshPath full;
    // The untrimmed path serves as the reference for how many corners the enemy should keep.
    eng::NavMesh::CalculatePath(start, target, full);
    ASSERT_EQ(full.status, eng::NavMeshPathStatus::Partial);
    ASSERT_GT(eng::Vec3::Distance(full.corners.back(), target), 2.f);

    TestEnemy* e = Spawn("0", start, 0.4f, false);
    e->MoveTo(target, true);
    // The trim drops the last two corners, and the subtraction is guarded because a size_t would
    // wrap round. With four corners, two are kept, and one remains after the starting corner goes.
    const size_t kept = full.corners.size() >= 2 ? full.corners.size() - 2 : 0;
    // The first corner (where it stands) goes too, being closer than 1.
    EXPECT_EQ(e->paths().size(), kept > 0 ? kept - 1 : 0);
}

TEST_F(EnemyMoveTest, KnockBackByForceNoneWhenStaticAndStoppingAtWalls) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        float force;
        bool staticEnemy;
        bool agent;
        float wantX;
    };
    // The push is 0.2 per unit of force: 1 moves the enemy 0.2 and 2 moves it 0.4. A static enemy,
    // or one without an agent, stays put.
    const Case cases[] = {
        {"bullet force 1", 1.f, false, true, 0.2f},
        {"knife force 2", 2.f, false, true, 0.4f},
        {"static enemy", 2.f, true, true, 0.f},
        {"no agent", 2.f, false, false, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnemy* e = Spawn("0", {0.f, 0.f, -6.f}, 0.4f, false);
        e->staticEnemy = c.staticEnemy;
        if (!c.agent) e->agent = nullptr;
        e->Stiffness({1.f, 0.f, 0.f}, c.force);
        EXPECT_NEAR(e->transform().position().x, c.wantX, 1e-3f);
        e->gameObject().SetActive(false);
    }
    // Toward a rock: the push ends at the reachable edge of the mesh.
    Rock({4.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
    Rebuild(0.4f);
    TestEnemy* e = Spawn("0", {2.5f, 0.f, 0.f}, 0.4f, false);
    // This asks for a push of 1 * 2 = 2 units. The rock's face is at x = 3 and the mesh ends an
    // agent radius of 0.4 before it, so the enemy may get no further than 2.6, plus a small
    // tolerance.
    e->stiffnessDis = 1.f;
    e->Stiffness({1.f, 0.f, 0.f}, 2.f);
    EXPECT_GE(e->transform().position().x, 2.5f);
    EXPECT_LE(e->transform().position().x, 2.61f);
    // Off the mesh: not pushed.
    TestEnemy* lost = Spawn("0", {40.f, 0.f, 40.f}, 0.4f, false);
    lost->Stiffness({1.f, 0.f, 0.f}, 2.f);
    EXPECT_EQ(lost->transform().position().x, 40.f);
}

TEST_F(EnemyMoveTest, CirclePosIsBoundedAndFallsBackToTheEnemyItself) {
    ASSERT_TRUE(booted);
    TestEnemy* e = Spawn("0", {0.f, 0.f, 0.f}, 0.4f, false);
    // The point is random, so it is drawn repeatedly; each must lie within the range and at least
    // 0.5 from the enemy.
    for (int i = 0; i < 20; ++i) {
        const eng::Vector3 p = e->GetCirclePos(4.f);
        EXPECT_LE(eng::Vec3::Distance(p, e->transform().position()), 4.01f);
        EXPECT_GE(eng::Vec3::Distance(p, e->transform().position()), 0.5f);
    }
    EXPECT_FALSE(e->agent->enabled());

    TestEnemy* lost = Spawn("0", {40.f, 0.f, 40.f}, 0.4f, false);
    EXPECT_EQ(lost->GetCirclePos(4.f), eng::Vector3(40.f, 0.f, 40.f));
    EXPECT_FALSE(lost->agent->enabled());
    // No room to stand 0.5 away inside a range of 0.3: the search gives up too.
    EXPECT_EQ(e->GetCirclePos(0.3f), e->transform().position());
}

}  // namespace enemy_test
