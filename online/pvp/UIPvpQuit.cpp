/*
 * Builds the question through pvp_dialog and wires its two buttons: close just hides the panel,
 * while home hides it, takes the star and then leaves for the main menu.
 */
#include "online/pvp/UIPvpQuit.h"

#include "core/app/Global.h"
#include "core/ui/UGUIEventListener.h"
#include "online/pvp/PvpDialog.h"
#include "online/pvp/PvpMgr.h"

void UIPvpQuit::Awake() {
    const auto buttons = pvp_dialog::Build(transform(), kTitleWord, kTextWord, "BtHome", kHomeWord, kCloseWord);
    btHome = buttons.confirm;
    btClose = buttons.close;
    // Wired at once: the panel may be tapped in the frame after it first shows.
    UGUIEventListener::Get(*btHome)->onPointerClickNoParameter.AddListener(this, &UIPvpQuit::BtHomeCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIPvpQuit::BtCloseCallback);
}

void UIPvpQuit::BtHomeCallback() {
    gameObject().SetActive(false);
    // Each manager is looked up separately, so the return still happens without a PvpMgr.
    if (PvpMgr* pvp = PvpMgr::Instance()) pvp->RemoveStar();
    if (Global* app = Global::Instance()) app->ReturnMain();
}
