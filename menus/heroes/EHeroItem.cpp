/*
 * Runs one card of the hero list: Set ties it to a config row and to the panel, RefreshState
 * chooses its button, and the callbacks show or buy the hero. Two values tell which hero is
 * current: RefreshState compares with the panel's heroIdCache, while Set and BtSelectCallback
 * compare with the record's roleID. The card keeps the address of the config row and no copy, so
 * the row must outlive the card.
 */
#include "menus/heroes/EHeroItem.h"

#include "core/config/Configs.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/scene/Resources.h"
#include "menus/heroes/HeroWords.h"
#include "menus/heroes/UIHero.h"

// The cast drops the fraction, so a price of 99.9 is charged as 99.
int EHeroItem::WholePrice(const RoleConfig& config) { return static_cast<int>(config.price); }

void EHeroItem::Set(eng::ToggleGroup* group, const RoleConfig& p_config, UIHero& panel) {
    if (selfToggle) selfToggle->set_group(group);
    config = &p_config;
    uiHero = &panel;
    // Currency 1 is the one that BtBuyCallback accepts, so the mark goes with cards that can be
    // bought here.
    if (objDiamond) objDiamond->SetActive(p_config.currency == 1);
    if (icon) icon->set_sprite("Goods/" + std::string(p_config.icon));
    if (textPrice) textPrice->set_text(eng::FormatFloat(p_config.price));
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (mgr && mgr->gameData.roleID() == p_config.id) {
        // Switched on without notice, so that BtToggleCallback does not run during set-up. The
        // group has to be told separately, and the panel is shown the hero directly.
        if (selfToggle) selfToggle->SetIsOnWithoutNotify(true);
        if (group && selfToggle) group->NotifyToggleOn(*selfToggle, false);
        panel.ShowHero(p_config);
    }
    // Runs after ShowHero, so the buttons follow the panel's state as that call leaves it.
    RefreshState();
}

void EHeroItem::RefreshState() {
    // Hiding the four first clears what an earlier refresh left, and a card that is not yet set up
    // shows none of them.
    for (auto* bt : {&btcomingSoon, &btSelect, &btSelected, &btBuy})
        if (*bt) (*bt)->SetActive(false);
    if (!config || !uiHero) return;
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (config->id == uiHero->heroIdCache) {
        if (btSelected) btSelected->SetActive(true);
    } else if (mgr && !mgr->HadHero(config->id)) {
        if (btBuy) btBuy->SetActive(true);
    }
    // A negative price marks a hero that is not on offer. This comes after the ownership test
    // because it takes back the buy button which that test may have shown.
    if (config->price < 0.f) {
        if (btBuy) btBuy->SetActive(false);
        if (btcomingSoon) btcomingSoon->SetActive(true);
        if (selfToggle) selfToggle->set_interactable(false);
    }
}

void EHeroItem::BtSelectCallback() {
    if (!config || !uiHero) return;
    // The visible button itself serves as the flag for a hero not on offer.
    if (btcomingSoon && btcomingSoon->activeSelf()) return;
    GameDataMgr* mgr = GameDataMgr::Instance();
    // The hero already set in the record is not shown again.
    if (mgr && mgr->gameData.roleID() != config->id) uiHero->ShowHero(*config);
}

void EHeroItem::BtBuyCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    // Turning away negative prices matters here: subtracting -1 from the diamonds would add one.
    if (!mgr || !config || !uiHero || config->currency != 1 || config->price < 0.f) return;
    // 1.
    const int price = WholePrice(*config);
    // Checked before anything is changed, so a refused purchase leaves the record as it was.
    if (mgr->LackOfDiamond(price, true)) return;
    // 2., 3.
    GameData& data = mgr->gameData;
    // With 500 diamonds and a price of 300, 200 remain. Payment and unlocking both come before
    // RefreshState, which asks HadHero, and before Save, so that one save holds both.
    data.set_diamond(data.diamond() - price);
    mgr->UnlockHero(config->id);
    // 4.
    if (selfToggle) selfToggle->set_isOn(true);
    // Called directly as well, because a toggle that was already on reports no change and would
    // not lead to BtSelectCallback.
    uiHero->ShowHero(*config);
    RefreshState();
    mgr->Save(false);
}

void EHeroItem::BtToggleCallback(bool on) {
    // Being switched off, as when another card of the group is chosen, needs no action.
    if (on) BtSelectCallback();
}

void EHeroItem::Start() {
    if (btSelect) UGUIEventListener::Get(*btSelect)->onPointerClickNoParameter.AddListener(this, &EHeroItem::BtSelectCallback);
    if (btSelected)
        UGUIEventListener::Get(*btSelected)->onPointerClickNoParameter.AddListener(this, &EHeroItem::BtSelectedCallback);
    if (btBuy) UGUIEventListener::Get(*btBuy)->onPointerClickNoParameter.AddListener(this, &EHeroItem::BtBuyCallback);
    if (selfToggle) selfToggle->onValueChanged.AddListener(this, &EHeroItem::BtToggleCallback);
}

void EHeroItem::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        using namespace widgets;
        eng::GameObject* root = eng::CreateUIObject("EHeroItem", nullptr);
        eng::RectTransform::Of(*root).set_sizeDelta({300.f, 250.f});
        Picture(*root, {0.16f, 0.18f, 0.28f, 1.f}, true);
        auto* toggle = root->AddComponent<eng::Toggle>();
        eng::Transform& t = root->transform();
        eng::GameObject* check = Rect(t, "Check", {300.f, 250.f});
        toggle->graphic = Picture(*check, {0.95f, 0.7f, 0.2f, 0.35f});
        auto* item = root->AddComponent<EHeroItem>();
        item->selfToggle = toggle;
        item->icon = Picture(*Rect(t, "Icon", {140.f, 140.f}, {0.f, 40.f}), {1.f, 1.f, 1.f, 1.f});
        // The four state buttons share this size and place and would cover one another, so
        // RefreshState hides them before choosing.
        const eng::Vector2 size{260.f, 70.f}, at{0.f, -80.f};
        item->btSelect = WordButton(t, "btSelect", size, at, hero_words::kSelect);
        item->btSelected = WordButton(t, "btSelected", size, at, hero_words::kSelected, {0.3f, 0.3f, 0.35f, 1.f});
        eng::GameObject* buy = WordButton(t, "btBuy", size, at, hero_words::kBuy, {0.2f, 0.45f, 0.7f, 1.f});
        // The price replaces the word on the buy button, with the diamond mark on its left.
        if (eng::GameObject* word = buy->transform().GetChild(0) ? &buy->transform().GetChild(0)->gameObject() : nullptr)
            word->SetActive(false);
        // The mark and the price are children of the buy button, so they appear and vanish with
        // it.
        item->objDiamond = Rect(buy->transform(), "Diamond", {44.f, 44.f}, {-90.f, 0.f});
        Picture(*item->objDiamond, {0.4f, 0.8f, 1.f, 1.f}, false, "Goods/goods_1002");
        item->textPrice = Label(*Rect(buy->transform(), "TextPrice", {170.f, 60.f}, {30.f, 0.f}), 36);
        item->btBuy = buy;
        item->btcomingSoon = WordButton(t, "btcomingSoon", size, at, hero_words::kComingSoon, {0.3f, 0.3f, 0.3f, 1.f}, 32);
        return root;
    });
}
