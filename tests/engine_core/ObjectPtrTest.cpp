// Weak handles across the ends of their objects' lives: a destroyed object's place taken by a
// new one, and a pooled object retired and renewed, never bring an old handle back.
#include <vector>

#include "support/EngineFixture.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

using namespace eng;

namespace {
struct Probe : Component {};

class ObjectPtrTest : public test::EngineTest {};
}  // namespace

TEST_F(ObjectPtrTest, AHandleStaysNoneWhenNewObjectsTakeTheDestroyedOnesPlaces) {
    std::vector<ObjectPtr<GameObject>> gone;
    std::vector<int> goneIds;
    for (int i = 0; i < 50; ++i) {
        GameObject* g = GameObject::Create("gone");
        gone.emplace_back(g);
        goneIds.push_back(g->GetInstanceID());
        Destroy(g);
    }
    Step();
    // The new objects reuse what the destroyed ones held, newest first.
    std::vector<ObjectPtr<GameObject>> fresh;
    for (int i = 0; i < 50; ++i) fresh.emplace_back(GameObject::Create("fresh"));
    for (size_t i = 0; i < gone.size(); ++i) {
        EXPECT_FALSE(gone[i]) << i;
        EXPECT_EQ(gone[i].getUnchecked() != nullptr, true);  // it still knows where it pointed
        ASSERT_TRUE(fresh[i]) << i;
        EXPECT_NE(fresh[i]->GetInstanceID(), goneIds[i]);
    }
    // A handle that was never set reads as none and says so.
    ObjectPtr<GameObject> unset;
    EXPECT_FALSE(unset);
    EXPECT_FALSE(unset.token());
    EXPECT_TRUE(gone[0].token());
}

TEST_F(ObjectPtrTest, ARenewedObjectIsNewToHandlesAndListenersWhileItsCopiesOfHandlesKeepUp) {
    GameObject* shot = GameObject::Create("shot");
    GameObject* trail = GameObject::Create("trail", &shot->transform());
    Probe* probe = trail->AddComponent<Probe>();
    Step();
    const int firstId = shot->GetInstanceID();
    ObjectPtr<GameObject> first(shot);
    ObjectPtr<Component> firstProbe(probe);  // through a base, as game code keeps them
    int heard = 0;
    UIEvent<> ping;
    ping.AddListener(static_cast<const Object*>(probe), [&heard] { ++heard; });

    for (int life = 0; life < 3; ++life) {
        engine->Retire(shot);  // outside a frame: at once
        EXPECT_FALSE(first);
        EXPECT_FALSE(firstProbe);
        EXPECT_NE(shot->GetInstanceID(), firstId);
        ping.Invoke();
        EXPECT_EQ(heard, 0) << "a listener of the last life is dropped";
        shot->SetActive(true);
        ObjectPtr<GameObject> now(shot);
        ObjectPtr<Probe> nowProbe(probe);
        ObjectPtr<GameObject> copied = now;
        EXPECT_TRUE(now && nowProbe && copied);
        first = now;
        firstProbe = ObjectPtr<Component>(nowProbe);
    }
    EXPECT_TRUE(first);
    Destroy(shot);
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstProbe);
}
