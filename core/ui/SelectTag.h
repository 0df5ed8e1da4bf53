#pragma once
// A tab marker that follows scrolled content: one second (game time) after it starts it
// measures the ratio of its span to the content's width, then each frame it sits at
// (-ratio x the content's x, 0), moving against the scroll (at x 0 until measured).
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"

class SelectTag : public eng::Component {
public:
    static constexpr float kRatioScale = 0.88f;

    eng::ObjectPtr<eng::RectTransform> targetRectT;  // the scrolled content
    eng::ObjectPtr<eng::RectTransform> mRectT;       // the marker
    eng::ObjectPtr<eng::RectTransform> mWidthRectT;  // the rectangle whose width the marker spans
    float _mWidth = 0.f;
    float _targetWidth = 0.f;
    float _ratio = 0.f;

    void Start() override;
    void Update() override;

private:
    eng::Routine Measure();
};
