#include "core/ui/UIScaleAnimation.h"

#include "engine/scene/Transform.h"

void UIScaleAnimation::OnEnable() {
    // A pop-in still running from an earlier enabling gives way to the new one.
    _tween.Kill();
    transform().set_localScale(size);
    _tween = eng::Tween::Scale(transform(), eng::Vector3(1.f), time).SetEase(easyType).SetUnscaled();
}
