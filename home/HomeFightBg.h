#pragma once
// The background of the home scenes by the level of the home shown: when it starts, the
// background mesh takes the texture "Texture/" + homeFightBg of the ExpConfig row of
// GameMgr::currentHomeLv, and the sea mesh the sea of that background (SeaTexture); a level
// without a row, or a background without a sea, leaves that mesh as it is.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Renderer;
}

class HomeFightBg : public eng::Component {
public:
    static constexpr const char* kTextureSlot = "_MainTex";

    eng::ObjectPtr<eng::Renderer> bg;
    eng::ObjectPtr<eng::Renderer> sea;

    // "Texture/sea_bg111", "222" or "333" for the three backgrounds; "" for any other name.
    static std::string SeaTexture(std::string_view p_homeFightBg);

    void Start() override;
};
