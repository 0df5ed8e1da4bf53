/*
 * A coroutine waits out hideTime, then deactivates its own object.
 */
#include "core/world/AutoHide.h"

#include "engine/scene/GameObject.h"

eng::Routine AutoHide::HideLater() {
    co_await eng::WaitForSecondsRealtime(hideTime);
    gameObject().SetActive(false);
}
