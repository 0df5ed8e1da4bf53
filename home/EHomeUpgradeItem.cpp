/*
 * Shows one type's level, stats and upgrade price, and raises the level for energy balls or for a
 * watched video. Set stores the config and calls RefreshLvAndPrice, which works out _price and
 * chooses the button to show. Both upgrade paths change the shared record in GameDataMgr, then
 * redraw and save. The video path can outlive the row, so its upgrade is done by a free function
 * that needs just the item id.
 */
#include "home/EHomeUpgradeItem.h"

#include <string>

#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "home/HomeItemWidgets.h"
#include "online/RewardedVideoMgr.h"

namespace {
constexpr int kWordUpgrade = 3161;
constexpr int kWordFree = 3162;
// {0} is the value at the present level and {1} the gain per level; the color tag applies to the
// gain alone.
constexpr const char* kHpText = "HP: {0} (<color=#46DE74>+{1}</color>)";
constexpr const char* kAtkText = "ATK: {0} (<color=#46DE74>+{1}</color>)";

// A watched video's upgrade of that type, kept even when the row is gone by then.
bool VideoUpgrade(int id) {
    GameDataMgr* data = GameDataMgr::Instance();
    if (!data) return false;
    Global::AddUpgradeTimes_homeShop(id);
    // Saving is left to the caller, which does it after a true result.
    ++data->GetHomeEditItem(id).lv;
    return true;
}
}  // namespace

HomeEditEleDat* EHomeUpgradeItem::dat() const {
    GameDataMgr* data = GameDataMgr::Instance();
    return data && _config ? &data->GetHomeEditItem(_config->id) : nullptr;
}

void EHomeUpgradeItem::Set(const HomeEditorItemConfig& p_config) {
    _config = p_config;
    home_widgets::ShowStars(starParent.get(), p_config.star);
    if (imageIcon) imageIcon->set_sprite("Image/" + std::string(p_config.icon));
    RefreshLvAndPrice();
}

// The one place that sets _price, so it has to run after each level change. Without a record the
// texts, price and buttons stay as they were.
void EHomeUpgradeItem::RefreshLvAndPrice() {
    const HomeEditEleDat* d = dat();
    const GameDataMgr* data = GameDataMgr::Instance();
    if (!d || !data) return;
    const int lv = d->lv;
    // Level 1 costs 5 balls, level 10 costs 14.
    _price = lv + kPriceAboveLevel;
    home_widgets::SetLevelText(textLv.get(), lv);
    if (textPrice) textPrice->set_text("x" + std::to_string(_price));
    if (const EnemyConfig* enemy = ConfigLoadMgr::enemyConfigMgr.GetData(_config->inGameID)) {
        // Level 1 has the base value, hence lv - 1: 100 hp with a gain of 20 is 140 at level 3. A
        // type without an enemy row keeps its old texts.
        if (textHp) textHp->set_text(eng::Format(kHpText, enemy->hp + enemy->hpUpgrade * (lv - 1), enemy->hpUpgrade));
        if (textAtk)
            textAtk->set_text(eng::Format(kAtkText, enemy->attack + enemy->attackUpgrade * (lv - 1), enemy->attackUpgrade));
    }
    // At level 3 the price is 7: with 6 balls and no video upgrade counted the video button shows.
    // Once one is counted the upgrade button returns even if the player cannot pay, and its click
    // shows the toast.
    const bool video = data->gameData.energyBall() < _price && Global::GetUpgradeTimes_homeShop(d->id) <= 0;
    if (btFree) btFree->SetActive(video);
    if (btUpgrade) btUpgrade->SetActive(!video);
}

void EHomeUpgradeItem::BtUpgradeCallback() {
    GameDataMgr* data = GameDataMgr::Instance();
    HomeEditEleDat* d = dat();
    if (!data || !d) return;
    // Tested again at the click, because the balls may have been spent elsewhere since the button
    // was drawn. The amount charged is the _price last drawn.
    if (data->gameData.energyBall() < _price) {
        if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(PromptType::LackOfEnergyBall);
        return;
    }
    data->gameData.set_energyBall(data->gameData.energyBall() - _price);
    ++d->lv;
    // Brings _price up to the new level: after paying 7 at level 3 the next upgrade costs 8.
    RefreshLvAndPrice();
    data->Save(false);
}

void EHomeUpgradeItem::BtFreeCallback() {
    if (!_config) return;
    // The row may be destroyed before the video ends. The callback therefore holds an object
    // pointer it can test and its own copy of the id, rather than a bare this.
    eng::ObjectPtr<EHomeUpgradeItem> self = this;
    const int id = _config->id;
    RewardedVideoMgr::ShowRewardedVideo([self, id](bool p_value) {
        if (self) {
            self->VideoCallback(p_value);
            return;
        }
        // The row is gone: the upgrade is still given and saved, with nothing to redraw.
        eng::Log::Info("video:", p_value ? "True" : "False");
        if (p_value && VideoUpgrade(id))
            if (GameDataMgr* data = GameDataMgr::Instance()) data->Save(false);
    });
}

void EHomeUpgradeItem::VideoCallback(bool p_value) {
    eng::Log::Info("video:", p_value ? "True" : "False");
    // The upgrade happens inside this condition. It is tested last, so an unfinished video or a
    // row without a config never reaches it.
    if (!p_value || !_config || !VideoUpgrade(_config->id)) return;
    RefreshLvAndPrice();
    if (GameDataMgr* data = GameDataMgr::Instance()) data->Save(false);
}

void EHomeUpgradeItem::Start() {
    if (btUpgrade)
        UGUIEventListener::Get(*btUpgrade)->onPointerClickNoParameter.AddListener(this, &EHomeUpgradeItem::BtUpgradeCallback);
    if (btFree) UGUIEventListener::Get(*btFree)->onPointerClickNoParameter.AddListener(this, &EHomeUpgradeItem::BtFreeCallback);
}

void EHomeUpgradeItem::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplate, [] {
        using namespace widgets;
        eng::GameObject* root = eng::CreateUIObject("EHomeUpgradeItem", nullptr);
        eng::RectTransform::Of(*root).set_sizeDelta({980.f, 220.f});
        Picture(*root, {0.14f, 0.18f, 0.28f, 0.95f});
        eng::Transform& t = root->transform();
        auto* row = root->AddComponent<EHomeUpgradeItem>();
        row->imageIcon = Picture(*Rect(t, "imageIcon", {150.f, 150.f}, {-390.f, 0.f}), {0.8f, 0.8f, 0.85f, 1.f});
        row->starParent = home_widgets::StarRow(t, {-390.f, 90.f}, 34.f);
        row->textLv = Label(*Rect(t, "textLv", {120.f, 50.f}, {-230.f, 60.f}), 32);
        row->textHp = Label(*Rect(t, "textHp", {380.f, 50.f}, {-60.f, 10.f}), 30, eng::TextAnchor::MiddleLeft);
        row->textAtk = Label(*Rect(t, "textAtk", {380.f, 50.f}, {-60.f, -50.f}), 30, eng::TextAnchor::MiddleLeft);
        row->textPrice = Label(*Rect(t, "textPrice", {180.f, 50.f}, {360.f, 60.f}), 32);
        row->btUpgrade = WordButton(t, "btUpgrade", {200.f, 90.f}, {360.f, -30.f}, kWordUpgrade, {0.2f, 0.6f, 0.3f, 1.f}, 34);
        // Same place and size as btUpgrade, since RefreshLvAndPrice shows one of the two at a
        // time.
        row->btFree = WordButton(t, "btFree", {200.f, 90.f}, {360.f, -30.f}, kWordFree, {0.7f, 0.4f, 0.8f, 1.f}, 34);
        return root;
    });
}
