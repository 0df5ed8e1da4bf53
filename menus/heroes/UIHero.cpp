/*
 * Builds the hero panel's widgets once in code, then remakes the hero rows at each showing from
 * the role table. Rows call back into ShowHero, which writes the previewed hero into the game
 * record, fills the texts from that record and refreshes the rows. Two hero ids are kept apart:
 * the record's roleID follows the preview, while heroIdCache moves only to owned heroes and is
 * what the back and skin buttons work with.
 */
#include "menus/heroes/UIHero.h"

#include <string>

#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Layout.h"
#include "menus/PanelOrder.h"
#include "menus/heroes/EHeroItem.h"
#include "menus/heroes/HeroWords.h"
#include "menus/skins/UIHeroSkin.h"
#include "player/skills/SkillMgr.h"

namespace {
// "HP: {0}" and "ATK: {0}", the stats words the gear tab's stats line uses too.
constexpr int kWordHp = 145, kWordAtk = 146;
}  // namespace

void UIHero::Awake() {
    _instance = this;
    BuildTree();
}

void UIHero::BuildTree() {
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.06f, 0.08f, 0.14f, 0.97f}, true);
    WordLabel(*Rect(root, "Title", {900.f, 100.f}, {0.f, 830.f}), hero_words::kHeroes, 60);

    eng::GameObject* list = Rect(root, "ItemP", {1000.f, 260.f}, {0.f, 600.f});
    auto* layout = list->AddComponent<eng::HorizontalLayoutGroup>();
    layout->spacing = 20.f;
    itemP = list;
    toggleGroup = list->AddComponent<eng::ToggleGroup>();

    textName = Label(*Rect(root, "TextName", {900.f, 90.f}, {0.f, 360.f}), 56);
    textHp = Label(*Rect(root, "TextHp", {420.f, 70.f}, {-220.f, 250.f}), 42);
    textAtk = Label(*Rect(root, "TextAtk", {420.f, 70.f}, {220.f, 250.f}), 42);
    textIntro = Label(*Rect(root, "TextIntro", {900.f, 200.f}, {0.f, 90.f}), 38);

    eng::GameObject* skill = Rect(root, "Skill", {900.f, 140.f}, {0.f, -120.f});
    Picture(*skill, {0.12f, 0.14f, 0.22f, 1.f});
    skillIcon = Picture(*Rect(skill->transform(), "SkillIcon", {120.f, 120.f}, {-360.f, 0.f}), {1.f, 1.f, 1.f, 1.f});
    textSkillName = Label(*Rect(skill->transform(), "TextSkillName", {640.f, 100.f}, {90.f, 0.f}), 40,
                          eng::TextAnchor::MiddleLeft);

    // The two buttons are only created here; their click handlers are attached in Start.
    btSkin = WordButton(root, "btSkin", {320.f, 120.f}, {-200.f, -700.f}, hero_words::kSkins);
    btBack = WordButton(root, "btBack", {320.f, 120.f}, {200.f, -700.f}, hero_words::kBack, {0.35f, 0.35f, 0.4f, 1.f});
}

void UIHero::Start() {
    _instance = this;
    // Attached here and not in OnEnable, which runs at each showing and would add the same
    // handlers again.
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIHero::BtBackCallback);
    UGUIEventListener::Get(*btSkin)->onPointerClickNoParameter.AddListener(this, &UIHero::BtSkinCallback);
}

void UIHero::OnEnable() {
    RaiseOverMainMenu(gameObject());
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // Read before the rows are made, because setting up the selected hero's row shows that hero
    // and each row's state is judged against heroIdCache.
    heroIdCache = mgr->gameData.roleID();
    items.clear();
    if (!itemP) return;
    // Walks a copy of the child list, so changes to the children inside the loop cannot upset the
    // iteration.
    for (eng::Transform* child : std::vector<eng::Transform*>(itemP->transform().children())) {
        // Out of the group and the layout at once; gone at the end of the frame.
        if (auto* old = child->gameObject().GetComponent<EHeroItem>(); old && old->selfToggle) old->selfToggle->set_group(nullptr);
        child->gameObject().SetActive(false);
        eng::Destroy(&child->gameObject());
    }
    for (const RoleConfig& row : ConfigLoadMgr::roleConfigMgr.list) {
        eng::GameObject* copy = eng::Resources::Instantiate(itemTemplate, &itemP->transform());
        EHeroItem* item = copy ? copy->GetComponent<EHeroItem>() : nullptr;
        // A template that yields no object or no EHeroItem costs only its own row; the other
        // heroes are still listed.
        if (!item) continue;
        copy->set_name("Hero" + std::to_string(row.id));
        item->Set(toggleGroup.get(), row, *this);
        // Added only after Set has returned. A ShowHero started from inside Set loops over items,
        // so it meets the earlier rows alone and the vector does not grow under that loop.
        items.emplace_back(item);
    }
}

void UIHero::ShowHero(const RoleConfig& p_config) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    // 1., 2.
    if (mgr->HadHero(p_config.id)) heroIdCache = p_config.id;
    // Written even for a hero that is not owned, and before the stats below, since roleHp and
    // roleAttack take no hero and read the record. With hero 1 owned and hero 3 not, showing 3
    // gives roleID 3 while heroIdCache stays 1.
    data.set_roleID(p_config.id);
    // 3.
    config = &p_config;
    if (textName) textName->set_text(WordTranslation::GetWord(p_config.name_wordId));
    if (textHp) textHp->set_text(eng::Format(WordTranslation::GetWord(kWordHp), data.roleHp()));
    if (textAtk) textAtk->set_text(eng::Format(WordTranslation::GetWord(kWordAtk), data.roleAttack()));
    if (textIntro) textIntro->set_text(WordTranslation::GetWord(p_config.intro_wordId));
    // 4.
    if (skillIcon) {
        // The icon's parent is the "Skill" box made in BuildTree, so switching it hides
        // background, icon and name together.
        eng::Transform* block = skillIcon->transform().parent();
        // A nonzero skillID with no row in the skill table leaves the block visible with an empty
        // name.
        const SkillConfig* skill =
            p_config.skillID != 0 ? ConfigLoadMgr::skillConfigMgr.GetData(p_config.skillID) : nullptr;
        if (block) block->gameObject().SetActive(p_config.skillID != 0);
        if (p_config.skillID != 0) {
            skillIcon->set_sprite(SkillMgr::GetSprite(p_config.skillID));
            if (textSkillName) textSkillName->set_text(skill ? WordTranslation::GetWord(skill->name_wordId) : "");
        }
    }
    // 5.
    for (auto& item : items)
        if (item) item->RefreshState();
}

void UIHero::BtBackCallback() {
    // Undoes a preview of a hero that is not owned. After an owned hero was shown, both ids are
    // already equal and this changes nothing.
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->gameData.set_roleID(heroIdCache);
    gameObject().SetActive(false);
}

void UIHero::BtSkinCallback() {
    // Looks up heroIdCache and not config, so during a preview of a hero that is not owned the
    // skins of the last owned hero open.
    const RoleConfig* row = ConfigLoadMgr::roleConfigMgr.GetData(heroIdCache);
    UIHeroSkin* skins = UIHeroSkin::Instance();
    if (row && skins) skins->Show(*row);
}
