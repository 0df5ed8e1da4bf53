#pragma once
// Base of every behaviour on a GameObject. Lifecycle, in order:
//   Awake      once, when the object is first active in the hierarchy (at creation if it is);
//   OnEnable   each time the component becomes enabled and active in the hierarchy;
//   Start      once, before its first Update, in the frame after it was first enabled
//              (or the same frame when enabled during another component's Start);
//   Update / LateUpdate every frame while enabled and active;
//   OnDisable  each time it stops being enabled and active (also before OnDestroy);
//   OnDestroy  when destroyed, if it ever woke.
// Routines and delayed calls are owned by the component; see Routine.h for the waits.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return notified_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines: run at once until their first wait. They stop when the object is deactivated
    // or destroyed. Starting one on an inactive object is refused with an error.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    // Delayed named calls, in scaled game time. The name must have been registered with
    // RegisterInvoke. They fire on hidden objects too, never on destroyed ones.
    void Invoke(std::string_view method, float seconds);
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Contacts, delivered by the physics service.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // The per-frame hooks a component's type overrides; the frame loop visits only those, and
    // contacts go only to components whose type handles that sort of contact (the stays, told
    // every step, only to those whose type handles the stay itself).
    enum Hook : uint8_t {
        kUpdateHook = 1, kLateUpdateHook = 2, kTriggerHook = 4, kCollisionHook = 8,
        kTriggerStayHook = 16, kCollisionStayHook = 32, kAllHooks = 63
    };
    template <class T>
    static constexpr uint8_t HooksOf();
    uint8_t hooks() const { return hooks_; }

protected:
    // A copy keeps the settings and gets a fresh identity (used when cloning objects).
    Component(const Component& other) : Object(CopyTag{}), enabled_(other.enabled_), hooks_(other.hooks_) {}

    void RegisterInvoke(std::string name, std::function<void()> fn);
    template <class T>
    void RegisterInvoke(std::string name, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        RegisterInvoke(std::move(name), [self, method] { (self->*method)(); });
    }

private:
    friend class GameObject;
    friend class Engine;
    friend class InvokeScheduler;
    friend class RoutineRunner;

    int FindInvoke(std::string_view name) const;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool notified_ = false;      // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool pendingStart_ = false;
    bool destroyed_ = false;
    int routineCount_ = 0;       // routines alive for this component
    RoutineEntry* firstRoutine_ = nullptr;  // its live routines, in order of starting (RoutineRunner)
    int invokeCount_ = 0;        // delayed calls pending for this component
    uint32_t firstInvoke_ = UINT32_MAX;  // first of them (InvokeScheduler slot), linked through the slots
    size_t engineIndex_ = 0;
    uint8_t hooks_ = kAllHooks;   // set by AddComponent from the type; unknown types get every hook
    size_t updateIndex_ = 0;      // place in the engine's Update list
    size_t lateUpdateIndex_ = 0;  // place in the engine's LateUpdate list
    struct InvokeMethod {
        std::string name;
        std::function<void()> fn;
    };
    // Boxed so that a method registered while another one runs never moves the running one.
    std::vector<std::unique_ptr<InvokeMethod>> invokables_;
    Component* (*cloner_)(const Component&) = nullptr;
};

}  // namespace eng

#include "engine/scene/GameObject.h"

namespace eng {
// A hook counts as overridden unless the type plainly inherits Component's own (a hook the
// type hides from view is taken as overridden); a contact hook counts for its whole group.
template <class T>
constexpr uint8_t Component::HooksOf() {
    using UpdateFn = void (Component::*)();
    using TriggerFn = void (Component::*)(Collider&);
    using CollisionFn = void (Component::*)(const Collision&);
    // Some member of the group is not Component's own.
    constexpr auto own = []<class Fn>(std::type_identity<Fn>, auto... members) {
        return (!std::is_same_v<decltype(members), Fn> || ...);
    };
    uint8_t hooks = 0;
    if constexpr (requires { &T::Update; }) {
        if constexpr (own(std::type_identity<UpdateFn>{}, &T::Update)) hooks |= kUpdateHook;
    } else {
        hooks |= kUpdateHook;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (own(std::type_identity<UpdateFn>{}, &T::LateUpdate)) hooks |= kLateUpdateHook;
    } else {
        hooks |= kLateUpdateHook;
    }
    if constexpr (requires { &T::OnTriggerEnter; &T::OnTriggerStay; &T::OnTriggerExit; }) {
        if constexpr (own(std::type_identity<TriggerFn>{}, &T::OnTriggerEnter, &T::OnTriggerStay, &T::OnTriggerExit))
            hooks |= kTriggerHook;
        if constexpr (own(std::type_identity<TriggerFn>{}, &T::OnTriggerStay)) hooks |= kTriggerStayHook;
    } else {
        hooks |= kTriggerHook | kTriggerStayHook;
    }
    if constexpr (requires { &T::OnCollisionEnter; &T::OnCollisionStay; &T::OnCollisionExit; }) {
        if constexpr (own(std::type_identity<CollisionFn>{}, &T::OnCollisionEnter, &T::OnCollisionStay,
                          &T::OnCollisionExit))
            hooks |= kCollisionHook;
        if constexpr (own(std::type_identity<CollisionFn>{}, &T::OnCollisionStay)) hooks |= kCollisionStayHook;
    } else {
        hooks |= kCollisionHook | kCollisionStayHook;
    }
    return hooks;
}
template <class T>
T* Component::GetComponent() const { return gameObject_->template GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->template GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->template GetComponentInParent<T>(); }
}  // namespace eng
