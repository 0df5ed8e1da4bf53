// Contact messages reach disabled components of both objects (a disabled behaviour may switch
// itself on in response), but never an object that is hidden in the hierarchy.
#include "PhysicsTestSupport.h"

using namespace eng;
using namespace ptest;

namespace {

class DisabledComponentContactTest : public test::EngineTest {};

// Switches itself on when something walks into it.
struct WakeOnTouch : Component {
    int enters = 0;
    int collisions = 0;
    void OnTriggerEnter(Collider&) override {
        ++enters;
        set_enabled(true);
    }
    void OnCollisionEnter(const Collision&) override { ++collisions; }
};

}  // namespace

TEST_F(DisabledComponentContactTest, DisabledComponentsOnBothSidesHearTriggerContacts) {
    GameObject* zone = MakeBox("zone", Vector3(0.f), Vector3(2.f), true, true);
    GameObject* ball = MakeBall("ball", Vector3(-3.f, 0.f, 0.f), 0.3f, false);
    auto* zoneSide = zone->AddComponent<WakeOnTouch>();
    auto* ballSide = ball->AddComponent<WakeOnTouch>();
    zoneSide->set_enabled(false);
    ballSide->set_enabled(false);
    Step(2);
    EXPECT_EQ(zoneSide->enters, 0);
    ball->transform().set_position(Vector3(0.f));
    Step();
    EXPECT_EQ(zoneSide->enters, 1);
    EXPECT_EQ(ballSide->enters, 1);
    EXPECT_TRUE(zoneSide->enabled()) << "it switched itself on in the callback";
    EXPECT_TRUE(zoneSide->isActiveAndEnabled());
}

TEST_F(DisabledComponentContactTest, DisabledComponentsHearSolidContacts) {
    GameObject* wall = MakeBox("wall", Vector3(0.f), Vector3(1.f), true, false);
    GameObject* ball = MakeBall("ball", Vector3(-3.f, 0.f, 0.f), 0.3f, false);
    ball->AddComponent<Mover>()->velocity = Vector3(6.f, 0.f, 0.f);
    auto* wallSide = wall->AddComponent<WakeOnTouch>();
    wallSide->set_enabled(false);
    RunFor(1.f);
    EXPECT_EQ(wallSide->collisions, 1);
    EXPECT_FALSE(wallSide->enabled()) << "a solid contact does not enable anything by itself";
}

TEST_F(DisabledComponentContactTest, HiddenObjectsHearNothing) {
    // A hidden side takes no part in contacts at all; a child collider under a hidden parent is
    // hidden in the hierarchy too.
    GameObject* holder = GameObject::Create("holder");
    GameObject* zone = MakeBox("zone", Vector3(0.f), Vector3(2.f), true, true);
    zone->transform().SetParent(&holder->transform());
    auto* zoneSide = zone->AddComponent<WakeOnTouch>();
    zoneSide->set_enabled(false);
    GameObject* ball = MakeBall("ball", Vector3(0.f), 0.3f, false);
    auto* ballSide = ball->AddComponent<WakeOnTouch>();
    holder->SetActive(false);
    Step(3);
    EXPECT_EQ(zoneSide->enters, 0);
    EXPECT_EQ(ballSide->enters, 0);
    holder->SetActive(true);
    Step();
    EXPECT_EQ(zoneSide->enters, 1);
    EXPECT_EQ(ballSide->enters, 1);
}
