/*
 * Registers RefreshSize under the name that the delayed Invoke uses, and does the sizing and
 * scaling when it runs.
 */
#include "core/ui/HorizontalLayoutGroupCustom.h"

#include "engine/ui/RectTransform.h"

void HorizontalLayoutGroupCustom::Awake() {
    eng::HorizontalLayoutGroup::Awake();
    RegisterInvoke("RefreshSize", &HorizontalLayoutGroupCustom::RefreshSize);
}

void HorizontalLayoutGroupCustom::RefreshSize() {
    eng::RectTransform& rect = rectTransform();
    // Rebuilt first, so that the preferred width read next matches the current entries.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    const float width = preferredWidth();
    rect.SetSizeWithCurrentAnchors(eng::RectAxis::Horizontal, width);
    if (widestWidth > 0.f) {
        // With a widest width of 600, a row of 800 is scaled by 0.75, and a row of 500 returns to
        // 1.
        const float scale = width > widestWidth ? widestWidth / width : 1.f;
        rect.transform().set_localScale({scale, scale, 1.f});
    }
}
