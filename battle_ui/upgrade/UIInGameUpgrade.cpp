/*
 * Opens the pick, spins its three reels together and offers one respin. Awake builds the tree;
 * OnEnable then rolls the reels and starts ShowRefreshButton, which waits and shows a button whose
 * callback rolls them again. Taking a skill and closing the pick happen inside the reels: this
 * class only reads their taken state, through AnyTaken, before it lets a refresh go on. The time
 * scale is shared with the reels, which set it back to 1 on a tap.
 */
#include "battle_ui/upgrade/UIInGameUpgrade.h"

#include <string>

#include "battle/run/GameMgr.h"
#include "core/ui/UiWidgets.h"
#include "core/audio/AudioMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "online/RewardedVideoMgr.h"
#include "online/SDKEventMgr.h"
#include "player/hero/PersonController.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

namespace {

bool Ranked() {
    GameMgr* game = GameMgr::Instance();
    return game && game->chapterType == ChapterType::PVP;
}

}  // namespace

void UIInGameUpgrade::Awake() { BuildTree(); }

void UIInGameUpgrade::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* head = Rect(transform(), "Title", {900.f, 120.f}, {0.f, 520.f});
    Label(*head, 72, eng::TextAnchor::MiddleCenter, {1.f, 0.85f, 0.3f, 1.f}, WordTranslation::GetWord(2101));
    title = head;
    lv = Label(*Rect(transform(), "Lv", {600.f, 80.f}, {0.f, 420.f}), 48);
    for (size_t i = 0; i < skillItems.size(); ++i) {
        // (i - 1) x 330 puts the reels at x = -330, 0 and 330; at 300 wide they leave gaps of 30.
        eng::GameObject* reel = Rect(transform(), "Skill" + std::to_string(i), {300.f, 420.f},
                                     {(static_cast<float>(i) - 1.f) * 330.f, 80.f});
        auto* item = reel->AddComponent<EInGameUpgradeItem>();
        item->BuildTree();
        skillItems[i] = item;
    }
    // Taking one reel hides the other two.
    for (size_t i = 0; i < skillItems.size(); ++i)
        for (size_t j = 0; j < skillItems.size(); ++j)
            if (i != j) skillItems[i]->otherSkills.emplace_back(&skillItems[j]->gameObject());
    // Both buttons get the same place, so only one of them may be active at a time.
    auto button = [&](const char* name, int word, void (UIInGameUpgrade::*handler)()) {
        eng::GameObject* bt = WordButton(transform(), name, {480.f, 120.f}, {0.f, -300.f}, word);
        UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(this, handler);
        return bt;
    };
    btRefresh_video = button("BtRefresh_video", 2102, &UIInGameUpgrade::BtRefresh_videoCallback);
    btRefresh_diamond = button("BtRefresh_diamond", 2103, &UIInGameUpgrade::BtRefresh_diamondCallback);
}

void UIInGameUpgrade::OnEnable() {
    if (btRefresh_video) btRefresh_video->SetActive(false);
    if (btRefresh_diamond) btRefresh_diamond->SetActive(false);
    PersonController* hero = GameMgr::PlayerHero();
    SkillMgr* skills = hero ? hero->mSkillMgr.get() : nullptr;
    // A missing hero or skill manager ends the pick here too, so hero is not null below.
    if (!skills || skills->skillPool_upgrade().empty()) {
        // Nothing to offer: as if a reel were taken with no skill.
        eng::Time::set_timeScale(1.f);
        EInGameUpgradeItem::eventSelectSkill.SendEvent();
        gameObject().SetActive(false);
        return;
    }
    const Property* stats = hero->property();
    if (title) title->SetActive(stats && stats->hp() > 0);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("SkillSelect01");
    if (!Ranked()) eng::Time::set_timeScale(0.f);
    if (lv) lv->set_text(eng::Format(WordTranslation::GetWord(298), hero->lv()));
    RollAll();
    // Has to follow RollAll: the routine waits while the third reel rolls, and started earlier it
    // could find that reel still and show the button at once.
    StartCoroutine(ShowRefreshButton());
}

void UIInGameUpgrade::OnDisable() {
    // Only a scale of exactly 0 is undone; any other value stays as it is.
    if (eng::Time::timeScale() == 0.f) eng::Time::set_timeScale(1.f);
}

void UIInGameUpgrade::RollAll() {
    for (auto& item : skillItems)
        if (item) item->set_roll(true);
}

// A reel counts as taken from the tap until it is enabled again, which covers the 0.51 s before
// Close while the pick is still on screen.
bool UIInGameUpgrade::AnyTaken() const {
    for (const auto& item : skillItems)
        if (item && item->taken()) return true;
    return false;
}

eng::Routine UIInGameUpgrade::ShowRefreshButton() {
    co_await eng::WaitWhile([this] { return skillItems[2] && skillItems[2]->roll(); });
    // A reel that stopped before the third may have been taken during the wait.
    if (AnyTaken()) co_return;
    eng::GameObject* bt = Ranked() ? btRefresh_diamond.get() : btRefresh_video.get();
    if (bt) bt->SetActive(true);
}

void UIInGameUpgrade::BtRefresh_videoCallback() {
    if (AnyTaken() || RewardedVideoMgr::looking()) return;
    // The callback may come after the panel is gone, so it holds an ObjectPtr and tests it instead
    // of capturing a bare this.
    RewardedVideoMgr::ShowRewardedVideo([self = eng::ObjectPtr<UIInGameUpgrade>(this)](bool ok) {
        eng::Log::Info("video:", ok ? "true" : "false");
        UIInGameUpgrade* panel = self.get();
        // The pick may have closed or a reel been taken while the video ran. Rolling then would
        // reset a reel whose Close is already planned.
        if (!ok || !panel || !panel->gameObject().activeInHierarchy() || panel->AnyTaken()) return;
        // Hidden only on success, so after a failed video the button is still there to try again.
        if (panel->btRefresh_video) panel->btRefresh_video->SetActive(false);
        panel->RollAll();
        if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
            sdk->SendEvent(83, false);
            sdk->SendEvent(84, true);
        }
    });
}

void UIInGameUpgrade::BtRefresh_diamondCallback() {
    if (AnyTaken()) return;
    GameDataMgr* data = GameDataMgr::Instance();
    if (!data || data->LackOfDiamond(kRefreshDiamonds, true)) return;
    data->gameData.set_diamond(data->gameData.diamond() - kRefreshDiamonds);
    // Nothing starts ShowRefreshButton again after a respin, so hiding the button here limits one
    // opening to a single charge, for example from 25 diamonds to 15.
    if (btRefresh_diamond) btRefresh_diamond->SetActive(false);
    data->Save(false);
    RollAll();
}
