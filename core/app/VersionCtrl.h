#pragma once
// The build's version, shown on the logo screen and sent with the server's version check. The
// values are set on the scene object; Instance is set when it starts, before the logo screen
// starts and reads it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class VersionCtrl : public eng::Component {
public:
    static VersionCtrl* Instance() { return _instance.get(); }

    std::string version;          // shown on the logo screen
    int versionCode_android = 0;  // sent with the version check
    int versionCode_ios = 0;      // the code of an iOS build; never sent by this build

    int versionCode() const { return versionCode_android; }

    void Start() override { _instance = this; }

private:
    static inline eng::ObjectPtr<VersionCtrl> _instance;
};
