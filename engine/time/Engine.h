#pragma once
// The frame loop and owner of every object. One Engine runs at a time; tests make their own.
//
// Engine::Step(dt) runs one frame in this order:
//   1. time advances (scaled by timeScale; unscaled always);
//   2. input       (services: pointer and key events, the UI event system);
//   3. physics     (services: contacts and their trigger/collision callbacks);
//   4. Start       for components enabled since the last frame (and those enabled by them);
//   5. Update;
//   6. routines    whose waits ended;
//   7. delayed calls that are due;
//   8. LateUpdate;
//   9. tweens      (services);
//  10. end of frame: routines waiting for it, then services;
//  11. deferred destruction (Destroy calls that are due, their OnDisable/OnDestroy);
//  12. a scene swap asked for during the frame: every object not kept is destroyed, the new
//      scene's builder runs. LoadScene called outside a frame swaps at once.
// Destroy called outside a frame (set-up code, tests between steps) takes effect at once, or,
// when asked for inside a callback, as soon as the engine call that ran the callback returns.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace eng {

class Component;

// An engine-wide service (physics, UI events, tweens, audio...). Created on first use
// through Engine::Service<T>() and kept until the Engine ends, after every object is gone.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void OnInput() {}
    virtual void OnPhysics(float /*deltaTime*/) {}
    virtual void OnTweens() {}
    virtual void OnEndOfFrame() {}
    virtual void OnSceneLoaded(std::string_view /*name*/) {}
};

enum class FramePhase { Idle, Input, Physics, Start, Update, Routines, Invokes, LateUpdate, Tweens, EndOfFrame, Destroy };

// Why the objects being destroyed right now go, as their OnDisable and OnDestroy read it:
// a Destroy call (or a destroyed parent), a scene swap discarding every object not kept, or the
// Engine ending. Components that act when destroyed (spawning, saving) tell them apart through
// Engine::destroyCause().
enum class DestroyCause { Destroy, SceneSwap, Shutdown };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    void Step(float dt = Time::kFixedStep);
    // Steps whole frames of `dt` until `seconds` of unscaled time have passed.
    void RunFor(float seconds, float dt = Time::kFixedStep);
    void RunFrames(int frames, float dt = Time::kFixedStep);

    FramePhase phase() const { return phase_; }
    // The cause of the destruction under way; Destroy outside a scene swap or the Engine's end.
    DestroyCause destroyCause() const { return destroyCause_; }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    RoutineRunner& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }

    template <class T>
    T& Service() {
        auto it = serviceIndex_.find(std::type_index(typeid(T)));
        if (it != serviceIndex_.end()) return static_cast<T&>(*services_[it->second]);
        auto s = std::make_unique<T>();
        T& ref = *s;
        serviceIndex_.emplace(std::type_index(typeid(T)), services_.size());
        services_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* FindService() const {
        auto it = serviceIndex_.find(std::type_index(typeid(T)));
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(services_[it->second].get());
    }

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent, bool active);
    void Destroy(GameObject* obj, float delay = 0.f);
    void Destroy(Component* c, float delay = 0.f);
    // Pools. Retire takes a root object out of play where Destroy would (at the end of the frame,
    // in turn with the destructions asked for; at once outside a frame) but keeps it: its
    // routines stop, its delayed calls are cancelled, it is switched off (OnDisable; retiring()
    // reads true meanwhile) and renewed, so handles to it read as none as they would after a
    // destroy; one that its OnDisable destroys is destroyed instead of renewed. Renew
    // readies a switched-off object for its next life as if it were newly made: it and its
    // children's objects and components get new instance ids, handles to the last life read as
    // none, components start again (Start on the frame after activation; Awake ran once) and run
    // after every older component. Renew on an active object is refused with an error. A delay
    // retires it that many seconds of game time later, as Destroy's delay does; a retire or
    // destroy that comes first wins, and the later one finds only a renewed object's old handle.
    void Retire(GameObject* obj, float delay = 0.f);
    void Renew(GameObject& obj);

    // Copies an object and its children (names, tags, layers, poses, active flags and every
    // copyable component). Pointers held by copied components still point where the original's did.
    GameObject* Clone(const GameObject& original, Transform* parent);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }

    // Objects created while a build scope is open wake only when the outermost scope ends,
    // so a template can be configured and placed before its Awake and OnEnable run.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Scenes.
    void RegisterScene(std::string name, std::function<void()> builder);
    bool LoadScene(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }

    // Application focus and pause, passed to every active component.
    void SetApplicationFocus(bool focused);
    void SetApplicationPause(bool paused);

    // Component bookkeeping, called by GameObject and Component.
    void OnComponentAdded(Component& c);
    void ActivationChanged(GameObject& obj);
    void ComponentEnabledChanged(Component& c);

private:
    friend class GameObject;
    void Propagate(GameObject& obj, bool parentActive);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void RunStarts();
    void QueueDestroy(Object* target, bool isComponent, float delay, bool retire = false);
    void RetireNow(GameObject& root);
    void List(Component& c);
    void FlushIdleDestroys();
    // Held by every engine call that may run component callbacks; when the outermost one ends
    // outside a frame, destructions asked for meanwhile are taken.
    struct ApiScope {
        explicit ApiScope(Engine& e) : engine(e) { ++engine.apiDepth_; }
        ~ApiScope() {
            if (--engine.apiDepth_ == 0) engine.FlushIdleDestroys();
        }
        ApiScope(const ApiScope&) = delete;
        ApiScope& operator=(const ApiScope&) = delete;
        Engine& engine;
    };
    void ProcessDestroys(bool all);
    void DestroyNow(GameObject& obj);
    void DestroyComponentNow(Component& c);
    void Release(GameObject& obj);
    void Unlist(Component& c);
    void Retick(Component& c);  // after its started or notified flag changed
    void CompactComponents();
    void ApplySceneSwap();
    GameObject* CloneInto(const GameObject& src, Transform* parent);

    struct PendingDestroy {
        ObjectPtr<Object> target;
        bool isComponent;
        bool retire;
        double due;
    };

    TimeState time_;
    RoutineRunner routines_;
    InvokeScheduler invokes_;
    FramePhase phase_ = FramePhase::Idle;
    DestroyCause destroyCause_ = DestroyCause::Destroy;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null where destroyed until compaction
    // The components whose type has Update / LateUpdate, in the same order, nulled the same way,
    // each with whether it runs now (started, and enabled in an active object), so the frame
    // passes over switched-off ones (a pool's idle objects) without reaching into them.
    struct Ticked {
        Component* component;
        bool on;
    };
    std::vector<Ticked> updaters_;
    std::vector<Ticked> lateUpdaters_;
    size_t unlisted_ = 0;  // holes left in components_ since it was last closed up
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<ObjectPtr<GameObject>> destroyOrder_;  // DestroyNow's subtrees, nested calls stacked
    int buildDepth_ = 0;
    int apiDepth_ = 0;
    bool idleDestroyPending_ = false;
    std::vector<ObjectPtr<GameObject>> built_;
    std::vector<std::unique_ptr<EngineService>> services_;
    std::map<std::type_index, size_t> serviceIndex_;
    std::map<std::string, std::function<void()>, std::less<>> sceneBuilders_;
    std::string activeScene_;
    std::string pendingScene_;
    bool sceneSwapPending_ = false;
};

// Destroys at the end of the frame, or `delay` seconds of game time later. Harmless on null
// or on something already being destroyed.
void Destroy(GameObject* obj, float delay = 0.f);
void Destroy(Component* c, float delay = 0.f);

// RAII build scope (see Engine::BeginBuild).
class BuildScope {
public:
    BuildScope() { Engine::Current().BeginBuild(); }
    ~BuildScope() { Engine::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

class SceneManager {
public:
    static void RegisterScene(std::string name, std::function<void()> builder) {
        Engine::Current().RegisterScene(std::move(name), std::move(builder));
    }
    // False (with an error logged) for a scene that was never registered.
    static bool LoadScene(std::string_view name) { return Engine::Current().LoadScene(name); }
    static const std::string& GetActiveSceneName() { return Engine::Current().activeSceneName(); }
};

}  // namespace eng
