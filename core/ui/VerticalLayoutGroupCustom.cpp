/*
 * Registers RefreshSize by name for the delayed Invoke, and rebuilds the layout before reading
 * preferredHeight so the height matches the current rows.
 */
#include "core/ui/VerticalLayoutGroupCustom.h"

#include "engine/ui/RectTransform.h"

void VerticalLayoutGroupCustom::Awake() {
    eng::VerticalLayoutGroup::Awake();
    RegisterInvoke("RefreshSize", &VerticalLayoutGroupCustom::RefreshSize);
}

void VerticalLayoutGroupCustom::RefreshSize() {
    eng::RectTransform& rect = rectTransform();
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    rect.SetSizeWithCurrentAnchors(eng::RectAxis::Vertical, preferredHeight());
}
