/*
 * Refills tickets for diamonds or for a rewarded video. Awake builds and wires the panel, and
 * OnEnable lays out the offers from the video refills left at each showing. Both ways of paying
 * change GameData first, then save, hide the panel and send their events; the video way does this
 * only in VideoCallback, once the result is known.
 */
#include "menus/UITicketBuy.h"

#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"

void UITicketBuy::Awake() { BuildTree(); }

void UITicketBuy::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {900.f, 700.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f});
    Label(*Rect(box->transform(), "Title", {800.f, 100.f}, {0.f, 260.f}), 56)->set_text(WordTranslation::GetWord(2206));
    objBuyDiamond = Rect(box->transform(), "ObjBuyDiamond", {380.f, 300.f}, {-180.f, 20.f});
    btBuyDiamond = WordButton(objBuyDiamond->transform(), "BtBuyDiamond", {360.f, 280.f}, {0.f, 0.f}, 2207,
                              {0.2f, 0.45f, 0.8f, 1.f}, 36);
    objBuyVideo = Rect(box->transform(), "ObjBuyVideo", {380.f, 300.f}, {180.f, 20.f});
    btBuyVideo = WordButton(objBuyVideo->transform(), "BtBuyVideo", {360.f, 280.f}, {0.f, 0.f}, 2208,
                            {0.2f, 0.6f, 0.3f, 1.f}, 36);
    btClose = WordButton(box->transform(), "BtClose", {300.f, 100.f}, {0.f, -270.f}, 2112, {0.35f, 0.35f, 0.4f, 1.f});
    UGUIEventListener::Get(*btBuyDiamond)->onPointerClickNoParameter.AddListener(this, &UITicketBuy::BtBuyDiamondCallback);
    UGUIEventListener::Get(*btBuyVideo)->onPointerClickNoParameter.AddListener(this, &UITicketBuy::BtVideoCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UITicketBuy::BtCloseCallback);
}

void UITicketBuy::OnEnable() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    const bool video = mgr && mgr->gameData.getTicket_videoTimes > 0;
    if (objBuyVideo) objBuyVideo->SetActive(video);
    if (objBuyDiamond) {
        eng::Vector3 p = objBuyDiamond->transform().localPosition();
        // Side by side the offers stand at x -180 and 180; alone, the diamond offer takes 0. Only
        // x is replaced, so the height set in BuildTree stays.
        p.x = video ? -180.f : 0.f;
        objBuyDiamond->transform().set_localPosition(p);
    }
}

void UITicketBuy::BtBuyDiamondCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    // Leaves before anything is changed, so a refused purchase costs nothing and the panel stays
    // open.
    if (!mgr || mgr->LackOfDiamond(price, true)) return;
    GameData& data = mgr->gameData;
    data.set_diamond(data.diamond() - price);
    // At price 100, a player with 250 diamonds and 3 tickets ends with 150 and 23.
    data.set_ticket(data.ticket() + kDiamondTickets);
    mgr->Save(false);
    gameObject().SetActive(false);
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(79, false);
        sdk->SendEvent(80, true);
    }
}

void UITicketBuy::BtVideoCallback() {
    if (RewardedVideoMgr::looking()) return;
    // The result arrives later, so the callback holds an ObjectPtr instead of a bare this and
    // drops the result when the panel can no longer be found.
    RewardedVideoMgr::ShowRewardedVideo([self = eng::ObjectPtr<UITicketBuy>(this)](bool ok) {
        if (UITicketBuy* panel = self.get()) panel->VideoCallback(ok);
    });
}

void UITicketBuy::VideoCallback(bool ok) {
    eng::Log::Info("video:", ok ? "true" : "false");
    GameDataMgr* mgr = GameDataMgr::Instance();
    // A failed video uses up no refill and leaves the panel open for another try.
    if (!ok || !mgr) return;
    GameData& data = mgr->gameData;
    // Counted down on success, not at the tap; when it reaches 0, the next OnEnable hides the
    // video offer.
    --data.getTicket_videoTimes;
    data.set_ticket(data.ticket() + kVideoTickets);
    mgr->Save(false);
    gameObject().SetActive(false);
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(91, false);
        sdk->SendEvent(92, true);
    }
}
