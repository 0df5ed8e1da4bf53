/*
 * Files the callback under a name first; the cancel and the delayed call then refer to it by that
 * name.
 */
#include "core/world/EnableAutoHide.h"

#include "engine/scene/GameObject.h"

void EnableAutoHide::Awake() { RegisterInvoke("Hide", &EnableAutoHide::Hide); }

void EnableAutoHide::OnEnable() {
    CancelInvoke("Hide");
    Invoke("Hide", hideTime);
}

void EnableAutoHide::Hide() { gameObject().SetActive(false); }
