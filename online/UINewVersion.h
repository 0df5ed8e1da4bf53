#pragma once
// The new-version panel: shown by the version check when the server reports that this build
// is outdated; its one button opens the app's store page (the setting "Settings/Store",
// member "storeUrl"). It has no close: only the return to the logo state hides it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UINewVersion : public eng::Component {
public:
    // Title, message and button words of the panel.
    static constexpr int kTitleWord = 2400;
    static constexpr int kMessageWord = 2401;
    static constexpr int kGetWord = 2402;

    eng::ObjectPtr<eng::GameObject> btGet;  // built under the panel when not linked

    // Opens the store page; logs an error and opens nothing when no address is configured.
    void BtGetCallback();
    // The configured store address ("" when the setting is missing or bad).
    static std::string StoreAddress();

    void Awake() override;
    void Start() override;
};
