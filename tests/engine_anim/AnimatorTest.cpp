/*
 * Drives an Animator through its parameters, transitions, timed events and restarts, stepping 1/60
 * s frames and reading back the current state. Tests build their states and parameters in code,
 * then change parameters or call Play and step so that the change takes effect. Events go to a
 * receiver component on the same object, which records the calls in order. Refused or unanswered
 * requests are checked through the running error count of the fixture's log.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/anim/Animator.h"

using namespace eng;
using Mode = AnimatorCondition::Mode;

namespace {
// A receiver that takes two method names and records them. For other names it returns false, which
// lets the Animator report an event that nobody took.
struct Cloud : Component, AnimationEventReceiver {
    std::vector<std::string> calls;
    Animator* jumpTo = nullptr;  // plays "hidden" from the first "Ani_ShowCallback"
    bool OnAnimationEvent(std::string_view method) override {
        if (method != "Ani_ShowCallback" && method != "Ani_HideCallback") return false;
        calls.emplace_back(method);
        // Changes the state from inside the event call, while the Animator is still handing out
        // events of the old state.
        if (jumpTo && method == "Ani_ShowCallback") jumpTo->Play("hidden");
        return true;
    }
};

class AnimatorTest : public test::EngineTest {
protected:
    GameObject* obj = GameObject::Create("cloud");
    // Members are initialised in the order they are declared, so obj must stay above this line.
    Animator* anim = obj->AddComponent<Animator>();
};
}  // namespace

TEST_F(AnimatorTest, ParametersByTypeAndBadAccessIsReported) {
    anim->AddParameter("show", AnimatorParameterType::Bool);
    anim->AddParameter("state", AnimatorParameterType::Int, 2.f);
    anim->AddParameter("speed", AnimatorParameterType::Float, 0.5f);
    anim->AddParameter("hit", AnimatorParameterType::Trigger);
    EXPECT_EQ(anim->GetInteger("state"), 2);
    anim->SetBool("show", true);
    anim->SetInteger("state", -1);
    anim->SetFloat("speed", 1.5f);
    EXPECT_TRUE(anim->GetBool("show"));
    EXPECT_EQ(anim->GetInteger("state"), -1);
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1.5f);
    EXPECT_EQ(log.errors(), 0);

    anim->SetInteger("show", 3);  // wrong type
    anim->SetBool("missing", true);
    // Reading an Int as a Float gives 0 and not the stored -1, and counts as an error.
    EXPECT_EQ(anim->GetFloat("state"), 0.f);
    EXPECT_FALSE(anim->AddParameter("show", AnimatorParameterType::Bool));
    // The four are the wrong-type set, the unknown name, the wrong-type read and the duplicate
    // parameter. None of them changed "show", which is still true.
    EXPECT_EQ(log.errors(), 4);
    EXPECT_TRUE(anim->GetBool("show"));
    EXPECT_FALSE(anim->HasParameter("missing"));
}

TEST_F(AnimatorTest, TransitionsFollowParametersTriggersAndExitTimes) {
    anim->AddState("closed", 1.f, true);
    anim->AddState("opening", 0.5f);
    anim->AddState("open", 1.f, true);
    anim->AddState("hurt", 0.2f);
    anim->AddParameter("show", AnimatorParameterType::Bool);
    anim->AddParameter("hit", AnimatorParameterType::Trigger);
    anim->AddParameter("state", AnimatorParameterType::Int);
    ASSERT_TRUE(anim->AddTransition("closed", "opening", {{"show", Mode::If}}));
    // No conditions, only an exit time of 1, meaning the whole length of the state: 0.5 s, or 30
    // frames.
    ASSERT_TRUE(anim->AddTransition("opening", "open", {}, 1.f));
    // An empty source name means from whichever state is current. Both conditions must hold
    // together.
    ASSERT_TRUE(anim->AddTransition("", "closed", {{"show", Mode::IfNot}, {"state", Mode::Equals, 0}}));
    ASSERT_TRUE(anim->AddTransition("", "hurt", {{"hit", Mode::If}}));
    ASSERT_TRUE(anim->AddTransition("hurt", "open", {}, 1.f));
    // Refused: unknown state, unknown parameter, a mode that does not suit the type.
    EXPECT_FALSE(anim->AddTransition("closed", "nowhere", {}));
    EXPECT_FALSE(anim->AddTransition("closed", "open", {{"missing", Mode::If}}));
    EXPECT_FALSE(anim->AddTransition("closed", "open", {{"show", Mode::Greater, 1}}));
    EXPECT_EQ(log.errors(), 3);

    EXPECT_EQ(anim->currentState(), "closed");  // the first state is the default
    Step(5);
    EXPECT_TRUE(anim->IsInState("closed"));
    anim->SetBool("show", true);
    Step();
    EXPECT_TRUE(anim->IsInState("opening"));
    EXPECT_FLOAT_EQ(anim->currentStateLength(), 0.5f);
    // One frame short of the 30 that "opening" lasts, so the next step makes the change.
    Step(29);
    EXPECT_TRUE(anim->IsInState("opening"));
    Step();
    EXPECT_TRUE(anim->IsInState("open"));

    anim->SetTrigger("hit");
    Step();
    EXPECT_TRUE(anim->IsInState("hurt"));
    // 0.2 s is 12 frames, the full length of "hurt", whose exit time then leads back to "open".
    Step(12);
    EXPECT_TRUE(anim->IsInState("open"));  // the trigger was used up, so no second hurt

    // With "state" at 1 only one of the two closing conditions holds, so the Animator stays open
    // until the value is 0 again.
    anim->SetInteger("state", 1);
    anim->SetBool("show", false);
    Step(3);
    EXPECT_TRUE(anim->IsInState("open"));
    anim->SetInteger("state", 0);
    Step();
    EXPECT_TRUE(anim->IsInState("closed"));
}

TEST_F(AnimatorTest, EventsCallReceiversAtTheirTimesEveryLoop) {
    Cloud* cloud = obj->AddComponent<Cloud>();
    anim->AddState("shown", 1.f, true);
    anim->AddState("hidden", 1.f);
    // Added out of time order on purpose of the check below: the show event at 0 must still fire
    // before this one at 0.5.
    anim->AddEvent("shown", 0.5f, "Ani_HideCallback");
    anim->AddEvent("shown", 0.f, "Ani_ShowCallback");
    EXPECT_FALSE(anim->AddEvent("shown", 2.f, "Late"));  // past the state's end
    EXPECT_EQ(log.errors(), 1);
    // About 1.48 s of a 1 s loop: show at 0, hide at 0.5 and show again at 1. The second hide is
    // due at 1.5 s, within the next six frames.
    Step(89);
    EXPECT_EQ(cloud->calls, (std::vector<std::string>{"Ani_ShowCallback", "Ani_HideCallback", "Ani_ShowCallback"}));
    Step(6);
    EXPECT_EQ(cloud->calls.size(), 4u);

    // An event no component takes is reported.
    anim->AddEvent("hidden", 0.25f, "Nobody");
    anim->Play("hidden");
    // 20 frames pass the event at 0.25 s, which is frame 15. Its error joins the one from the
    // refused late event, making two.
    Step(20);
    EXPECT_EQ(log.errors(), 2);
    EXPECT_TRUE(log.Contains("Nobody"));

    // A receiver that changes the state ends the events of the old one.
    cloud->calls.clear();
    cloud->jumpTo = anim;
    anim->AddEvent("shown", 0.f, "Ani_HideCallback");  // same time, after the show call
    anim->Play("shown");
    Step();
    // The hide event had the same time but belongs to the state just left, so it is dropped.
    EXPECT_EQ(cloud->calls, (std::vector<std::string>{"Ani_ShowCallback"}));
    EXPECT_TRUE(anim->IsInState("hidden"));
}

TEST_F(AnimatorTest, PlayingStatesAndRestartingOnEnable) {
    anim->AddState("idle", 1.f, true);
    anim->AddState("effect", 0.8f);
    anim->AddParameter("code", AnimatorParameterType::Int, 1.f);
    EXPECT_FALSE(anim->Play("missing"));
    // The start is a fraction of the length: 0.5 x 0.8 s = 0.4 s. Twelve frames add 0.2 s, and 0.6
    // / 0.8 gives 0.75.
    ASSERT_TRUE(anim->Play("effect", 0.5f));
    EXPECT_NEAR(anim->currentStateInfo().time, 0.4f, 1e-6f);
    Step(12);
    EXPECT_NEAR(anim->currentStateInfo().normalizedTime, 0.75f, 1e-4f);
    anim->Play();  // the current state from its start
    EXPECT_TRUE(anim->IsInState("effect"));
    EXPECT_FLOAT_EQ(anim->currentStateInfo().time, 0.f);

    // Off freezes; on again starts over from the default state and parameters.
    anim->SetInteger("code", 5);
    Step(6);
    anim->set_enabled(false);
    // Only the six frames before switching off count, so the time stays at 0.1 s.
    Step(30);
    EXPECT_NEAR(anim->currentStateInfo().time, 0.1f, 1e-4f);
    anim->set_enabled(true);
    EXPECT_TRUE(anim->IsInState("idle"));
    EXPECT_EQ(anim->GetInteger("code"), 1);
    obj->SetActive(false);
    // Play on an inactive object does not last: activation starts again from the default state.
    anim->Play("effect");
    obj->SetActive(true);
    EXPECT_TRUE(anim->IsInState("idle"));
}
