/*
 * Builds and runs the popup that trades a rewarded video for coins. Awake makes the widgets, Start
 * wires the two buttons and hides the panel, and Show stores the amount and the asking screen
 * before opening it. Those two stored values stay in the panel while the video runs, and
 * VideoCallback reads them to pay out and to choose the allowance to lower.
 */
#include "menus/UILackOfGoldCoin.h"

#include <string>
#include <vector>

#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"

void UILackOfGoldCoin::Awake() {
    _instance = this;
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {800.f, 600.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f});
    Label(*Rect(box->transform(), "Title", {760.f, 100.f}, {0.f, 200.f}), 48)->set_text(WordTranslation::GetWord(2209));
    Picture(*Rect(box->transform(), "Coin", {120.f, 120.f}, {-80.f, 40.f}), {1.f, 0.8f, 0.2f, 1.f}, false, "Goods/goods_1001");
    textCount = Label(*Rect(box->transform(), "TextCount", {300.f, 100.f}, {120.f, 40.f}), 56, eng::TextAnchor::MiddleLeft);
    btVideo = WordButton(box->transform(), "BtVideo", {320.f, 110.f}, {-170.f, -180.f}, 2110);
    btClose = WordButton(box->transform(), "BtClose", {320.f, 110.f}, {170.f, -180.f}, 2112, {0.35f, 0.35f, 0.4f, 1.f});
}

void UILackOfGoldCoin::Start() {
    UGUIEventListener::Get(*btVideo)->onPointerClickNoParameter.AddListener(this, &UILackOfGoldCoin::BtVideoCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UILackOfGoldCoin::BtCloseCallback);
    gameObject().SetActive(false);
}

void UILackOfGoldCoin::Show(int p_coinCount, VideoCoinPosition p_pos) {
    // For a price of 101, OfferFor gives 151 (151.5 cut), and the label reads x151.
    coinCount = p_coinCount;
    videPos = p_pos;
    if (textCount) textCount->set_text("x" + std::to_string(coinCount));
    gameObject().SetActive(true);
}

void UILackOfGoldCoin::BtVideoCallback() {
    // A second press while a video is up must not ask for another one.
    if (RewardedVideoMgr::looking()) return;
    // The answer comes later, when the panel may be gone, so the lambda holds an ObjectPtr and
    // checks it.
    RewardedVideoMgr::ShowRewardedVideo([self = eng::ObjectPtr<UILackOfGoldCoin>(this)](bool ok) {
        if (UILackOfGoldCoin* panel = self.get()) panel->VideoCallback(ok);
    });
}

void UILackOfGoldCoin::VideoCallback(bool ok) {
    eng::Log::Info("video:", ok ? "true" : "false");
    GameDataMgr* mgr = GameDataMgr::Instance();
    // A failed video returns before any change, which leaves the offer open for another try.
    if (!ok || !mgr) return;
    GameData& data = mgr->gameData;
    SDKEventMgr* sdk = SDKEventMgr::Instance();
    if (videPos == VideoCoinPosition::TalentUpgrade) {
        --data.videoGoldTimes_talent;
        if (sdk) sdk->SendEvent(105, false), sdk->SendEvent(106, true);
    } else if (videPos == VideoCoinPosition::EquipUpgrade) {
        --data.videoGoldTimes_equipUpgrade;
        if (sdk) sdk->SendEvent(107, false), sdk->SendEvent(108, true);
    }
    data.set_coin(data.coin() + coinCount);
    // Saving after both changes keeps the lowered allowance and the added coins in the same save.
    mgr->Save(false);
    gameObject().SetActive(false);
    if (UIGoodsPrompt* popup = UIGoodsPrompt::Instance()) {
        const std::vector<GoodsDat> goods{GoodsDat(1001, coinCount)};
        popup->Show(goods);
    }
}
