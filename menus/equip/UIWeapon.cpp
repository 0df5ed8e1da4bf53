/*
 * Builds the tab's widgets in code and keeps them in step with the save record through events.
 * Awake creates the tree, so the links exist when the routine begun by Start binds the buttons and
 * listeners. A change of the worn pieces refreshes the slots and then runs the list rebuild as its
 * last step, while a change of the pool runs the rebuild alone. The sort button changes the order
 * stored in the record and sends the pool event, so the rebuild picks the new order up from there.
 */
#include "menus/equip/UIWeapon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "menus/UIMain.h"
#include "menus/equip/EquipItem.h"
#include "menus/equip/EquipKinds.h"
#include "menus/equip/UIEquipUse.h"
#include "menus/skins/UIHeroSkin.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"

namespace {

constexpr float kWidth = 1080.f;
constexpr int kColumns = 5;
constexpr int kWordSynth = 2750, kWordHeroes = 2751, kWordSkins = 2752, kWordMaterials = 2753;
constexpr eng::Color kButton{0.2f, 0.45f, 0.7f, 1.f};

// Slot places around the hero picture: weapon and clothes at the top, gloves, then pets.
constexpr std::array<eng::Vector2, UIWeapon::kSlots> kSlotPos = {{
    {-380.f, -200.f}, {380.f, -200.f}, {-380.f, -450.f}, {380.f, -450.f}, {-380.f, -700.f}, {380.f, -700.f},
}};

// Ties the rect to the top centre of its parent, so negative y runs downward and the places hold
// when EventEquipGet changes the content's height.
eng::GameObject* TopRect(eng::Transform& parent, const char* name, eng::Vector2 size, eng::Vector2 pos) {
    return widgets::Rect(parent, name, size, pos, {0.5f, 1.f});
}

}  // namespace

// ---------------------------------------------------------------- set-up

void UIWeapon::Awake() {
    _instance = this;
    BuildTree();
}

void UIWeapon::BuildTree() {
    using namespace widgets;
    // The tab fills its page's scroll content, from the top down.
    eng::Transform* scrollContent = transform().Find("Scroll/Content");
    // Without a Scroll/Content child the tab's own transform takes its place, and EventEquipGet
    // then resizes the tab itself.
    eng::Transform& root = scrollContent ? *scrollContent : transform();
    content = &eng::RectTransform::Of(root.gameObject());

    Picture(*TopRect(root, "Hero", {420.f, 640.f}, {0.f, -450.f}), {0.16f, 0.19f, 0.28f, 1.f});
    for (int i = 0; i < kSlots; ++i) {
        eng::GameObject* slot = TopRect(root, ("Slot" + std::to_string(i)).c_str(), {EquipItem::kSize, EquipItem::kSize},
                                        kSlotPos[static_cast<size_t>(i)]);
        equip_pos[static_cast<size_t>(i)] = EquipItem::Build(*slot);
        // Slots and their marks stay hidden until EventEquipUse finds a worn piece for them.
        slot->SetActive(false);
        // Slot 0 at (-380, -200) gets its mark at (-300, -215). The mark is a sibling of the slot,
        // not a child, so it has to be hidden separately and stays behind when the chooser lifts
        // the slot item.
        const eng::Vector2 tipPos = kSlotPos[static_cast<size_t>(i)] + eng::Vector2(80.f, -15.f);
        eng::GameObject* tip = TopRect(root, ("UpgradeTip" + std::to_string(i)).c_str(), {36.f, 36.f}, tipPos);
        Picture(*tip, {1.f, 0.1f, 0.1f, 1.f});
        tip->SetActive(false);
        upgradeTips[static_cast<size_t>(i)] = tip;
    }
    eng::GameObject* effect = TopRect(root, "ParticleEquip", {10.f, 10.f}, {0.f, -450.f});
    particleEquip = effect->AddComponent<eng::ParticleEffect>();
    // Keeps the effect still until EquipUseParticle plays it.
    particleEquip->playOnAwake = false;
    particleEquip->Stop();

    // The stats line.
    textHp = Label(*TopRect(root, "TextHp", {340.f, 60.f}, {-360.f, -840.f}), 36);
    textAtk = Label(*TopRect(root, "TextAtk", {340.f, 60.f}, {0.f, -840.f}), 36);
    textFight = Label(*TopRect(root, "TextFight", {340.f, 60.f}, {360.f, -840.f}), 36);

    // The buttons.
    btRole = WordButton(root, "btRole", {240.f, 100.f}, {-390.f, -980.f}, kWordHeroes, kButton, 36);
    btSkin = WordButton(root, "btSkin", {240.f, 100.f}, {-130.f, -980.f}, kWordSkins, kButton, 36);
    btSynth = WordButton(root, "btSynth", {240.f, 100.f}, {130.f, -980.f}, kWordSynth, kButton, 36);
    // These three were made without an anchor argument; the top centre anchor puts their offsets
    // on the same footing as those of the TopRect widgets.
    for (eng::GameObject* bt : {btRole.get(), btSkin.get(), btSynth.get()}) {
        auto& rect = eng::RectTransform::Of(*bt);
        rect.set_anchorMin({0.5f, 1.f});
        rect.set_anchorMax({0.5f, 1.f});
    }
    synthTip = Rect(btSynth->transform(), "synthTip", {32.f, 32.f}, {105.f, 35.f});
    Picture(*synthTip, {1.f, 0.1f, 0.1f, 1.f});
    synthTip->SetActive(false);
    btSort = TopRect(root, "btSort", {240.f, 100.f}, {390.f, -980.f});
    Picture(*btSort, kButton, true);
    textSort = Label(*Rect(btSort->transform(), "Text", {220.f, 90.f}), 34);

    // The list of pooled pieces.
    eng::GameObject* list = TopRect(root, "EquipParent", {kWidth - 30.f, 10.f}, {0.f, kMaterialTop + 10.f});
    // With the pivot on the top edge the list starts at y = -1290 whatever its height.
    eng::RectTransform::Of(*list).set_pivot({0.5f, 1.f});
    auto* grid = list->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {EquipItem::kSize, EquipItem::kSize};
    // Cell plus spacing comes to kRowHeight, the height that EventEquipGet reckons for each row.
    // Changing one without the other would shift the material block against the list.
    grid->spacing = {kRowHeight - EquipItem::kSize, kRowHeight - EquipItem::kSize};
    grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    grid->childAlignment = eng::TextAnchor::UpperCenter;
    gridLayout = grid;
    equipParent = list;

    // The material counters below the list, in one row's height: with an empty list they stand
    // just above the tab bar, in view without scrolling.
    eng::GameObject* materials = TopRect(root, "MaterialParent", {kWidth, kRowHeight}, {0.f, kMaterialTop});
    // The pivot on the top edge makes the anchored y the block's upper border, which EventEquipGet
    // moves down by whole rows.
    eng::RectTransform::Of(*materials).set_pivot({0.5f, 1.f});
    materialParent = &eng::RectTransform::Of(*materials);
    WordLabel(*Rect(materials->transform(), "Title", {kWidth, 56.f}, {0.f, kRowHeight / 2.f - 30.f}), kWordMaterials, 40);
    eng::ObjectPtr<GoodsItem>* counters[] = {&material_weapon, &material_clothes, &material_gloves, &material_pet};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* go = eng::Resources::Instantiate(GoodsItem::kTemplate, &materials->transform());
        // A counter whose template cannot be made stays unlinked, and EventUpgradeMaterialCallback
        // passes over it.
        if (!go) continue;
        // Centres four counters 230 apart: x is -345, -115, 115 and 345.
        eng::RectTransform::Of(*go).set_anchoredPosition({(static_cast<float>(i) - 1.5f) * 230.f, kRowHeight / 2.f - 138.f});
        *counters[i] = go->GetComponent<GoodsItem>();
    }
}

// The flag keeps a second call from binding the buttons and listeners twice.
void UIWeapon::Start() {
    if (_setUp) return;
    _setUp = true;
    StartCoroutine(SetUp());
}

// A chooser that is open is left alone, as its slots are lifted on purpose. For a hidden one,
// Close moves just the items that are away from home, so repeating it at each showing changes
// nothing more.
void UIWeapon::OnEnable() {
    if (UIEquipUse* chooser = UIEquipUse::Instance(); chooser && !chooser->gameObject().activeSelf()) chooser->Close();
}

eng::Routine UIWeapon::SetUp() {
    _instance = this;
    // This listener comes first and builds the list by itself, so the pieces appear even if
    // EventEquipUse returns early for want of the main menu.
    GameDataMgr::eventGetEquip.AddListener(this, &UIWeapon::EventEquipGet, true);
    GameDataMgr::eventUseEquip.AddListener(this, &UIWeapon::EventEquipUse, true);
    GameDataMgr::eventUpgradeMaterial.AddListener(this, &UIWeapon::EventUpgradeMaterialCallback, true);
    auto wire = [this](eng::ObjectPtr<eng::GameObject>& bt, void (UIWeapon::*handler)()) {
        if (bt) UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(this, handler);
    };
    wire(btSort, &UIWeapon::BtSortCallback);
    wire(btSynth, &UIWeapon::BtSynthCallback);
    wire(btRole, &UIWeapon::BtRoleCallback);
    wire(btSkin, &UIWeapon::BtSkinCallback);
    SortTip();
    // After a login that is already done, just the short pause remains. The hero is looked up once
    // after it; if there is none, the stat labels get no listener from this routine.
    if (!Global::AlreadyLogin) co_await eng::WaitUntil([] { return Global::AlreadyLogin; });
    co_await eng::WaitForSeconds(0.1f);
    PersonController* hero = GameMgr::PlayerHero();
    if (hero && hero->property()) hero->property()->eventProperty.AddListener(this, &UIWeapon::EventProperty, true);
    else eng::Log::Error("UIWeapon: there is no player hero to show the stats of");
}

// ---------------------------------------------------------------- list and marks

int UIWeapon::SortKey(const EquipDat& dat, int rankType) {
    const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(dat.equipId);
    const int colour = row ? row->colour : 0;
    const int kind = row ? row->kind : 0;
    // The weights decide which of colour and kind leads. For colour 4 and kind 3 the scaled part
    // is (6 * 10 + 3) * 200 = 12600 with rankType 0, and (6 * 1 + 3 * 10) * 200 = 7200 otherwise.
    const int a = rankType == 0 ? 10 : 1;
    const int b = rankType == 0 ? 1 : 10;
    // Colour is subtracted from 10, so a higher colour gives a smaller key and comes earlier.
    // Pieces of equal colour and kind are ordered by the sum of lv and id, lowest first.
    return ((10 - colour) * a + kind * b) * 200 + dat.lv + dat.equipId;
}

void UIWeapon::Sort0(std::vector<EquipDat>& list) const {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    const int rankType = mgr ? mgr->gameData.equipRankType : 0;
    // A stable sort by key gives the order of a bubble sort that swaps only on a strictly
    // greater key.
    std::vector<std::pair<int, EquipDat>> keyed;
    keyed.reserve(list.size());
    // The key is read from an intact piece: std::move is a mere cast, and the piece is moved when
    // the pair is built, after SortKey has returned. Each key is worked out once instead of at
    // every comparison.
    for (EquipDat& dat : list) keyed.emplace_back(SortKey(dat, rankType), std::move(dat));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // Each slot of the list was moved from above and is refilled here, so the vector keeps its
    // size.
    for (size_t i = 0; i < list.size(); ++i) list[i] = std::move(keyed[i].second);
}

// Rebuilds the list from nothing instead of patching it, so it can be called after any change of
// the pool, the worn pieces or the order.
void UIWeapon::EventEquipGet() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    // 1.
    if (equipParent)
        for (eng::Transform* child : std::vector<eng::Transform*>(equipParent->transform().children())) {
            // The loop walks a copy of the child list, so removals cannot upset it. Hiding comes
            // first, so the old item is out of sight whenever the destruction takes effect.
            child->gameObject().SetActive(false);
            eng::Destroy(&child->gameObject());
        }
    // 2.
    Sort0(data.equipDatPool);
    // 3.
    const int columns = gridLayout ? std::max(1, gridLayout->constraintCount) : kColumns;
    // A started row counts as a whole one: 11 pieces in 5 columns give ceil(2.2) = 3 rows. The
    // division is done in float, as an integer one would drop the started row, and the column
    // count is held at 1 or more against a division by zero.
    const float rows = std::ceil(static_cast<float>(data.equipDatPool.size()) / static_cast<float>(columns));
    // With 3 rows the height is 3 * 215 + 2000 = 2645 and the material block goes to -1300 - 645 =
    // -1945. An empty pool gives 0 rows and leaves the block at -1300.
    if (content) content->set_sizeDelta({content->sizeDelta().x, rows * kRowHeight + kContentBase});
    if (materialParent) materialParent->set_anchoredPosition({0.f, kMaterialTop - rows * kRowHeight});
    // 4.
    if (equipParent)
        for (size_t i = 0; i < data.equipDatPool.size(); ++i)
            if (eng::GameObject* go = eng::Resources::Instantiate(itemTemplate, &equipParent->transform())) {
                go->set_name("Item" + std::to_string(i));  // named by place, so the tree reads as shown
                if (auto* item = go->GetComponent<EquipItem>()) item->SetEquip(data.equipDatPool[i]);
            }
    // 5. Worn pieces count toward the three copies too.
    equipsCount.clear();
    // Counts one piece and tells whether it is the third copy. The tests before the increment keep
    // ids without a row or without a nextId out of the map. A new id starts at 0, so two pooled
    // copies and a worn one give 1, 2, 3, and the last returns true.
    auto counts = [this](const EquipDat& dat) {
        const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(dat.equipId);
        return row && row->nextId != 0 && ++equipsCount[dat.equipId] > 2;
    };
    bool mark = false;
    for (const EquipDat& dat : data.equipDatPool)
        if (counts(dat)) {
            // Counting stops at the first id that reaches three, so equipsCount then holds just
            // the pieces seen up to that point, not full totals.
            mark = true;
            break;
        }
    // The worn slots are looked at when the pool alone did not reach three copies; empty slots are
    // passed over.
    if (!mark)
        for (int i = 0; i < kSlots && !mark; ++i)
            if (const auto& worn = data.equipUsed[static_cast<size_t>(i)]) mark = counts(*worn);
    equip::SetShown(synthTip, mark);
}

void UIWeapon::EventEquipUse() {
    // 1.
    UIMain* menu = UIMain::Instance();
    GameDataMgr* mgr = GameDataMgr::Instance();
    // Leaves before any change, so in this case the list is not rebuilt from here either.
    if (!menu || !mgr) return;
    GameData& data = mgr->gameData;
    // 2.
    equip::SetShown(menu->tip_equipUpgrade, false);
    // 3.
    for (int i = 0; i < kSlots; ++i) {
        EquipItem* item = equip_pos[static_cast<size_t>(i)].get();
        const eng::ObjectPtr<eng::GameObject>& tip = upgradeTips[static_cast<size_t>(i)];
        const auto& worn = data.equipUsed[static_cast<size_t>(i)];
        if (!worn) {
            // The slot object is hidden, not destroyed, and is shown again when a piece is worn
            // there.
            if (item) item->gameObject().SetActive(false);
            equip::SetShown(tip, false);
            continue;
        }
        if (item) {
            item->gameObject().SetActive(true);
            item->SetEquip(*worn);
        }
        // Hidden before the checks, so that each early continue below leaves the mark off.
        equip::SetShown(tip, false);
        const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(worn->equipId);
        // A piece at its maxLv never reaches the price lookup, so a missing price row is reported
        // just for pieces that could still rise.
        if (!row || worn->lv >= row->maxLv) continue;
        // The price is looked up by the present level: a piece at level 4 uses row 4 for its next
        // step.
        const EquipUpgradeConfig* price = ConfigLoadMgr::equipUpgradeConfigMgr.GetData(worn->lv);
        if (!price) {
            eng::Log::Error("UIWeapon: no upgrade row for level ", worn->lv);
            continue;
        }
        if (equip::MaterialCount(data, row->kind) >= price->materialCount && !mgr->LackOfCoin(price->coinCount, false)) {
            equip::SetShown(tip, true);
            // One upgradable slot is enough for the menu's dot. It was hidden before the loop and
            // is not hidden again inside it, so a later slot cannot cancel it.
            equip::SetShown(menu->tip_equipUpgrade, true);
        }
    }
    // 4.
    EventEquipGet();
}

void UIWeapon::EventUpgradeMaterialCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const GameData& data = mgr->gameData;
    // Ties each counter to its goods id and its amount in the record. The table lives for this
    // call alone, so plain pointers do.
    const std::pair<GoodsItem*, GoodsDat> counters[] = {
        {material_weapon.get(), GoodsDat(1006, data.upgradeMaterial_weapon())},
        {material_clothes.get(), GoodsDat(1007, data.upgradeMaterial_clothes())},
        {material_gloves.get(), GoodsDat(1008, data.upgradeMaterial_gloves())},
        {material_pet.get(), GoodsDat(1009, data.upgradeMaterial_pet())},
    };
    for (const auto& [item, goods] : counters)
        if (item) item->Set(goods);
}

void UIWeapon::EventProperty() {
    PersonController* hero = GameMgr::PlayerHero();
    const Property* p = hero ? hero->property() : nullptr;
    // Until a hero with stats exists the labels keep the text they have.
    if (!p) return;
    if (textHp) textHp->set_text(eng::Format(WordTranslation::GetWord(kWordHp), p->hpLimit()));
    if (textAtk) textAtk->set_text(eng::Format(WordTranslation::GetWord(kWordAtk), p->attack()));
    // The fight value is worked out from the same two numbers as the labels above. It goes in as
    // text because it carries its own colour and size, 46 against the label's 36.
    if (textFight)
        textFight->set_text(eng::Format(WordTranslation::GetWord(kWordFight),
                                        " <color=#ffffff><size=46>" +
                                            std::to_string(Global::GetFightValue(p->hpLimit(), p->attack())) +
                                            "</size></color>"));
}

void UIWeapon::SortTip() {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    // Without a record the label falls back to order 0, the same default as in Sort0. Any value
    // other than 0 reads as kind order, which matches the test in SortKey.
    const int rankType = mgr ? mgr->gameData.equipRankType : 0;
    if (textSort) textSort->set_text(WordTranslation::GetWord(rankType == 0 ? kWordSortColour : kWordSortKind));
}

// ---------------------------------------------------------------- buttons

void UIWeapon::BtSortCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    int& rankType = mgr->gameData.equipRankType;
    // Works on a reference, so the record itself changes. This must precede the event below,
    // because Sort0 reads the order from the record; any value other than 0 goes back to 0.
    rankType = rankType == 0 ? 1 : 0;
    SortTip();
    // Sent as an event instead of a direct call, so other listeners of the pool are told of the
    // new order too.
    GameDataMgr::eventGetEquip.SendEvent();
}

void UIWeapon::BtSynthCallback() {
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uiequipsynth) ui->ui.panel_uiequipsynth->SetActive(true);
}

void UIWeapon::BtRoleCallback() {
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uihero) ui->ui.panel_uihero->SetActive(true);
}

void UIWeapon::BtSkinCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    UIHeroSkin* skins = UIHeroSkin::Instance();
    if (!mgr || !skins) return;
    // The skins shown are those of the hero now set in the record; an id without a config row is
    // logged and opens nothing.
    const int hero = mgr->gameData.roleID();
    if (const RoleConfig* row = ConfigLoadMgr::roleConfigMgr.GetData(hero)) skins->Show(*row);
    else eng::Log::Error("UIWeapon: no hero row ", hero);
}
