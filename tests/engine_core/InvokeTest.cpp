/*
 * Tests calls planned by name through Invoke and InvokeRepeating: when they fire, how they are
 * cancelled, and what happens if calls are planned or cancelled while others are firing. Caller
 * records the frame number of each call, so the expected lists are frame numbers. One step is 1/60
 * s, which makes 0.05 s three frames and 0.1 s six, counted from the frame in which the call was
 * planned.
 */
#include <vector>

#include "support/EngineFixture.h"
#include "engine/scene/Component.h"

using namespace eng;

namespace {
struct Caller : Component {
    std::vector<int64_t> fired;
    int replans = 0;
    void Awake() override {
        // A name has to be registered before Invoke can find its method. Awake has run when
        // AddComponent returns, so the tests may plan calls straight away.
        RegisterInvoke("Fire", &Caller::Fire);
        RegisterInvoke("Replan", &Caller::Replan);
    }
    void Fire() { fired.push_back(Time::frameCount()); }
    void Replan() {
        fired.push_back(Time::frameCount());
        // Plans the next call from inside the running one and stops after the third, so the chain
        // ends by itself.
        if (++replans < 3) Invoke("Replan", 0.05f);
    }
};

// Cancels another component's call and plans a fresh one from inside its own call.
struct Cutter : Component {
    Caller* victim = nullptr;
    std::vector<int64_t> fired;
    void Awake() override { RegisterInvoke("Cut", &Cutter::Cut); }
    void Cut() {
        fired.push_back(Time::frameCount());
        victim->CancelInvoke("Fire");
        victim->Invoke("Fire", 0.f);
    }
};

class InvokeTest : public test::EngineTest {
protected:
    // Initialised after the EngineTest base, so the engine already exists here.
    Caller* c = GameObject::Create("caller")->AddComponent<Caller>();
};
}  // namespace

TEST_F(InvokeTest, SeveralPendingCallsOfOneNameFireInTimeOrder) {
    c->Invoke("Fire", 0.1f);
    c->Invoke("Fire", 0.05f);
    EXPECT_TRUE(c->IsInvoking("Fire"));
    Step(6);
    // The call planned first is due second: the order follows the due time, not the order of
    // planning.
    EXPECT_EQ(c->fired, (std::vector<int64_t>{3, 6}));
    EXPECT_FALSE(c->IsInvoking("Fire"));
}

TEST_F(InvokeTest, CancelByNameAndAll) {
    c->Invoke("Fire", 0.05f);
    c->Invoke("Fire", 0.1f);
    c->Invoke("Replan", 0.05f);
    c->CancelInvoke("Fire");
    EXPECT_FALSE(c->IsInvoking("Fire"));
    EXPECT_TRUE(c->IsInvoking("Replan"));
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
    Step(10);
    EXPECT_TRUE(c->fired.empty());
}

TEST_F(InvokeTest, RepeatingFirstAtTheDelayThenEveryPeriod) {
    c->InvokeRepeating("Fire", 0.f, 0.1f);
    Step(13);
    // The first call is due at time 0 and fires in frame 1. The next ones count from that due time
    // and not from the frame that fired, so they come at 0.1 s and 0.2 s: frames 6 and 12, not 7
    // and 13.
    EXPECT_EQ(c->fired, (std::vector<int64_t>{1, 6, 12}));
    c->CancelInvoke("Fire");
    Step(10);
    EXPECT_EQ(c->fired.size(), 3u);
}

TEST_F(InvokeTest, ACallMayPlanItselfAgain) {
    c->Invoke("Replan", 0.f);
    Step(10);
    // Here each delay counts from the frame that plans it: 1, then 1 + 3, then 4 + 3.
    EXPECT_EQ(c->fired, (std::vector<int64_t>{1, 4, 7}));
}

TEST_F(InvokeTest, FiresOnHiddenObjectsButNotOnDestroyedOnes) {
    c->Invoke("Fire", 0.05f);
    c->gameObject().SetActive(false);
    Step(3);
    EXPECT_EQ(c->fired.size(), 1u);
    c->Invoke("Fire", 0.05f);
    // Outside a frame, so the object goes at once and c must not be used afterwards. The steps
    // then pass the frame in which its call was due.
    Destroy(&c->gameObject());
    Step(5);
    EXPECT_EQ(engine->objectCount(), 0u);
}

TEST_F(InvokeTest, ScaledTimeOnlyAndUnknownNamesAreReported) {
    // At scale 0 frames pass but game time stands still, so the full three steps of delay are
    // still to come when the scale returns to 1.
    Time::set_timeScale(0.f);
    c->Invoke("Fire", 0.05f);
    Step(10);
    EXPECT_TRUE(c->fired.empty());
    Time::set_timeScale(1.f);
    Step(3);
    EXPECT_EQ(c->fired.size(), 1u);
    c->Invoke("Missing", 0.f);
    EXPECT_FALSE(c->IsInvoking("Missing"));
    EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(InvokeTest, CallsCancelledOrPlannedWhileFiringKeepToTheirFrameAndOwner) {
    // Spent calls leave room that later calls reuse.
    for (int i = 0; i < 4; ++i) c->Invoke("Replan", 0.f);
    c->CancelInvoke("Replan");
    Step();
    Caller* bystander = GameObject::Create("bystander")->AddComponent<Caller>();
    auto* cutter = GameObject::Create("cutter")->AddComponent<Cutter>();
    cutter->victim = c;
    // Planned in frame 1 and ahead of c's call, so in frame 4 Cut runs first and can still take
    // Fire away.
    cutter->Invoke("Cut", 0.05f);
    c->Invoke("Fire", 0.05f);
    bystander->Invoke("Fire", 0.05f);
    bystander->Invoke("Replan", 0.1f);
    Step(3);
    // The cut call was due in the same frame and does not fire; the one planned instead waits a frame.
    EXPECT_EQ(cutter->fired, (std::vector<int64_t>{4}));
    EXPECT_TRUE(c->fired.empty());
    EXPECT_TRUE(c->IsInvoking("Fire"));
    EXPECT_EQ(bystander->fired, (std::vector<int64_t>{4}));
    EXPECT_TRUE(bystander->IsInvoking("Replan"));
    Step();
    EXPECT_EQ(c->fired, (std::vector<int64_t>{5}));
    EXPECT_FALSE(c->IsInvoking());
    bystander->CancelInvoke();
    Step(10);
    // Replan was due in frame 7; once cancelled it adds nothing.
    EXPECT_EQ(bystander->fired, (std::vector<int64_t>{4}));
}

TEST_F(InvokeTest, CallsCancelledInBulkLeaveNoTraceAndTheirPlacesServeNewCalls) {
    // Many calls planned and cancelled (as pooled effects are when hidden early), then new ones
    // in the freed places: only the new ones fire, once each, at their frames and in order.
    struct Tagger : Component {
        std::vector<int>* log = nullptr;
        int tag = 0;
        void Awake() override { RegisterInvoke("Mark", &Tagger::Mark); }
        void Mark() { log->push_back(tag); }
    };
    std::vector<int> log;
    std::vector<Tagger*> taggers;
    for (int i = 0; i < 300; ++i) {
        auto* t = GameObject::Create("tagger")->AddComponent<Tagger>();
        t->log = &log;
        t->tag = i;
        // The delays run from 0.2 s to 0.206 s. A call that survived the cancelling would fire
        // within the 30 steps below and show up in the log.
        t->Invoke("Mark", 0.2f + 0.001f * static_cast<float>(i % 7));
        taggers.push_back(t);
    }
    for (Tagger* t : taggers) t->CancelInvoke();
    Step();  // frame 1: the cancelled places are freed
    c->Invoke("Fire", 0.05f);
    taggers[5]->Invoke("Mark", 0.1f);
    taggers[3]->Invoke("Mark", 0.1f);  // due together: the first planned fires first
    // 0.09 s is 5.4 steps, so this fires in frame 7 like the two 0.1 s calls, but ahead of them
    // because it is due earlier.
    taggers[9]->Invoke("Mark", 0.09f);
    // Runs beside the single call planned above: that one gives frame 4, the repeats give 7, 13,
    // 19, 25 and 31, the last frame stepped.
    c->InvokeRepeating("Fire", 0.1f, 0.1f);
    Step(30);
    EXPECT_EQ(log, (std::vector<int>{9, 5, 3}));
    EXPECT_EQ(c->fired, (std::vector<int64_t>{4, 7, 13, 19, 25, 31}));
}
