/*
 * Awake registers Hide by name, so each OnEnable can cancel the pending call and plan another.
 */
#include "core/world/EnableAutoDestroy.h"

#include "engine/scene/GameObject.h"

void EnableAutoDestroy::Awake() { RegisterInvoke("Hide", &EnableAutoDestroy::Hide); }

void EnableAutoDestroy::OnEnable() {
    CancelInvoke("Hide");
    Invoke("Hide", hideTime);
}

void EnableAutoDestroy::Hide() { gameObject().SetActive(false); }
