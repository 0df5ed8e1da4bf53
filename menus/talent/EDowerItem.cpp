/*
 * Darkens its highlight at start and hands every tap, with itself as argument, to the talent
 * panel.
 */
#include "menus/talent/EDowerItem.h"

#include "core/ui/UGUIEventListener.h"
#include "menus/talent/UIDower.h"

void EDowerItem::Start() {
    SetLight(false);
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(this, &EDowerItem::OnClick);
}

void EDowerItem::OnClick() {
    if (UIDower* panel = dowerUI.get()) panel->ItemClick(*this);
}
