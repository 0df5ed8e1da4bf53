/*
 * Builds the protection dialog's widgets in code, hooks its two buttons and handles the purchase.
 * Awake has to run before Start, which dereferences the buttons it creates. A purchase passes the
 * diamond check, then the request, then the payment; a step that fails returns early with the
 * balance unchanged and the dialog still open.
 */
#include "home/UIEnableProtect.h"

#include <string>

#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "home/HomeListWidgets.h"
#include "home/HomeWords.h"
#include "online/ServerMgr.h"

void UIEnableProtect::Awake() {
    using namespace widgets;
    // Instance() yields null until this line has run, since nothing else in the class sets the
    // pointer.
    _instance = this;
    eng::Transform& box = home_widgets::Dialog(transform(), {900.f, 700.f}, home_words::kProtectTitle);
    WordLabel(*Rect(box, "Text", {800.f, 160.f}, {0.f, 110.f}), home_words::kProtectText, 38);
    eng::GameObject* diamond = Rect(box, "Diamond", {70.f, 70.f}, {-60.f, -40.f});
    Picture(*diamond, {0.4f, 0.8f, 1.f, 1.f}, false, "Goods/goods_1002");
    textPrice = Label(*Rect(box, "textPrice", {200.f, 70.f}, {60.f, -40.f}), 44, eng::TextAnchor::MiddleLeft);
    btBuy = WordButton(box, "btBuy", {320.f, 110.f}, {-180.f, -230.f}, home_words::kBuy);
    btClose = WordButton(box, "btClose", {320.f, 110.f}, {180.f, -230.f}, home_words::kClose, home_widgets::kGrey);
}

void UIEnableProtect::Start() {
    UGUIEventListener::Get(*btBuy)->onPointerClickNoParameter.AddListener(this, &UIEnableProtect::BtBuyCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIEnableProtect::BtCloseCallback);
}

void UIEnableProtect::OnEnable() {
    if (textPrice) textPrice->set_text(std::to_string(_price));
}

void UIEnableProtect::BtBuyCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    ServerMgr* server = ServerMgr::Instance();
    if (!mgr || !server) return;
    if (mgr->LackOfDiamond(_price, true)) return;
    // Without network nothing goes out (the NetError toast): nothing is spent either.
    if (!server->SetHomeProtectTime()) return;
    // The payment uses the same _price that OnEnable displayed and the lack check tested; keep the
    // three on one value.
    mgr->gameData.set_diamond(mgr->gameData.diamond() - _price);
    gameObject().SetActive(false);
}
