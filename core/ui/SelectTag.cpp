#include "core/ui/SelectTag.h"

#include "core/events/WaitForSecondsM.h"

void SelectTag::Start() { StartCoroutine(Measure()); }

eng::Routine SelectTag::Measure() {
    co_await WaitForSecondsM::seconds_1_0_0;
    _mWidth = mWidthRectT ? mWidthRectT->rect().width : 0.f;
    _targetWidth = targetRectT ? targetRectT->rect().width : 0.f;
    // Content without width leaves the marker where it is rather than at an infinite offset.
    _ratio = _targetWidth > 0.f ? _mWidth / _targetWidth * kRatioScale : 0.f;
}

void SelectTag::Update() {
    if (!mRectT || !targetRectT) return;
    mRectT->set_anchoredPosition({-_ratio * targetRectT->anchoredPosition().x, 0.f});
}
