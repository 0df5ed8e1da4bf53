// Trigger and solid contacts: enter/stay/exit counts, sweeps of fast bodies, delivery order,
// layers, and the ends of pairs whose side is disabled, hidden or destroyed.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "PhysicsTestSupport.h"

using namespace eng;
using namespace ptest;

namespace {
class ContactTest : public test::EngineTest {};

// Contacts reach only the components whose type handles them, inherited handlers included.
struct TriggerOnly : Component {
    // Overriding the stay handler alone sets both the general trigger bit and the stay bit, as the
    // asserts below check.
    void OnTriggerStay(Collider&) override {}
};
struct CollisionOnly : Component {
    // An exit handler sets the general collision bit but not the stay bit, so this type would not
    // be told each step of a lasting contact.
    void OnCollisionExit(const Collision&) override {}
};
// Declares no handler of its own: its bits must come from the base, so a check limited to members
// declared in the type itself would fail the assert.
struct InheritsTrigger : TriggerOnly {};
// Masks out the other bits of HooksOf, so the four equality checks compare the trigger and
// collision bits alone.
constexpr uint8_t kContactHooks = Component::kTriggerHook | Component::kCollisionHook;
static_assert((Component::HooksOf<TriggerOnly>() & kContactHooks) == Component::kTriggerHook);
static_assert((Component::HooksOf<CollisionOnly>() & kContactHooks) == Component::kCollisionHook);
static_assert((Component::HooksOf<InheritsTrigger>() & kContactHooks) == Component::kTriggerHook);
static_assert((Component::HooksOf<Component>() & kContactHooks) == 0);
// Stays, told every step, reach only the types that handle the stay itself.
static_assert(Component::HooksOf<TriggerOnly>() & Component::kTriggerStayHook);
static_assert(!(Component::HooksOf<CollisionOnly>() & Component::kCollisionStayHook));
static_assert(!(Component::HooksOf<Component>() & (Component::kTriggerStayHook | Component::kCollisionStayHook)));
}  // namespace

TEST_F(ContactTest, PassThroughCountsEnterStayExitOnBothSides) {
    struct Case {
        const char* name;
        bool moverTrigger;
        bool targetTrigger;
        bool targetStatic;
    };
    // At least one side is a trigger in each case, so the contact must be told as a trigger and
    // hitEnter has to stay 0.
    const Case cases[] = {
        {"trigger ball through static trigger box", true, true, true},
        {"solid ball through static trigger box", false, true, true},
        {"trigger ball through a standing solid box", true, false, false},
        {"trigger ball through a standing trigger box", true, true, false},
    };
    for (const Case& c : cases) {
        // The old engine is torn down before the new one is built. Assigning the make_unique
        // result alone would construct the second Engine while the first still lives.
        engine.reset();
        engine = std::make_unique<Engine>();
        // The ball advances 0.05 per step from x = -1.975; it overlaps the 1-wide box (plus the
        // 0.01 polygon skin) from x = -0.725 to 0.725: 30 steps.
        GameObject* target = MakeBox("target", Vector3(0.f), Vector3(1.f, 1.f, 1.f), c.targetStatic, c.targetTrigger);
        GameObject* ball = MakeBall("ball", Vector3(-1.975f, 0.f, 0.f), 0.25f, c.moverTrigger);
        ball->AddComponent<Mover>()->velocity = Vector3(3.f, 0.f, 0.f);
        auto* tl = target->AddComponent<ContactLog>();
        auto* bl = ball->AddComponent<ContactLog>();
        // 1.5 s is 90 steps of 0.05, which takes the ball to about x = 2.5, well clear of the box,
        // so the exit falls within the run.
        RunFor(1.5f);
        for (ContactLog* l : {tl, bl}) {
            EXPECT_EQ(l->enter, 1) << c.name;
            // The first of the 30 overlapping steps is the enter and the other 29 are stays.
            EXPECT_EQ(l->stay, 29) << c.name;
            EXPECT_EQ(l->exit, 1) << c.name;
            EXPECT_EQ(l->hitEnter, 0) << c.name;
        }
        // The list holds enters and exits but no stays, so it shows the order of events without 29
        // extra entries.
        EXPECT_EQ(tl->seen, (std::vector<std::string>{"enter:ball", "exit:ball"})) << c.name;
        EXPECT_EQ(bl->seen, (std::vector<std::string>{"enter:target", "exit:target"})) << c.name;
    }
}

TEST_F(ContactTest, FastBodiesMeetThinTargetsTheyJumpOver) {
    // At 40-50 units/s a step covers 0.67-0.83 units, more than the 0.2-wide target plus the
    // 0.1 ball: the meeting happens only between two steps.
    for (float speed : {40.f, 50.f}) {
        // The flag is passed for both the static and the trigger argument: the target is either a
        // static trigger or a standing solid. The shot is a trigger, so both variants count in
        // enter and exit.
        for (bool targetStatic : {true, false}) {
            engine.reset();
            engine = std::make_unique<Engine>();
            GameObject* target = MakeBox("target", Vector3(0.f), Vector3(0.2f, 1.f, 2.f), targetStatic, targetStatic);
            GameObject* shot = MakeBall("shot", Vector3(-3.f, 0.f, 0.f), 0.1f, true);
            // At 40 the shot goes from x = -0.333 to 0.333 in one step, at 50 from -0.5 to 0.333.
            // The two shapes touch only within about 0.2 of the centre, so no step ends in an
            // overlap.
            shot->AddComponent<Mover>()->velocity = Vector3(speed, 0.f, 0.f);
            auto* tl = target->AddComponent<ContactLog>();
            auto* sl = shot->AddComponent<ContactLog>();
            RunFor(0.3f);
            // Proves that the shot passed the target instead of being stopped by it.
            ASSERT_GT(shot->transform().position().x, 3.f);
            EXPECT_EQ(tl->enter, 1) << speed << (targetStatic ? " static" : " standing");
            // With no overlap at the end of a step, the enter and its matching exit both have to
            // come from the path between steps.
            EXPECT_EQ(tl->exit, 1) << speed;
            EXPECT_EQ(sl->enter, 1) << speed;
            EXPECT_EQ(sl->exit, 1) << speed;
        }
    }
}

namespace {
// Shared by the handlers of Shot and Hitbox, so the order of the entries is the order of delivery.
// It outlives the engine and must be cleared for each case.
std::vector<std::string> g_order;

// An empty marker. It sits on the enemy while the collider is on its child, which is why Shot
// searches the parents.
struct EnemyMark : Component {};
struct Shot : Component {
    int attack = 100;
    void OnTriggerEnter(Collider& other) override {
        if (!other.GetComponentInParent<EnemyMark>()) return;
        g_order.push_back("shot hit " + other.name());
        attack -= 30;  // a piercing shot loses power at each hit
        // Destroying from inside a contact callback does not cut off the deliveries of that step:
        // the other side can still be told, and so can further pairs of this object.
        Destroy(&gameObject());
    }
};
// Writes down the attack value it finds. Told first it reads 100; told after the shot it would
// read 70.
struct Hitbox : Component {
    void OnTriggerEnter(Collider& other) override {
        if (auto* s = other.GetComponent<Shot>()) g_order.push_back("hitbox read " + std::to_string(s->attack));
    }
};
}  // namespace

TEST_F(ContactTest, StruckSideReadsTheShotBeforeTheShotChangesAndBothAreToldBeforeItGoes) {
    // The shot is a trigger, so OnTriggerEnter is called whether the hitbox is solid or not, and
    // the order must be the same for both.
    for (bool hitboxIsTrigger : {false, true}) {
        engine.reset();
        engine = std::make_unique<Engine>();
        g_order.clear();
        // The shot exists before the enemy, so creation order alone would tell the shot first.
        GameObject* shot = MakeBall("shot", Vector3(-2.f, 0.f, 0.f), 0.1f, true);
        shot->AddComponent<Shot>();
        shot->AddComponent<Mover>()->velocity = Vector3(45.f, 0.f, 0.f);
        // The handle turns false once the object is gone, whereas the raw pointer could not be
        // tested after that.
        ObjectPtr<GameObject> shotHandle(shot);

        GameObject* enemy = GameObject::Create("enemy");
        enemy->AddComponent<EnemyMark>();
        GameObject* hitbox = MakeBox("hitbox", Vector3(0.f), Vector3(0.3f, 1.f, 1.f), false, hitboxIsTrigger);
        hitbox->transform().SetParent(&enemy->transform());
        hitbox->AddComponent<Hitbox>();

        // The shot covers 0.75 a step and needs about three steps to reach the box. The limit of
        // 30 makes a missed hit fail the test instead of looping forever.
        for (int frames = 0; shotHandle && frames < 30; ++frames) Step();
        EXPECT_FALSE(shotHandle) << "the shot destroys itself at its first hit";
        EXPECT_EQ(g_order, (std::vector<std::string>{"hitbox read 100", "shot hit hitbox"})) << hitboxIsTrigger;
    }
}

TEST_F(ContactTest, AShotDestroyedAtItsFirstPairIsStillToldItsSecondPairOfTheStep) {
    struct Shatter : Component {
        int hits = 0;
        void OnTriggerEnter(Collider&) override {
            ++hits;
            Destroy(&gameObject());
        }
    };
    // Each box begins 0.05 from the centre along z and the ball reaches 0.2, so the ball overlaps
    // both in its first step while the boxes stay 0.1 apart.
    GameObject* a = MakeBox("a", Vector3(0.f, 0.f, 0.3f), Vector3(0.5f), false, false);
    GameObject* b = MakeBox("b", Vector3(0.f, 0.f, -0.3f), Vector3(0.5f), false, false);
    auto* la = a->AddComponent<ContactLog>();
    auto* lb = b->AddComponent<ContactLog>();
    GameObject* shot = MakeBall("shot", Vector3(0.f), 0.2f, true);
    auto* shatter = shot->AddComponent<Shatter>();
    ObjectPtr<GameObject> handle(shot);
    // Starting at -1 tells "Update never ran" apart from "no hits".
    int hitsBeforeEndOfFrame = -1;
    struct Watch : Component {
        Shatter* s = nullptr;
        int* out = nullptr;
        // Copies the count out while the shot still exists. After Step() the shot has been
        // destroyed and its component must not be read, so the test looks at the copy.
        void Update() override { *out = s->hits; }
    };
    auto* w = GameObject::Create("watch")->AddComponent<Watch>();
    w->s = shatter;
    w->out = &hitsBeforeEndOfFrame;
    Step();
    EXPECT_FALSE(handle);
    // Two means that both pairs were told before Update ran, and so before the shot was removed at
    // the end of the step.
    EXPECT_EQ(hitsBeforeEndOfFrame, 2);
    EXPECT_EQ(la->enter, 1);
    EXPECT_EQ(lb->enter, 1);
}

TEST_F(ContactTest, SolidContactsCarryPointsAndNormalsAndMovingSolidsDoNotPush) {
    // Two standing solid boxes that overlap report a collision without moving each other.
    GameObject* a = MakeBox("a", Vector3(0.f), Vector3(1.f), false, false);
    GameObject* b = MakeBox("b", Vector3(0.8f, 0.f, 0.f), Vector3(1.f), false, false);
    auto* la = a->AddComponent<ContactLog>();
    auto* lb = b->AddComponent<ContactLog>();
    Step(3);
    EXPECT_EQ(la->hitEnter, 1);
    EXPECT_EQ(lb->hitEnter, 1);
    // Three steps give one enter and two stays.
    EXPECT_EQ(la->hitStay, 2);
    EXPECT_FLOAT_EQ(a->transform().position().x, 0.f);
    EXPECT_FLOAT_EQ(b->transform().position().x, 0.8f);
    // GetContact(0) is read next, so the test stops here if there is no contact point.
    ASSERT_GE(la->lastHit.contactCount, 1);
    EXPECT_NEAR(la->lastHit.GetContact(0).normal.x, -1.f, 1e-4f) << "out of b toward a";
    // Each side gets its own view of the normal, pointing from the other body toward itself, so
    // the two signs are opposite.
    EXPECT_NEAR(lb->lastHit.GetContact(0).normal.x, 1.f, 1e-4f);
    EXPECT_EQ(la->lastHit.collider->gameObject().name(), "b");
    // The boxes now span -0.5 to 0.5 and 2.5 to 3.5, so the next step must end the pair on both
    // sides.
    b->transform().set_position(Vector3(3.f, 0.f, 0.f));
    Step();
    EXPECT_EQ(la->hitExit, 1);
    EXPECT_EQ(lb->hitExit, 1);
}

TEST_F(ContactTest, FastSolidBodyIsStoppedByAThinWallAndBouncesOnItsNormal) {
    struct Bouncer : Mover {
        int bounces = 0;
        bool onBorder = false;
        Vector3 normal{0.f};
        void OnCollisionEnter(const Collision& c) override {
            ++bounces;
            // True only for a tag that contains "border" without being equal to it, such as
            // "borderX". This tells the substring test from the exact one.
            onBorder = c.collider->TagContains("border") && !c.collider->CompareTag("border");
            normal = c.GetContact(0).normal;
            // With the normal (-1, 0, 0), a velocity of (40, 0, 0) becomes (-40, 0, 0). Mover uses
            // the new value from its next move on.
            velocity = Vec3::Reflect(velocity, normal);
        }
    };
    for (float speed : {40.f, 50.f}) {
        engine.reset();
        engine = std::make_unique<Engine>();
        GameObject* wall = MakeBox("borderX", Vector3(5.f, 0.f, 0.f), Vector3(0.2f, 2.f, 6.f), true, false);
        wall->set_tag("borderX");
        // Just behind the wall stands a target that the shot's trigger must never reach.
        GameObject* behind = MakeBox("behind", Vector3(5.35f, 0.f, 0.f), Vector3(0.2f, 1.f, 1.f), false, true);
        // The target begins at x = 5.25. Held at the wall, the shot's centre is near 4.8 and its
        // 0.2 trigger reaches only 5.0, so any enter here means that the trigger was swept past
        // the stop.
        auto* behindLog = behind->AddComponent<ContactLog>();

        GameObject* shot = GameObject::Create("shot");
        shot->transform().set_position(Vector3(0.f, 1.f, 0.f));
        auto* body = shot->AddComponent<SphereCollider>();
        body->radius = 0.1f;
        // The second, larger sphere is a trigger on the same object. The solid one meets the wall,
        // and its stop has to hold for the trigger as well.
        auto* volume = shot->AddComponent<SphereCollider>();
        volume->radius = 0.2f;
        volume->isTrigger = true;
        auto* bouncer = shot->AddComponent<Bouncer>();
        bouncer->velocity = Vector3(speed, 0.f, 0.f);
        RunFor(0.5f);
        EXPECT_EQ(bouncer->bounces, 1) << speed;
        EXPECT_TRUE(bouncer->onBorder);
        EXPECT_NEAR(bouncer->normal.x, -1.f, 1e-3f);
        // The wall's near face is at 4.9 and the solid radius is 0.1, which leaves 4.8 for the
        // centre plus 0.01 of tolerance.
        EXPECT_LT(bouncer->maxX, 4.9f - 0.1f + 0.01f) << "never inside or past the wall";
        // At 40 the shot has 20 units of travel in 0.5 s: about 4.8 to the wall and the rest back,
        // ending near x = -10.
        EXPECT_LT(shot->transform().position().x, 0.f) << "flew back";
        EXPECT_FLOAT_EQ(shot->transform().position().y, 1.f) << "heights are left alone";
        EXPECT_EQ(behindLog->enter, 0);
    }
}

TEST_F(ContactTest, SolidBodiesSlideAlongStaticOnesAndMayLeaveOnesTheyStartIn) {
    GameObject* wall = MakeBox("wall", Vector3(2.f, 0.f, 0.f), Vector3(0.2f, 2.f, 40.f), true, false);
    auto* wl = wall->AddComponent<ContactLog>();
    GameObject* ball = MakeBall("ball", Vector3(0.f), 0.3f, false);
    auto* mover = ball->AddComponent<Mover>();
    mover->velocity = Vector3(3.f, 0.f, 3.f);
    RunFor(2.f);
    // Read where physics left it (the mover has moved it on since).
    EXPECT_NEAR(mover->maxX, 1.9f - 0.3f, 0.02f) << "held at the wall";
    // Over 2 s the z speed of 3 gives 6 units, so the wall may take away the x part of the motion
    // but hardly any of the z part.
    EXPECT_GT(ball->transform().position().z, 5.8f) << "and sliding along it";
    EXPECT_EQ(wl->hitEnter, 1);
    EXPECT_EQ(wl->hitExit, 0) << "touching all along";
    // The ball needs about 32 of the 120 steps to reach the wall, which leaves well over 60 in
    // contact.
    EXPECT_GT(wl->hitStay, 60);

    // Started half inside the wall: pushing on goes nowhere, backing out works.
    ball->transform().set_position(Vector3(1.7f, 0.f, 0.f));
    mover->velocity = Vector3(3.f, 0.f, 0.f);
    // maxX is a running maximum that still holds the value from the slide, so it is lowered before
    // the next part is measured.
    mover->maxX = -1e9f;
    Step(10);
    // Unhindered, ten steps of 0.05 would have carried the ball to 2.2.
    EXPECT_LE(mover->maxX, 1.7f + 1e-4f);
    mover->velocity = Vector3(-3.f, 0.f, 0.f);
    Step(10);
    // Ten steps back from 1.7 end near 1.2, so the overlap at the start must not hold the ball.
    EXPECT_LT(ball->transform().position().x, 1.3f);
}

TEST_F(ContactTest, LayerIgnoreSwitchedAtRunTime) {
    GameObject* a = MakeBox("a", Vector3(0.f), Vector3(1.f), true, true, 8);
    GameObject* b = MakeBall("b", Vector3(0.2f, 0.f, 0.f), 0.3f, true, 9);
    auto* la = a->AddComponent<ContactLog>();
    auto* lb = b->AddComponent<ContactLog>();
    Step();
    ASSERT_EQ(la->enter, 1);
    Physics::IgnoreLayerCollision(8, 9, true);
    // Set as (8, 9) and read as (9, 8): the order of the two layers does not matter. The call that
    // lifts the rule below swaps them as well.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Step(3);
    EXPECT_EQ(la->exit, 1);
    EXPECT_EQ(lb->exit, 1);
    // The pair ends on the first step after the switch, so none of the three steps counts as a
    // stay.
    EXPECT_EQ(la->stay, 0);
    Physics::IgnoreLayerCollision(9, 8, false);
    Step();
    // Neither object has moved: lifting the rule alone makes the standing overlap a new pair.
    EXPECT_EQ(la->enter, 2);
    EXPECT_EQ(lb->enter, 2);

    // A layer that ignores itself: shots never meet each other, still meet others.
    Physics::IgnoreLayerCollision(10, 10, true);
    GameObject* s1 = MakeBall("s1", Vector3(5.f, 0.f, 0.f), 0.3f, true, 10);
    GameObject* s2 = MakeBall("s2", Vector3(5.1f, 0.f, 0.f), 0.3f, true, 10);
    auto* l1 = s1->AddComponent<ContactLog>();
    auto* l2 = s2->AddComponent<ContactLog>();
    // The wall starts at z = 0.25 and the balls reach 0.3, so both touch it while they also
    // overlap each other.
    MakeBox("wall", Vector3(5.f, 0.f, 0.5f), Vector3(2.f, 1.f, 0.5f), true, false);
    Step();
    EXPECT_EQ(l1->seen, std::vector<std::string>{"enter:wall"});
    EXPECT_EQ(l2->seen, std::vector<std::string>{"enter:wall"});

    log.Clear();
    // Valid layers end at 31, so 32 must be reported once. The log is cleared first to count this
    // call alone.
    Physics::IgnoreLayerCollision(3, 32, true);
    EXPECT_EQ(log.errors(), 1);
}

TEST_F(ContactTest, IgnoringALayerInsideACallbackStopsLaterPairsOfThatStep) {
    struct Ignorer : Component {
        // Changes the layer rule in the middle of delivery, when the pair of "late" and the probe
        // already overlaps in this step but has not been told.
        void OnTriggerEnter(Collider&) override { Physics::IgnoreLayerCollision(8, 9, true); }
    };
    // Pairs are told in key order: the pair of "first" (created first) comes before "late".
    GameObject* first = MakeBox("first", Vector3(0.f), Vector3(1.f), true, true, 9);
    GameObject* late = MakeBox("late", Vector3(0.f, 0.f, 0.4f), Vector3(1.f), true, true, 9);
    GameObject* probe = MakeBall("probe", Vector3(0.f), 0.3f, true, 8);
    first->AddComponent<Ignorer>();
    auto* lateLog = late->AddComponent<ContactLog>();
    auto* probeLog = probe->AddComponent<ContactLog>();
    Step(3);
    // The pair of "first" had been told its enter, so it still gets an exit. The pair of "late"
    // was never entered and must get neither.
    EXPECT_EQ(probeLog->seen, (std::vector<std::string>{"enter:first", "exit:first"}));
    EXPECT_EQ(lateLog->enter + lateLog->exit, 0);
}

TEST_F(ContactTest, PairsEndWhenASideIsDisabledHiddenOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> end;
        std::function<void(GameObject*)> restore;  // null when the side is gone
        // A disabled collider leaves the ball's own log active, so it hears the exit; a hidden
        // object's log does not. The destroyed case leaves the loop before this is compared.
        int ballSideExits;
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject* g) { g->GetComponent<Collider>()->set_enabled(false); },
         [](GameObject* g) { g->GetComponent<Collider>()->set_enabled(true); }, 1},
        {"object hidden", [](GameObject* g) { g->SetActive(false); }, [](GameObject* g) { g->SetActive(true); }, 0},
        {"object destroyed", [](GameObject* g) { Destroy(g); }, nullptr, 0},
    };
    for (const Case& c : cases) {
        engine.reset();
        engine = std::make_unique<Engine>();
        GameObject* zone = MakeBox("zone", Vector3(0.f), Vector3(2.f), true, true);
        GameObject* ball = MakeBall("ball", Vector3(0.f), 0.3f, false);
        auto* zl = zone->AddComponent<ContactLog>();
        auto* bl = ball->AddComponent<ContactLog>();
        // Two steps give one enter and one stay, which is why the stay count must still be 1 after
        // the pair has ended.
        Step(2);
        ASSERT_EQ(zl->enter, 1) << c.name;
        c.end(ball);
        // A nullptr restore makes an empty std::function, which tests false and marks the case
        // where the ball no longer exists.
        const bool gone = !c.restore;
        if (gone) {
            // No step has run since c.end(ball), so this exit can only come from the destruction
            // itself.
            EXPECT_EQ(zl->exit, 1) << c.name << ": told during the destruction";
        }
        Step(3);
        EXPECT_EQ(zl->exit, 1) << c.name;
        EXPECT_EQ(zl->stay, 1) << c.name;
        // ball and bl point to destroyed objects from here on and must not be used.
        if (gone) continue;
        EXPECT_EQ(bl->exit, c.ballSideExits) << c.name;
        c.restore(ball);
        Step();
        EXPECT_EQ(zl->enter, 2) << c.name;
        EXPECT_EQ(bl->enter, 2) << c.name;
    }
}

TEST_F(ContactTest, SettingsChangesArePickedUpAtTheNextStep) {
    GameObject* zone = MakeBox("zone", Vector3(0.f), Vector3(1.f), true, true);
    auto* zl = zone->AddComponent<ContactLog>();
    // A laser-like box scaled to nothing takes part in nothing until it gets its size back.
    GameObject* laser = MakeBox("laser", Vector3(0.f), Vector3(0.2f, 1.f, 4.f), false, true);
    laser->transform().set_localScale(Vector3(0.f));
    Step(2);
    EXPECT_EQ(zl->enter, 0);
    laser->transform().set_localScale(Vector3(1.f));
    Step();
    EXPECT_EQ(zl->enter, 1);
    // Turning a trigger solid ends the trigger pair and starts a solid one.
    auto* box = laser->GetComponent<BoxCollider>();
    // Plain field writes on live colliders: nothing is called to announce them, and the next step
    // has to notice the change.
    box->isTrigger = false;
    zone->GetComponent<BoxCollider>()->isTrigger = false;
    zone->GetComponent<BoxCollider>()->isStatic = false;
    Step();
    // The old trigger pair ends and the solid one begins within the same step, with no step
    // between them.
    EXPECT_EQ(zl->exit, 1);
    EXPECT_EQ(zl->hitEnter, 1);
    // A box turned about Y: 4 long along its own z, so after a quarter turn it reaches x = 2.
    GameObject* probe = MakeBall("probe", Vector3(1.8f, 0.f, 0.f), 0.05f, true);
    auto* pl = probe->AddComponent<ContactLog>();
    Step();
    // Before the turn the laser reaches only x = 0.1 and the zone 0.5, far from the probe at 1.8.
    EXPECT_EQ(pl->enter, 0);
    laser->transform().set_eulerAngles(Vector3(0.f, 90.f, 0.f));
    Step();
    EXPECT_EQ(pl->enter, 1);
}

TEST_F(ContactTest, BadValuesAreReportedAndHarmless) {
    GameObject* zone = MakeBox("zone", Vector3(0.f), Vector3(1.f), true, true);
    auto* zl = zone->AddComponent<ContactLog>();
    GameObject* lost = MakeBall("lost", Vector3(0.f), 0.3f, true);
    Step();
    ASSERT_EQ(zl->enter, 1);
    // A position that is not a number leaves the collider where it was, reported once.
    lost->transform().set_position(Vector3(std::nanf(""), 0.f, 0.f));
    log.Clear();
    Step(3);
    // The bad position stays in place for three steps but gives one error, not one per step.
    EXPECT_EQ(log.errors(), 1);
    EXPECT_EQ(zl->exit, 0);
    // A valid position is taken up again after the bad one, and the pair that was kept alive ends
    // normally.
    lost->transform().set_position(Vector3(5.f, 0.f, 0.f));
    Step();
    EXPECT_EQ(zl->exit, 1);

    // A layer outside 0-31 is reported and treated as layer 0.
    log.Clear();
    GameObject* odd = MakeBall("odd", Vector3(0.f), 0.3f, true, 40);
    // The error comes while the ball is being made, before a step has run.
    EXPECT_EQ(log.errors(), 1);
    Step();
    // The second enter shows that the ball takes part in contacts in spite of its bad layer.
    EXPECT_EQ(zl->enter, 2);
    (void)odd;

    auto* cc = GameObject::Create("hero")->AddComponent<CharacterController>();
    log.Clear();
    cc->Move(Vector3(std::nanf(""), 0.f, 0.f));
    EXPECT_EQ(log.errors(), 1);
    // The whole move is dropped. A NaN that got into the position would fail this check, because
    // NaN compares unequal to everything.
    EXPECT_EQ(cc->transform().position(), Vector3(0.f));
}

namespace {
// Every enter of a step, as (lower collider id, higher collider id, trigger), in the order told.
std::vector<std::tuple<int, int, bool>> g_enters;
struct EnterOrder : Component {
    void Note(const Collider& other, bool trigger) {
        // Taking the lower and the higher id makes both sides of a pair write the same tuple,
        // whichever of them is told first.
        const int self = GetComponent<Collider>()->GetInstanceID(), them = other.GetInstanceID();
        g_enters.emplace_back(std::min(self, them), std::max(self, them), trigger);
    }
    void OnTriggerEnter(Collider& o) override { Note(o, true); }
    void OnCollisionEnter(const Collision& c) override { Note(*c.collider, false); }
};
}  // namespace

TEST_F(ContactTest, ManyPairsOfOneStepAreToldInTheOrderOfTheirIds) {
    // Fourteen overlapping balls, triggers and solids mixed, each made left of the one before, so
    // the pair search meets them against the order of their ids: 91 pairs, each told once.
    g_enters.clear();
    constexpr int kBalls = 14;
    for (int i = 0; i < kBalls; ++i) {
        // The centres are at most 0.13 apart and the radius is 0.5, so each ball overlaps the
        // other 13. Balls 0, 3, 6, 9 and 12 are triggers, which gives 55 trigger pairs and 36
        // solid ones.
        GameObject* g = MakeBall("ball" + std::to_string(i), Vector3(-0.01f * static_cast<float>(i), 0.f, 0.f), 0.5f,
                                 i % 3 == 0);
        g->AddComponent<EnterOrder>();
    }
    Step();
    // 14 * 13 = 182 entries. The ASSERT also keeps the count even, so reading i + 1 below stays
    // within the vector.
    ASSERT_EQ(g_enters.size(), static_cast<size_t>(kBalls * (kBalls - 1)));  // both sides of each pair
    std::vector<std::tuple<int, int, bool>> pairs;
    for (size_t i = 0; i < g_enters.size(); i += 2) {
        EXPECT_EQ(g_enters[i], g_enters[i + 1]) << "the two sides of a pair are told one after the other";
        pairs.push_back(g_enters[i]);
    }
    // Tuples compare by lower id, then by higher id, so trigger and solid pairs must come in one
    // common order and not as two separate groups.
    EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end()));
    // Looking at neighbours is enough, because equal tuples stand next to each other in a sorted
    // list.
    EXPECT_EQ(std::adjacent_find(pairs.begin(), pairs.end()), pairs.end()) << "no pair told twice";
}
