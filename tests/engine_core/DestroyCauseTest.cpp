// Components read why their object goes: a Destroy call (also of a parent, delayed or at once),
// a scene swap, or the Engine's end.
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/scene/Component.h"

using namespace eng;

namespace {
std::vector<std::string> g_seen;

const char* Name(DestroyCause c) {
    switch (c) {
        case DestroyCause::Destroy: return "destroy";
        case DestroyCause::SceneSwap: return "swap";
        case DestroyCause::Shutdown: return "shutdown";
    }
    return "?";
}

struct CauseProbe : Component {
    void OnDisable() override { g_seen.push_back(name() + " disable " + Name(Engine::Current().destroyCause())); }
    void OnDestroy() override { g_seen.push_back(name() + " destroy " + Name(Engine::Current().destroyCause())); }
};

GameObject* Probe(const std::string& name, Transform* parent = nullptr) {
    GameObject* g = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    g->AddComponent<CauseProbe>();
    return g;
}

class DestroyCauseTest : public test::EngineTest {
protected:
    DestroyCauseTest() {
        g_seen.clear();
        engine->RegisterScene("next", [] {});
    }
};
}  // namespace

TEST_F(DestroyCauseTest, DestroyCallsOfTheObjectOrItsParentReadDestroy) {
    GameObject* parent = Probe("parent");
    Probe("child", &parent->transform());
    GameObject* later = Probe("later");
    Destroy(parent);  // outside a frame: at once
    Destroy(later, 0.5f);
    RunFor(1.f);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"parent disable destroy", "parent destroy destroy", "child disable destroy",
                                                "child destroy destroy", "later disable destroy", "later destroy destroy"}));
    EXPECT_EQ(engine->destroyCause(), DestroyCause::Destroy);
}

TEST_F(DestroyCauseTest, SceneSwapAndEngineEndAreToldApartAndTheCauseIsResetAfterTheSwap) {
    struct Swapper : Component {
        void Update() override { Engine::Current().LoadScene("next"); }
    };
    Probe("level")->AddComponent<Swapper>();
    Probe("kept")->DontDestroyOnLoad();
    Step();  // asked for during the frame, applied at its end
    EXPECT_EQ(g_seen, (std::vector<std::string>{"level disable swap", "level destroy swap"}));
    EXPECT_EQ(engine->destroyCause(), DestroyCause::Destroy);

    // After the swap a Destroy call is an ordinary destruction again.
    Destroy(Probe("shot"));
    EXPECT_EQ(g_seen.back(), "shot destroy destroy");
    g_seen.clear();
    engine.reset();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"kept disable shutdown", "kept destroy shutdown"}));
}
