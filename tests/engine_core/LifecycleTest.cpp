/*
 * Tests which callbacks a Component receives, in which order and in which frame. Recorder and
 * several small components append an entry to the shared g_events list from their hooks, and the
 * tests compare that list with the sequence they expect. Awake and OnEnable come straight from
 * adding or activating, while Start, Update and LateUpdate need a frame, which runs them as three
 * passes over the components. Entries pile up across frames, so tests clear the list where earlier
 * callbacks should not count.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/scene/Component.h"

using namespace eng;

namespace {
std::vector<std::string> g_events;

struct Recorder : Component {
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    std::string id;
    void Awake() override { g_events.push_back(id + ".Awake"); }
    void OnEnable() override { g_events.push_back(id + ".OnEnable"); }
    void Start() override { g_events.push_back(id + ".Start"); }
    void Update() override { g_events.push_back(id + ".Update"); }
    void LateUpdate() override { g_events.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
};

// The id is handed on to the constructor of Recorder. On an active object Awake and OnEnable are
// already recorded when this returns, unless a BuildScope holds them back.
Recorder* AddRecorder(GameObject* g, const std::string& id) {
    return g->AddComponent<Recorder>(id);
}

using Events = std::vector<std::string>;

class LifecycleTest : public test::EngineTest {
protected:
    LifecycleTest() { g_events.clear(); }
};

}  // namespace

TEST_F(LifecycleTest, CreateActivateDeactivateDestroyTable) {
    // Each case runs on a fresh engine and lists every callback in order.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"active object", [] {
             GameObject* g = GameObject::Create("a");
             AddRecorder(g, "a");
             // The bar marks the end of creation: Awake and OnEnable must stand before it, Start
             // and the updates after it.
             g_events.push_back("|");
             Engine::Current().Step();
         }},
        {"inactive object wakes at activation", [] {
             GameObject* g = GameObject::Create("a", false);
             AddRecorder(g, "a");
             Engine::Current().Step();
             g_events.push_back("|");
             g->SetActive(true);
             Engine::Current().Step();
         }},
        {"deactivate then reactivate", [] {
             GameObject* g = GameObject::Create("a");
             AddRecorder(g, "a");
             Engine::Current().Step();
             // The step spent hidden adds no entry, and showing the object again gives OnEnable
             // without a second Awake.
             g->SetActive(false);
             Engine::Current().Step();
             g->SetActive(true);
         }},
        {"parent deactivation reaches children", [] {
             GameObject* p = GameObject::Create("p");
             GameObject* c = GameObject::Create("c", &p->transform());
             AddRecorder(c, "c");
             // Hiding the parent leaves the child's own flag set but makes it inactive in the
             // hierarchy, and OnDisable reaches it before the call returns.
             p->SetActive(false);
             g_events.push_back(c->activeSelf() && !c->activeInHierarchy() ? "c.hiddenByParent" : "c.wrong");
         }},
        {"destroy is deferred to the end of the frame", [] {
             GameObject* g = GameObject::Create("a");
             auto* r = AddRecorder(g, "a");
             Engine::Current().Step();
             g_events.clear();
             struct Killer : Component {
                 GameObject* target = nullptr;
                 void Update() override {
                     Destroy(target);
                     g_events.push_back("killer.destroyCalled");
                 }
             };
             // The killer is created after a, so a.Update comes first in the list. What shows that
             // a outlives the Destroy call is its LateUpdate afterwards.
             GameObject::Create("k")->AddComponent<Killer>()->target = g;
             (void)r;
             Engine::Current().Step();  // killer starts and destroys in Update; a still updates
         }},
        {"disabled component wakes but does not enable or start", [] {
             GameObject* g = GameObject::Create("a", false);
             auto* r = AddRecorder(g, "a");
             // Awake depends on the object being active, OnEnable and Start also on this flag, so
             // those two wait until it is set again.
             r->set_enabled(false);
             g->SetActive(true);
             Engine::Current().Step();
             g_events.push_back("|");
             r->set_enabled(true);
             Engine::Current().Step();
         }},
        {"object created inactive and destroyed never wakes", [] {
             GameObject* g = GameObject::Create("a", false);
             AddRecorder(g, "a");
             // A component that never woke gets no OnDestroy either, hence the empty list expected
             // for this case.
             Destroy(g);
             Engine::Current().Step();
         }},
    };
    // One list for each case, matched by position, so a new case needs its list at the same place.
    const std::vector<Events> expected = {
        {"a.Awake", "a.OnEnable", "|", "a.Start", "a.Update", "a.LateUpdate"},
        {"|", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"},
        {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable"},
        {"c.Awake", "c.OnEnable", "c.OnDisable", "c.hiddenByParent"},
        {"a.Update", "killer.destroyCalled", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"},
        {"a.Awake", "|", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"},
        {},
    };
    ASSERT_EQ(cases.size(), expected.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // Ending the old Engine destroys its objects and records their last callbacks, so the list
        // is cleared only after this. The reset also keeps two Engines from existing together, as
        // a plain assignment would build the new one first.
        engine.reset();
        engine = std::make_unique<Engine>();
        g_events.clear();
        cases[i].second();
        EXPECT_EQ(g_events, expected[i]) << cases[i].first;
    }
}

TEST_F(LifecycleTest, StartRunsOnTheFrameAfterCreation) {
    struct Spawner : Component {
        int frame = 0;
        void Update() override {
            // Created during the Update of frame 2, the object wakes at once, but it gets no
            // LateUpdate in that frame and its Start waits for frame 3.
            if (++frame == 2) AddRecorder(GameObject::Create("late"), "late");
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>();
    Step(2);
    EXPECT_EQ(g_events, (Events{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(g_events, (Events{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectActivatedInsideAnotherStartStartsTheSameFrame) {
    GameObject* later = GameObject::Create("b", false);
    AddRecorder(later, "b");
    struct Activator : Component {
        GameObject* target = nullptr;
        // The Start pass picks up components that are activated while it runs, so b gets all three
        // frame callbacks in this same frame.
        void Start() override { target->SetActive(true); }
    };
    GameObject::Create("a")->AddComponent<Activator>()->target = later;
    Step();
    EXPECT_EQ(g_events, (Events{"b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, PanelHidingItselfInOnEnableEndsDisabled) {
    struct SelfHider : Component {
        int enables = 0, disables = 0;
        void OnEnable() override {
            ++enables;
            // Hides the object in the middle of its own activation. SetActive has to notice this
            // and stop before it wakes the next component.
            gameObject().SetActive(false);
        }
        void OnDisable() override { ++disables; }
    };
    GameObject* g = GameObject::Create("panel", false);
    auto* h = g->AddComponent<SelfHider>();
    auto* r = AddRecorder(g, "second");
    g->SetActive(true);
    Step();
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_EQ(h->enables, 1);
    EXPECT_EQ(h->disables, 1);
    EXPECT_FALSE(r->isActiveAndEnabled());
    EXPECT_EQ(g_events, Events{});  // the second component never woke: the object went hidden first
}

TEST_F(LifecycleTest, HiddenObjectGetsNoUpdates) {
    GameObject* g = GameObject::Create("a");
    AddRecorder(g, "a");
    Step();
    g->SetActive(false);
    g_events.clear();
    Step(3);
    EXPECT_EQ(g_events, Events{});
}

TEST_F(LifecycleTest, BuildScopeDelaysWakingUntilPlaced) {
    struct PositionAtAwake : Component {
        Vector3 seen{-1.f};
        void Awake() override { seen = transform().position(); }
    };
    PositionAtAwake* c;
    {
        // While the scope lives new objects do not wake, so they can be placed first. Its end at
        // the closing brace runs the delayed Awake, which then reads (3, 0, 4) and not the origin.
        BuildScope scope;
        GameObject* g = GameObject::Create("t");
        c = g->AddComponent<PositionAtAwake>();
        g->transform().set_position({3, 0, 4});
        EXPECT_EQ(c->seen, Vector3(-1.f));
    }
    EXPECT_EQ(c->seen, Vector3(3, 0, 4));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Comes before a in creation order, so a.Update shows that the pass goes on after the
    // exception.
    GameObject::Create("t")->AddComponent<Thrower>();
    AddRecorder(GameObject::Create("a"), "a");
    Step();
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "a.Update"), g_events.end());
}

namespace {
// Hooks reached through a base class, a type with LateUpdate only, and one with no hooks.
struct LateOnly : Component {
    void LateUpdate() override { g_events.push_back("late.LateUpdate"); }
};
struct Quiet : Component {
    void Start() override { g_events.push_back("quiet.Start"); }
};
// Overrides no hook itself, so its callbacks must be found through Recorder.
struct Derived : Recorder {
    Derived() : Recorder("derived") {}
};
}  // namespace

// The frame visits only the components whose type has the hook, in creation order, and a
// component added or destroyed mid-frame is handled as before; copies keep their hooks.
TEST_F(LifecycleTest, UpdateAndLateUpdateReachEveryTypeThatHasThem) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Quiet>();
    g->AddComponent<LateOnly>();
    g->AddComponent<Derived>();
    AddRecorder(g, "r");
    Step();
    // Waking goes component by component as each is added, the frame goes pass by pass. Quiet
    // therefore shows up only among the Starts and LateOnly only among the LateUpdates.
    EXPECT_EQ(g_events, (Events{"derived.Awake", "derived.OnEnable", "r.Awake", "r.OnEnable", "quiet.Start",
                                "derived.Start", "r.Start", "derived.Update", "r.Update", "late.LateUpdate",
                                "derived.LateUpdate", "r.LateUpdate"}));
    GameObject* copy = engine->Clone(*g, nullptr);
    // Outside a frame, so it goes at once. Clearing the list afterwards drops its last callbacks
    // together with the waking of the copy.
    Destroy(g->GetComponent<Derived>());
    g_events.clear();
    Step();
    // Only the copy still has Starts to run. In the later passes the original's components come
    // first, now without Derived, and then those of the copy.
    EXPECT_EQ(g_events, (Events{"quiet.Start", "derived.Start", "r.Start", "r.Update", "derived.Update",
                                "r.Update", "late.LateUpdate", "r.LateUpdate", "late.LateUpdate",
                                "derived.LateUpdate", "r.LateUpdate"}));
    ASSERT_NE(copy, nullptr);
}

TEST_F(LifecycleTest, InstanceIdsAreUniqueAndNonZero) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* c = a->AddComponent<Recorder>();
    EXPECT_NE(a->GetInstanceID(), 0);
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    // Ids of components must not clash with those of objects either.
    EXPECT_NE(c->GetInstanceID(), a->GetInstanceID());
}

TEST_F(LifecycleTest, ComponentLookupsWalkChildrenAndParents) {
    struct Marker : Component {};
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    auto* m = root->AddComponent<Marker>();
    auto* inLeaf = leaf->AddComponent<Recorder>();
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inLeaf);
    // The leaf keeps its own flag but is hidden along with mid, so the plain search passes over
    // it, while the one given true includes hidden objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inLeaf);
    // GetComponent looks at the object itself and does not climb to root, where the Marker sits.
    EXPECT_EQ(leaf->GetComponent<Marker>(), nullptr);
}
