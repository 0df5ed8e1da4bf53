#pragma once
// A named object in the scene with a Transform and components. Objects are owned by the
// Engine; create them with GameObject::Create or Resources::Instantiate, remove them with
// Destroy (taken at the end of the frame).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace eng {

class Component;

class GameObject : public Object {
public:
    // A new root object, active unless told otherwise.
    static GameObject* Create(std::string name = "GameObject", bool active = true);
    static GameObject* Create(std::string name, Transform* parent, bool active = true);
    // First active object with that name, or null.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Adds a component; it wakes at once if the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from Component");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Component* (*cloner)(const Component&) = nullptr;
        if constexpr (std::is_copy_constructible_v<T>)
            cloner = [](const Component& src) -> Component* { return new T(static_cast<const T&>(src)); };
        Attach(std::move(c), cloner, T::template HooksOf<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first from this object; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_.parent() ? &g->transform_.parent()->gameObject() : nullptr)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The per-frame hooks of all its components together (Component::Hook bits), so a contact
    // nobody here handles is passed over without visiting each component.
    uint8_t hooks() const { return hooks_; }

    // Kept across SceneManager::LoadScene (applies to the object's root).
    void DontDestroyOnLoad() { transform_.root().gameObject().keepOnLoad_ = true; }
    bool keptOnLoad() const { return keepOnLoad_; }
    // Its destruction is under way (set when the end-of-frame destruction reaches it).
    bool destroying() const { return destroying_; }
    // Being retired to a pool (Engine::Retire): set while its OnDisable calls run.
    bool retiring() const { return retiring_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().template CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c, Component* (*cloner)(const Component&), uint8_t hooks);
    void OnParentChanged();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // callbacks delivered for the active state
    bool building_ = false;           // created inside a build scope; wakes when it ends
    bool keepOnLoad_ = false;
    bool destroying_ = false;
    bool retiring_ = false;
    uint8_t hooks_ = 0;
    size_t engineIndex_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
