#pragma once
// A state machine of animation states driven by parameters. The object's template declares the
// states (name, length, looping), the parameters with their defaults, the transitions and the
// events; game code sets parameters, plays states by name and reads the current state.
//
// Each LateUpdate (scaled game time): the current state's time advances, the events it passed
// fire, then the first transition whose conditions hold is taken (transitions from any state
// first, then those of the current state, each in the order added). Headless a transition is
// instant; the window may blend.
//
// Disabling the animator (or its object) freezes it; enabling it again starts over from the
// default state with every parameter back at its default, so hiding and showing an animated
// object restarts its animation.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

// A component that takes the animation events of the animators on its object. Return true
// when the method name is one of yours; an event nobody takes is reported as an error.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(std::string_view method) = 0;
};

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorCondition {
    enum class Mode : uint8_t {
        If,        // bool true, trigger set
        IfNot,     // bool false
        Greater,   // float or int above the threshold
        Less,      // float or int below the threshold
        Equals,    // int equal to the threshold
        NotEqual,  // int not equal to the threshold
    };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.f;
};

struct AnimatorStateInfo {
    std::string_view name;  // empty when the animator has no state
    float length = 0.f;
    float time = 0.f;            // seconds in the state; keeps counting over loops
    float normalizedTime = 0.f;  // time / length
    bool loop = false;
};

class Animator : public Component {
public:
    // ---- set-up (templates) ----
    // The first state added is the default state. Refused with an error: an empty or taken
    // name, a negative length.
    bool AddState(std::string name, float length, bool loop = false);
    bool AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.f);
    // `from` empty: from any state (never to the state it is in). `exitTime` >= 0: taken only once
    // the state's normalized time has reached it. Refused with an error: unknown states or
    // parameters, a mode that does not suit the parameter's type.
    bool AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                       float exitTime = -1.f);
    // Calls `method` on the object's receivers when the state's time passes `time` seconds
    // (at every loop of a looping state).
    bool AddEvent(std::string_view state, float time, std::string method);

    // ---- parameters ----
    // An unknown name or a parameter of another type is reported as an error and changes
    // nothing; reading one gives the type's zero.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Set until a transition uses it up, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // ---- states ----
    // Enters the state at a fraction of its length. False, with an error, for an unknown state.
    bool Play(std::string_view state, float normalizedTime = 0.f);
    // Restarts the current state from its beginning.
    void Play();
    bool HasState(std::string_view state) const;
    bool IsInState(std::string_view state) const;
    AnimatorStateInfo currentStateInfo() const;
    const std::string& currentState() const;
    float currentStateLength() const { return currentStateInfo().length; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Param {
        std::string name;
        AnimatorParameterType type;
        float value;
        float defaultValue;
    };
    struct Event {
        float time;
        std::string method;
    };
    struct State {
        std::string name;
        float length;
        bool loop;
        std::vector<Event> events;
    };
    struct Condition {
        int param;
        AnimatorCondition::Mode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        float exitTime;
        std::vector<Condition> conditions;
    };

    int FindState(std::string_view name) const;
    int FindParam(std::string_view name) const;
    Param* ParamFor(std::string_view name, AnimatorParameterType type, const char* what);
    const Param* ParamFor(std::string_view name, AnimatorParameterType type, const char* what) const;
    void Enter(int state, float time);
    void ResetToDefault();
    void FireEvents(float from, float to, bool fromInclusive);
    bool Dispatch(const std::string& method);
    bool Holds(const Transition& t) const;
    void Take(const Transition& t);

    std::vector<State> states_;
    std::vector<Param> params_;
    std::vector<Transition> transitions_;
    int current_ = -1;
    float time_ = 0.f;
    bool fresh_ = true;        // just entered: an event at the state's very start is still due
    int entries_ = 0;          // counts state entries, to notice a Play made by an event receiver
    bool resetOnEnable_ = false;
};

}  // namespace eng
