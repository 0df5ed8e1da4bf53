/*
 * Fills one popup with icons for either goods or skills. Show and UnLockNewSkill both collect
 * their entries, call Open to activate the popup and clear the old icons, then instantiate
 * goodsPrefab under goodsParent once per entry. _unlockSkill remembers which of the two ran last,
 * and Close reads it to decide whether the starter equipment follows.
 */
#include "core/ui/UIGoodsPrompt.h"

#include <vector>

#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/config/WordTranslation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

void UIGoodsPrompt::Awake() {
    _instance = this;
    // BuildTree tests each link by itself, so a linked title or container is kept and only the
    // absent one is made.
    if (!goodsParent || !title) BuildTree();
}

void UIGoodsPrompt::Start() {
    gameObject().SetActive(false);
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(this, &UIGoodsPrompt::Close);
}

void UIGoodsPrompt::BuildTree() {
    if (!GetComponent<eng::Image>()) gameObject().AddComponent<eng::Image>()->set_color({0.f, 0.f, 0.f, 0.7f});
    if (!title) {
        eng::GameObject* go = eng::CreateUIObject("Title", &transform());
        auto& rect = eng::RectTransform::Of(*go);
        rect.set_sizeDelta({900.f, 100.f});
        rect.set_anchoredPosition({0.f, 300.f});
        title = go->AddComponent<eng::Text>();
        title->set_fontSize(56);
        title->set_alignment(eng::TextAnchor::MiddleCenter);
        title->set_raycastTarget(false);
    }
    if (!goodsParent) {
        eng::GameObject* go = eng::CreateUIObject("Goods", &transform());
        auto& rect = eng::RectTransform::Of(*go);
        rect.set_sizeDelta({900.f, 400.f});
        rect.set_anchoredPosition({0.f, -200.f});
        auto* grid = go->AddComponent<eng::GridLayoutGroup>();
        grid->cellSize = {150.f, 150.f};
        grid->spacing = {20.f, 20.f};
        grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
        // Five cells and four gaps take 5 x 150 + 4 x 20 = 830 of the 900 width. Two rows take 320
        // of the 400 height; a third would need 490.
        grid->constraintCount = 5;
        grid->childAlignment = eng::TextAnchor::MiddleCenter;
        goodsParent = go;
    }
}

void UIGoodsPrompt::Open(const std::string& titleText) {
    gameObject().SetActive(true);
    if (title) title->set_text(titleText);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("Sound_open");
    if (!goodsParent) return;
    // Outside a frame a destroy takes effect at once, so the children are listed first.
    std::vector<eng::ObjectPtr<eng::GameObject>> old;
    for (eng::Transform* child : goodsParent->transform().children()) old.emplace_back(&child->gameObject());
    for (auto& child : old) eng::Destroy(child.get());
}

void UIGoodsPrompt::Show(std::span<const GoodsDat> goods) {
    // Also ends the skill state when Close calls this for the starter equipment, so the next tap
    // only hides the popup and grants nothing again.
    _unlockSkill = false;
    // The list may be the caller's view of a record that the sound or a destroy callback
    // changes; it is read first.
    const std::vector<GoodsDat> shown(goods.begin(), goods.end());
    Open("");
    if (!goodsParent) return;
    for (const GoodsDat& dat : shown)
        if (eng::GameObject* go = eng::Resources::Instantiate(goodsPrefab, &goodsParent->transform()))
            if (GoodsItem* item = go->GetComponent<GoodsItem>()) item->Set(dat);
}

void UIGoodsPrompt::UnLockNewSkill() {
    _unlockSkill = true;
    GameDataMgr* mgr = GameDataMgr::Instance();
    // Without a save manager the chapter is 0, so only rows whose unlock is 0 are listed.
    const int chapter = mgr ? mgr->gameData.unlockChapter() : 0;
    std::vector<const SkillConfig*> skills;
    for (const SkillConfig& row : ConfigLoadMgr::skillConfigMgr.list)
        if (row.unlock == chapter) skills.push_back(&row);
    Open(WordTranslation::GetWord(696));
    if (!goodsParent) return;
    for (const SkillConfig* row : skills)
        if (eng::GameObject* go = eng::Resources::Instantiate(goodsPrefab, &goodsParent->transform()))
            if (GoodsItem* item = go->GetComponent<GoodsItem>()) item->SetSkill("Skill/" + std::string(row->icon));
}

void UIGoodsPrompt::Close() {
    gameObject().SetActive(false);
    GameDataMgr* mgr = GameDataMgr::Instance();
    // After plain goods the popup is just hidden; only a popup opened by UnLockNewSkill goes on.
    if (!_unlockSkill || !mgr) return;
    const GameData& data = mgr->gameData;
    if (data._unlockChapter != 2 || data.isHellChapter() != 0) return;
    std::vector<GoodsDat> starter;
    for (int id : kStarterEquipment) starter.emplace_back(id, 1);
    // The grant is separate from the display: Show only draws the icons, each with a count of 1.
    mgr->GetGoods(std::span<const GoodsDat>(starter));
    Show(starter);
    // Must follow Show, which opens the popup with an empty title.
    if (title) title->set_text(WordTranslation::GetWord(709));
    mgr->Save(false);
}
