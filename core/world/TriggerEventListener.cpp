/*
 * Looks before adding, so repeated calls for one object share a listener and its callbacks.
 */
#include "core/world/TriggerEventListener.h"

#include "engine/scene/GameObject.h"

TriggerEventListener* TriggerEventListener::Get(eng::GameObject& go) {
    if (auto* listener = go.GetComponent<TriggerEventListener>()) return listener;
    return go.AddComponent<TriggerEventListener>();
}
