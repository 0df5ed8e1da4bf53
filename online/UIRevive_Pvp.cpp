/*
 * Builds the respawn offer in code and answers its two buttons. Showing it fills in the current
 * price and the killer block; either button revives the hero, hides the panel, then saves and
 * sends a pair of analytics events. Hiding is also what raises the price, through OnDisable, so
 * visibility and price are tied together. The price lives in GameMgr, and the killer's record in
 * the static killerDat, which one showing uses up.
 */
#include "online/UIRevive_Pvp.h"

#include <string>

#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "online/SDKEventMgr.h"
#include "online/pvp/EPvpItem.h"
#include "player/hero/PersonController.h"
#include "player/hero/PvpVirtualPlayerDat.h"

namespace {

// Sends one event for the first use and one for each use; the second argument of SendEvent tells
// them apart, false for the once-only event.
void SendPair(int once, int every) {
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(once, false);
        sdk->SendEvent(every, true);
    }
}

}  // namespace

void UIRevive_Pvp::Awake() { BuildTree(); }

void UIRevive_Pvp::BuildTree() {
    using namespace widgets;
    eng::Transform& t = transform();
    Picture(*Fill(t, "Shade"), {0.f, 0.f, 0.f, 0.55f}, true);
    eng::GameObject* box = Rect(t, "Box", {1000.f, 900.f});
    Picture(*box, {0.12f, 0.14f, 0.2f, 0.95f});
    eng::Transform& b = box->transform();
    WordLabel(*Rect(b, "Title", {900.f, 100.f}, {0.f, 370.f}), kTitleWord, 60);

    objKiller = Rect(b, "ObjKiller", {980.f, 260.f}, {0.f, 150.f});
    WordLabel(*Rect(objKiller->transform(), "Caption", {600.f, 60.f}, {0.f, 100.f}), kKillerWord, 32,
              eng::TextAnchor::MiddleCenter, {1.f, 0.5f, 0.4f, 1.f});
    // The killer's head stands above the left end of its row, clear of the row's dan badge.
    killerIcon = Picture(*Rect(objKiller->transform(), "KillerIcon", {100.f, 100.f}, {-420.f, 75.f}), {1.f, 1.f, 1.f, 1.f});
    playerItem = EPvpItem::Build(objKiller->transform(), "PlayerItem", {40.f, -40.f});
    eng::RectTransform::Of(playerItem->gameObject()).set_sizeDelta({860.f, 110.f});

    btFreeRevive = WordButton(b, "BtFreeRevive", {400.f, 150.f}, {-220.f, -250.f}, kFreeWord, {0.3f, 0.5f, 0.7f, 1.f});
    btDiamondRevive =
        WordButton(b, "BtDiamondRevive", {400.f, 150.f}, {220.f, -250.f}, kDiamondWord, {0.25f, 0.7f, 0.35f, 1.f});
    eng::GameObject* price = Rect(btDiamondRevive->transform(), "Price", {200.f, 50.f}, {0.f, -50.f});
    Picture(*Rect(price->transform(), "Icon", {44.f, 44.f}, {-50.f, 0.f}), {0.4f, 0.8f, 1.f, 1.f}, false,
            "Goods/goods_1002");
    text_price = Label(*Rect(price->transform(), "Text_price", {120.f, 50.f}, {30.f, 0.f}), 34,
                       eng::TextAnchor::MiddleLeft);
    // Wired with the tree: the panel may be tapped in the frame after it first shows.
    UGUIEventListener::Get(*btFreeRevive)->onPointerClickNoParameter.AddListener(this, &UIRevive_Pvp::BtFreeReviveCallback);
    UGUIEventListener::Get(*btDiamondRevive)
        ->onPointerClickNoParameter.AddListener(this, &UIRevive_Pvp::BtDiamondReviveCallback);
}

// Climbs to a ceiling: 20 and 30 have no case of their own and land on the default 30. A price
// outside the steps, say 7, also goes straight to 30.
int UIRevive_Pvp::NextPrice(int price) {
    switch (price) {
        case 5: return 10;
        case 10: return 20;
        default: return 30;
    }
}

void UIRevive_Pvp::OnEnable() {
    GameMgr* game = GameMgr::Instance();
    if (text_price && game) text_price->set_text(std::to_string(game->revivePrice_pvp));
    // The price label is already set by now, so a death without a known killer still shows what
    // the revive costs.
    if (!killerDat) {
        if (objKiller) objKiller->SetActive(false);
        return;
    }
    if (objKiller) objKiller->SetActive(true);
    if (playerItem) playerItem->Set(*killerDat);
    if (const RoleConfig* role = ConfigLoadMgr::roleConfigMgr.GetData(killerDat->roleID)) {
        if (killerIcon) killerIcon->set_sprite("Image/" + std::string(role->headIcon));
    } else {
        // Without a role row the killer block stays up, and the icon keeps the picture it had
        // before.
        eng::Log::Error("UIRevive_Pvp: no RoleConfig row for hero ", killerDat->roleID);
    }
    killerDat = nullptr;
}

void UIRevive_Pvp::OnDisable() {
    // Runs after a free restart too: one taken while the price is 5 makes the next diamond revive
    // cost 10.
    if (GameMgr* game = GameMgr::Instance()) game->revivePrice_pvp = NextPrice(game->revivePrice_pvp);
}

void UIRevive_Pvp::BtFreeReviveCallback() {
    PersonController* hero = GameMgr::PlayerHero();
    if (!hero) return;
    hero->Revive_Pvp(true);
    gameObject().SetActive(false);
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->Save(false);
    SendPair(kFreeEvent, kFreeTimesEvent);
}

void UIRevive_Pvp::BtDiamondReviveCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    GameMgr* game = GameMgr::Instance();
    PersonController* hero = GameMgr::PlayerHero();
    if (!mgr || !game || !hero) return;
    // Read before the panel is hidden, since SetActive(false) leads to OnDisable, which raises the
    // stored price. At 10 the player pays 10 and the next offer stands at 20.
    const int price = game->revivePrice_pvp;
    if (mgr->LackOfDiamond(price, true)) return;
    mgr->gameData.set_diamond(mgr->gameData.diamond() - price);
    hero->Revive_Pvp(false);
    gameObject().SetActive(false);
    // Comes after the payment and the revive, so the saved record already holds the reduced
    // diamond count.
    mgr->Save(false);
    SendPair(kDiamondEvent, kDiamondTimesEvent);
}
