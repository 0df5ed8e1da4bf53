// Ray casts, overlap queries and the character controller.
#include <cmath>
#include <functional>

#include "PhysicsTestSupport.h"

using namespace eng;
using namespace ptest;

namespace {
// Fixture for the ray and overlap tests. Tests that don't call BuildLane start from an empty scene
// and place their own bodies.
class QueryTest : public test::EngineTest {
protected:
    // Along +x from the origin: a trigger zone at 3, a wall at 5 (layer 0), an enemy at 7 (layer 9).
    void BuildLane() {
        // The near faces give the distances that the tests expect: the zone is 1 wide around x =
        // 3, so it starts at 2.5; the wall is 0.2 thick around 5, so it starts at 4.9; the enemy's
        // near side is 7 - 0.5 = 6.5. Changing a position or size here means changing those
        // numbers too.
        MakeBox("zone", Vector3(3.f, 0.f, 0.f), Vector3(1.f, 1.f, 2.f), true, true);
        GameObject* wall = MakeBox("wall", Vector3(5.f, 0.f, 0.f), Vector3(0.2f, 3.f, 4.f), true, false);
        // The tag has a suffix so that a partial match and a whole match give different answers.
        wall->set_tag("borderZ");
        MakeBall("enemy", Vector3(7.f, 0.f, 0.f), 0.5f, false, 9);
    }
};
}  // namespace

// Each row casts one ray down the lane and names the first collider it should meet. The rows
// differ in trigger flag, mask, length, slope and start point.
TEST_F(QueryTest, RaycastFirstHitWithTriggersOnlyWhenAsked) {
    BuildLane();
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float maxDistance;
        uint32_t mask;
        bool triggers;
        const char* hit;  // null: nothing
        float distance;
    };
    // The sloped ray falls at 45 degrees, so covering 4.9 in the ground plane takes 4.9 * sqrt(2),
    // about 6.93, along the ray. By then it is at y = 3 - 4.9 = -1.9, under the wall's lower edge
    // at -1.5, and it still counts as a hit because heights play no part in this query.
    const float s2 = std::sqrt(2.f);
    // The straight-down row has no direction in the ground plane, so it meets nothing even though
    // it starts above the wall. The unbounded row passes a direction of length 2 and still expects
    // 6.5, not 3.25: distances are in world units, whatever the length of the direction.
    const Case cases[] = {
        {"solids only by default", {0, 1, 0}, {1, 0, 0}, 100.f, Physics::AllLayers, false, "wall", 4.9f},
        {"trigger when asked", {0, 1, 0}, {1, 0, 0}, 100.f, Physics::AllLayers, true, "zone", 2.5f},
        {"mask leaves layer 0 out", {0, 1, 0}, {1, 0, 0}, 100.f, 1u << 9, false, "enemy", 6.5f},
        {"too short", {0, 1, 0}, {1, 0, 0}, 4.f, Physics::AllLayers, false, nullptr, 0.f},
        {"sloped ray: distance along the 3D ray", {0, 3, 0}, {1, -1, 0}, 100.f, Physics::AllLayers, false, "wall",
         4.9f * s2},
        {"straight down hits nothing", {5, 3, 0}, {0, -1, 0}, 100.f, Physics::AllLayers, false, nullptr, 0.f},
        {"starting inside the wall", {5, 0, 0}, {1, 0, 0}, 1.f, Physics::AllLayers, false, nullptr, 0.f},
        {"unbounded", {0, 0, 0}, {2, 0, 0}, std::numeric_limits<float>::infinity(), 1u << 9, false, "enemy", 6.5f},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        // An assert, not an expect, because the lines below read through the result.
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->gameObject().name(), c.hit) << c.name;
        EXPECT_NEAR(hit->distance, c.distance, 2e-3f) << c.name;
        // The hit point has to lie on the 3D ray at the reported distance, which ties the two
        // fields together for the sloped row as well.
        const Vector3 expected = c.origin + Vec3::Normalize(c.direction) * hit->distance;
        EXPECT_NEAR(Vec3::Distance(hit->point, expected), 0.f, 1e-4f) << c.name;
        // Every row with a hit travels towards +x, so the face it meets looks back along -x. The
        // normal stays level even when the ray slopes.
        EXPECT_NEAR(hit->normal.x, -1.f, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(hit->normal.y, 0.f) << c.name;
    }
    // With the defaults the nearer trigger zone is skipped, so the first hit is the wall.
    auto wall = Physics::Raycast(Vector3(0.f), Vector3(1.f, 0.f, 0.f));
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->tag(), "borderZ");
    // TagContains accepts a part of the tag, while CompareTag needs the whole one: "border" is
    // found inside "borderZ" but is not equal to it.
    EXPECT_TRUE(Physics::TagContains(wall->tag(), "border"));
    EXPECT_FALSE(wall->collider->CompareTag("border"));
}

TEST_F(QueryTest, RaycastAllNearestFirstAndOverlapSphere) {
    BuildLane();
    auto all = Physics::RaycastAll(Vector3(0.f), Vector3(1.f, 0.f, 0.f), 100.f, Physics::AllLayers, true);
    // The size is asserted first because the next lines index three elements.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject().name(), "zone");
    EXPECT_EQ(all[1].gameObject().name(), "wall");
    EXPECT_EQ(all[2].gameObject().name(), "enemy");
    // Without the trigger flag the zone drops out, leaving the wall and the enemy.
    EXPECT_EQ(Physics::RaycastAll(Vector3(0.f), Vector3(1.f, 0.f, 0.f)).size(), 2u);

    // Sorting the names keeps the checks independent of the order in which an overlap returns its
    // colliders.
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    // The sphere reaches x = 5, past the wall's face at 4.9, but floats at y = 9, far above the
    // wall's top at 1.5. The zone ends at 3.5 and is in reach as well; it is missing from the
    // result because triggers were not asked for.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(4.f, 9.f, 0.f), 1.f)), std::vector<std::string>{"wall"})
        << "heights are ignored";
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(4.f, 0.f, 0.f), 1.f, Physics::AllLayers, true)),
              (std::vector<std::string>{"wall", "zone"}));
    // This sphere covers x from 5.6 to 6.4, which fits in the gap between the wall's far face at
    // 5.1 and the enemy's near side at 6.5.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(6.f, 0.f, 0.f), 0.4f).empty());
    // A radius of 2 reaches the wall too, so here it is the mask that leaves the enemy alone in
    // the result.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(6.f, 0.f, 0.f), 2.f, 1u << 9)), std::vector<std::string>{"enemy"});
    // Cleared so that the count below holds just the error from the negative radius, which gives
    // an empty result and one logged error.
    log.Clear();
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(6.f, 0.f, 0.f), -1.f).empty());
    EXPECT_EQ(log.errors(), 1);
}

// Each row builds one collider at the origin and probes a point just inside and a point just
// outside its outline on the ground plane.
TEST_F(QueryTest, FootprintsFollowShapeCentreYawAndScale) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> make;
        Vector3 inside, outside;
    };
    const Case cases[] = {
        {"sphere scaled by 2",
         [](GameObject* g) {
             // Scale multiplies the radius: 0.5 * 2 = 1, so 0.9 is inside and 1.1 is outside. The
             // inside point sits at y = 5 to show again that height is ignored.
             g->transform().set_localScale(Vector3(2.f));
             g->AddComponent<SphereCollider>()->radius = 0.5f;
         },
         {0.9f, 5.f, 0.f}, {1.1f, 0.f, 0.f}},
        {"box turned a quarter about Y",
         [](GameObject* g) {
             // After a quarter turn the side of length 2 lies along z and reaches 1 there, while x
             // is left with a half width of 0.5. Without the turn both probes would give the
             // opposite answer.
             g->transform().set_eulerAngles(Vector3(0.f, 90.f, 0.f));
             g->AddComponent<BoxCollider>()->size = Vector3(2.f, 1.f, 1.f);
         },
         {0.f, 0.f, 0.9f}, {0.6f, 0.f, 0.f}},
        {"box off centre",
         [](GameObject* g) { g->AddComponent<BoxCollider>()->center = Vector3(1.f, 3.f, 0.f); },
         {1.4f, 0.f, 0.f}, {0.4f, 0.f, 0.f}},
        {"upright capsule",
         [](GameObject* g) {
             // Seen from above, an upright capsule is a disc of its radius: 0.45 is inside 0.5 and
             // 0.6 is not, and the height of 3 does not widen it.
             auto* c = g->AddComponent<CapsuleCollider>();
             c->radius = 0.5f;
             c->height = 3.f;
         },
         {0.45f, 0.f, 0.f}, {0.f, 0.f, 0.6f}},
        {"capsule along x",
         [](GameObject* g) {
             // Direction 0 lays the height along x, so a point 1.9 out is within the half height
             // of 2, while 0.3 to the side is beyond the radius of 0.25.
             auto* c = g->AddComponent<CapsuleCollider>();
             c->radius = 0.25f;
             c->height = 4.f;
             c->direction = 0;
         },
         {1.9f, 0.f, 0.f}, {0.f, 0.f, 0.3f}},
        {"capsule along z",
         [](GameObject* g) {
             // Direction 2 does the same along z; the inside probe uses the negative end, so the
             // shape has to extend both ways from its centre.
             auto* c = g->AddComponent<CapsuleCollider>();
             c->radius = 0.25f;
             c->height = 4.f;
             c->direction = 2;
         },
         {0.f, 0.f, -1.9f}, {0.3f, 0.f, 0.f}},
        {"controller", [](GameObject* g) { g->AddComponent<CharacterController>()->radius = 0.4f; },
         {0.f, 0.f, 0.35f}, {0.f, 0.f, 0.45f}},
    };
    for (const Case& c : cases) {
        // The old engine is destroyed before the next one is built. A plain assignment would
        // construct the new engine while the old one still existed. A fresh engine per row also
        // means the counts below concern that row's collider alone.
        engine.reset();
        engine = std::make_unique<Engine>();
        GameObject* g = GameObject::Create(c.name);
        c.make(g);
        // A radius of 0.001 turns the overlap into a point test. There is no Step before it, so a
        // new collider must be visible to queries at once.
        EXPECT_EQ(Physics::OverlapSphere(c.inside, 0.001f).size(), 1u) << c.name;
        EXPECT_TRUE(Physics::OverlapSphere(c.outside, 0.001f).empty()) << c.name;
    }
}

TEST_F(QueryTest, HiddenAndDisabledCollidersAreNotHit) {
    BuildLane();
    GameObject* wall = GameObject::Find("wall");
    // Hiding the object takes its collider out of the query, so the ray goes on to the enemy
    // behind it.
    wall->SetActive(false);
    auto hit = Physics::Raycast(Vector3(0.f), Vector3(1.f, 0.f, 0.f));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "enemy");
    wall->SetActive(true);
    // Here the object is active again and just the collider is disabled, which must have the same
    // effect. No Step is needed for either change to be seen.
    wall->GetComponent<Collider>()->set_enabled(false);
    EXPECT_EQ(Physics::Raycast(Vector3(0.f), Vector3(1.f, 0.f, 0.f))->gameObject().name(), "enemy");
}

// Many moving discs spread over a wide area (so queries cross many cells of the search), rays
// checked against the nearest disc worked out by hand; a long box spans many cells and is still
// found once; bodies made, moved or removed since the last step are seen as they are now.
TEST_F(QueryTest, RaysAndOverlapsFindMovingBodiesAcrossAField) {
    struct Disc {
        Vector3 at;
        float r;
    };
    // A disc's index in this list is also the number in its object's name, which is how a hit is
    // matched with the expected disc later.
    std::vector<Disc> discs;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 10; ++j) {
            // A 40 by 10 grid, 3 apart in x and 4 apart in z, with small shifts that break up the
            // rows. With radii from 0.2 to 0.4 no two discs touch, so the step below has no
            // overlap to push apart and the stored centres stay true.
            const Vector3 at(-60.f + 3.f * static_cast<float>(i) + 0.7f * static_cast<float>(j % 3), 0.f,
                             -20.f + 4.f * static_cast<float>(j) + 0.5f * static_cast<float>(i % 4));
            const float r = 0.2f + 0.05f * static_cast<float>((i + j) % 5);
            discs.push_back({at, r});
            MakeBall("d" + std::to_string(discs.size() - 1), at, r, false);
        }
    // The rail spans x from -55 to 55 at z = 24, clear of the discs, whose centres end at z =
    // 17.5.
    GameObject* rail = MakeBox("rail", Vector3(0.f, 0.f, 24.f), Vector3(110.f, 1.f, 0.5f), false, false);
    Step();

    // The nearest disc on the ray from `o` along the unit `d` (all on the plane), -1 for none,
    // -2 when the ray grazes one.
    auto nearest = [&](const Vector3& o, const Vector3& d, float maxDist, float& dist) {
        int best = -1;
        dist = maxDist;
        for (size_t k = 0; k < discs.size(); ++k) {
            // Putting the ray into the circle's equation gives t*t + 2*b*t + c = 0 for a unit d,
            // with its nearer root at -b - sqrt(b*b - c). For a disc of radius 0.4 centred 5
            // ahead, b = -5 and c = 24.84, so the root is 5 - 0.4 = 4.6.
            const Vector3 m = o - discs[k].at;
            const float b = m.x * d.x + m.z * d.z;
            const float c = m.x * m.x + m.z * m.z - discs[k].r * discs[k].r;
            const float disc = b * b - c;
            // Close to a tangent, rounding decides between hit and miss, so the whole ray is given
            // up, even if another disc lies nearer.
            if (std::fabs(disc) < 1e-3f) return -2;  // grazes a disc: too close to call
            if (c <= 0.f || disc < 0.f) continue;    // starts inside, or misses
            const float t = -b - std::sqrt(disc);
            // Starting dist at maxDist makes this one comparison serve as both the range limit and
            // the search for the nearest; t >= 0 drops discs behind the origin.
            if (t >= 0.f && t < dist) {
                dist = t;
                best = static_cast<int>(k);
            }
        }
        return best;
    };
    int hits = 0;
    for (int k = 0; k < 72; ++k) {
        // 72 rays at 5 degree steps cover the full circle while their origins drift diagonally
        // across the field.
        const float a = static_cast<float>(k) * 5.f * Mathf::Deg2Rad;
        const Vector3 o(-61.f + 1.7f * static_cast<float>(k), 0.f, -22.f + 0.55f * static_cast<float>(k % 80));
        const Vector3 d(std::cos(a), 0.f, std::sin(a));
        float want = 0.f;
        const int expected = nearest(o, d, 30.f, want);
        auto hit = Physics::Raycast(o, d, 30.f);
        // The rail is not in the disc list, so a ray that meets it first has no expected answer
        // here.
        if (expected == -2 || (hit && hit->gameObject().name() == "rail")) continue;  // the rail: below
        SCOPED_TRACE("ray " + std::to_string(k));
        if (expected < 0) {
            EXPECT_FALSE(hit);
            continue;
        }
        ++hits;
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject().name(), "d" + std::to_string(expected));
        EXPECT_NEAR(hit->distance, want, 1e-3f);
        auto all = Physics::RaycastAll(o, d, 30.f);
        ASSERT_FALSE(all.empty());
        // The single cast and the first entry of the full list must agree on the collider.
        EXPECT_EQ(all[0].collider, hit->collider);
    }
    // Skipped rays and rays that meet nothing are not counted, so this keeps the loop from passing
    // with hardly any hits compared.
    EXPECT_GT(hits, 20) << "the field is crossed by enough of the rays";

    auto count = [](const std::vector<Collider*>& cs, const std::string& name) {
        return std::count_if(cs.begin(), cs.end(), [&](Collider* c) { return c->name() == name; });
    };
    // The sphere reaches 60 each way and so covers the whole rail; one collider must not be
    // reported once per cell it spans.
    EXPECT_EQ(count(Physics::OverlapSphere(Vector3(0.f, 0.f, 24.f), 60.f), "rail"), 1);
    auto along = Physics::RaycastAll(Vector3(-70.f, 0.f, 24.f), Vector3(1.f, 0.f, 0.f), 200.f);
    ASSERT_EQ(along.size(), 1u) << "a ray inside the rail's line meets it once";
    // The ray starts at x = -70 and the rail's end is at -55, hence 15.
    EXPECT_NEAR(along[0].distance, 15.f, 1e-3f);

    // Moved, made and removed since the step: queries see the bodies as they are now.
    rail->transform().set_position(Vector3(0.f, 0.f, 40.f));
    // Moving or resizing a body that a step has already placed does not reach queries until the
    // next Step, so the sphere at the old place still finds it now and finds nothing after the
    // step.
    rail->GetComponent<BoxCollider>()->size = Vector3(1.f, 1.f, 1.f);
    EXPECT_EQ(count(Physics::OverlapSphere(Vector3(0.f, 0.f, 24.f), 1.f), "rail"), 1)
        << "until the next step the rail stays where the last step left it";
    Step();
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0.f, 0.f, 24.f), 1.f).empty());
    // A body made after the step is found without another one.
    MakeBall("late", Vector3(100.f, 0.f, 100.f), 1.f, false);
    auto late = Physics::Raycast(Vector3(90.f, 0.f, 100.f), Vector3(1.f, 0.f, 0.f));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->gameObject().name(), "late");
    GameObject* d0 = GameObject::Find("d0");
    Destroy(d0);
    // The ray starts 5 to the left of d0's centre, so with a radius of 0.2 it would have met the
    // disc at 4.8, within its range of 5.
    auto after = Physics::Raycast(discs[0].at - Vector3(5.f, 0.f, 0.f), Vector3(1.f, 0.f, 0.f), 5.f);
    EXPECT_FALSE(after && after->gameObject().name() == "d0");
}

namespace {
class ControllerTest : public test::EngineTest {
protected:
    // Height 2 around a centre at y = 1 puts the capsule's bottom at the pivot, so the transform's
    // y is the height of the feet, which the grounding test reads directly.
    CharacterController* MakeHero(const Vector3& pos) {
        GameObject* g = GameObject::Create("hero");
        g->transform().set_position(pos);
        auto* cc = g->AddComponent<CharacterController>();
        cc->radius = 0.5f;
        cc->height = 2.f;
        cc->center = Vector3(0.f, 1.f, 0.f);  // pivot at the feet
        return cc;
    }
};
}  // namespace

TEST_F(ControllerTest, SlidesAlongAWallInTheSameCall) {
    // Wall face at x = 1.9 (plus the 0.01 polygon skin); the hero pushes diagonally into it.
    MakeBox("wall", Vector3(2.f, 0.f, 0.f), Vector3(0.2f, 3.f, 40.f), true, false);
    CharacterController* cc = MakeHero(Vector3(0.f));
    for (int i = 0; i < 60; ++i) {
        // The limit in x is reached after about 14 moves. From then on each call loses its x part
        // and keeps its z part, which adds up to 60 * 0.1 = 6.
        cc->Move(Vector3(0.1f, 0.f, 0.1f));
        const Vector3 p = cc->transform().position();
        // Checked after every move, so even a passing overlap with the wall would fail.
        ASSERT_LE(p.x, 1.9f - 0.5f) << "step " << i;
    }
    const Vector3 p = cc->transform().position();
    EXPECT_NEAR(p.x, 1.9f - 0.5f - 0.01f - cc->skinWidth, 0.01f);
    EXPECT_NEAR(p.z, 6.f, 0.05f) << "the part along the wall is kept";
    EXPECT_TRUE(cc->isGrounded());

    // One long move in a single call stops at the wall too.
    cc->transform().set_position(Vector3(-5.f, 0.f, 0.f));
    // The full move would end at x = 15, far beyond the thin wall, so testing just the end
    // position would miss it.
    cc->Move(Vector3(20.f, 0.f, 0.f));
    EXPECT_LE(cc->transform().position().x, 1.4f);
}

TEST_F(ControllerTest, WhatBlocksAndWhatDoesNot) {
    struct Case {
        const char* name;
        bool trigger;
        bool isStatic;
        int layer;
        bool childOfHero;
        bool blocks;
    };
    const Case cases[] = {
        {"static wall", false, true, 0, false, true},
        {"standing solid", false, false, 0, false, true},
        {"trigger", true, true, 0, false, false},
        {"ignored layer", false, true, 12, false, false},
        {"own child", false, false, 0, true, false},
    };
    for (const Case& c : cases) {
        engine.reset();
        engine = std::make_unique<Engine>();
        // Set for every row, but it matters to the one whose block is on layer 12.
        Physics::IgnoreLayerCollision(0, 12, true);
        CharacterController* cc = MakeHero(Vector3(0.f));
        GameObject* block = MakeBox("block", Vector3(2.f, 0.f, 0.f), Vector3(1.f), c.isStatic, c.trigger, c.layer);
        // A solid child in the hero's path must not hold back its own parent.
        if (c.childOfHero) block->transform().SetParent(&cc->transform());
        Step();
        cc->Move(Vector3(3.f, 0.f, 0.f));
        const float x = cc->transform().position().x;
        // The block's near face is at 2 - 0.5 = 1.5. A blocked hero stops its radius, the 0.01
        // polygon skin and its own skin width short of that; an unblocked one covers the full 3.
        if (c.blocks)
            EXPECT_NEAR(x, 1.5f - 0.5f - 0.01f - cc->skinWidth, 0.01f) << c.name;
        else
            EXPECT_FLOAT_EQ(x, 3.f) << c.name;
    }
}

TEST_F(ControllerTest, GroundPlaneAndGrounding) {
    CharacterController* cc = MakeHero(Vector3(0.f, 1.f, 0.f));
    // A zero move still refreshes the grounded state.
    cc->Move(Vector3(0.f));
    EXPECT_FALSE(cc->isGrounded());
    cc->Move(Vector3(0.f, -0.4f, 0.f));
    EXPECT_FLOAT_EQ(cc->transform().position().y, 0.6f);
    EXPECT_FALSE(cc->isGrounded());
    // From 0.6 this would end at -4.4. The scene has no floor collider; the plane at y = 0 stops
    // the fall.
    cc->Move(Vector3(0.f, -5.f, 0.f));
    EXPECT_FLOAT_EQ(cc->transform().position().y, 0.f) << "stops on the ground";
    EXPECT_TRUE(cc->isGrounded());
    cc->Move(Vector3(1.f, 0.f, 0.f));
    EXPECT_TRUE(cc->isGrounded());

    cc->set_enabled(false);
    log.Clear();
    // The call leaves x at the 1 reached by the previous move and logs a message.
    cc->Move(Vector3(1.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(cc->transform().position().x, 1.f) << "a disabled controller does not move";
    EXPECT_TRUE(log.Contains("not enabled"));
}

TEST_F(ControllerTest, TriggersSeeTheController) {
    CharacterController* cc = MakeHero(Vector3(0.f));
    // The radii add up to 0.8, so contact lasts from about x = 2.2 to 3.8. The walk ends at 4,
    // which is far enough to see both the enter and the exit.
    GameObject* pickup = MakeBall("pickup", Vector3(3.f, 0.f, 0.f), 0.3f, true);
    auto* pl = pickup->AddComponent<ContactLog>();
    Step();
    for (int i = 0; i < 40; ++i) {
        cc->Move(Vector3(0.1f, 0.f, 0.f));
        // Contacts are reported by the step, so each small move is followed by one.
        Step();
    }
    EXPECT_EQ(pl->enter, 1);
    EXPECT_EQ(pl->exit, 1);
    EXPECT_EQ(pl->seen.front(), "enter:hero");
}

TEST_F(QueryTest, RaycastTopMeetsTopFacesFromAbove) {
    // A floor slab (top at 0.05) on layer 15, a crate standing on it (top at 1.5, layer 0), a
    // moving ball (top at 0.5) and a trigger pad beside them.
    MakeBox("floor", Vector3(0.f, 0.f, 0.f), Vector3(12.f, 0.1f, 18.f), true, true, 15);
    GameObject* crate = MakeBox("crate", Vector3(2.f, 0.5f, 0.f), Vector3(1.f, 2.f, 1.f), true, false);
    // At 45 degrees the unit footprint reaches about 0.707 from its centre along x, so x = 2.6 is
    // over the crate; unturned it would end at 2.5.
    crate->transform().set_localEulerAngles(Vector3(0.f, 45.f, 0.f));
    MakeBall("ball", Vector3(-3.f, 0.f, 0.f), 0.5f, false, 9);
    Step();
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float maxDistance;
        uint32_t mask;
        bool triggers;
        const char* hit;  // null: nothing
        Vector3 point;
    };
    const uint32_t floor = 1u << 15;
    // The sloped row drops 9.95 from y = 10 to the floor's top and moves as far in z, from 10 to
    // 0.05. The row that is too short has a range of 9 for the same drop of 9.95. A ray has to
    // come down onto a top from above: rays that rise, run level or start below the top find
    // nothing.
    const Case cases[] = {
        {"straight down onto the floor", {1, 10, 4}, {0, -1, 0}, 100.f, floor, true, "floor", {1, 0.05f, 4}},
        {"a trigger floor only when asked", {1, 10, 4}, {0, -1, 0}, 100.f, floor, false, nullptr, {}},
        {"sloped, from a camera", {0, 10, 10}, {0, -1, -1}, 100.f, floor, true, "floor", {0, 0.05f, 0.05f}},
        {"the crate's top is nearer than the floor", {2, 10, 0}, {0, -1, 0}, 100.f, Physics::AllLayers, true, "crate",
         {2, 1.5f, 0}},
        {"turned crate: a corner of its footprint", {2.6f, 10, 0}, {0, -1, 0}, 100.f, Physics::AllLayers, true,
         "crate", {2.6f, 1.5f, 0}},
        {"the mask leaves the crate out", {2, 10, 0}, {0, -1, 0}, 100.f, floor, true, "floor", {2, 0.05f, 0}},
        {"a moving ball's top", {-3, 10, 0}, {0, -1, 0}, 100.f, 1u << 9, false, "ball", {-3, 0.5f, 0}},
        {"going up meets no top", {1, -5, 4}, {0, 1, 0}, 100.f, floor, true, nullptr, {}},
        {"level rays meet no top", {-20, 0.05f, 4}, {1, 0, 0}, 100.f, floor, true, nullptr, {}},
        {"starting under the top", {1, 0.f, 4}, {0, -1, 0}, 100.f, floor, true, nullptr, {}},
        {"too short", {1, 10, 4}, {0, -1, 0}, 9.f, floor, true, nullptr, {}},
        {"beside every footprint", {20, 10, 4}, {0, -1, 0}, 100.f, Physics::AllLayers, true, nullptr, {}},
    };
    for (const Case& c : cases) {
        auto hit = Physics::RaycastTop(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->gameObject().name(), c.hit) << c.name;
        EXPECT_NEAR(Vec3::Distance(hit->point, c.point), 0.f, 1e-3f) << c.name;
        // The distance is measured along the 3D ray, about 14.07 for the sloped row.
        EXPECT_NEAR(hit->distance, Vec3::Distance(c.origin, c.point), 1e-3f) << c.name;
        // The normal points straight up for every top, the ball's included.
        EXPECT_FLOAT_EQ(hit->normal.y, 1.f) << c.name;
    }
}
