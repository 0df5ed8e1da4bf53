#pragma once
// Panels opened from the main menu whose objects come before it on the canvas are drawn over it
// by moving them to just after it (popups and toasts, last on the canvas, stay on top).
#include "core/ui/UIMgr.h"
#include "engine/scene/GameObject.h"

inline void RaiseOverMainMenu(eng::GameObject& panel) {
    UIMgr* ui = UIMgr::Instance();
    eng::GameObject* menu = ui ? ui->ui.panel_uimain.get() : nullptr;
    if (!menu || menu->transform().parent() != panel.transform().parent()) return;
    const int at = menu->transform().GetSiblingIndex();
    if (panel.transform().GetSiblingIndex() < at) panel.transform().SetSiblingIndex(at);
}
