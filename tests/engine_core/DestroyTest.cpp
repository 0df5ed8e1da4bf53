/*
 * Tests when objects and components really go after Destroy, LoadScene or the end of the Engine.
 * During a frame a request is only noted and carried out at the frame's end; outside one it takes
 * effect at once, or when the running call has returned. ObjectPtr handles read none from then on,
 * and Probe counts OnDestroy calls to show that the callback ran too. Further tests cover what
 * survives a scene swap and how templates and copies are built.
 */
#include "support/EngineFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

using namespace eng;

namespace {
struct Probe : Component {
    // Static, because the instance is gone by the time a test reads the count; the constructor of
    // DestroyTest sets it back to zero for each test.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

// Destroys its target during Update and checks the target still reads as alive until the end of the frame.
struct Killer : Component {
    ObjectPtr<GameObject> target;
    bool aliveAfterDestroyCall = false;
    void Update() override {
        // Once the target has been destroyed the handle reads none, so a later Update does
        // nothing.
        if (!target) return;
        Destroy(target.get());
        Destroy(target.get());  // twice is harmless
        aliveAfterDestroyCall = static_cast<bool>(target);
    }
};

class DestroyTest : public test::EngineTest {
protected:
    DestroyTest() { Probe::destroyed = 0; }
};
}  // namespace

TEST_F(DestroyTest, DeferredToTheEndOfTheFrameAndHandlesReadNone) {
    GameObject* victim = GameObject::Create("victim");
    GameObject* child = GameObject::Create("child", &victim->transform());
    child->AddComponent<Probe>();
    ObjectPtr<GameObject> handle(victim);
    ObjectPtr<Probe> childProbe(child->GetComponent<Probe>());
    auto* k = GameObject::Create("killer")->AddComponent<Killer>();
    k->target = victim;
    Step();
    EXPECT_TRUE(k->aliveAfterDestroyCall);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(!childProbe);
    // One call, although Destroy was asked for twice and named only the parent: the child goes
    // with it, once.
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(engine->objectCount(), 1u);
}

TEST_F(DestroyTest, DelayedDestroyUsesGameTime) {
    GameObject* g = GameObject::Create("later");
    ObjectPtr<GameObject> h(g);
    struct DelayedKiller : Component {
        GameObject* t = nullptr;
        // Start runs in frame 1, when one step of 1/60 s has already passed, so 0.5 s later is
        // frame 31: the object is still there after 30 steps and gone after one more.
        void Start() override { Destroy(t, 0.5f); }
    };
    GameObject::Create("k")->AddComponent<DelayedKiller>()->t = g;
    Step(30);
    EXPECT_TRUE(h);
    Step();
    EXPECT_FALSE(h);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObject) {
    GameObject* g = GameObject::Create("g");
    auto* p = g->AddComponent<Probe>();
    ObjectPtr<Probe> h(p);
    Destroy(p);  // outside a frame: at once
    EXPECT_FALSE(h);
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST_F(DestroyTest, OnDestroyMaySpawnAndDestroyOthers) {
    struct Spawner : Component {
        ObjectPtr<GameObject> other;
        void OnDestroy() override {
            GameObject::Create("spawned");
            // Asked for while a is being destroyed, and still done in the same Step: the end of
            // the frame also works off requests that come up during it.
            Destroy(other.get());
        }
    };
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<Spawner>()->other = b;
    ObjectPtr<GameObject> hb(b);
    struct KillOnUpdate : Component {
        GameObject* t = nullptr;
        void Update() override { Destroy(t); }
    };
    GameObject::Create("k")->AddComponent<KillOnUpdate>()->t = a;
    Step();
    EXPECT_FALSE(hb);
    EXPECT_NE(GameObject::Find("spawned"), nullptr);
}

TEST_F(DestroyTest, SceneSwapKeepsOnlyKeptObjects) {
    engine->RegisterScene("Main", [] { GameObject::Create("main-only"); });
    engine->RegisterScene("null1", [] {});
    // Outside a frame the scene is swapped at once, so its setup has already run when main-only is
    // looked up below.
    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Main");
    GameObject* root = GameObject::Create("root");
    GameObject* kid = GameObject::Create("kid", &root->transform());
    kid->DontDestroyOnLoad();  // keeps its whole root
    ObjectPtr<GameObject> level(GameObject::Create("level"));
    ObjectPtr<GameObject> mainOnly(GameObject::Find("main-only"));

    // Asked for during a frame: the old objects are still there for the rest of that frame.
    struct Loader : Component {
        bool levelAliveAfterCall = false;
        ObjectPtr<GameObject> level;
        void Update() override {
            // The name stays Main for the rest of the frame that asks. After the swap this check
            // stops the surviving Loader from asking again.
            if (SceneManager::GetActiveSceneName() != "Main") return;
            SceneManager::LoadScene("null1");
            levelAliveAfterCall = static_cast<bool>(level);
        }
    };
    auto* loader = kid->AddComponent<Loader>();
    loader->level = level;
    Step();
    // The loader can still be read after the swap because it sits on kid, which was kept.
    EXPECT_TRUE(loader->levelAliveAfterCall);
    EXPECT_FALSE(level);
    EXPECT_FALSE(mainOnly);
    EXPECT_NE(GameObject::Find("root"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "null1");
    // A name that was not registered is refused and leaves the active scene as it was.
    EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "null1");
}

TEST_F(DestroyTest, EngineShutdownDestroysEverything) {
    GameObject::Create("a")->AddComponent<Probe>();
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Probe>();
    kept->DontDestroyOnLoad();
    engine.reset();
    // Being kept across scenes does not outlast the Engine: both Probes get OnDestroy.
    EXPECT_EQ(Probe::destroyed, 2);
    engine = std::make_unique<Engine>();
}

TEST_F(DestroyTest, TemplatesInstantiateByPathAndUnknownPathsAreAnError) {
    Resources::RegisterTemplate("Test/Box", [] {
        GameObject* g = GameObject::Create("Box");
        GameObject::Create("Lid", &g->transform());
        g->AddComponent<Probe>();
        return g;
    });
    GameObject* parent = GameObject::Create("room");
    parent->transform().set_position({10, 0, 0});
    GameObject* box = Resources::Instantiate("Test/Box", {12, 1, 0}, Quat::Euler(0, 90, 0), &parent->transform());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform().parent(), &parent->transform());
    // The position passed in is a world position: 12 minus the parent's 10 leaves a local x of 2.
    EXPECT_NEAR(box->transform().localPosition().x, 2.f, 1e-5f);
    EXPECT_NE(box->transform().Find("Lid"), nullptr);
    EXPECT_EQ(Resources::Instantiate("Test/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Test/Nothing"));

    GameObject* copy = Resources::Instantiate(*box);
    ASSERT_NE(copy, nullptr);
    // The copy gets a Probe of its own instead of sharing the one of box, and the child is copied
    // along with it.
    EXPECT_NE(copy->GetComponent<Probe>(), box->GetComponent<Probe>());
    EXPECT_NE(copy->GetComponent<Probe>(), nullptr);
    EXPECT_NE(copy->transform().Find("Lid"), nullptr);
    Resources::UnregisterTemplate("Test/Box");
}

TEST_F(DestroyTest, SelfDestructionInAwakeOutsideAFrameWaitsForTheCallToReturn) {
    struct Duplicate : Component {
        // Runs inside AddComponent, since a component added to an active object wakes at once, and
        // it takes the whole object away, not just the component.
        void Awake() override { Destroy(&gameObject()); }
        void OnEnable() override { ++enables; }
        int enables = 0;
    };
    GameObject* g = GameObject::Create("dup");
    ObjectPtr<GameObject> h(g);
    g->AddComponent<Duplicate>();  // destroyed once AddComponent has returned, not under it
    EXPECT_FALSE(h);
    EXPECT_EQ(engine->objectCount(), 0u);
}
