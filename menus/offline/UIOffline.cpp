/*
 * Shows the pending offline goods and lets the player collect them. While the panel is enabled, a
 * listener rebuilds the goods icons when the pending list grows, and a coroutine refreshes the
 * clock once a second and swaps the collect button with its locked look. Collecting hands over the
 * list, resets the collection time from which the clock and the lock are worked out, then saves
 * and hides the panel.
 */
#include "menus/offline/UIOffline.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/config/TimeText.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Layout.h"
#include "menus/offline/OfflineEarnings.h"
#include "online/SDKEventMgr.h"

namespace {

constexpr int kWordTitle = 2320, kWordGet = 2317, kWordClose = 2112;

}  // namespace

void UIOffline::Awake() { BuildTree(); }

void UIOffline::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {900.f, 1000.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f});
    eng::Transform& b = box->transform();
    Label(*Rect(b, "Title", {800.f, 90.f}, {0.f, 420.f}), 56)->set_text(WordTranslation::GetWord(kWordTitle));
    text_unitEarning = Label(*Rect(b, "TextUnit", {800.f, 60.f}, {0.f, 320.f}), 36);
    text_offlineTime = Label(*Rect(b, "TextTime", {800.f, 60.f}, {0.f, 250.f}), 36);
    goodsParent = Rect(b, "Goods", {800.f, 300.f}, {0.f, 40.f});
    auto* grid = goodsParent->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {150.f, 150.f};
    grid->spacing = {20.f, 20.f};
    grid->childAlignment = eng::TextAnchor::MiddleCenter;
    btGet = WordButton(b, "btGet", {320.f, 110.f}, {0.f, -260.f}, kWordGet);
    // Same size and position as btGet; RefreshTime shows exactly one of the two, so they look like
    // one button changing state.
    btGetLock = Rect(b, "btGetLock", {320.f, 110.f}, {0.f, -260.f});
    Picture(*btGetLock, {0.35f, 0.35f, 0.4f, 1.f});
    text_lockTip = Label(*Rect(btGetLock->transform(), "Text", {300.f, 100.f}), 30);
    btClose = WordButton(b, "btClose", {300.f, 100.f}, {0.f, -410.f}, kWordClose, {0.35f, 0.35f, 0.4f, 1.f});
    UGUIEventListener::Get(*btGet)->onPointerClickNoParameter.AddListener(this, &UIOffline::BtGetCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIOffline::BtCloseCallback);
}

void UIOffline::OnEnable() {
    // The rate is read only when the panel is enabled; a change of talent level shows at the next
    // opening.
    if (text_unitEarning)
        text_unitEarning->set_text(
            eng::Format(WordTranslation::GetWord(139), std::to_string(OfflineEarnings::earningUnit())));
    OfflineEarnings::eventAddOfflineEarning.AddListener(this, &UIOffline::EventOfflineEarningAdd, true);
    StartCoroutine(EverySecond());
}

void UIOffline::OnDisable() {
    // Must name the same object and method as the AddListener call in OnEnable, so that each
    // showing leaves no registration behind.
    OfflineEarnings::eventAddOfflineEarning.RemoveListener(this, &UIOffline::EventOfflineEarningAdd);
}

eng::Routine UIOffline::EverySecond() {
    for (;;) {
        // Refreshes before the first wait, so the time and the button state are right as soon as
        // the panel opens.
        RefreshTime();
        co_await eng::WaitForSeconds(1.f);
    }
}

void UIOffline::EventOfflineEarningAdd() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!goodsParent || !mgr) return;
    // The icons are rebuilt from scratch, not updated one by one. The loop walks a copy of the
    // child list because the children change while it runs.
    for (eng::Transform* child : std::vector<eng::Transform*>(goodsParent->transform().children())) {
        // Hidden at once so the old icon does not take up a grid cell beside the new ones until it
        // is really destroyed.
        child->gameObject().SetActive(false);
        eng::Destroy(&child->gameObject());
    }
    for (const GoodsDat& g : mgr->gameData.offlineDats)
        if (eng::GameObject* go = eng::Resources::Instantiate(goodsPrefab, &goodsParent->transform()))
            if (GoodsItem* item = go->GetComponent<GoodsItem>()) item->Set(g);
}

void UIOffline::RefreshTime() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // The same limit at which OfflineEarnings stops adding, so the clock stands still when the
    // earnings do.
    const eng::TimeSpan cap = eng::TimeSpan::FromHours(OfflineEarnings::kCapHours);
    eng::TimeSpan t = eng::Clock::Now() - mgr->gameData.last_getOfflineEarnings_time;
    // A clock set back before the last collection counts as no time at all.
    t = std::clamp(t, eng::TimeSpan::Zero(), cap);
    // Hours come from TotalHours because the hours part of a time span starts again after each
    // day: the cap reads 72:00:00, where that part alone would give 00.
    if (text_offlineTime)
        text_offlineTime->set_text(WordTranslation::GetWord(141) +
                                   eng::Format("：{0}:{1}:{2}", TwoDigits(static_cast<int>(t.TotalHours())),
                                               TwoDigits(t.Minutes()), TwoDigits(t.Seconds())));
    const eng::TimeSpan hour = eng::TimeSpan::FromHours(1);
    // Strictly more than an hour: at exactly 1:00:00 the button is still locked and the countdown
    // reads 00:00:00.
    const bool open = t > hour;
    if (btGet) btGet->SetActive(open);
    if (btGetLock) btGetLock->SetActive(!open);
    if (!open && text_lockTip) {
        // After 20 min 30 s the tip counts 00, 39 and 30. Since t is at least zero, this is never
        // more than one hour.
        const eng::TimeSpan left = hour - t;
        text_lockTip->set_text(eng::Format(WordTranslation::GetWord(277), TwoDigits(static_cast<int>(left.TotalHours())),
                                           TwoDigits(left.Minutes()), TwoDigits(left.Seconds())));
    }
}

void UIOffline::BtGetCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    // A copy, because the spans below only view their data and the record's own list is emptied
    // further down.
    const std::vector<GoodsDat> goods = data.offlineDats;
    mgr->GetGoods(std::span<const GoodsDat>(goods));
    if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) prompt->Show(std::span<const GoodsDat>(goods));
    // Restarts both the one-hour lock and the 72-hour cap. The two calculation timestamps stay as
    // they are, so the next tick still pays for the time since the last addition.
    data.last_getOfflineEarnings_time = eng::Clock::Now();
    data.offlineDats.clear();
    // Saved once the goods are granted, the time is reset and the list is empty, so the record
    // cannot hold the goods both as received and as pending.
    mgr->Save(false);
    gameObject().SetActive(false);
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        sdk->SendEvent(148, false);
        sdk->SendEvent(149, true);
    }
}
