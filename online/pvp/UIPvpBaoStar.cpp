/*
 * Offers a lost star back in exchange for a rewarded video. Awake builds the dialog and wires its
 * buttons, BtVideoCallback starts the video, and its result arrives later in VideoFinished, which
 * alone gives the star.
 */
#include "online/pvp/UIPvpBaoStar.h"

#include "core/ui/UGUIEventListener.h"
#include "engine/platform/Log.h"
#include "menus/PanelOrder.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"
#include "online/UIPVP.h"
#include "online/pvp/PvpDialog.h"
#include "online/pvp/PvpMgr.h"

void UIPvpBaoStar::Awake() {
    const auto buttons = pvp_dialog::Build(transform(), kTitleWord, kTextWord, "BtVideo", kVideoWord, kCloseWord);
    btVideo = buttons.confirm;
    btClose = buttons.close;
    RaiseOverMainMenu(gameObject());
    // Wired at once: the panel may be tapped in the frame after it first shows.
    UGUIEventListener::Get(*btVideo)->onPointerClickNoParameter.AddListener(this, &UIPvpBaoStar::BtVideoCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIPvpBaoStar::BtCloseCallback);
}

void UIPvpBaoStar::BtVideoCallback() {
    // A tap while a video plays would replace its callback.
    if (RewardedVideoMgr::looking()) return;
    RewardedVideoMgr::ShowRewardedVideo([self = eng::ObjectPtr<UIPvpBaoStar>(this)](bool ok) {
        if (UIPvpBaoStar* panel = self.get()) panel->VideoFinished(ok);
    });
}

void UIPvpBaoStar::VideoFinished(bool ok) {
    eng::Log::Info("video:", ok ? "True" : "False");
    // Hiding the panel below also makes this test refuse a second result, and one that arrives
    // after the offer was closed gives nothing.
    if (!ok || !gameObject().activeInHierarchy()) return;
    gameObject().SetActive(false);
    // Comes before CheckDanAnimation, which plays the danAnimation set here. A drop is undone too:
    // dan 3 with 1 star fell to dan 2 with 6, and one more star passes that capacity, back to dan
    // 3 with 1.
    if (PvpMgr* pvp = PvpMgr::Instance()) pvp->AddStar();
    if (UIPVP* page = UIPVP::Instance()) page->CheckDanAnimation();
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(kVideoEvent, false);
        sdk->SendEvent(kVideoTimesEvent, true);
    }
}
