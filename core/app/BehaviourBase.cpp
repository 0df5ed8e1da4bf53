#include "core/app/BehaviourBase.h"

#include "engine/platform/ActivityBridge.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

void BehaviourBase::CallActivityMethod(std::string_view methodName, const std::vector<std::string>& args) {
    // The bridge holds no activity reference between calls, so nothing is left to release
    // when the call throws.
    eng::ActivityBridge::CallActivityMethod(methodName, args);
}

bool BehaviourBase::ClickInTheUI() const {
    const bool began = eng::Input::GetMouseButtonDown(0) ||
                       (eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began);
    return began && eng::EventSystem::current().IsPointerOverGameObject();
}
