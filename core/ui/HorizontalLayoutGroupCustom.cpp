#include "core/ui/HorizontalLayoutGroupCustom.h"

#include "engine/ui/RectTransform.h"

void HorizontalLayoutGroupCustom::Awake() {
    eng::HorizontalLayoutGroup::Awake();
    RegisterInvoke("RefreshSize", &HorizontalLayoutGroupCustom::RefreshSize);
}

void HorizontalLayoutGroupCustom::RefreshSize() {
    eng::RectTransform& rect = rectTransform();
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    rect.SetSizeWithCurrentAnchors(eng::RectAxis::Horizontal, preferredWidth());
}
