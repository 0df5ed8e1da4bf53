// A body that turns from static to moving and back keeps its pairs and stays visible to queries;
// a moving body seen by rays, overlaps and controllers where the last step left it; many moving
// bodies crossing one another pair as they meet.
#include "PhysicsTestSupport.h"

using namespace eng;
using namespace ptest;

namespace {
class BodyKindTest : public test::EngineTest {};
}  // namespace

TEST_F(BodyKindTest, SwitchingStaticAndMovingKeepsPairsAndQueries) {
    GameObject* block = MakeBox("block", Vector3(0.f), Vector3(1.f), true, false);
    GameObject* probe = MakeBall("probe", Vector3(0.3f, 0.f, 0.f), 0.25f, true);
    auto* log = probe->AddComponent<ContactLog>();
    auto* box = block->GetComponent<BoxCollider>();
    Step();
    // {static?, frames}: each switch is taken at the next step; the pair goes on as stays.
    const bool kinds[] = {false, true, false, false, true};
    int steps = 1;
    for (bool isStatic : kinds) {
        box->isStatic = isStatic;
        Step();
        ++steps;
        EXPECT_EQ(log->enter, 1) << "static " << isStatic;
        EXPECT_EQ(log->exit, 0) << "static " << isStatic;
        EXPECT_EQ(log->stay, steps - 1) << "static " << isStatic;
        auto hit = Physics::Raycast(Vector3(-3.f, 0.f, 0.f), Vector3(1.f, 0.f, 0.f), 10.f);
        ASSERT_TRUE(hit.has_value()) << "static " << isStatic;
        EXPECT_EQ(hit->collider, box);
        EXPECT_NEAR(hit->distance, 2.5f, 0.02f);
        const auto near = Physics::OverlapSphere(Vector3(0.f, 0.f, 1.f), 0.6f);
        EXPECT_EQ(near.size(), 1u) << "static " << isStatic;
    }
}

TEST_F(BodyKindTest, QueriesSeeMovingBodiesWhereTheStepLeftThem) {
    GameObject* ball = MakeBall("ball", Vector3(0.f), 0.5f, false);
    ball->AddComponent<Mover>()->velocity = Vector3(0.f, 0.f, 6.f);  // 0.1 a step
    Step();  // placed at 0, then its Update moves the Transform on
    // The Transform is ahead of the physics now: rays still meet the ball at z = 0 ...
    auto hit = Physics::Raycast(Vector3(-3.f, 0.f, 0.f), Vector3(1.f, 0.f, 0.f), 10.f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 2.5f, 0.02f);
    // ... and a ray through the ball's new place but clear of the old one misses.
    EXPECT_FALSE(Physics::Raycast(Vector3(-3.f, 0.f, 0.55f), Vector3(1.f, 0.f, 0.f), 10.f).has_value());
    // A collider added since the step is seen at once; the ray stops at the nearer of the two.
    GameObject* wall = MakeBox("wall", Vector3(-1.5f, 0.f, 0.f), Vector3(0.2f, 1.f, 2.f), false, false);
    hit = Physics::Raycast(Vector3(-3.f, 0.f, 0.f), Vector3(1.f, 0.f, 0.f), 10.f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->gameObject(), wall);
    EXPECT_EQ(Physics::RaycastAll(Vector3(-3.f, 0.f, 0.f), Vector3(1.f, 0.f, 0.f), 10.f).size(), 2u);
    // A controller walking into the moving ball stops at it.
    GameObject* walker = GameObject::Create("walker");
    walker->transform().set_position(Vector3(0.f, 1.f, -3.f));
    auto* cc = walker->AddComponent<CharacterController>();
    cc->radius = 0.5f;
    cc->Move(Vector3(0.f, 0.f, 3.f));
    EXPECT_LT(walker->transform().position().z, -0.95f);
}

TEST_F(BodyKindTest, CrowdsOfMovingBodiesPairAsTheyMeet) {
    // Two rows of 20 trigger balls, 1 apart, walking toward each other at 0.05 a step: ball i
    // of one row meets ball i of the other (and its neighbours pass by at 1 unit's gap).
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 20; ++i) {
        for (int side : {-1, 1}) {
            GameObject* g = MakeBall("ball", Vector3(static_cast<float>(i), 0.f, 2.f * static_cast<float>(side)),
                                     0.3f, true);
            g->AddComponent<Mover>()->velocity = Vector3(0.f, 0.f, -3.f * static_cast<float>(side));
            logs.push_back(g->AddComponent<ContactLog>());
        }
    }
    RunFor(2.f);
    for (ContactLog* l : logs) {
        EXPECT_EQ(l->enter, 1);
        EXPECT_EQ(l->exit, 1);
    }
}
