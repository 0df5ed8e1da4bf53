#pragma once
// Panels opened from the main menu whose objects come before it on the canvas are drawn over it
// by moving them to just after it (popups and toasts, last on the canvas, stay on top).
#include "core/ui/UIMgr.h"
#include "engine/scene/GameObject.h"

// Moves `panel` to just after `under` when it comes before it on the same parent.
inline void RaiseOver(eng::GameObject& panel, const eng::GameObject* under) {
    if (!under || under->transform().parent() != panel.transform().parent()) return;
    const int at = under->transform().GetSiblingIndex();
    if (panel.transform().GetSiblingIndex() < at) panel.transform().SetSiblingIndex(at);
}

inline void RaiseOverMainMenu(eng::GameObject& panel) {
    UIMgr* ui = UIMgr::Instance();
    RaiseOver(panel, ui ? ui->ui.panel_uimain.get() : nullptr);
}
