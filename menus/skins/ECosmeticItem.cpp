/*
 * Runs a cosmetics row from its widget tree to its purchase, while the row kind answers ownership,
 * selection, price and currency through virtual calls. BuildRow fills the links, Start connects
 * the buttons and the toggle, and SetCommon stores the panel and writes price and name. Until
 * SetCommon has run there is no panel, so RefreshState hides the state buttons and a purchase
 * stops at once.
 */
#include "menus/skins/ECosmeticItem.h"

#include <string>

#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "menus/skins/UIHeroSkin.h"
#include "menus/heroes/HeroWords.h"

// The buy image is enabled first and disabled again only for a row not for sale, so a row set
// twice keeps nothing of its earlier currency. With currency 1 and price 50 it shows the diamond
// mark and "50"; with currency 0 the price text is still written but stays hidden.
void ECosmeticItem::SetCommon(eng::ToggleGroup* group, UIHeroSkin& panel, int currency, int price, int nameWord) {
    // 1.
    if (selfToggle) selfToggle->set_group(group);
    uiHeroSkin = &panel;
    eng::Image* buyImage = btBuy ? btBuy->GetComponent<eng::Image>() : nullptr;
    if (buyImage) buyImage->set_enabled(true);
    // 2.
    const bool forSale = currency == 1 || currency == 2;
    if (textGetPath) textGetPath->gameObject().SetActive(!forSale);
    if (textPrice) textPrice->gameObject().SetActive(forSale);
    if (iconCurrency) {
        iconCurrency->gameObject().SetActive(forSale);
        if (forSale) {
            iconCurrency->set_sprite(currency == 1 ? "Goods/diamond" : "Goods/skin_piece_ic");
            iconCurrency->SetNativeSize();
        }
    }
    // Only the image goes off, not the btBuy object: the get-path text is its child and would
    // vanish with it.
    if (!forSale && buyImage) buyImage->set_enabled(false);
    // 3.
    if (textPrice) textPrice->set_text(std::to_string(price));
    if (textName) textName->set_text(WordTranslation::GetWord(nameWord));
}

void ECosmeticItem::RefreshState() {
    // All three are hidden before one is shown, because they lie at the same place.
    for (auto* bt : {&btSelect, &btSelected, &btBuy})
        if (*bt) (*bt)->SetActive(false);
    if (!uiHeroSkin) return;
    if (Selected()) {
        if (btSelected) btSelected->SetActive(true);
    } else if (!Owned()) {
        if (btBuy) btBuy->SetActive(true);
    }
}

void ECosmeticItem::BtBuyCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr || !uiHeroSkin) return;
    // 1.
    if (!MayBuy()) return;
    // 2.
    GameData& data = mgr->gameData;
    // Read once, so the check and the deduction use the same amount: a cost of 30 from 100 chips
    // leaves 70.
    const int cost = price();
    switch (currency()) {
        case 2:
            if (mgr->LackOfSkinChip(cost, true)) return;
            data.set_skinChips(data.skinChips() - cost);
            break;
        case 1:
            if (mgr->LackOfDiamond(cost, true)) return;
            data.set_diamond(data.diamond() - cost);
            break;
        default: return;  // not for sale
    }
    // 3.
    Unlock();
    // Unlock has to come first: the panel stores a blood bar or footprint, and caches a skin, only
    // when it is already owned. Select is also called directly, so it does not depend on the
    // toggle reporting a change.
    if (selfToggle) selfToggle->set_isOn(true);
    Select();
    RefreshState();
    mgr->Save(false);
}

void ECosmeticItem::BtToggleCallback(bool on) {
    if (on) BtSelectCallback();
}

void ECosmeticItem::Start() {
    // Takes the link by reference and skips an empty one. A pointer to the virtual
    // BtSelectCallback still reaches the row kind's override.
    auto bind = [this](eng::ObjectPtr<eng::GameObject>& bt, void (ECosmeticItem::*fn)()) {
        if (bt) UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(this, fn);
    };
    bind(btSelect, &ECosmeticItem::BtSelectCallback);
    bind(btSelected, &ECosmeticItem::BtSelectedCallback);
    bind(btBuy, &ECosmeticItem::BtBuyCallback);
    if (selfToggle) selfToggle->onValueChanged.AddListener(this, &ECosmeticItem::BtToggleCallback);
}

// The icon links belong to the row kind, so they come in from outside. Two icons 100 wide at -55
// and 55 leave a gap of 10 between them.
void ECosmeticItem::BuildRow(eng::GameObject& root, ECosmeticItem& item, eng::ObjectPtr<eng::Image>& first,
                             eng::ObjectPtr<eng::Image>* second) {
    using namespace widgets;
    eng::RectTransform::Of(root).set_sizeDelta({260.f, 260.f});
    Picture(root, {0.16f, 0.18f, 0.28f, 1.f}, true);
    auto* toggle = root.AddComponent<eng::Toggle>();
    eng::Transform& t = root.transform();
    toggle->graphic = Picture(*Rect(t, "Check", {260.f, 260.f}), {0.95f, 0.7f, 0.2f, 0.35f});
    item.selfToggle = toggle;
    item.textName = Label(*Rect(t, "TextName", {240.f, 50.f}, {0.f, 100.f}), 30);
    if (second) {
        first = Picture(*Rect(t, "Icon1", {100.f, 100.f}, {-55.f, 20.f}), {1.f, 1.f, 1.f, 1.f});
        *second = Picture(*Rect(t, "Icon2", {100.f, 100.f}, {55.f, 20.f}), {1.f, 1.f, 1.f, 1.f});
    } else {
        first = Picture(*Rect(t, "Icon", {130.f, 130.f}, {0.f, 20.f}), {1.f, 1.f, 1.f, 1.f});
    }
    const eng::Vector2 size{230.f, 66.f}, at{0.f, -90.f};
    item.btSelect = WordButton(t, "btSelect", size, at, hero_words::kSelect, {0.2f, 0.6f, 0.3f, 1.f}, 30);
    item.btSelected = WordButton(t, "btSelected", size, at, hero_words::kSelected, {0.3f, 0.3f, 0.35f, 1.f}, 30);
    // Price and get-path text overlap inside this button; SetCommon shows one of them.
    eng::GameObject* buy = Rect(t, "btBuy", size, at);
    Picture(*buy, {0.2f, 0.45f, 0.7f, 1.f}, true);
    item.iconCurrency = Picture(*Rect(buy->transform(), "IconCurrency", {44.f, 44.f}, {-80.f, 0.f}), {1.f, 1.f, 1.f, 1.f});
    item.textPrice = Label(*Rect(buy->transform(), "TextPrice", {150.f, 60.f}, {25.f, 0.f}), 32);
    item.textGetPath = WordLabel(*Rect(buy->transform(), "TextGetPath", {220.f, 60.f}), hero_words::kGetPath, 22);
    item.btBuy = buy;
}
