/*
 * Shows the details of one piece and lets the player wear it, take it off or raise its level. Show
 * is the centre: it copies the piece, looks up its rows, fills every widget and leaves behind the
 * state that the button handlers use, namely dat, config, the two upgrade rows, materialId and
 * hasMaterialCount. The handlers rely on that state, so they act on the piece last shown. After a
 * change they refresh the hero's weapon and save the record; an upgrade also calls Show again, so
 * that the next press sees the new level and prices.
 */
#include "menus/equip/UIEquipProperty.h"

#include <string>

#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/ui/Layout.h"
#include "menus/UILackOfGoldCoin.h"
#include "menus/equip/EquipItem.h"
#include "menus/equip/EquipKinds.h"
#include "menus/equip/UIEquipUse.h"
#include "online/SDKEventMgr.h"

namespace {

constexpr int kWordUse = 2754, kWordDemount = 2755, kWordUpgrade = 2756, kWordClose = 2757;

// Returns a copy, or empty for a level without a row; callers test the result instead of holding a
// pointer into the table.
std::optional<EquipUpgradeConfig> UpgradeRow(int lv) {
    if (const EquipUpgradeConfig* row = ConfigLoadMgr::equipUpgradeConfigMgr.GetData(lv)) return *row;
    return std::nullopt;
}

// A gain of 15 is drawn as a green +15 in plain brackets; the tags are rich text for the label.
std::string Gain(int gain) { return eng::Format("(<color=#00ff00>+{0}</color>)", gain); }

// Moves a button sideways only: y is kept and z set to 0.
void MoveX(const eng::ObjectPtr<eng::GameObject>& bt, float x) {
    if (!bt) return;
    const eng::Vector3 p = bt->transform().localPosition();
    bt->transform().set_localPosition({x, p.y, 0.f});
}

}  // namespace

// ---------------------------------------------------------------- set-up

void UIEquipProperty::Awake() {
    _instance = this;
    BuildTree();
}

void UIEquipProperty::BuildTree() {
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(root, "Box", {920.f, 1400.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f}, true);
    eng::Transform& b = box->transform();

    eng::GameObject* icon = Rect(b, "Equip", {EquipItem::kSize, EquipItem::kSize}, {-300.f, 520.f});
    equip = EquipItem::Build(*icon);
    textName = Label(*Rect(b, "TextName", {520.f, 70.f}, {120.f, 580.f}), 46, eng::TextAnchor::MiddleLeft);
    textColour = Label(*Rect(b, "TextColour", {520.f, 56.f}, {120.f, 515.f}), 36, eng::TextAnchor::MiddleLeft);
    textLv = Label(*Rect(b, "TextLv", {520.f, 56.f}, {120.f, 455.f}), 36, eng::TextAnchor::MiddleLeft);

    // The scrolled description, stats and skills.
    eng::GameObject* view = Rect(b, "Scroll", {840.f, 560.f}, {0.f, 100.f});
    Picture(*view, {0.f, 0.f, 0.f, 0.2f}, true);
    view->AddComponent<eng::RectMask2D>();
    eng::GameObject* list = Rect(view->transform(), "Content", {840.f, 900.f}, {0.f, 0.f}, {0.5f, 1.f});
    // Anchor and pivot both lie at the top edge, so an anchored position of (0, 0) means scrolled
    // to the top. BtUseCallback depends on this.
    eng::RectTransform::Of(*list).set_pivot({0.5f, 1.f});
    scroll = view->AddComponent<eng::ScrollRect>();
    scroll->content = &eng::RectTransform::Of(*list);
    scroll->horizontal = false;
    textTip = Label(*Rect(list->transform(), "TextTip", {800.f, 150.f}, {0.f, -85.f}, {0.5f, 1.f}), 34,
                    eng::TextAnchor::UpperLeft);
    text_property = Label(*Rect(list->transform(), "TextProperty", {800.f, 600.f}, {0.f, -480.f}, {0.5f, 1.f}), 36,
                          eng::TextAnchor::UpperLeft);

    // The price of the next level.
    objUpgrade = Rect(b, "ObjUpgrade", {840.f, 220.f}, {0.f, -330.f});
    eng::Transform& u = objUpgrade->transform();
    image_materialIcon = Picture(*Rect(u, "MaterialIcon", {100.f, 100.f}, {-340.f, 40.f}), {1.f, 1.f, 1.f, 1.f});
    text_materialName = Label(*Rect(u, "TextMaterialName", {300.f, 60.f}, {-120.f, 40.f}), 34, eng::TextAnchor::MiddleLeft);
    text_materialCount = Label(*Rect(u, "TextMaterialCount", {200.f, 60.f}, {120.f, 40.f}), 34);
    Picture(*Rect(u, "Coin", {60.f, 60.f}, {-340.f, -60.f}), {1.f, 0.8f, 0.2f, 1.f}, false, "Goods/goods_1001");
    text_upgradePrice = Label(*Rect(u, "TextUpgradePrice", {300.f, 60.f}, {-120.f, -60.f}), 34, eng::TextAnchor::MiddleLeft);
    btUpgrade = WordButton(u, "btUpgrade", {260.f, 110.f}, {270.f, -40.f}, kWordUpgrade, {0.85f, 0.55f, 0.15f, 1.f}, 38);

    // Both buttons share one place, as Show displays either the one or the other.
    btUse = WordButton(b, "btUse", {300.f, 120.f}, {kButtonX, -560.f}, kWordUse);
    btDemount = WordButton(b, "btDemount", {300.f, 120.f}, {kButtonX, -560.f}, kWordDemount, {0.6f, 0.3f, 0.3f, 1.f});
    btClose = WordButton(b, "btClose", {100.f, 100.f}, {400.f, 640.f}, kWordClose, {0.35f, 0.35f, 0.4f, 1.f}, 30);
    particle = Rect(b, "Particle", {10.f, 10.f}, {-300.f, 520.f})->AddComponent<eng::ParticleEffect>();
    // Keeps the burst from playing when the panel opens; BtUpgradeCallback starts it.
    particle->playOnAwake = false;
    particle->Stop();
}

void UIEquipProperty::Start() {
    auto wire = [this](eng::ObjectPtr<eng::GameObject>& bt, void (UIEquipProperty::*handler)()) {
        if (bt) UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(this, handler);
    };
    wire(btClose, &UIEquipProperty::BtCloseCallback);
    wire(btDemount, &UIEquipProperty::BtDemountCallback);
    wire(btUse, &UIEquipProperty::BtUseCallback);
    wire(btUpgrade, &UIEquipProperty::BtUpgradeCallback);
    // The panel hides itself once its buttons are wired and then waits for Show.
    gameObject().SetActive(false);
}

// ---------------------------------------------------------------- showing

void UIEquipProperty::Show(const EquipDat& p_dat) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // 1.
    dat = p_dat;
    // Cleared first, so a piece without a row does not keep the row of the piece shown before.
    config.reset();
    if (const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(dat.equipId)) config = *row;
    else eng::Log::Error("UIEquipProperty.Show: no equipment row ", dat.equipId);
    upgradeConfig = UpgradeRow(dat.lv);
    // Stays empty unless a next level is found below. An empty value hides the price block and
    // makes BtUpgradeCallback do nothing.
    nextUpgradeConfig.reset();
    // 2.
    const bool worn = mgr->CheckEquipUse(dat);
    // One of the two buttons is shown, depending on whether the piece is worn.
    equip::SetShown(btDemount, worn);
    equip::SetShown(btUse, !worn);
    // 3.
    if (equip) equip->SetEquip(dat);
    // Without a config row the limit is 0, so a piece of level 1 or more is treated as fully
    // upgraded and no price is shown.
    const int maxLv = config ? config->maxLv : 0;
    if (textName) textName->set_text(config ? WordTranslation::GetWord(config->name_wordId) : "");
    if (textTip) textTip->set_text(config ? WordTranslation::GetWord(config->tip_wordId) : "");
    if (textLv) textLv->set_text(WordTranslation::GetWord(kWordLevel) + eng::Format("：{0}/{1}", dat.lv, maxLv));
    if (textColour) textColour->set_text(config ? WordTranslation::EquipColor(config->colour) : "");
    // 4.
    std::string materialName;
    std::string label;
    // Kind() returns null for an unknown kind, and the names stay empty then. The stat label
    // already ends in a plus sign, to which the number is joined further down.
    if (const equip::KindRow* kind = config ? equip::Kind(config->kind) : nullptr) {
        materialId = kind->materialId;
        hasMaterialCount = equip::MaterialCount(mgr->gameData, kind->kind);
        materialName = WordTranslation::GetWord(kind->materialWord);
        label = WordTranslation::GetWord(kind->statWord) + "+";
    }
    // 5.
    if (dat.lv < maxLv && upgradeConfig) {
        // The row of the current level holds the price of the step, the next row only the stats it
        // leads to. At level 4 the price comes from row 4 and the gain from row 5 minus row 4. At
        // the maximum level neither branch runs and nothing is logged.
        nextUpgradeConfig = UpgradeRow(dat.lv + 1);
        if (!nextUpgradeConfig) eng::Log::Error("UIEquipProperty.Show: no upgrade row for level ", dat.lv + 1);
    } else if (dat.lv < maxLv) {
        eng::Log::Error("UIEquipProperty.Show: no upgrade row for level ", dat.lv);
    }
    if (nextUpgradeConfig) {
        const GoodsConfig* goods = ConfigLoadMgr::goodsConfigMgr.GetData(materialId);
        if (image_materialIcon) image_materialIcon->set_sprite(goods ? "Goods/" + std::string(goods->icon) : "");
        equip::SetShown(objUpgrade, true);
        // Both buttons are moved although one is hidden, so the right place is already set when
        // the other appears. With no price block they go to the middle, x = 0.
        MoveX(btDemount, kButtonX);
        MoveX(btUse, kButtonX);
        if (text_materialName) text_materialName->set_text(eng::Format("{0}：", materialName));
        if (text_materialCount)
            text_materialCount->set_text(eng::Format("{0}/{1}", hasMaterialCount, upgradeConfig->materialCount));
        if (text_upgradePrice) text_upgradePrice->set_text(std::to_string(upgradeConfig->coinCount));
    } else {
        equip::SetShown(objUpgrade, false);
        MoveX(btDemount, 0.f);
        MoveX(btUse, 0.f);
    }
    // 6.
    std::string property = label;
    // Needs just the current upgrade row, so a piece at its maximum level still lists its stats,
    // only without a gain.
    if (config && upgradeConfig) {
        const int stat = GameDataMgr::GetEquipProperty(*config, *upgradeConfig, 1);
        property += std::to_string(stat);
        // With 120 now and 135 at the next level, the text reads 120 followed by a green +15.
        if (nextUpgradeConfig) property += Gain(GameDataMgr::GetEquipProperty(*config, *nextUpgradeConfig, 1) - stat);
        // 7.
        if (config->kind == 4) {
            // Pets have a second stat, asked for with 2 as the last argument. petPlus decides the
            // wording alone: 1 takes the attack text, any other value the health text.
            const int bonus = GameDataMgr::GetEquipProperty(*config, *upgradeConfig, 2);
            const int word = config->petPlus == 1 ? kWordPetAtkBonus : kWordPetHpBonus;
            property += "\n" + eng::Format(WordTranslation::GetWord(word), "+" + std::to_string(bonus));
            if (nextUpgradeConfig)
                property += Gain(GameDataMgr::GetEquipProperty(*config, *nextUpgradeConfig, 2) - bonus);
        }
    }
    // 8.
    if (config)
        for (const std::string& entry : eng::Split(config->skill, ',')) {
            // The skill field is a comma-separated list in which 0 means no skill: "12,0,15" gives
            // the lines of skills 12 and 15.
            if (entry == "0") continue;
            const auto id = eng::ParseInt(entry);
            // The id is read only after a successful parse. An entry that is no number and an id
            // without a row both end in the log, and the loop goes on with the rest.
            const EquipSkillConfig* skill = id.ok() ? ConfigLoadMgr::equipSkillConfigMgr.GetData(*id) : nullptr;
            if (!skill) {
                eng::Log::Error("UIEquipProperty.Show: equipment ", config->id, " names no skill \"", entry, "\"");
                continue;
            }
            property += "\n" + WordTranslation::GetWord(skill->tip_wordId);
        }
    if (text_property) text_property->set_text(property);
    // 9.
    gameObject().SetActive(true);
}

void UIEquipProperty::Close() { gameObject().SetActive(false); }

// ---------------------------------------------------------------- wear, take off, upgrade

void UIEquipProperty::BtUseCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // 1.
    if (scroll && scroll->content) scroll->content->set_anchoredPosition({0.f, 0.f});
    // Closes first, so that the chooser, if one is needed, does not open under this panel.
    Close();
    // 2.
    const EquipDat piece = dat;
    const GameData& data = mgr->gameData;
    if (const equip::KindRow* kind = config ? equip::Kind(config->kind) : nullptr) {
        int slot = -1;
        // Takes the first free slot of the kind. Gloves own slots 2 and 3: with 2 worn and 3 free
        // the result is 3, with both worn it stays -1.
        for (int i = 0; i < kind->slotCount && slot == -1; ++i)
            if (!data.equipUsed[static_cast<size_t>(kind->firstSlot + i)]) slot = kind->firstSlot + i;
        // A single-slot kind replaces what it wears; a full pair asks which one to replace.
        if (kind->slotCount == 1) slot = kind->firstSlot;
        // A slot of -1 can only come from a full pair. config is set whenever kind is, so the
        // chooser can be given *config without a further test.
        if (slot != -1) mgr->UseEquip(piece, slot);
        else if (UIEquipUse* chooser = UIEquipUse::Instance()) chooser->Show(piece, *config);
    }
    // 3.
    equip::RefreshHeroWeapon();
    // Runs even if only the chooser was opened. The piece is not worn yet in that case;
    // EquipItem::BtCallback wears it and saves again once a slot is clicked.
    mgr->Save(false);
}

void UIEquipProperty::BtDemountCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // The weapon type is refreshed after the piece is taken off, so the hero's stats follow the
    // model as it is then.
    mgr->DemountEquip(dat);
    equip::RefreshHeroWeapon();
    mgr->Save(false);
    Close();
}

void UIEquipProperty::BtUpgradeCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    // Both rows are required, so a piece at its maximum level cannot be upgraded even if the
    // handler is called.
    if (!mgr || !upgradeConfig || !nextUpgradeConfig) return;
    GameData& data = mgr->gameData;
    const int coins = upgradeConfig->coinCount;
    const int materials = upgradeConfig->materialCount;
    // 1.
    if (mgr->LackOfCoin(coins, false)) {
        UILackOfGoldCoin* offer = UILackOfGoldCoin::Instance();
        // The video offer comes up only while offers are left and its panel exists; otherwise
        // LackOfCoin is called again with true in place of the silent test. Either way this press
        // ends without an upgrade.
        if (data.videoGoldTimes_equipUpgrade <= 0 || !offer) mgr->LackOfCoin(coins, true);
        else offer->Show(UILackOfGoldCoin::OfferFor(coins), VideoCoinPosition::EquipUpgrade);
        return;
    }
    // 2.
    if (hasMaterialCount < materials) {
        // The test uses hasMaterialCount, the count read by the last Show. The Show after each
        // upgrade renews it, so repeated presses compare with what is left.
        if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(PromptType::LackOfMaterial);
        return;
    }
    // The piece shown must still be owned; nothing is spent otherwise.
    EquipDat* owned = equip::FindPiece(data, dat.id);
    // dat is only a copy, so the piece is looked up by id and the new level written into the
    // record. This is done before paying: a piece that is gone costs neither coins nor materials.
    if (!owned) {
        eng::Log::Error("UIEquipProperty: the piece ", dat.id, " is no longer owned");
        return;
    }
    // 3.
    if (particle) particle->Play();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("levelup");
    data.set_coin(data.coin() - coins);
    // A negative count takes goods away: a price of 3 passes -3.
    mgr->GetGoods(materialId, -materials);
    owned->lv += 1;
    mgr->DoTasks(TaskType::EquipUpgrade, 1);
    // Called after the level and the payment are written, so the panel reads the new level, the
    // remaining material and the next price.
    Show(*owned);
    equip::RefreshHeroWeapon();
    // Both events are sent, since the upgraded piece may be worn or lie in the pool.
    GameDataMgr::eventUseEquip.SendEvent();
    GameDataMgr::eventGetEquip.SendEvent();
    mgr->Save(false);
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(144, false);
        sdk->SendEvent(145, true);
    }
}
