#pragma once
// Stand-in for the device's native share component: a scene component whose share button hands
// `text` to the device's share sheet (SocialService::ShowShareSheet, which records it).
#include <string>

#include "engine/platform/SocialService.h"
#include "engine/scene/Component.h"

namespace eng {

class NativeShare : public Component {
public:
    std::string text;  // what the sheet offers to share

    void ShareButton() { SocialService::Get().ShowShareSheet(text); }
};

}  // namespace eng
