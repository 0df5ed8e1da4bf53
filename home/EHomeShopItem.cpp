/*
 * Fills one buy row and carries out its clicks. Set stores a copy of the config and draws what
 * follows from it, and Start draws the quantity and hooks the click handlers. The stock itself
 * lives in GameDataMgr, so the row looks its record up through dat, changes it in place and
 * redraws from it. RefreshLvAndCount covers the texts that depend on the stock, RefreshBuyCount
 * those that depend on the quantity. Call Set before Start runs, because Start works out the total
 * price from the stored config.
 */
#include "home/EHomeShopItem.h"

#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/scene/Resources.h"
#include "home/HomeItemWidgets.h"
#include "menus/UIMaterialIntro.h"
#include "online/SDKEventMgr.h"

namespace {
constexpr int kWordBuy = 3160;

void Toast(PromptType type) {
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(type);
}
}  // namespace

// Null until Set has stored a config, and while there is no data manager; callers test for that
// before using the record.
HomeEditEleDat* EHomeShopItem::dat() const {
    GameDataMgr* data = GameDataMgr::Instance();
    return data && _config ? &data->GetHomeEditItem(_config->id) : nullptr;
}

// With 3 in stock and 2 placed this gives 5; without a record it gives 0.
int EHomeShopItem::Owned() const {
    const GameDataMgr* data = GameDataMgr::Instance();
    const HomeEditEleDat* d = dat();
    return d && data ? d->count + data->HomeItemCountInMap(d->id) : 0;
}

// A missing data manager or level row gives 0. The add button then leaves the quantity alone, and
// a purchase fails the limit test, since the quantity is at least 1.
int EHomeShopItem::Limit() {
    const GameDataMgr* data = GameDataMgr::Instance();
    const ExpConfig* row = data ? ConfigLoadMgr::expConfigMgr.GetData(data->gameData.homeLv()) : nullptr;
    return row ? row->editItemLimit : 0;
}

void EHomeShopItem::Set(const HomeEditorItemConfig& p_config) {
    _config = p_config;
    // Another unlockType leaves these three objects as they were.
    if (p_config.unlockType == 0 || p_config.unlockType == 1) {
        const bool sold = p_config.unlockType == 0;
        if (btBuy) btBuy->SetActive(sold);
        if (textPrice) textPrice->gameObject().SetActive(sold);
        if (textLockChapter) textLockChapter->gameObject().SetActive(!sold);
    }
    home_widgets::ShowStars(starParent.get(), p_config.star);
    // Here the price field supplies the number in the drop text instead of a cost. A sold type
    // gets the text too, but its label was hidden above.
    if (textLockChapter) textLockChapter->set_text(eng::Format(WordTranslation::GetWord(kDropWord), p_config.price));
    if (imageIcon) imageIcon->set_sprite("Image/" + std::string(p_config.icon));
    // Needs _config from the top of this method, because dat finds the record by its id.
    RefreshLvAndCount();
    const GameDataMgr* data = GameDataMgr::Instance();
    // The level itself unlocks: with unlockLv 5, home level 4 is locked and 5 is open. Without a
    // data manager the row counts as locked.
    const bool unlocked = data && data->gameData.homeLv() >= p_config.unlockLv;
    if (objLock) objLock->SetActive(!unlocked);
    if (!unlocked && textLockTip)
        textLockTip->set_text(eng::Format(WordTranslation::GetWord(kLockWord), p_config.unlockLv));
}

void EHomeShopItem::RefreshLvAndCount() {
    const HomeEditEleDat* d = dat();
    if (!d) return;
    const int owned = Owned();
    home_widgets::SetLevelText(textLv.get(), d->lv);
    if (textHasCount) textHasCount->set_text("x" + std::to_string(owned));
    if (textLimit)
        textLimit->set_text(eng::Format(WordTranslation::GetWord(kLimitWord),
                                        "（" + std::to_string(owned) + "/" + std::to_string(Limit()) + "）"));
}

// The price shown is for the whole quantity: 3 at a price of 20 reads x60. Before Set it reads x0.
void EHomeShopItem::RefreshBuyCount() {
    if (textBuyCount) textBuyCount->set_text(std::to_string(_buyCount));
    if (textPrice) textPrice->set_text("x" + std::to_string(_buyCount * (_config ? _config->price : 0)));
}

void EHomeShopItem::BtAddCallback() {
    // Capped by the limit alone, not by the room left. With a limit of 10 and 8 owned the quantity
    // can still reach 10; BtBuyCallback then refuses more than 2.
    if (_buyCount < Limit()) ++_buyCount;
    RefreshBuyCount();
}

void EHomeShopItem::BtRemoveCallback() {
    // Stops at 1, so a purchase is never for zero items.
    if (_buyCount > 1) --_buyCount;
    RefreshBuyCount();
}

void EHomeShopItem::BtBuyCallback() {
    GameDataMgr* data = GameDataMgr::Instance();
    HomeEditEleDat* d = dat();
    if (!data || !d) return;
    // dat returns a record only when _config is set, so _config needs no test of its own here.
    const int cost = _buyCount * _config->price;
    if (data->gameData.energyBall() < cost) {
        Toast(PromptType::LackOfEnergyBall);
        return;
    }
    // Reaching the limit is allowed: with 8 owned and a limit of 10, buying 2 passes and 3 is
    // refused. Both tests come before the first change, so a refusal leaves balls and stock
    // untouched.
    if (Owned() + _buyCount > Limit()) {
        Toast(PromptType::HomeEditCountLimt);
        return;
    }
    data->gameData.set_energyBall(data->gameData.energyBall() - cost);
    d->count += _buyCount;
    RefreshLvAndCount();
    // Saved after both changes, so the spent balls and the new stock go into the same save. The
    // quantity is kept for the next click.
    data->Save(false);
    if (SDKEventMgr* events = SDKEventMgr::Instance()) {
        events->SendEvent(kEventBought, false);
        events->SendEvent(kEventBoughtEvery, true);
    }
}

void EHomeShopItem::BtTipCallback() {
    if (UIMaterialIntro* intro = UIMaterialIntro::Instance(); intro && _config) intro->Init(*_config);
}

void EHomeShopItem::Start() {
    RefreshBuyCount();
    // Skips a null object, so a row without one of these buttons still hooks the others.
    auto hook = [this](eng::GameObject* go, void (EHomeShopItem::*handler)()) {
        if (go) UGUIEventListener::Get(*go)->onPointerClickNoParameter.AddListener(this, handler);
    };
    hook(btBuy.get(), &EHomeShopItem::BtBuyCallback);
    hook(btAdd.get(), &EHomeShopItem::BtAddCallback);
    hook(btRemove.get(), &EHomeShopItem::BtRemoveCallback);
    hook(imageIcon ? &imageIcon->gameObject() : nullptr, &EHomeShopItem::BtTipCallback);
    hook(objLock.get(), &EHomeShopItem::BtTipCallback);
}

void EHomeShopItem::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        using namespace widgets;
        eng::GameObject* root = eng::CreateUIObject("EHomeShopItem", nullptr);
        eng::RectTransform::Of(*root).set_sizeDelta({980.f, 220.f});
        Picture(*root, {0.14f, 0.18f, 0.28f, 0.95f});
        eng::Transform& t = root->transform();
        auto* row = root->AddComponent<EHomeShopItem>();
        row->imageIcon = Picture(*Rect(t, "imageIcon", {150.f, 150.f}, {-390.f, 0.f}), {0.8f, 0.8f, 0.85f, 1.f}, true);
        row->starParent = home_widgets::StarRow(t, {-390.f, 90.f}, 34.f);
        row->textLv = Label(*Rect(t, "textLv", {120.f, 50.f}, {-230.f, 60.f}), 32);
        row->textHasCount = Label(*Rect(t, "textHasCount", {140.f, 50.f}, {-230.f, 0.f}), 32);
        row->textLimit = Label(*Rect(t, "textLimit", {320.f, 50.f}, {-130.f, -60.f}), 30);
        row->btRemove = Rect(t, "btRemove", {70.f, 70.f}, {-20.f, 40.f});
        Picture(*row->btRemove, {0.35f, 0.35f, 0.45f, 1.f}, true);
        Label(*Rect(row->btRemove->transform(), "Text", {70.f, 70.f}), 44, eng::TextAnchor::MiddleCenter,
              {1.f, 1.f, 1.f, 1.f}, "-");
        row->textBuyCount = Label(*Rect(t, "textBuyCount", {80.f, 60.f}, {60.f, 40.f}), 36);
        row->btAdd = Rect(t, "btAdd", {70.f, 70.f}, {140.f, 40.f});
        Picture(*row->btAdd, {0.35f, 0.35f, 0.45f, 1.f}, true);
        Label(*Rect(row->btAdd->transform(), "Text", {70.f, 70.f}), 44, eng::TextAnchor::MiddleCenter,
              {1.f, 1.f, 1.f, 1.f}, "+");
        row->textPrice = Label(*Rect(t, "textPrice", {180.f, 50.f}, {360.f, 60.f}), 32);
        row->btBuy = WordButton(t, "btBuy", {200.f, 90.f}, {360.f, -30.f}, kWordBuy, {0.2f, 0.6f, 0.3f, 1.f}, 34);
        // Shares the right end of the row with the price and the buy button; Set shows either this
        // label or those two.
        row->textLockChapter = Label(*Rect(t, "textLockChapter", {300.f, 60.f}, {330.f, 0.f}), 30, eng::TextAnchor::MiddleCenter,
                                     {1.f, 0.85f, 0.5f, 1.f});
        // The tip label is a child of this overlay, so Set hides both by switching objLock off.
        row->objLock = Fill(t, "objLock");
        Picture(*row->objLock, {0.f, 0.f, 0.f, 0.6f}, true);
        row->textLockTip = Label(*Fill(row->objLock->transform(), "textLockTip"), 40, eng::TextAnchor::MiddleCenter,
                                 {1.f, 0.9f, 0.55f, 1.f});
        return root;
    });
}
