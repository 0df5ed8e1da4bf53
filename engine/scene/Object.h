#pragma once
// Base of every scene object and component: a unique instance id and a life slot that weak
// handles watch, so a handle to something destroyed reads as none.
#include <cstdint>
#include <cstddef>
#include <string>

namespace eng {

namespace detail {
// One table of generation counts, a slot for every live object. A handle keeps the slot and
// the generation it saw; a destruction frees the slot and a renewal bumps it, each moving the
// count on, so old handles read as gone. Watching costs no allocation and no reference count.
// The table grows and is never freed, so handles stay readable to the end of the program.
// Objects are made and ended on the main thread only.
extern std::uint32_t* g_lifeGenerations;

struct LifeRef {
    std::uint32_t slot = 0;  // 0: never pointed at anything
    std::uint32_t generation = 0;
    bool alive() const { return slot != 0 && g_lifeGenerations[slot] == generation; }
    explicit operator bool() const { return slot != 0; }
};

// The slot one owner holds for its whole life; a copy takes a slot of its own.
class LifeSlot {
public:
    LifeSlot();
    ~LifeSlot();
    LifeSlot(const LifeSlot&) : LifeSlot() {}
    LifeSlot& operator=(const LifeSlot&) { return *this; }

    LifeRef ref() const { return {slot_, g_lifeGenerations[slot_]}; }
    // Handles taken before read as gone; new ones watch the same slot.
    void Renew() { ++g_lifeGenerations[slot_]; }

private:
    std::uint32_t slot_;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique and never zero: 0 means "nobody" in game code.
    int GetInstanceID() const { return instanceId_; }

    detail::LifeRef life() const { return life_.ref(); }

protected:
    // Copying an object makes a new identity; used by component clones.
    struct CopyTag {};
    explicit Object(CopyTag) : Object() {}

private:
    friend class Engine;
    // A new id, the handles taken before reading as gone (Engine::Renew).
    void Renew();

    int instanceId_;
    detail::LifeSlot life_;
};

// A weak handle: reads as null once the object it points at has been destroyed.
template <class T>
class ObjectPtr {
public:
    ObjectPtr() = default;
    ObjectPtr(std::nullptr_t) {}  // NOLINT: implicit on purpose
    ObjectPtr(T* p) { reset(p); }  // NOLINT: implicit on purpose
    template <class U>
    ObjectPtr(const ObjectPtr<U>& o) : ptr_(o.getUnchecked()), life_(o.token()) {}  // NOLINT

    ObjectPtr& operator=(T* p) { reset(p); return *this; }
    ObjectPtr& operator=(std::nullptr_t) { reset(nullptr); return *this; }

    void reset(T* p = nullptr) {
        ptr_ = p;
        life_ = p ? static_cast<const Object*>(p)->life() : detail::LifeRef{};
    }

    T* get() const { return life_.alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator!() const { return get() == nullptr; }
    operator T*() const { return get(); }  // NOLINT: reads like a plain pointer

    // Same target (alive or not).
    bool Is(const T* p) const { return ptr_ == p && p != nullptr; }

    T* getUnchecked() const { return ptr_; }
    // What the handle watches; false when it was never set.
    const detail::LifeRef& token() const { return life_; }

private:
    T* ptr_ = nullptr;
    detail::LifeRef life_;
};

}  // namespace eng
