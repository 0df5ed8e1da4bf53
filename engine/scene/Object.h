#pragma once
// Base of every scene object and component: a unique instance id and a life token that
// weak handles watch, so a handle to something destroyed reads as none.
#include <memory>
#include <string>

namespace eng {

namespace detail {
struct LifeToken {
    bool alive = true;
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

    const std::shared_ptr<detail::LifeToken>& lifeToken() const { return token_; }

protected:
    // Copying an object makes a new identity; used by component clones.
    struct CopyTag {};
    explicit Object(CopyTag) : Object() {}

private:
    friend class Engine;
    // A new id and the given live token, the old token reading as gone (Engine::Renew).
    void Renew(std::shared_ptr<detail::LifeToken> token);

    int instanceId_;
    std::shared_ptr<detail::LifeToken> token_;
};

// A weak handle: reads as null once the object it points at has been destroyed.
template <class T>
class ObjectPtr {
public:
    ObjectPtr() = default;
    ObjectPtr(std::nullptr_t) {}  // NOLINT: implicit on purpose
    ObjectPtr(T* p) { reset(p); }  // NOLINT: implicit on purpose
    template <class U>
    ObjectPtr(const ObjectPtr<U>& o) : ptr_(o.getUnchecked()), token_(o.token()) {}  // NOLINT

    ObjectPtr& operator=(T* p) { reset(p); return *this; }
    ObjectPtr& operator=(std::nullptr_t) { reset(nullptr); return *this; }

    void reset(T* p = nullptr) {
        ptr_ = p;
        token_ = p ? static_cast<const Object*>(p)->lifeToken() : nullptr;
    }

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator!() const { return get() == nullptr; }
    operator T*() const { return get(); }  // NOLINT: reads like a plain pointer

    // Same target (alive or not).
    bool Is(const T* p) const { return ptr_ == p && p != nullptr; }

    T* getUnchecked() const { return ptr_; }
    const std::shared_ptr<detail::LifeToken>& token() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::LifeToken> token_;
};

}  // namespace eng
