/*
 * Creates, finds and switches objects through the current Engine, which owns them and works out
 * the effects of a change. The object records its own state first and then notifies the engine.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Component.h"
#include "engine/time/Engine.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, bool active) {
    return Engine::Current().CreateObject(std::move(name), nullptr, active);
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
    return Engine::Current().CreateObject(std::move(name), parent, active);
}

GameObject* GameObject::Find(std::string_view name) {
    // A linear scan with an exact match; among duplicates, the first in the engine's list wins.
    for (const auto& o : Engine::Current().objects())
        if (o->activeInHierarchy_ && !o->destroying_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& o : Engine::Current().objects())
        if (o->activeInHierarchy_ && !o->destroying_ && o->tag_ == tag) return o.get();
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Only the object's own wish is stored here; activeInHierarchy_ is left to the engine.
    activeSelf_ = active;
    Engine::Current().ActivationChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c, Component* (*cloner)(const Component&), uint8_t hooks) {
    // Taken before the move below empties the pointer. The engine is told last, since the
    // component may wake at once and needs its owner and hooks in place.
    Component& ref = *c;
    ref.gameObject_ = this;
    ref.cloner_ = cloner;
    ref.hooks_ = hooks;
    hooks_ |= hooks;
    components_.push_back(std::move(c));
    Engine::Current().OnComponentAdded(ref);
}

// A new parent can change whether the object is active in the hierarchy.
void GameObject::OnParentChanged() { Engine::Current().ActivationChanged(*this); }

}  // namespace eng
