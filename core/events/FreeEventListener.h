#pragma once
// The game's parameterless multicast event.
//
// A listener is a method bound to its object: RemoveListener finds "the same method on the
// same object". The event does not own the objects, but it watches them: a listener whose
// object has been destroyed is dropped and never called. Objects are watched through their
// life slot, so the owner must be an eng::Object (a component or a scene object) or derive
// from ListenerOwner; static functions need no owner. A lambda may be added under an owner
// and a key of the caller's choice, and is removed by the same pair.
//
// A send walks the list as it was when the send began: listeners added or removed meanwhile
// take effect from the next send, and a listener whose object dies during the send is skipped.
// Exceptions thrown by a listener are not caught: they stop the send and reach the sender.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

// Gives a plain (non-scene) object a life slot, so events drop its listeners when it dies.
// A copy is a new owner: it does not share the original's listeners or slot.
class ListenerOwner {
public:
    eng::detail::LifeRef life() const { return life_.ref(); }

private:
    eng::detail::LifeSlot life_;
};

class FreeEventListener {
public:
    FreeEventListener() = default;
    FreeEventListener(const FreeEventListener&) = delete;
    FreeEventListener& operator=(const FreeEventListener&) = delete;

    // Appends `method` on `owner` (a method of T or of a base of T). With `init`, calls that
    // new listener once, right away.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void AddListener(T* owner, void (C::*method)(), bool init = false) {
        static_assert(kWatchable<T>, "a listener's owner must be an eng::Object or a ListenerOwner");
        if (!owner || !method) return NullListener();
        C* self = owner;
        Add(MakeEntry<C>(self, owner->life(), method, [self, method] { (self->*method)(); }), init);
    }
    // A lambda (or any callable) under `owner` and `key`; remove it with the same pair.
    template <class T>
    void AddListener(T* owner, std::string key, std::function<void()> fn, bool init = false) {
        static_assert(kWatchable<T>, "a listener's owner must be an eng::Object or a ListenerOwner");
        if (!owner || !fn) return NullListener();
        Add(MakeEntry(owner, std::move(key), std::move(fn)), init);
    }
    // A static function; it lives as long as the program.
    void AddListener(void (*fn)(), bool init = false);

    // Removes the most recent registration of that listener; nothing when there is none.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    void RemoveListener(T* owner, void (C::*method)()) {
        const C* self = owner;
        Remove(static_cast<const void*>(self), &typeid(void (C::*)()), &method, &SameMethod<C>);
    }
    template <class T>
    void RemoveListener(T* owner, std::string_view key) {
        Remove(static_cast<const void*>(owner), &typeid(std::string), &key, &SameKey);
    }
    void RemoveListener(void (*fn)());

    // Calls every listener in order of registration.
    void SendEvent();

    // Registrations whose owner is still alive.
    int listenerCount() const;

private:
    template <class T>
    static constexpr bool kWatchable = std::is_base_of_v<eng::Object, T> || std::is_base_of_v<ListenerOwner, T>;

    struct Entry {
        const void* owner = nullptr;
        eng::detail::LifeRef life;  // unset: lives for ever
        const std::type_info* kind = nullptr;          // what `id` holds
        std::shared_ptr<const void> id;                // the method pointer, the key or the function
        bool (*same)(const void* stored, const void* probe) = nullptr;
        std::function<void()> call;
        bool alive() const { return !life || life.alive(); }
    };
    using EntryPtr = std::shared_ptr<const Entry>;

    template <class T>
    static bool SameMethod(const void* stored, const void* probe) {
        using M = void (T::*)();
        return *static_cast<const M*>(stored) == *static_cast<const M*>(probe);
    }
    static bool SameKey(const void* stored, const void* probe) {
        return *static_cast<const std::string*>(stored) == *static_cast<const std::string_view*>(probe);
    }
    static bool SameFunction(const void* stored, const void* probe) {
        using F = void (*)();
        return *static_cast<const F*>(stored) == *static_cast<const F*>(probe);
    }

    template <class C>
    static EntryPtr MakeEntry(const C* self, eng::detail::LifeRef life, void (C::*method)(),
                              std::function<void()> call) {
        using M = void (C::*)();
        auto e = std::make_shared<Entry>();
        e->owner = static_cast<const void*>(self);
        e->life = life;
        e->kind = &typeid(M);
        e->id = std::make_shared<M>(method);
        e->same = &SameMethod<C>;
        e->call = std::move(call);
        return e;
    }
    template <class T>
    static EntryPtr MakeEntry(T* owner, std::string key, std::function<void()> call) {
        auto e = std::make_shared<Entry>();
        e->owner = static_cast<const void*>(owner);
        e->life = owner->life();
        e->kind = &typeid(std::string);
        e->id = std::make_shared<std::string>(std::move(key));
        e->same = &SameKey;
        e->call = std::move(call);
        return e;
    }

    void Add(EntryPtr entry, bool init);
    void Remove(const void* owner, const std::type_info* kind, const void* probe,
                bool (*same)(const void*, const void*));
    void DropDead();
    static void NullListener();

    std::vector<EntryPtr> _listeners;
};
