/*
 * Builds the shop panel in code and fills one shared scroll list from the home item table. Two
 * independent toggle groups, the tabs and the kinds, hold all the state: their handlers only
 * adjust toggles and then call RefreshList, which reads the toggles afresh to decide which rows to
 * create. Awake builds the tree, Start attaches the handlers, and OnEnable puts the panel back on
 * the buy tab. Closing hands control back to the home editor if that is on screen.
 */
#include "home/UIHomePVPShop.h"

#include <string>
#include <vector>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/ScrollRect.h"
#include "home/EHomeShopItem.h"
#include "home/EHomeUpgradeItem.h"
#include "home/HomeItemWidgets.h"
#include "home/UIHomeEditor.h"
#include "online/SDKEventMgr.h"

namespace {
constexpr int kWordBuyTab = 3160;
constexpr int kWordUpgradeTab = 3161;
constexpr int kWordClose = 3163;

// A toggle drawn as a tab with a word and an underline while on.
eng::Toggle* Tab(eng::Transform& parent, const char* name, eng::Vector2 size, eng::Vector2 pos, int word,
                 eng::ToggleGroup* group, bool on) {
    using namespace widgets;
    eng::GameObject* tab = WordButton(parent, name, size, pos, word, {0.18f, 0.2f, 0.3f, 1.f}, 36);
    auto* toggle = tab->AddComponent<eng::Toggle>();
    // The underline is 10 high and sits just inside the bottom edge: for a tab 100 high its centre
    // is at -50 + 6 = -44, so it spans -49 to -39.
    toggle->graphic = Picture(*Rect(tab->transform(), "On", {size.x, 10.f}, {0.f, -size.y / 2.f + 6.f}),
                              {0.95f, 0.7f, 0.2f, 1.f});
    // Start attaches the handlers later, so setting the first state here does not rebuild the
    // list.
    toggle->set_isOn(on);
    toggle->graphic->set_enabled(on);  // the mark was given after the toggle woke
    toggle->set_group(group);
    return toggle;
}
}  // namespace

void UIHomePVPShop::Awake() {
    _instance = this;
    BuildTree();
}

void UIHomePVPShop::BuildTree() {
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.f, 0.f, 0.f, 0.75f}, true);
    eng::GameObject* frame = Rect(root, "Frame", {1040.f, 1560.f}, {0.f, -40.f});
    Picture(*frame, {0.07f, 0.09f, 0.15f, 0.98f}, true);
    eng::Transform& f = frame->transform();

    eng::GameObject* tabs = Rect(f, "Tabs", {1000.f, 110.f}, {0.f, 700.f});
    auto* tabGroup = tabs->AddComponent<eng::ToggleGroup>();
    toggleBuy = Tab(tabs->transform(), "toggleBuy", {400.f, 100.f}, {-210.f, 0.f}, kWordBuyTab, tabGroup, true);
    toggleUpgrade = Tab(tabs->transform(), "toggleUpgrade", {400.f, 100.f}, {210.f, 0.f}, kWordUpgradeTab, tabGroup, false);

    eng::GameObject* kinds = Rect(f, "Kinds", {1000.f, 100.f}, {0.f, 580.f});
    auto* kindGroup = kinds->AddComponent<eng::ToggleGroup>();
    toggleMonster = Tab(kinds->transform(), "toggleMonster", {300.f, 90.f}, {-320.f, 0.f}, home_widgets::kWordMonsters, kindGroup, true);
    toggleFacility = Tab(kinds->transform(), "toggleFacility", {300.f, 90.f}, {0.f, 0.f}, home_widgets::kWordFacilities, kindGroup, false);
    toggleGarniture = Tab(kinds->transform(), "toggleGarniture", {300.f, 90.f}, {320.f, 0.f}, home_widgets::kWordDecorations, kindGroup, false);

    eng::GameObject* scroll = Rect(f, "Scroll", {1000.f, 1200.f}, {0.f, -60.f});
    auto* view = scroll->AddComponent<eng::ScrollRect>();
    view->horizontal = false;
    eng::GameObject* viewport = Fill(scroll->transform(), "Viewport");
    Picture(*viewport, {0.f, 0.f, 0.f, 0.01f}, true);
    viewport->AddComponent<eng::RectMask2D>();
    eng::GameObject* content = Rect(viewport->transform(), "Content", {1000.f, 0.f}, {0.f, 0.f}, {0.5f, 1.f});
    // With the pivot on the top edge, a change of height extends the content downward and the
    // first row stays in place.
    eng::RectTransform::Of(*content).set_pivot({0.5f, 1.f});
    layoutVertical = content->AddComponent<VerticalLayoutGroupCustom>();
    layoutVertical->spacing = 16.f;
    layoutVertical->childAlignment = eng::TextAnchor::UpperCenter;
    view->viewport = &eng::RectTransform::Of(*viewport);
    view->content = &eng::RectTransform::Of(*content);

    btClose = WordButton(f, "btClose", {300.f, 100.f}, {0.f, -720.f}, kWordClose, {0.35f, 0.35f, 0.4f, 1.f}, 36);
}

void UIHomePVPShop::Start() {
    if (btClose) UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIHomePVPShop::BtCloseCallback);
    if (toggleBuy) toggleBuy->onValueChanged.AddListener(this, &UIHomePVPShop::ToggleBuyCallback);
    if (toggleUpgrade) toggleUpgrade->onValueChanged.AddListener(this, &UIHomePVPShop::ToggleUpgradeCallback);
    if (toggleMonster) toggleMonster->onValueChanged.AddListener(this, &UIHomePVPShop::ToggleMonsterCallback);
    if (toggleFacility) toggleFacility->onValueChanged.AddListener(this, &UIHomePVPShop::ToggleFacilityCallback);
    if (toggleGarniture) toggleGarniture->onValueChanged.AddListener(this, &UIHomePVPShop::ToggleGarnitureCallback);
}

void UIHomePVPShop::OnEnable() {
    // The panel opens on the buy tab: its handler alone would rebuild the tab left on last time.
    if (toggleBuy) toggleBuy->SetIsOnWithoutNotify(true);
    // The silent switch above runs no handler, so this call is what brings back kind toggles
    // hidden by the upgrade tab and fills the list. The kind itself is not reset here: a shop
    // closed on the facilities of the buy tab opens on facilities again.
    ToggleBuyCallback(true);
    if (SDKEventMgr* events = SDKEventMgr::Instance()) {
        events->SendEvent(kEventShown, false);
        events->SendEvent(kEventShownEvery, true);
    }
}

// The monster toggle is left out because it stays visible on both tabs.
void UIHomePVPShop::ShowKindToggles(bool show) {
    if (toggleFacility) toggleFacility->gameObject().SetActive(show);
    if (toggleGarniture) toggleGarniture->gameObject().SetActive(show);
}

void UIHomePVPShop::ToggleBuyCallback(bool p_value) {
    // Switching tabs changes two toggles, one off and one on. Ignoring the one going off leaves
    // the rebuild to the tab being opened; the kind handlers below follow the same rule.
    if (!p_value) return;
    ShowKindToggles(true);
    RefreshList();
}

void UIHomePVPShop::ToggleUpgradeCallback(bool p_value) {
    if (!p_value) return;
    // Done before the other two are hidden, so that no hidden kind stays chosen; going back to the
    // buy tab therefore lists monsters. If another kind was on, this may already rebuild the list
    // through ToggleMonsterCallback. If monsters were on, nothing changes here, and the
    // RefreshList call below is the one that fills the tab.
    if (toggleMonster) toggleMonster->set_isOn(true);
    ShowKindToggles(false);
    RefreshList();
}

void UIHomePVPShop::ToggleMonsterCallback(bool p_value) {
    if (p_value) RefreshList();
}
void UIHomePVPShop::ToggleFacilityCallback(bool p_value) {
    if (p_value) RefreshList();
}
void UIHomePVPShop::ToggleGarnitureCallback(bool p_value) {
    if (p_value) RefreshList();
}

void UIHomePVPShop::ClearItems() {
    if (!layoutVertical) return;
    // Loops over a copy of the child list, since removing rows may change the list being walked.
    for (eng::Transform* child : std::vector<eng::Transform*>(layoutVertical->transform().children())) {
        // Hidden before being destroyed, so an old row is not drawn among the new ones even if the
        // destroy takes effect later.
        child->gameObject().SetActive(false);
        eng::Destroy(&child->gameObject());
    }
}

void UIHomePVPShop::RefreshList() {
    ClearItems();
    if (!layoutVertical) return;
    eng::Transform& list = layoutVertical->transform();
    if (toggleBuy && toggleBuy->isOn()) {
        const int kind = toggleFacility && toggleFacility->isOn()       ? 2
                         : toggleGarniture && toggleGarniture->isOn() ? 3
                                                                      : 1;
        for (const HomeEditorItemConfig& row : ConfigLoadMgr::homeEditorConfigMgr.list) {
            // The thousands digit of the id is the kind: 1005 / 1000 = 1 is a monster, 2005 gives
            // 2, a facility, and 3005 gives 3, a decoration.
            if (row.id / 1000 != kind) continue;
            eng::GameObject* go = eng::Resources::Instantiate(EHomeShopItem::kTemplate, &list);
            if (auto* item = go ? go->GetComponent<EHomeShopItem>() : nullptr) item->Set(row);
        }
    } else if (toggleUpgrade && toggleUpgrade->isOn()) {
        const GameDataMgr* data = GameDataMgr::Instance();
        // Without save data the level counts as 0, so only rows with an unlockLv of 0 or less are
        // listed.
        const int homeLv = data ? data->gameData.homeLv() : 0;
        for (const HomeEditorItemConfig& row : ConfigLoadMgr::homeEditorConfigMgr.list) {
            // The id range is kind 1 again, monsters. A row with unlockLv 3 is left out at home
            // level 2 and listed from level 3 on.
            if (row.id < 1000 || row.id > 1999 || row.unlockLv > homeLv) continue;
            eng::GameObject* go = eng::Resources::Instantiate(EHomeUpgradeItem::kTemplate, &list);
            if (auto* item = go ? go->GetComponent<EHomeUpgradeItem>() : nullptr) item->Set(row);
        }
    }
    // Runs after the rows are in, and also when none were added, so the content does not keep the
    // height of the previous list.
    layoutVertical->RefreshRectTransformSize();
}

void UIHomePVPShop::BtCloseCallback() {
    gameObject().SetActive(false);
    UIHomeEditor* editor = UIHomeEditor::Instance();
    // The editor may exist while hidden, so its visibility is checked too.
    if (editor && editor->gameObject().activeInHierarchy()) editor->RefreshEditItem();
}
