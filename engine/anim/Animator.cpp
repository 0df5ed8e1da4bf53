/*
 * Steps a state machine whose states and parameters are found by name at the interface but linked
 * by index inside. Both lists only grow, so the indices kept in transitions stay valid; a state or
 * parameter must be added before a transition or event that names it. LateUpdate drives each step:
 * it advances time_, lets FireEvents call the receivers through Dispatch, then uses Holds and Take
 * to change state. Every state change goes through Enter, whose count in entries_ shows LateUpdate
 * and FireEvents that a receiver has changed the state under them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/platform/Guarded.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Decides at set-up which tests a type allows, so Holds need not check. Floats get no equality
// test, and a trigger can only be tested for being set.
bool ModeSuits(AnimatorCondition::Mode m, AnimatorParameterType t) {
    using M = AnimatorCondition::Mode;
    switch (t) {
        case AnimatorParameterType::Bool: return m == M::If || m == M::IfNot;
        case AnimatorParameterType::Trigger: return m == M::If;
        case AnimatorParameterType::Int: return m == M::Greater || m == M::Less || m == M::Equals || m == M::NotEqual;
        case AnimatorParameterType::Float: return m == M::Greater || m == M::Less;
    }
    return false;
}

// currentState returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;
constexpr int kMaxLoopsPerStep = 1000;  // bounds event firing for a tiny looping state
}  // namespace

// ---- set-up ----------------------------------------------------------------------------------

bool Animator::AddState(std::string name, float length, bool loop) {
    // Names must be unique because FindState returns the first match, which would leave a second
    // state of that name out of reach.
    if (name.empty() || FindState(name) >= 0 || !std::isfinite(length) || length < 0.f) {
        Log::Error("Animator on '", this->name(), "': state '", name, "' is refused (empty or taken name, or a bad length)");
        return false;
    }
    states_.push_back({std::move(name), length, loop, {}});
    // The first state is entered at once, so current_ is negative only while there are no states.
    if (current_ < 0) Enter(0, 0.f);
    return true;
}

bool Animator::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    if (name.empty() || FindParam(name) >= 0) {
        Log::Error("Animator on '", this->name(), "': parameter '", name, "' is refused (empty or taken name)");
        return false;
    }
    // Values of all types are stored as float, so the default is first brought to a form the type
    // can have: 0 or 1 for a bool or trigger, a whole number for an int (2.6 becomes 3).
    if (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger)
        defaultValue = defaultValue != 0.f ? 1.f : 0.f;
    else if (type == AnimatorParameterType::Int)
        defaultValue = std::round(defaultValue);
    params_.push_back({std::move(name), type, defaultValue, defaultValue});
    return true;
}

bool Animator::AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                             float exitTime) {
    // Here -1 can mean any state or a name not found, so the check below looks at from.empty() as
    // well.
    const int f = from.empty() ? -1 : FindState(from);
    const int t = FindState(to);
    if ((!from.empty() && f < 0) || t < 0) {
        Log::Error("Animator on '", name(), "': transition '", from, "' -> '", to, "' names an unknown state");
        return false;
    }
    // Built aside and appended only when every condition has passed, so a refused transition
    // leaves nothing behind.
    Transition tr{f, t, exitTime, {}};
    for (const AnimatorCondition& c : conditions) {
        const int p = FindParam(c.parameter);
        if (p < 0 || !ModeSuits(c.mode, params_[static_cast<size_t>(p)].type)) {
            Log::Error("Animator on '", name(), "': transition '", from, "' -> '", to, "' has a condition on '",
                       c.parameter, "' that is unknown or does not suit its type");
            return false;
        }
        tr.conditions.push_back({p, c.mode, c.threshold});
    }
    transitions_.push_back(std::move(tr));
    return true;
}

bool Animator::AddEvent(std::string_view state, float time, std::string method) {
    const int s = FindState(state);
    // A time equal to the length is accepted, which places the event at the very end of the state.
    if (s < 0 || method.empty() || !std::isfinite(time) || time < 0.f ||
        time > states_[static_cast<size_t>(s)].length) {
        Log::Error("Animator on '", name(), "': event '", method, "' at ", time, " s of state '", state,
                   "' is refused (unknown state, no method, or a time outside the state)");
        return false;
    }
    auto& events = states_[static_cast<size_t>(s)].events;
    // Keeps the list in time order, which the early break in FireEvents relies on. upper_bound
    // puts an equal time after those already there: with events at 0.2 and 0.5, another at 0.2
    // goes in between, so events of the same time fire in the order added.
    const auto at = std::upper_bound(events.begin(), events.end(), time,
                                     [](float t, const Event& e) { return t < e.time; });
    events.insert(at, Event{time, std::move(method)});
    return true;
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::FindState(std::string_view n) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == n) return static_cast<int>(i);
    return -1;
}

int Animator::FindParam(std::string_view n) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name == n) return static_cast<int>(i);
    return -1;
}

// The one place where parameter access is checked: the name must exist and the type must match
// exactly, so an int cannot be read as a float. `what` is the verb for the error message.
const Animator::Param* Animator::ParamFor(std::string_view n, AnimatorParameterType type, const char* what) const {
    const int i = FindParam(n);
    if (i < 0) {
        Log::Error("Animator on '", name(), "' cannot ", what, " '", n, "': no such parameter");
        return nullptr;
    }
    const Param& p = params_[static_cast<size_t>(i)];
    if (p.type != type) {
        Log::Error("Animator on '", name(), "' cannot ", what, " '", n, "': it is a ", TypeName(p.type),
                   " parameter, not a ", TypeName(type));
        return nullptr;
    }
    return &p;
}

Animator::Param* Animator::ParamFor(std::string_view n, AnimatorParameterType type, const char* what) {
    // The cast to const selects the other overload; without it this would call itself forever.
    // Casting const away again is valid because this object is not const here.
    return const_cast<Param*>(static_cast<const Animator*>(this)->ParamFor(n, type, what));
}

void Animator::SetBool(std::string_view n, bool v) {
    if (Param* p = ParamFor(n, AnimatorParameterType::Bool, "set")) p->value = v ? 1.f : 0.f;
}
bool Animator::GetBool(std::string_view n) const {
    const Param* p = ParamFor(n, AnimatorParameterType::Bool, "read");
    return p && p->value != 0.f;
}
void Animator::SetInteger(std::string_view n, int v) {
    // The float holds whole numbers exactly up to 16777216 in size.
    if (Param* p = ParamFor(n, AnimatorParameterType::Int, "set")) p->value = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view n) const {
    const Param* p = ParamFor(n, AnimatorParameterType::Int, "read");
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (Param* p = ParamFor(n, AnimatorParameterType::Float, "set")) p->value = v;
}
float Animator::GetFloat(std::string_view n) const {
    const Param* p = ParamFor(n, AnimatorParameterType::Float, "read");
    return p ? p->value : 0.f;
}
void Animator::SetTrigger(std::string_view n) {
    if (Param* p = ParamFor(n, AnimatorParameterType::Trigger, "set")) p->value = 1.f;
}
void Animator::ResetTrigger(std::string_view n) {
    if (Param* p = ParamFor(n, AnimatorParameterType::Trigger, "reset")) p->value = 0.f;
}
bool Animator::HasParameter(std::string_view n) const { return FindParam(n) >= 0; }

// ---- states ----------------------------------------------------------------------------------

void Animator::Enter(int state, float time) {
    // Expects a valid index; callers check it. Entering the state it is already in counts as an
    // entry too, so a restart is noticed through entries_ where comparing current_ would miss it.
    current_ = state;
    time_ = time;
    fresh_ = true;
    ++entries_;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    const int s = FindState(state);
    if (s < 0) {
        Log::Error("Animator on '", name(), "' cannot play '", state, "': no such state");
        return false;
    }
    // A non-finite fraction means the beginning, and others are limited to 0 to 1: 0.25 in a state
    // of length 2 enters at 0.5 s. Events before that point are skipped, while one exactly there
    // still fires.
    Enter(s, Mathf::Clamp01(std::isfinite(normalizedTime) ? normalizedTime : 0.f) *
                 states_[static_cast<size_t>(s)].length);
    return true;
}

void Animator::Play() {
    if (current_ < 0) {
        Log::Error("Animator on '", name(), "' has no state to play");
        return;
    }
    Enter(current_, 0.f);
}

bool Animator::HasState(std::string_view state) const { return FindState(state) >= 0; }

bool Animator::IsInState(std::string_view state) const {
    return current_ >= 0 && states_[static_cast<size_t>(current_)].name == state;
}

const std::string& Animator::currentState() const {
    // The reference points into states_, so it should not be kept across AddState, which may move
    // the strings.
    return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : kNoState;
}

AnimatorStateInfo Animator::currentStateInfo() const {
    AnimatorStateInfo info;
    if (current_ < 0) return info;
    const State& s = states_[static_cast<size_t>(current_)];
    // A view of the state's own name, not a copy; it too can be left dangling by AddState.
    info.name = s.name;
    info.length = s.length;
    info.time = time_;
    // Not wrapped for loops: 5 s in a looping state of length 2 gives 2.5, meaning halfway through
    // the third round.
    info.normalizedTime = s.length > 0.f ? time_ / s.length : 0.f;
    info.loop = s.loop;
    return info;
}

void Animator::ResetToDefault() {
    // Triggers are parameters too, so one set but not yet used goes back to its default here.
    for (Param& p : params_) p.value = p.defaultValue;
    if (!states_.empty()) Enter(0, 0.f);
}

void Animator::OnEnable() {
    // The flag is set only by OnDisable, so the first enabling keeps whatever parameters and state
    // were set before it.
    if (resetOnEnable_) ResetToDefault();
    resetOnEnable_ = false;
}

void Animator::OnDisable() { resetOnEnable_ = true; }

// ---- stepping --------------------------------------------------------------------------------

bool Animator::Dispatch(const std::string& method) {
    bool taken = false;
    GameObject& g = gameObject();
    // The size and the element are read afresh each time round, since a growing list could
    // invalidate iterators.
    for (size_t i = 0; i < g.components().size(); ++i) {  // a receiver may add components
        auto* r = dynamic_cast<AnimationEventReceiver*>(g.components()[i].get());
        if (!r) continue;
        // The receiver is called before `taken` is tested; the other way round, `||` would skip
        // every receiver after the first that took the event. A false result from Guarded counts
        // as taken, so the missing receiver error is not reported for it.
        if (!Guarded([&] { taken = r->OnAnimationEvent(method) || taken; }, "Animation event '", method, "' on '",
                     name(), "'"))
            taken = true;
    }
    if (!taken) Log::Error("Animation event '", method, "' on '", name(), "' has no receiver");
    return taken;
}

void Animator::FireEvents(float from, float to, bool fromInclusive) {
    // Needs a current state, which LateUpdate has checked. Events fire for times after `from` up
    // to and including `to`, so one that falls on a frame boundary fires once; `fromInclusive`
    // adds the start itself for a state just entered.
    const size_t s = static_cast<size_t>(current_);
    if (states_[s].events.empty() || to < from) return;
    const int entries = entries_;
    const float length = states_[s].length;
    const bool loop = states_[s].loop && length > 0.f;
    // k numbers the rounds of a loop that the step touches. With length 1, a step from 0.9 to 2.1
    // covers rounds 0 to 2, and an event at 0.5 is tried at 0.5 (too early), 1.5 (fires) and 2.5
    // (too late). A state that does not loop has only round 0, so its events are not repeated as
    // time runs on.
    const int k0 = loop ? static_cast<int>(std::floor(from / length)) : 0;
    const int k1 = loop ? std::min(static_cast<int>(std::floor(to / length)), k0 + kMaxLoopsPerStep) : 0;
    for (int k = k0; k <= k1; ++k) {
        // Events are indexed through states_ at each turn, not held by reference, because a
        // receiver may add events or states during the call.
        for (size_t i = 0; i < states_[s].events.size(); ++i) {
            const float at = (loop ? static_cast<float>(k) * length : 0.f) + states_[s].events[i].time;
            if (at > to) break;  // events are kept in time order
            if (at < from || (at == from && !fromInclusive)) continue;
            const std::string method = states_[s].events[i].method;  // the list may change in the call
            Dispatch(method);
            // A receiver that changed the state or switched the animator off ends this round.
            if (entries_ != entries || !isActiveAndEnabled()) return;
        }
    }
}

bool Animator::Holds(const Transition& t) const {
    // A transition with a source state needs that state to be current and may lead back to it. One
    // from any state is ruled out when its target is already current, or it would restart that
    // state at every step while its conditions held.
    if (t.from >= 0 ? t.from != current_ : t.to == current_) return false;
    if (t.exitTime >= 0.f) {
        const float length = states_[static_cast<size_t>(current_)].length;
        // A state without length counts as finished at once. For loops the value keeps growing, so
        // an exit time of 1.5 is reached midway through the second round and stays reached.
        const float normalized = length > 0.f ? time_ / length : 1.f;
        // The small tolerance lets a time that rounding left just under the exit point pass in
        // this step instead of the next.
        if (normalized + 1e-5f < t.exitTime) return false;
    }
    using M = AnimatorCondition::Mode;
    // All conditions must hold. With none, the transition depends on its exit time alone, or is
    // ready straight away if that is negative.
    for (const Condition& c : t.conditions) {
        const float v = params_[static_cast<size_t>(c.param)].value;
        bool ok = false;
        switch (c.mode) {
            case M::If: ok = v != 0.f; break;
            case M::IfNot: ok = v == 0.f; break;
            case M::Greater: ok = v > c.threshold; break;
            case M::Less: ok = v < c.threshold; break;
            // The threshold is rounded to a whole number first, so 2.6 matches the int 3.
            case M::Equals: ok = static_cast<int>(v) == static_cast<int>(std::round(c.threshold)); break;
            case M::NotEqual: ok = static_cast<int>(v) != static_cast<int>(std::round(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Take(const Transition& t) {
    // Triggers are used up only here, not when tested in Holds, so a trigger stays set while
    // another of its transition's conditions is still unmet. Only the triggers this transition
    // names are cleared.
    for (const Condition& c : t.conditions) {
        Param& p = params_[static_cast<size_t>(c.param)];
        if (p.type == AnimatorParameterType::Trigger) p.value = 0.f;
    }
    Enter(t.to, 0.f);
}

void Animator::LateUpdate() {
    if (current_ < 0) return;
    const float from = time_;
    // Read and cleared before any event fires: a receiver that calls Play sets fresh_ again, and
    // clearing it afterwards would lose the event at the new state's start.
    const bool inclusive = fresh_;
    fresh_ = false;
    time_ += Time::deltaTime();
    const int entries = entries_;
    FireEvents(from, time_, inclusive);
    // If a receiver entered a state, that choice stands and no transition is tried on top of it;
    // the new state first advances in the next step.
    if (entries_ != entries || !isActiveAndEnabled()) return;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& t : transitions_) {
            // Pass 0 looks only at transitions from any state, pass 1 only at those with a source
            // state, so the first kind wins even when added later.
            if ((pass == 0) != (t.from < 0)) continue;
            if (Holds(t)) {
                Take(t);
                // At most one transition is taken per step, so a chain of ready transitions moves
                // one state per frame. Time past the exit point is not carried over: leaving a
                // state at 1.02 s with its exit at 1 s starts the next one at 0.
                return;
            }
        }
    }
}

}  // namespace eng
