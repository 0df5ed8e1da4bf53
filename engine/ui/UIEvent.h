#pragma once
// A widget event (click, value changed, page changed...) with listeners added and removed at
// run time. A listener is removed by the handle AddListener returned, by its owner key, or, when
// it was added as a bound member function, by the same object and method again.
//
// Listeners run in the order they were added. One added while the event runs is first called
// at the next Invoke; one removed while the event runs is not called again. A listener owned by
// a scene object (a component, a game object) is skipped once its owner is destroyed.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace eng {

using ListenerId = uint64_t;

template <class... Args>
class UIEvent {
public:
    using Fn = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent& o) : nextId_(o.nextId_) { CopyFrom(o); }
    UIEvent& operator=(const UIEvent& o) {
        if (this != &o) {
            entries_.clear();
            nextId_ = o.nextId_;
            CopyFrom(o);
        }
        return *this;
    }

    // A plain listener; remove it with the returned handle.
    ListenerId AddListener(Fn fn) { return Add(std::move(fn), nullptr, {}, {}, false); }
    // A listener under an owner key (any address), removed with RemoveListener(owner).
    ListenerId AddListener(const void* owner, Fn fn) { return Add(std::move(fn), owner, {}, {}, false); }
    // A listener owned by a scene object: also skipped once the owner is destroyed.
    ListenerId AddListener(const Object* owner, Fn fn) {
        return Add(std::move(fn), owner, owner ? owner->life() : detail::LifeRef{}, {}, false);
    }
    // A bound member function; RemoveListener(obj, method) finds it again.
    template <class T>
    ListenerId AddListener(T* obj, void (T::*method)(Args...)) {
        detail::LifeRef token;
        if constexpr (std::is_base_of_v<Object, T>) token = obj ? static_cast<const Object*>(obj)->life() : detail::LifeRef{};
        return Add([obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); }, obj, std::move(token),
                   MethodKey(method), true);
    }

    bool RemoveListener(ListenerId id) {
        for (auto& e : entries_)
            if (!e->removed && e->id == id) return Remove(*e), Tidy(), true;
        return false;
    }
    // Every listener added under that owner key (bound member functions included). Returns how many.
    int RemoveListener(const void* owner) {
        int n = 0;
        for (auto& e : entries_)
            if (!e->removed && owner && e->owner == owner) Remove(*e), ++n;
        Tidy();
        return n;
    }
    int RemoveListener(const Object* owner) { return RemoveListener(static_cast<const void*>(owner)); }
    template <class T>
    bool RemoveListener(T* obj, void (T::*method)(Args...)) {
        const auto key = MethodKey(method);
        for (auto& e : entries_)
            if (!e->removed && e->hasMethod && e->owner == obj && e->method == key) return Remove(*e), Tidy(), true;
        return false;
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) Remove(*e);
        Tidy();
    }

    int listenerCount() const {
        int n = 0;
        for (const auto& e : entries_) n += e->removed ? 0 : 1;
        return n;
    }

    void Invoke(Args... args) {
        struct Depth {
            UIEvent& ev;
            explicit Depth(UIEvent& e) : ev(e) { ++ev.invoking_; }
            ~Depth() {
                if (--ev.invoking_ == 0 && ev.dirty_) ev.Compact();
            }
        } depth(*this);
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            Entry* e = entries_[i].get();  // boxed: a listener added now never moves this one
            if (e->removed || (e->token && !e->token.alive())) continue;
            e->fn(args...);
        }
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        ListenerId id = 0;
        const void* owner = nullptr;
        detail::LifeRef token;  // unset: not watched
        Key method{};
        bool hasMethod = false;
        bool removed = false;
        Fn fn;
    };

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer larger than expected");
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }

    ListenerId Add(Fn fn, const void* owner, detail::LifeRef token, Key method, bool hasMethod) {
        if (!fn) return 0;
        auto e = std::make_unique<Entry>();
        e->id = ++nextId_;
        e->owner = owner;
        e->token = token;
        e->method = method;
        e->hasMethod = hasMethod;
        e->fn = std::move(fn);
        entries_.push_back(std::move(e));
        return nextId_;
    }
    // Removed entries stay boxed until no Invoke runs, so a listener may remove itself.
    void Remove(Entry& e) {
        e.removed = true;
        dirty_ = true;
    }
    void Tidy() {
        if (invoking_ == 0 && dirty_) Compact();
    }
    void Compact() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        dirty_ = false;
    }
    void CopyFrom(const UIEvent& o) {
        for (const auto& e : o.entries_)
            if (!e->removed) entries_.push_back(std::make_unique<Entry>(*e));
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    ListenerId nextId_ = 0;
    int invoking_ = 0;
    bool dirty_ = false;
};

}  // namespace eng
