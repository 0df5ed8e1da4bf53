/*
 * Builds the three cosmetics pages and applies what their rows select. Blood-bar and footprint
 * rows are made once in Start, skin rows anew at each Show. A selected skin goes into the game
 * data at once, even when unowned, while heroIdCache and skinIdCache start from the hero shown and
 * move only to owned choices; BackCallback writes them back and saves. Awake must build the tree
 * before Start, which uses its links unchecked.
 */
#include "menus/skins/UIHeroSkin.h"

#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/HorizontalLayoutGroupCustom.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "menus/PanelOrder.h"
#include "menus/heroes/HeroWords.h"
#include "menus/skins/EHeroItem_bloodBar.h"
#include "menus/skins/EHeroItem_footprint.h"
#include "menus/skins/EHeroItem_skin.h"

namespace {

// Vertical step of the skin rows: at 260 high they leave a gap of 20. Row k lies at 460 - 280 * k,
// so row 2 is at -100.
constexpr float kRowHeight = 280.f;
constexpr float kRowWidth = 1040.f;  // a longer row is scaled down to this, within the screen

HorizontalLayoutGroupCustom* Row(eng::Transform& parent, const std::string& name, eng::Vector2 pos) {
    eng::GameObject* row = widgets::Rect(parent, name, {900.f, 260.f}, pos);
    auto* layout = row->AddComponent<HorizontalLayoutGroupCustom>();
    layout->spacing = 16.f;
    layout->widestWidth = kRowWidth;
    return layout;
}

void Clear(eng::Transform& parent) {
    // Walks a copy of the child list, since the loop destroys the children. Each row leaves its
    // toggle group and is hidden before it is destroyed, so an outgoing row neither counts in the
    // group the new rows join nor stays in sight.
    for (eng::Transform* child : std::vector<eng::Transform*>(parent.children())) {
        if (auto* row = child->gameObject().GetComponent<ECosmeticItem>(); row && row->selfToggle)
            row->selfToggle->set_group(nullptr);
        child->gameObject().SetActive(false);
        eng::Destroy(&child->gameObject());
    }
}

}  // namespace

void UIHeroSkin::Awake() {
    _instance = this;
    BuildTree();
}

void UIHeroSkin::BuildTree() {
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.06f, 0.08f, 0.14f, 0.97f}, true);
    textName = Label(*Rect(root, "TextName", {700.f, 90.f}, {-150.f, 830.f}), 56);
    eng::GameObject* chips = Rect(root, "SkinChips", {240.f, 80.f}, {380.f, 830.f});
    Picture(*Rect(chips->transform(), "Icon", {60.f, 60.f}, {-80.f, 0.f}), {0.9f, 0.5f, 0.9f, 1.f}, false,
            "Goods/skin_piece_ic");
    textSkinChips = Label(*Rect(chips->transform(), "TextSkinChips", {150.f, 70.f}, {45.f, 0.f}), 40,
                          eng::TextAnchor::MiddleLeft);

    // The page toggles.
    eng::GameObject* tabs = Rect(root, "Tabs", {1000.f, 120.f}, {0.f, 680.f});
    auto* tabGroup = tabs->AddComponent<eng::ToggleGroup>();
    const int words[3] = {hero_words::kSkins, hero_words::kBloodBars, hero_words::kFootprints};
    const char* names[3] = {"toggle_skin", "toggle_bar", "toggle_footprint"};
    eng::ObjectPtr<eng::Toggle>* toggles[3] = {&toggle_skin, &toggle_bar, &toggle_footprint};
    // The three arrays run in parallel, so a tab's name, word and link must keep the same index.
    // The tabs lie at -320, 0 and 320; at 300 wide they leave gaps of 20.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* tab = WordButton(tabs->transform(), names[i], {300.f, 110.f},
                                          {(static_cast<float>(i) - 1.f) * 320.f, 0.f}, words[i],
                                          {0.18f, 0.2f, 0.3f, 1.f}, 36);
        auto* toggle = tab->AddComponent<eng::Toggle>();
        toggle->graphic = Picture(*Rect(tab->transform(), "On", {300.f, 10.f}, {0.f, -50.f}), {0.95f, 0.7f, 0.2f, 1.f});
        toggle->set_group(tabGroup);
        *toggles[i] = toggle;
    }

    // The pages.
    objSkin = Rect(root, "ObjSkin", {1000.f, 1200.f}, {0.f, 0.f});
    toggleGroup_skin = objSkin->AddComponent<eng::ToggleGroup>();
    const auto& heroes = ConfigLoadMgr::roleConfigMgr.list;
    // One row per configured hero, even one without skins. Show looks up the skins of row k under
    // key k of roleSkins, so the order of this list and those keys must agree.
    for (size_t k = 0; k < heroes.size(); ++k)
        layoutHorizontals_skin.emplace_back(Row(objSkin->transform(), "Row" + std::to_string(k),
                                                {0.f, 460.f - kRowHeight * static_cast<float>(k)}));
    objBar = Rect(root, "ObjBar", {1000.f, 1200.f}, {0.f, 0.f});
    toggleGroup_bar = objBar->AddComponent<eng::ToggleGroup>();
    layoutHorizontal_bar = Row(objBar->transform(), "Row", {0.f, 460.f});
    objFootprint = Rect(root, "ObjFootprint", {1000.f, 1200.f}, {0.f, 0.f});
    toggleGroup_footprint = objFootprint->AddComponent<eng::ToggleGroup>();
    layoutHorizontal_footprint = Row(objFootprint->transform(), "Row", {0.f, 460.f});

    btBack = WordButton(root, "btBack", {320.f, 120.f}, {0.f, -780.f}, hero_words::kBack, {0.35f, 0.35f, 0.4f, 1.f});
}

void UIHeroSkin::Start() {
    _instance = this;
    GameDataMgr::eventSkinChip.AddListener(this, &UIHeroSkin::EventSkinChipsCallback, true);
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIHeroSkin::BackCallback);
    toggle_skin->onValueChanged.AddListener(this, &UIHeroSkin::ToggleSkinCallback);
    toggle_bar->onValueChanged.AddListener(this, &UIHeroSkin::ToggleBarCallback);
    toggle_footprint->onValueChanged.AddListener(this, &UIHeroSkin::ToggleFootprintCallback);
    gameObject().SetActive(false);

    // These rows do not depend on the hero shown, so Show only refreshes them. Each item keeps the
    // address of its config row, so the config lists must stay in place and unchanged in size
    // while the panel lives.
    for (const BloodBarConfig& row : ConfigLoadMgr::bloodBarConfigMgr.list) {
        eng::GameObject* copy = eng::Resources::Instantiate(template_bar, &layoutHorizontal_bar->transform());
        if (auto* item = copy ? copy->GetComponent<EHeroItem_bloodBar>() : nullptr) {
            copy->set_name("Bar" + std::to_string(row.id));
            // A selected row calls SelectBloodBar from here, before it is in items_bloodBar. That
            // call refreshes the rows listed so far, and Set then refreshes the new one itself.
            item->Set(toggleGroup_bar.get(), row, *this);
            items_bloodBar.emplace_back(item);
        }
    }
    for (const FootprintConfig& row : ConfigLoadMgr::footprintConfigMgr.list) {
        eng::GameObject* copy = eng::Resources::Instantiate(template_footprint, &layoutHorizontal_footprint->transform());
        if (auto* item = copy ? copy->GetComponent<EHeroItem_footprint>() : nullptr) {
            copy->set_name("Footprint" + std::to_string(row.id));
            item->Set(toggleGroup_footprint.get(), row, *this);
            items_footprint.emplace_back(item);
        }
    }
    FitRows();
}

// Needed after each filling, because a row's width depends on its items. Empty links are skipped.
void UIHeroSkin::FitRows() {
    for (auto& row : layoutHorizontals_skin)
        if (row) row->RefreshSize();
    if (layoutHorizontal_bar) layoutHorizontal_bar->RefreshSize();
    if (layoutHorizontal_footprint) layoutHorizontal_footprint->RefreshSize();
}

void UIHeroSkin::Show(const RoleConfig& hero) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // 1.
    heroIdCache = hero.id;
    // Both caches must be set before the rows are filled: EHeroItem_skin::Set compares heroIdCache
    // to decide which worn skin to select. They are also what BackCallback restores if nothing
    // else is chosen.
    skinIdCache = mgr->gameData.RoleSkinGet(hero.id);
    // 2.
    gameObject().SetActive(true);
    RaiseOverMainMenu(gameObject());
    // Opened from the hero panel, it comes over that panel too.
    if (UIMgr* ui = UIMgr::Instance(); ui && UIObject::IsShown(ui->ui.panel_uihero))
        RaiseOver(gameObject(), ui->ui.panel_uihero.get());
    ShowPage(objSkin.get(), true);
    ShowPage(objBar.get(), false);
    ShowPage(objFootprint.get(), false);
    // The toggle is set silently, so its callback cannot be relied on to switch pages; the calls
    // above do that themselves and keep page and tab in step.
    if (toggle_skin) toggle_skin->SetIsOnWithoutNotify(true);
    if (toggle_skin && toggle_skin->group()) toggle_skin->group()->NotifyToggleOn(*toggle_skin, false);
    if (textName) textName->set_text(WordTranslation::GetWord(hero.name_wordId));
    // 3.
    items_skin.clear();
    // items_skin is emptied before the old rows go, so a SelectSkin during the filling does not
    // refresh rows being destroyed.
    for (size_t k = 0; k < layoutHorizontals_skin.size(); ++k) {
        HorizontalLayoutGroupCustom* row = layoutHorizontals_skin[k].get();
        if (!row) continue;
        Clear(row->transform());
        const auto found = mgr->roleSkins.find(static_cast<int>(k));
        if (found == mgr->roleSkins.end()) continue;  // a hero without skins shows an empty row
        for (const RoleSkinConfig* skin : found->second) {
            eng::GameObject* copy = eng::Resources::Instantiate(template_skin, &row->transform());
            if (auto* item = copy ? copy->GetComponent<EHeroItem_skin>() : nullptr) {
                copy->set_name("Skin" + std::to_string(skin->id));
                items_skin.emplace_back(item);
                // For the hero shown, the row of the worn skin calls SelectSkin from here, which
                // makes that hero the current one in the game data.
                item->Set(toggleGroup_skin.get(), *skin, *this);
            }
        }
    }
    // 4.
    for (auto& item : items_bloodBar)
        if (item) item->RefreshState();
    for (auto& item : items_footprint)
        if (item) item->RefreshState();
    FitRows();
}

// Tries a skin on, owned or not. Say hero 0 with owned skin 1 is cached and current, and the
// unowned skin 4 of hero 2 is tapped: the data takes hero 2 and skin 4, the caches stay at 0 and
// 1. BackCallback then gives hero 2 its default skin and returns to hero 0 with skin 1.
void UIHeroSkin::SelectSkin(const RoleSkinConfig& skin) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    // 1.
    if (skin.roleID != data.roleID()) ResetUnlockRoleSkill();
    // 2.
    if (mgr->HadSkin(skin.id) && mgr->HadHero(skin.roleID)) {
        heroIdCache = skin.roleID;
        skinIdCache = skin.id;
    }
    // 3.
    data.set_roleID(skin.roleID);
    // Stored before the rows refresh, because their Selected() reads this value.
    data.RoleSkinSet(skin.roleID, skin.id);
    // 4.
    for (auto& item : items_skin)
        if (item) item->RefreshState();
    // The title follows the hero of the selected skin, which may differ from the one the panel was
    // opened for.
    if (const RoleConfig* hero = ConfigLoadMgr::roleConfigMgr.GetData(skin.roleID); hero && textName)
        textName->set_text(WordTranslation::GetWord(hero->name_wordId));
}

// Takes a tried-on skin off the current hero unless both hero and skin are owned. It reads roleID,
// so callers must run it before they change that value, or the wrong hero would be checked.
void UIHeroSkin::ResetUnlockRoleSkill() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    const int hero = data.roleID();
    if (mgr->HadHero(hero) && mgr->HadSkin(data.RoleSkinGet(hero))) return;
    data.RoleSkinSet(hero, DefaultSkin(hero));
}

void UIHeroSkin::SelectBloodBar(const BloodBarConfig& bar) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // Unlike a skin, an unowned blood bar is not tried on: bloodBarID keeps its value and the rows
    // are only refreshed.
    if (mgr->HadBloodBar(bar.id)) mgr->gameData.set_bloodBarID(bar.id);
    for (auto& item : items_bloodBar)
        if (item) item->RefreshState();
}

void UIHeroSkin::SelectFootprint(const FootprintConfig& footprint) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // The same rule as for blood bars: an unowned footprint leaves footprintID as it was.
    if (mgr->HadFootprint(footprint.id)) mgr->gameData.set_footprintID(footprint.id);
    for (auto& item : items_footprint)
        if (item) item->RefreshState();
}

void UIHeroSkin::BackCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // Comes before the caches are written back, while roleID still names the hero last tried. If
    // that is the cached hero, the default skin set here is overwritten by skinIdCache just below.
    ResetUnlockRoleSkill();
    GameData& data = mgr->gameData;
    data.set_roleID(heroIdCache);
    data.RoleSkinSet(heroIdCache, skinIdCache);
    gameObject().SetActive(false);
    // Saved after the restore, so this save holds the cached hero and skin, not the ones tried on.
    mgr->Save(false);
    UIMgr* ui = UIMgr::Instance();
    if (ui && UIObject::IsShown(ui->ui.panel_uihero)) {
        // Switched off and on again so that the hero panel under this one is enabled anew after
        // the hero and skin have been restored.
        ui->ui.panel_uihero->SetActive(false);
        ui->ui.panel_uihero->SetActive(true);
    }
}

void UIHeroSkin::ShowPage(eng::GameObject* page, bool on) {
    // A page already in the wanted state is left alone, which avoids a needless switch.
    if (page && page->activeSelf() != on) page->SetActive(on);
}

// Each callback follows its own toggle both ways: off hides its page, so none of them has to know
// the other pages.
void UIHeroSkin::ToggleSkinCallback(bool on) { ShowPage(objSkin.get(), on); }
void UIHeroSkin::ToggleBarCallback(bool on) { ShowPage(objBar.get(), on); }
void UIHeroSkin::ToggleFootprintCallback(bool on) { ShowPage(objFootprint.get(), on); }

void UIHeroSkin::EventSkinChipsCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    // Reads the balance from the game data, as the event brings no amount with it.
    if (mgr && textSkinChips) textSkinChips->set_text(std::to_string(mgr->gameData.skinChips()));
}
