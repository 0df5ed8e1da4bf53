/*
 * Passes most requests on to the owning GameObject or to the current Engine, whose routine and
 * invoke services do the scheduling. What stays here is the table of named methods that delayed
 * calls refer to, so a name is registered before it is scheduled.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/time/Engine.h"

namespace eng {

// These four need the owner that GameObject::Attach sets, so they can't be used in a component's
// constructor.
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before attachment only the flag is stored, as there is no object whose engine state could
    // change.
    if (gameObject_) Engine::Current().ComponentEnabledChanged(*this);
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
        Log::Error("Coroutine couldn't be started because the game object '", gameObject_ ? name() : std::string("?"),
                   "' is inactive");
        return {};
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& c) {
    if (c) Engine::Current().routines().Stop(c.id);
}

void Component::StopAllCoroutines() { Engine::Current().routines().StopAll(*this); }

void Component::RegisterInvoke(std::string name, std::function<void()> fn) {
    for (auto& m : invokables_)
        if (m->name == name) {
            // Replacing the function in place keeps the entry's index, as found by FindInvoke,
            // unchanged.
            m->fn = std::move(fn);
            return;
        }
    invokables_.push_back(std::make_unique<InvokeMethod>(InvokeMethod{std::move(name), std::move(fn)}));
}

int Component::FindInvoke(std::string_view name) const {
    for (size_t i = 0; i < invokables_.size(); ++i)
        if (invokables_[i]->name == name) return static_cast<int>(i);
    return -1;
}

void Component::Invoke(std::string_view method, float seconds) {
    if (destroyed_) return;
    // The period of -1 marks a single call.
    Engine::Current().invokes().Schedule(*this, method, seconds, -1.f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    if (destroyed_) return;
    // A negative period is raised to zero so that it can't be mistaken for the single-call mark.
    Engine::Current().invokes().Schedule(*this, method, delay, period < 0.f ? 0.f : period);
}

void Component::CancelInvoke(std::string_view method) { Engine::Current().invokes().Cancel(*this, method); }
void Component::CancelInvoke() { Engine::Current().invokes().CancelAll(*this); }
bool Component::IsInvoking(std::string_view method) const { return Engine::Current().invokes().IsPending(*this, method); }
// Reads the component's own counter, with no lookup in the scheduler.
bool Component::IsInvoking() const { return invokeCount_ > 0; }

}  // namespace eng
