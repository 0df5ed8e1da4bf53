/*
 * Drives the frame loop and carries out activation, destruction, cloning and scene swaps for the
 * objects the engine owns. Step moves time forward, then runs the phases in a fixed order, with
 * phase_ telling other calls whether a frame is under way. Components sit in flat lists by index;
 * a removed one leaves a null hole that CompactComponents closes later, so indexes hold while
 * callbacks run. Destroy requests are queued and taken at the end of the frame, or, outside a
 * frame, once the outermost ApiScope has ended and no build scope is open.
 */
#include "engine/time/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/platform/GuardedCall.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

namespace eng {
namespace {
// Set by the constructor and cleared as the destructor's last step, so callbacks and service
// destructors run during shutdown can still reach the engine through Current().
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-5;

// A failing callback is reported and the frame goes on, as a shipped game must.
template <class F>
void Guard(const char* what, const Component& c, F&& f) {
    GuardedCall(std::forward<F>(f), what, c);
}
}  // namespace

// The schedulers are given time_, which is declared before them in the class and so is already
// constructed here.
Engine::Engine() : routines_(time_), invokes_(time_) {
    if (g_current) throw std::logic_error("only one Engine may run at a time");
    g_current = this;
}

Engine::~Engine() {
    // Any phase but Idle keeps Destroy calls made by the callbacks below from being flushed in the
    // middle of this teardown.
    phase_ = FramePhase::Destroy;
    destroyCause_ = DestroyCause::Shutdown;
    // OnDisable and OnDestroy may create new objects, so the roots are gathered again, up to eight
    // times, until none is left.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        // Handles to the roots are collected first because Release reorders objects_ as it frees.
        // A root that went along with an earlier one reads as null and is skipped.
        std::vector<ObjectPtr<GameObject>> roots;
        for (const auto& o : objects_)
            if (!o->transform_.parent_) roots.emplace_back(o.get());
        for (auto& r : roots)
            if (GameObject* g = r.get()) DestroyNow(*g);
    }
    objects_.clear();
    components_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    routines_.Clear();
    invokes_.Clear();
    // A service asked for while others are torn down is made afresh and torn down too.
    serviceIndex_.clear();
    while (!services_.empty()) {
        // Services go newest first. Each is moved out of the vector before it dies, because its
        // destructor may call Service<T>() and grow services_.
        std::unique_ptr<EngineService> s = std::move(services_.back());
        services_.pop_back();
        s.reset();
    }
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no Engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// ---- frame loop ----------------------------------------------------------------------------

void Engine::Step(float dt) {
    // Refuses a Step made from inside a callback, which would otherwise run the phases nested and
    // advance time twice.
    if (phase_ != FramePhase::Idle) {
        Log::Error("Engine::Step called inside a frame");
        return;
    }
    // Written as a negated comparison so that NaN is turned into 0 along with negative values; a
    // NaN would stay in the summed clocks for good.
    if (!(dt >= 0.f)) dt = 0.f;
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    // With dt 0.02 and timeScale 0.5, deltaTime is 0.01 and time grows by 0.01, while unscaledTime
    // and realtimeSinceStartup grow by 0.02.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;

    phase_ = FramePhase::Input;
    // The size is read again on each pass, so a service first created inside OnInput is appended
    // and gets its own OnInput in this same loop. The other service loops work alike.
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnInput();

    phase_ = FramePhase::Physics;
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnPhysics(time_.deltaTime);

    phase_ = FramePhase::Start;
    RunStarts();

    phase_ = FramePhase::Update;
    // The count is fixed up front: components added or renewed by an Update land beyond n and wait
    // for a later frame. Entries are nulled rather than removed, so the index stays right.
    for (size_t i = 0, n = updaters_.size(); i < n; ++i) {
        if (!updaters_[i].on) continue;
        // The pointer is copied out because the callback may add components and make updaters_
        // reallocate.
        Component* c = updaters_[i].component;
        Guard("Update", *c, [c] { c->Update(); });
    }

    phase_ = FramePhase::Routines;
    routines_.Tick(false);

    phase_ = FramePhase::Invokes;
    invokes_.Tick();

    phase_ = FramePhase::LateUpdate;
    for (size_t i = 0, n = lateUpdaters_.size(); i < n; ++i) {
        // Read at the component's turn, so one switched off during Update, a routine or a delayed
        // call gets no LateUpdate this frame.
        if (!lateUpdaters_[i].on) continue;
        Component* c = lateUpdaters_[i].component;
        Guard("LateUpdate", *c, [c] { c->LateUpdate(); });
    }

    phase_ = FramePhase::Tweens;
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnTweens();

    phase_ = FramePhase::EndOfFrame;
    routines_.Tick(true);
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnEndOfFrame();

    phase_ = FramePhase::Destroy;
    // Runs before the scene swap, so objects whose Destroy is due go with the cause Destroy and
    // not SceneSwap.
    ProcessDestroys(false);
    if (sceneSwapPending_) ApplySceneSwap();
    CompactComponents();
    routines_.Compact();
    phase_ = FramePhase::Idle;
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunFor(float seconds, float dt) {
    if (dt <= 0.f) return;
    // Rounds to the nearest whole number of frames: 1 second at 0.25 gives 4, and 1 second at 0.3
    // gives 3. Dividing in double and rounding keeps a tiny float error from dropping a frame.
    RunFrames(static_cast<int>(std::llround(static_cast<double>(seconds) / dt)), dt);
}

void Engine::RunStarts() {
    // Components enabled during a Start start in this same frame.
    for (int round = 0; round < 32 && !pendingStart_.empty(); ++round) {
        // Swapping leaves pendingStart_ free to collect what these Starts enable; the next round
        // takes that. Whatever remains after 32 rounds stays queued for the next frame.
        startBatch_.swap(pendingStart_);
        for (size_t i = 0; i < startBatch_.size(); ++i) {
            Component* c = startBatch_[i];
            c->pendingStart_ = false;
            // A component disabled since it was queued is dropped here. Its pendingStart_ flag is
            // already cleared, so Activate can queue it again when it is next enabled.
            if (c->destroyed_ || c->started_ || !c->notified_) continue;
            // Set before the call, so a Start that throws is not tried again. Retick then switches
            // on its Update for this very frame.
            c->started_ = true;
            Retick(*c);
            Guard("Start", *c, [c] { c->Start(); });
        }
        startBatch_.clear();
    }
}

// ---- objects and activation ------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent, bool active) {
    const ApiScope api(*this);
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    raw->activeSelf_ = active;
    // Remembers the slot in objects_ so that Release can remove the object without a search.
    raw->engineIndex_ = objects_.size();
    objects_.push_back(std::move(obj));
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
    }
    // An object made in a build scope stays inactive while building_ is set; EndBuild wakes it
    // from built_. Otherwise it takes its state from the parent at once, a root counting as having
    // an active parent.
    if (buildDepth_ > 0) {
        raw->building_ = true;
        built_.emplace_back(raw);
    } else {
        Propagate(*raw, parent ? parent->gameObject().activeInHierarchy_ : true);
    }
    return raw;
}

void Engine::List(Component& c) {
    c.engineIndex_ = components_.size();
    components_.push_back(&c);
    // False for a newly made component; RunStarts turns the entry on through Retick once the
    // component has started.
    const bool on = c.started_ && c.notified_;
    if (c.hooks_ & Component::kUpdateHook) {
        c.updateIndex_ = updaters_.size();
        updaters_.push_back({&c, on});
    }
    if (c.hooks_ & Component::kLateUpdateHook) {
        c.lateUpdateIndex_ = lateUpdaters_.size();
        lateUpdaters_.push_back({&c, on});
    }
}

void Engine::Retick(Component& c) {
    const bool on = c.started_ && c.notified_;
    // Only where the lists hold it (a component taken off them is in neither).
    auto set = [&c, on](std::vector<Ticked>& list, size_t index) {
        if (index < list.size() && list[index].component == &c) list[index].on = on;
    };
    if (c.hooks_ & Component::kUpdateHook) set(updaters_, c.updateIndex_);
    if (c.hooks_ & Component::kLateUpdateHook) set(lateUpdaters_, c.lateUpdateIndex_);
}

void Engine::OnComponentAdded(Component& c) {
    const ApiScope api(*this);
    List(c);
    GameObject& g = c.gameObject();
    // On an inactive or still building object the component is only listed. Its Awake comes later,
    // when Propagate activates the object.
    if (!g.building_ && g.activeInHierarchy_) Activate(c);
}

void Engine::Activate(Component& c) {
    if (c.destroyed_) return;
    // Awake runs once in a component's life, even if the component is disabled, as long as its
    // object is active. The flag is set first so a re-entrant activation cannot run it twice.
    if (!c.awakened_) {
        c.awakened_ = true;
        Guard("Awake", c, [&c] { c.Awake(); });
    }
    // Everything is checked again because Awake may have disabled the component or switched its
    // object off.
    if (c.enabled_ && !c.notified_ && !c.destroyed_ && c.gameObject_->activeInHierarchy_) {
        c.notified_ = true;
        Retick(c);
        // pendingStart_ prevents a double entry: a component enabled, disabled and enabled again
        // before its Start keeps its one place in the queue.
        if (!c.started_ && !c.pendingStart_) {
            c.pendingStart_ = true;
            pendingStart_.push_back(&c);
        }
        Guard("OnEnable", c, [&c] { c.OnEnable(); });
    }
}

void Engine::Deactivate(Component& c) {
    // notified_ pairs the callbacks: OnDisable goes only to a component whose OnEnable was issued,
    // and once for each.
    if (!c.notified_) return;
    c.notified_ = false;
    Retick(c);
    Guard("OnDisable", c, [&c] { c.OnDisable(); });
}

void Engine::ActivationChanged(GameObject& obj) {
    const ApiScope api(*this);
    if (obj.building_ || obj.destroying_) return;
    Transform* p = obj.transform_.parent_;
    Propagate(obj, p ? p->gameObject().activeInHierarchy_ : true);
}

void Engine::ComponentEnabledChanged(Component& c) {
    const ApiScope api(*this);
    GameObject& g = c.gameObject();
    if (g.building_ || !g.activeInHierarchy_ || c.destroyed_) return;
    // Disabling a single component leaves its routines running, whereas Propagate stops them when
    // the whole object is switched off.
    if (c.enabled_)
        Activate(c);
    else
        Deactivate(c);
}

void Engine::Propagate(GameObject& obj, bool parentActive) {
    const bool now = parentActive && obj.activeSelf_ && !obj.building_ && !obj.destroying_;
    // An unchanged state ends the walk here, since the children's states depend on this one.
    // Switching on a child under an inactive parent therefore runs no callbacks.
    if (now == obj.activeInHierarchy_) return;
    obj.activeInHierarchy_ = now;
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        if (obj.activeInHierarchy_ != now) break;  // a callback flipped it back
        Component& c = *obj.components_[i];
        if (now) {
            Activate(c);
        } else {
            // Done even for disabled components, as their routines outlive the disabling. Delayed
            // calls are left alone here; destruction and retirement cancel those.
            routines_.StopAll(c);
            Deactivate(c);
        }
    }
    const std::vector<Transform*>& kids = obj.transform_.children_;
    if (kids.empty()) return;
    // Callbacks may reparent children, so walk a copy; small families (pooled objects) need no heap.
    constexpr size_t kInline = 16;
    Transform* inlineCopy[kInline];
    std::vector<Transform*> heapCopy;
    Transform** children = inlineCopy;
    const size_t n = kids.size();
    if (n <= kInline) {
        std::copy(kids.begin(), kids.end(), inlineCopy);
    } else {
        heapCopy = kids;
        children = heapCopy.data();
    }
    // A child that a callback moved elsewhere is skipped. The current activeInHierarchy_ is passed
    // rather than now, so if a callback flipped the object back, children already in that state
    // return at once.
    for (size_t i = 0; i < n; ++i)
        if (children[i]->parent_ == &obj.transform_) Propagate(children[i]->gameObject(), obj.activeInHierarchy_);
}

void Engine::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // When this scope ends outside a frame, it also takes the destructions that were held back
    // while the build was open.
    const ApiScope api(*this);
    std::vector<ObjectPtr<GameObject>> built;
    // Emptied before any callback runs, so build scopes opened by an Awake collect into a fresh
    // list.
    built.swap(built_);
    // All flags are cleared before anything wakes, so waking a parent reaches its new children in
    // the same walk. A child's own turn in the second loop then finds nothing to change.
    for (auto& p : built)
        if (GameObject* g = p.get()) g->building_ = false;
    for (auto& p : built)
        if (GameObject* g = p.get()) ActivationChanged(*g);
}

// ---- destruction ---------------------------------------------------------------------------

void Destroy(GameObject* obj, float delay) {
    // The null test comes before Current(), which throws when no engine is running, so destroying
    // null is harmless even then.
    if (obj) Engine::Current().Destroy(obj, delay);
}
void Destroy(Component* c, float delay) {
    if (c) Engine::Current().Destroy(c, delay);
}

void Engine::Destroy(GameObject* obj, float delay) {
    if (obj && !obj->destroying_) QueueDestroy(obj, false, delay);
}

void Engine::Destroy(Component* c, float delay) {
    if (c && !c->destroyed_) QueueDestroy(c, true, delay);
}

void Engine::Retire(GameObject* obj, float delay) {
    if (obj && !obj->destroying_) QueueDestroy(obj, false, delay, true);
}

void Engine::QueueDestroy(Object* target, bool isComponent, float delay, bool retire) {
    // The due time is in game time, so it does not come nearer at time scale 0. At time 10 a delay
    // of 2 falls due at 12, and a negative delay counts as 0.
    pendingDestroy_.push_back({ObjectPtr<Object>(target), isComponent, retire, time_.time + std::max(0.f, delay)});
    // Outside a frame there is no end of frame to wait for: the destruction is taken as soon
    // as the engine call that asked for it returns (never under a running callback).
    if (phase_ == FramePhase::Idle && delay <= 0.f) idleDestroyPending_ = true;
    if (apiDepth_ == 0) FlushIdleDestroys();
}

void Engine::FlushIdleDestroys() {
    if (!idleDestroyPending_ || phase_ != FramePhase::Idle || buildDepth_ > 0 || apiDepth_ > 0) return;
    // Cleared before the work: ProcessDestroys ends its own ApiScope by calling back here, and
    // goes round again only if a callback asked for another destroy meanwhile.
    idleDestroyPending_ = false;
    ProcessDestroys(false);
    CompactComponents();
}

void Engine::ProcessDestroys(bool all) {
    const ApiScope api(*this);
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        // Requests appended by callbacks are reached in this same loop, since the size is read on
        // each pass.
        for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
            if (!all && pendingDestroy_[i].due > time_.time + kTimeEpsilon) continue;
            // The fields are copied out because callbacks may queue more destroys and move the
            // entries in memory.
            ObjectPtr<Object> target = pendingDestroy_[i].target;
            const bool isComponent = pendingDestroy_[i].isComponent;
            const bool retire = pendingDestroy_[i].retire;
            // Emptied even if the target is already gone, so the erase after the loop drops the
            // entry. Nothing is erased during the loop, because RetireNow keeps an index into this
            // list while its callbacks run.
            pendingDestroy_[i].target = nullptr;
            Object* o = target.get();
            if (!o) continue;
            any = true;
            if (retire)
                RetireNow(static_cast<GameObject&>(*o));
            else if (isComponent)
                DestroyComponentNow(static_cast<Component&>(*o));
            else
                DestroyNow(static_cast<GameObject&>(*o));
        }
        std::erase_if(pendingDestroy_, [](const PendingDestroy& p) { return !p.target.getUnchecked(); });
        if (!any) break;
    }
}

void Engine::DestroyNow(GameObject& root) {
    if (root.destroying_) return;
    // Mark the subtree first so nothing in it is destroyed twice or woken again.
    root.transform_.Walk([](Transform& t) { t.gameObject().destroying_ = true; });
    // The subtree in walk order, on a stack shared with the destructions its callbacks cause.
    const size_t base = destroyOrder_.size();
    root.transform_.Walk([this](Transform& t) { destroyOrder_.emplace_back(&t.gameObject()); });
    const size_t end = destroyOrder_.size();
    // The callbacks for the whole subtree run while its objects still exist; memory is freed only
    // by Release afterwards. An OnDestroy can thus still look at its children.
    for (size_t k = base; k < end; ++k) {
        GameObject* g = destroyOrder_[k].get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            if (c.destroyed_) continue;
            routines_.StopAll(c);
            invokes_.CancelAll(c);
            // OnDisable comes before destroyed_ is set and OnDestroy after it, so by then the
            // component can no longer be activated or queued for destruction. One that never woke
            // gets no OnDestroy.
            Deactivate(c);
            c.destroyed_ = true;
            if (c.awakened_) Guard("OnDestroy", c, [&c] { c.OnDestroy(); });
        }
        g->activeInHierarchy_ = false;
    }
    destroyOrder_.resize(base);
    root.transform_.DetachFromParent();
    Release(root);
}

void Engine::RetireNow(GameObject& root) {
    if (root.destroying_) return;
    root.transform_.Walk([this](Transform& t) {
        for (const auto& c : t.gameObject().components_) {
            routines_.StopAll(*c);
            invokes_.CancelAll(*c);
        }
    });
    // Marks where requests made by the object's own OnDisable will begin. With 3 entries queued,
    // its Destroy becomes entry 3; the loop below finds it and returns before Renew, which would
    // make that entry's handle read as none and lose the destruction.
    const size_t asked = pendingDestroy_.size();
    root.retiring_ = true;
    root.SetActive(false);
    root.retiring_ = false;
    // Destroyed by its own OnDisable (a pool that will not keep it): left for that destruction.
    for (size_t i = asked; i < pendingDestroy_.size(); ++i)
        if (!pendingDestroy_[i].retire && pendingDestroy_[i].target.get() == &root && pendingDestroy_[i].due <= time_.time)
            return;
    // Handles to the retired object read as none from here, as they would after a destroy.
    if (!root.activeInHierarchy_ && !root.destroying_) Renew(root);
}

void Engine::Renew(GameObject& root) {
    if (root.activeInHierarchy_ || root.destroying_) {
        Log::Error("Renew refused for '", root.name_, "': only a switched-off object is renewed");
        return;
    }
    root.transform_.Walk([&](Transform& t) {
        GameObject& g = t.gameObject();
        g.Renew();
        for (const auto& c : g.components_) {
            c->Renew();
            // Drops a Start still queued from the last life. With started_ false the next
            // activation queues a new one, while awakened_ is untouched, so Awake does not repeat.
            if (c->pendingStart_) {
                std::erase(pendingStart_, c.get());
                c->pendingStart_ = false;
            }
            c->started_ = false;
            // Relisting moves the component behind the older ones: with updaters A, B, C, renewing
            // A leaves a hole, B, C, A.
            Unlist(*c);
            List(*c);
        }
    });
}

void Engine::Release(GameObject& obj) {
    while (!obj.transform_.children_.empty()) {
        Transform* child = obj.transform_.children_.back();
        GameObject& cg = child->gameObject();
        // The link is cut from both sides first, so the child's own teardown does not touch the
        // list being emptied here.
        child->parent_ = nullptr;
        obj.transform_.children_.pop_back();
        if (!cg.destroying_) {
            // Parented here by a destroy callback: it goes too, with its own callbacks.
            DestroyNow(cg);
        } else {
            Release(cg);
        }
    }
    for (auto& c : obj.components_) {
        if (c->pendingStart_) std::erase(pendingStart_, c.get());
        Unlist(*c);
    }
    obj.components_.clear();
    obj.hooks_ = 0;
    const size_t idx = obj.engineIndex_;
    // Fills the gap with the last object. Releasing A from A, B, C moves C to slot 0, updates C's
    // index and pops A, so the order of objects_ is not creation order.
    if (idx != objects_.size() - 1) {
        std::swap(objects_[idx], objects_.back());
        objects_[idx]->engineIndex_ = idx;
    }
    // Frees the object itself; obj must not be used after this.
    objects_.pop_back();
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    routines_.StopAll(c);
    invokes_.CancelAll(c);
    Deactivate(c);
    c.destroyed_ = true;
    if (c.awakened_) Guard("OnDestroy", c, [&c] { c.OnDestroy(); });
    GameObject& g = c.gameObject();
    if (c.pendingStart_) std::erase(pendingStart_, &c);
    Unlist(c);
    auto it = std::find_if(g.components_.begin(), g.components_.end(), [&c](const auto& p) { return p.get() == &c; });
    // Frees the component, so c is dead from here on. Its object was fetched beforehand for that
    // reason.
    if (it != g.components_.end()) g.components_.erase(it);
    // Rebuilt from the remaining components rather than cleared bit by bit, because another one
    // may share the same hook.
    g.hooks_ = 0;
    for (const auto& other : g.components_) g.hooks_ |= other->hooks_;
}

void Engine::Unlist(Component& c) {
    // A hole instead of an erase keeps the indexes stored in the other components right.
    components_[c.engineIndex_] = nullptr;
    if (c.hooks_ & Component::kUpdateHook) updaters_[c.updateIndex_] = {nullptr, false};
    if (c.hooks_ & Component::kLateUpdateHook) lateUpdaters_[c.lateUpdateIndex_] = {nullptr, false};
    ++unlisted_;
}

// With 100 entries, 24 holes are left alone and 25 trigger the closing up.
void Engine::CompactComponents() {
    // Every walk skips the holes, so the lists are closed up only once a quarter of them is holes
    // (a pool that retires a few objects a frame would otherwise have them walked every frame).
    if (unlisted_ == 0 || unlisted_ * 4 < components_.size()) return;
    unlisted_ = 0;
    // Packs a list in place, keeping its order and storing each new position in the component: A,
    // hole, C becomes A, C with C at index 1. The write position never passes the read position.
    auto compact = [](auto& list, size_t Component::*index, auto componentOf) {
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            Component* c = componentOf(list[r]);
            if (!c) continue;
            c->*index = w;
            list[w++] = list[r];
        }
        list.resize(w);
    };
    compact(components_, &Component::engineIndex_, [](Component* c) { return c; });
    compact(updaters_, &Component::updateIndex_, [](const Ticked& t) { return t.component; });
    compact(lateUpdaters_, &Component::lateUpdateIndex_, [](const Ticked& t) { return t.component; });
}

GameObject* Engine::Clone(const GameObject& original, Transform* parent) {
    const ApiScope api(*this);
    // Keeps the copies asleep until the whole tree exists with its values set, so an Awake in the
    // clone sees all its children.
    BeginBuild();
    GameObject* copy = CloneInto(original, parent);
    EndBuild();
    return copy;
}

GameObject* Engine::CloneInto(const GameObject& src, Transform* parent) {
    GameObject* g = CreateObject(src.name_, parent, src.activeSelf_);
    g->tag_ = src.tag_;
    g->layer_ = src.layer_;
    // The pose is copied relative to the parent, so a clone under a different parent may stand
    // elsewhere in the world.
    g->transform_.localPosition_ = src.transform_.localPosition_;
    g->transform_.localRotation_ = src.transform_.localRotation_;
    g->transform_.localScale_ = src.transform_.localScale_;
    for (const auto& c : src.components_) {
        if (!c->cloner_) {
            Log::Warning("Component on '", src.name_, "' cannot be copied and was left out of the clone");
            continue;
        }
        g->Attach(std::unique_ptr<Component>(c->cloner_(*c)), c->cloner_, c->hooks_);
    }
    for (Transform* child : src.transform_.children_) CloneInto(child->gameObject(), &g->transform_);
    return g;
}

// ---- scenes and application state ------------------------------------------------------------

void Engine::RegisterScene(std::string name, std::function<void()> builder) {
    // Registering a name again replaces its earlier builder.
    sceneBuilders_[std::move(name)] = std::move(builder);
}

bool Engine::LoadScene(std::string_view name) {
    const ApiScope api(*this);
    if (sceneBuilders_.find(name) == sceneBuilders_.end()) {
        Log::Error("Scene '", name, "' cannot be loaded: it is not registered");
        return false;
    }
    // Inside a frame this only records the request, so true does not mean the scene is loaded yet.
    // If several are asked for before the swap, the last name wins.
    pendingScene_ = std::string(name);
    sceneSwapPending_ = true;
    if (phase_ == FramePhase::Idle) {
        ApplySceneSwap();
        CompactComponents();
        routines_.Compact();
    }
    return true;
}

void Engine::ApplySceneSwap() {
    // Cleared first, so a LoadScene made by the builder during a frame asks for another swap at
    // the end of the next one.
    sceneSwapPending_ = false;
    std::vector<ObjectPtr<GameObject>> doomed;
    // Only a root's keepOnLoad_ is looked at; a child shares the fate of its root. The roots are
    // gathered first because destroying them reorders objects_.
    for (const auto& o : objects_)
        if (!o->transform_.parent_ && !o->keepOnLoad_) doomed.emplace_back(o.get());
    destroyCause_ = DestroyCause::SceneSwap;
    for (auto& d : doomed)
        if (GameObject* g = d.get()) DestroyNow(*g);
    // Restored before the builder runs, so destructions it causes are not taken for part of the
    // swap.
    destroyCause_ = DestroyCause::Destroy;
    activeScene_ = pendingScene_;
    auto it = sceneBuilders_.find(activeScene_);
    if (it != sceneBuilders_.end() && it->second) it->second();
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnSceneLoaded(activeScene_);
}

void Engine::SetApplicationFocus(bool focused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // Skips the null holes and components that are disabled or belong to a switched-off
        // object.
        if (c && c->notified_) Guard("OnApplicationFocus", *c, [c, focused] { c->OnApplicationFocus(focused); });
    }
}

void Engine::SetApplicationPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->notified_) Guard("OnApplicationPause", *c, [c, paused] { c->OnApplicationPause(paused); });
    }
}

}  // namespace eng
