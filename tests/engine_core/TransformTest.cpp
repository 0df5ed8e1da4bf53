/*
 * Pins down the conventions of the rotation and vector helpers, and how transforms behave in a
 * tree: world and local poses, reparenting, sibling order and lookup by name. No test steps a
 * frame, so what a setter changes has to show in the very next read.
 */
#include "support/EngineFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "support/VectorExpect.h"

using namespace eng;

namespace {
using test::ExpectNear;
class TransformTest : public test::EngineTest {};
}  // namespace

TEST_F(TransformTest, EulerConventionAndRoundTrip) {
    // Yaw +90 turns forward (+Z) to the right (+X); pitch +90 turns it down.
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::forward, Vec3::right);
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down);
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3::right, Vec3::up);
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {0, 0, 0}, {30, 180, 60}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quat::Euler(e);
        const Vector3 back = Quat::EulerAngles(q);
        // Different angle triples can describe one rotation, so the rotations are compared and not
        // the numbers.
        EXPECT_LT(Quat::Angle(q, Quat::Euler(back)), 0.01f) << e.x << "," << e.y << "," << e.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            EXPECT_LT(back[i], 360.f);
        }
    }
    // Angles come back in [0, 360), which turns -90 into 270.
    ExpectNear(Quat::EulerAngles(Quat::Euler(0, -90, 0)), {0, 270, 0}, 1e-3f);
}

TEST_F(TransformTest, WorldAndLocalThroughParents) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().set_position({10, 0, 0});
    parent->transform().set_rotation(Quat::Euler(0, 90, 0));
    parent->transform().set_localScale({2, 2, 2});
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->transform().set_localPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved by
    // the parent's (10, 0, 0).
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), Vec3::right);
    ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(parent->transform().TransformPoint({0, 1, 0}), {10, 2, 0});
    child->transform().set_position({10, 4, 0});
    // The world offset from the parent is (0, 4, 0); the parent's scale of 2 halves it.
    ExpectNear(child->transform().localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentKeepingTheWorldPoseOrTheLocalPose) {
    GameObject* a = GameObject::Create("a");
    a->transform().set_position({5, 0, 5});
    GameObject* b = GameObject::Create("b");
    b->transform().set_position({1, 0, 1});
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {1, 0, 1});
    // The world position is kept, so the local one becomes (1, 0, 1) - (5, 0, 5).
    ExpectNear(b->transform().localPosition(), {-4, 0, -4});
    // With false the local numbers are kept, and without a parent they are the world position: b
    // jumps to (-4, 0, -4).
    b->transform().SetParent(nullptr, false);
    ExpectNear(b->transform().position(), {-4, 0, -4});
    // A parent cannot go under its own child.
    b->transform().SetParent(&a->transform());
    // Accepting this would close a loop of parents, so the call leaves a at the root.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST_F(TransformTest, SiblingsFindAndWalk) {
    GameObject* root = GameObject::Create("root");
    for (const char* n : {"x", "y", "z"}) GameObject::Create(n, &root->transform());
    GameObject::Create("deep", root->transform().Find("y"));
    // Moving x to the end turns x, y, z into y, z, x, the order that GetChild and Walk show below.
    root->transform().Find("x")->SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(0)->gameObject().name(), "y");
    EXPECT_EQ(root->transform().GetChild(2)->gameObject().name(), "x");
    EXPECT_EQ(root->transform().Find("y/deep")->gameObject().name(), "deep");
    EXPECT_EQ(root->transform().Find("deep"), nullptr);  // direct children only
    std::string walk;
    root->transform().Walk([&walk](Transform& t) { walk += t.gameObject().name() + " "; });
    // The walk starts with the transform itself and finishes each child's subtree before the next
    // sibling.
    EXPECT_EQ(walk, "root y deep z x ");
}

TEST_F(TransformTest, LookAtAndVectorHelpers) {
    GameObject* g = GameObject::Create("g");
    g->transform().set_position({1, 0, 1});
    g->transform().LookAt(Vector3(1, 0, 5));
    ExpectNear(g->transform().forward(), Vec3::forward);
    g->transform().LookAt(Vector3(-3, 0, 1));
    ExpectNear(g->transform().forward(), Vec3::left);
    ExpectNear(g->transform().up(), Vec3::up);
    // A zero vector has no direction; the answer is 0 and not a NaN from dividing by its length.
    EXPECT_FLOAT_EQ(Vec3::Angle(Vec3::zero, Vec3::forward), 0.f);
    EXPECT_NEAR(Vec3::Angle(Vec3::forward, Vec3::right), 90.f, 1e-4f);
    // v - 2(v·n)n with v·n = -1 adds 2 to z, giving (1, 0, 1).
    ExpectNear(Vec3::Reflect({1, 0, -1}, {0, 0, 1}), {1, 0, 1});
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.f), {3, 0, 0});
    ExpectNear(Quat::FromToRotation(Vec3::forward, Vec3::right) * Vec3::forward, Vec3::right);
    // Opposite directions have a zero cross product, which gives no axis to turn about, so this
    // half turn is a case of its own.
    ExpectNear(Quat::FromToRotation(Vec3::forward, Vec3::back) * Vec3::forward, Vec3::back);
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
}
