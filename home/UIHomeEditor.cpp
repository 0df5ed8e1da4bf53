#include "home/UIHomeEditor.h"

#include "core/ui/UIMgr.h"

void UIHomeEditor::OnEnable() {
    const UIMgr* ui = UIMgr::Instance();
    if (teachMask && !(ui && UIObject::IsShown(ui->ui.panel_uiteach))) teachMask->SetActive(false);
}
