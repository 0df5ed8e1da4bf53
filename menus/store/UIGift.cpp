/*
 * Offers a fixed set of goods in return for one rewarded video. Awake builds the panel, and Start
 * wires its buttons and fills the goods grid from goodsList. A tap on the get button asks for the
 * video, and its answer comes back to GiftVideoCallback, which grants the same list, so the goods
 * shown and the goods given cannot differ.
 */
#include "menus/store/UIGift.h"

#include <span>
#include <string>

#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Layout.h"
#include "menus/PanelOrder.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"

namespace {
constexpr int kWordTitle = 2714, kWordGet = 2715, kWordClose = 2712;
}  // namespace

void UIGift::Awake() { BuildTree(); }

void UIGift::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {900.f, 900.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f});
    eng::Transform& b = box->transform();
    WordLabel(*Rect(b, "Title", {800.f, 90.f}, {0.f, 370.f}), kWordTitle, 56);
    goodsParent = Rect(b, "Goods", {800.f, 340.f}, {0.f, 80.f});
    auto* grid = goodsParent->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {150.f, 150.f};
    grid->spacing = {20.f, 20.f};
    grid->childAlignment = eng::TextAnchor::MiddleCenter;
    btGet = WordButton(b, "btGet", {420.f, 120.f}, {0.f, -220.f}, kWordGet);
    btClose = WordButton(b, "btClose", {300.f, 100.f}, {0.f, -370.f}, kWordClose, {0.35f, 0.35f, 0.4f, 1.f});
}

void UIGift::Start() {
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIGift::BtCloseCallback);
    UGUIEventListener::Get(*btGet)->onPointerClickNoParameter.AddListener(this, &UIGift::BtGetCallback);
    goodsList = {GoodsDat(1002, 30), GoodsDat(1001, 1200), GoodsDat(1006, 3), GoodsDat(1007, 2),
                 GoodsDat(1008, 2),  GoodsDat(1009, 3),    GoodsDat(1015, 2)};
    // The loop walks a copy of the child list, so removing children cannot disturb it. Each child
    // is hidden before it is destroyed, which keeps it out of view whenever the destruction takes
    // effect.
    for (eng::Transform* child : std::vector<eng::Transform*>(goodsParent->transform().children())) {
        child->gameObject().SetActive(false);
        eng::Destroy(&child->gameObject());
    }
    for (const GoodsDat& g : goodsList)
        if (eng::GameObject* go = eng::Resources::Instantiate(goodsTemplate, &goodsParent->transform()))
            if (GoodsItem* item = go->GetComponent<GoodsItem>()) item->Set(g);
}

void UIGift::OnEnable() { RaiseOverMainMenu(gameObject()); }

void UIGift::BtGetCallback() {
    // The answer may come after the panel is gone, so the callback holds an ObjectPtr and tests it
    // instead of using this directly.
    eng::ObjectPtr<UIGift> self(this);
    RewardedVideoMgr::ShowRewardedVideo([self](bool result) {
        if (UIGift* gift = self.get()) gift->GiftVideoCallback(result);
    });
}

void UIGift::GiftVideoCallback(bool p_result) {
    eng::Log::Info("video:", p_result ? "true" : "false");
    if (!p_result) return;
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    mgr->GetGoods(std::span<const GoodsDat>(goodsList));
    if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) prompt->Show(std::span<const GoodsDat>(goodsList));
    // Set after the grant and before the save, so that one save stores the goods and the mark
    // together.
    mgr->gameData.set_gift_geted(true);
    mgr->Save(false);
    gameObject().SetActive(false);
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(87, false);
        sdk->SendEvent(88, true);
    }
}
