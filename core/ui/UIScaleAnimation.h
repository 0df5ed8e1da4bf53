#pragma once
// A pop-in: when enabled the object starts at `size` and grows to full size over `time`
// seconds of real time (it runs while the game is paused).
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class UIScaleAnimation : public eng::Component {
public:
    eng::Vector3 size{0.1f, 0.1f, 0.1f};
    float time = 0.2f;
    eng::Ease easyType = eng::Ease::InOutQuad;

    void OnEnable() override;

private:
    eng::Tween _tween;
};
