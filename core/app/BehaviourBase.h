#pragma once
// The component base of the app root (and of screens that talk to the Android activity): calls
// activity methods by name and tells whether this frame's click or touch began over the UI.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class BehaviourBase : public eng::Component {
public:
    // Calls the named method of the current activity. An error raised by the call reaches the
    // caller after the activity is released.
    void CallActivityMethod(std::string_view methodName, const std::vector<std::string>& args = {});

    // True when the primary button went down, or the first touch began, this frame over a UI
    // element; false when neither happened this frame.
    bool ClickInTheUI() const;
};
