/*
 * Builds the track's widgets once in Awake and refreshes them on each showing. OnEnable fills the
 * day items through EventGiftRollCallback, which the static save event also triggers, then derives
 * the band, the marker and the scroll offset from the elapsed days and the claim progress. A
 * coroutine keeps the time text current through RefreshTime. Day items pair with config rows by
 * index, and the vertical geometry rests on kDayHeight, so list, band, marker and scroll must
 * change together.
 */
#include "menus/rewards/UIGiftRoll.h"

#include <algorithm>
#include <string>

#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/TimeText.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "menus/PanelOrder.h"
#include "menus/UIWorld.h"
#include "menus/rewards/EGiftRollItem.h"

namespace {

constexpr int kWordTitle = 2311, kWordBack = 2112, kWordTip = 2322, kWordClaim = 2321;
constexpr float kViewHeight = 1500.f;

}  // namespace

void UIGiftRoll::Awake() { BuildTree(); }

void UIGiftRoll::BuildTree() {
    using namespace widgets;
    Picture(*Fill(transform(), "Bg"), {0.05f, 0.06f, 0.1f, 1.f}, true);
    eng::Transform& t = transform();
    Label(*Rect(t, "Title", {800.f, 90.f}, {0.f, 880.f}), 56)->set_text(WordTranslation::GetWord(kWordTitle));
    textDay = Label(*Rect(t, "TextDay", {600.f, 60.f}, {-180.f, 800.f}), 34, eng::TextAnchor::MiddleLeft);
    textTime = Label(*Rect(t, "TextTime", {400.f, 60.f}, {300.f, 800.f}), 34, eng::TextAnchor::MiddleRight);
    btTip = WordButton(t, "btTip", {90.f, 90.f}, {470.f, 880.f}, kWordTip, {0.3f, 0.35f, 0.5f, 1.f}, 40);
    btBack = WordButton(t, "btBack", {300.f, 100.f}, {0.f, -880.f}, kWordBack, {0.35f, 0.35f, 0.4f, 1.f});

    eng::GameObject* view = Rect(t, "Scroll", {kWidth, kViewHeight}, {0.f, -20.f});
    Picture(*view, {0.f, 0.f, 0.f, 0.f}, true);
    view->AddComponent<eng::RectMask2D>();
    // 30 days of 395 plus 100 give a height of 11950, of which the mask shows 1500 at a time.
    const float height = kDayHeight * static_cast<float>(kDays) + 100.f;
    eng::GameObject* content = Rect(view->transform(), "Content", {kWidth, height}, {0.f, 0.f}, {0.5f, 1.f});
    auto& contentRect = eng::RectTransform::Of(*content);
    // With anchor and pivot both at the top centre, y 0 shows the first day and a larger y moves
    // the list up, which OnEnable relies on when it scrolls.
    contentRect.set_pivot({0.5f, 1.f});
    scroll = view->AddComponent<eng::ScrollRect>();
    scroll->content = &contentRect;
    scroll->horizontal = false;

    eng::GameObject* band = Rect(content->transform(), "Band", {kWidth, kBandBase}, {0.f, 0.f}, {0.5f, 1.f});
    // The top pivot makes the band grow downwards only when OnEnable changes its height.
    eng::RectTransform::Of(*band).set_pivot({0.5f, 1.f});
    Picture(*band, {0.2f, 0.3f, 0.2f, 0.5f});
    bg = &eng::RectTransform::Of(*band);
    // Unlike the band and the days, the marker is anchored to the bottom of the content, so its y
    // falls as days pass.
    eng::GameObject* marker = Rect(content->transform(), "OpenTip", {kWidth, 12.f}, {0.f, kOpenTipTop}, {0.5f, 0.f});
    Picture(*marker, {1.f, 0.85f, 0.2f, 1.f});
    openTip = &eng::RectTransform::Of(*marker);

    items.clear();
    for (int i = 0; i < kDays; ++i) {
        // An item is 380 high in a step of 395, which leaves a gap of 15. Its centre lies half a
        // step down: -197.5 for the first day, -592.5 for the second.
        eng::GameObject* day = Rect(content->transform(), "Day" + std::to_string(i + 1), {kWidth, kDayHeight - 15.f},
                                    {0.f, -kDayHeight * (static_cast<float>(i) + 0.5f)}, {0.5f, 1.f});
        Picture(*day, {0.14f, 0.16f, 0.24f, 0.95f});
        auto* item = day->AddComponent<EGiftRollItem>();
        eng::Transform& d = day->transform();
        item->objIndexBg_light = Rect(d, "IndexLight", {120.f, 120.f}, {-470.f, 0.f});
        Picture(*item->objIndexBg_light, {0.95f, 0.8f, 0.3f, 1.f});
        item->textIndex = Label(*Rect(d, "TextIndex", {120.f, 120.f}, {-470.f, 0.f}), 50);
        // Both columns get the same widgets; the index decides the place, the colour and which set
        // of EGiftRollItem fields receives them.
        const char* rows[2] = {"Svip", "Vip"};
        for (int r = 0; r < 2; ++r) {
            const float x = r == 0 ? -150.f : 270.f;
            eng::GameObject* bt = Rect(d, std::string("bt") + rows[r], {360.f, 340.f}, {x, 0.f});
            Picture(*bt, r == 0 ? eng::Color{0.45f, 0.3f, 0.6f, 1.f} : eng::Color{0.25f, 0.4f, 0.6f, 1.f}, true);
            eng::Image* icon = Picture(*Rect(bt->transform(), "Icon", {160.f, 160.f}, {0.f, 40.f}), {1.f, 1.f, 1.f, 1.f});
            eng::Text* count = Label(*Rect(bt->transform(), "Count", {300.f, 50.f}, {0.f, -80.f}), 36);
            eng::GameObject* tip = Rect(bt->transform(), "GetTip", {300.f, 60.f}, {0.f, -135.f});
            Picture(*tip, {0.2f, 0.6f, 0.3f, 1.f});
            Label(*Rect(tip->transform(), "Text", {280.f, 50.f}), 30)->set_text(WordTranslation::GetWord(kWordClaim));
            eng::GameObject* geted = Rect(bt->transform(), "Geted", {360.f, 340.f});
            Picture(*geted, {0.f, 0.f, 0.f, 0.55f});
            eng::GameObject* lock = Rect(bt->transform(), "Lock", {70.f, 70.f}, {140.f, 120.f});
            Picture(*lock, {0.9f, 0.75f, 0.3f, 1.f}, false, "Image/lock");
            if (r == 0) {
                item->btSvip = bt, item->imageIcon_svip = icon, item->textCount_svip = count;
                item->objGetTip_svip = tip, item->objGeted_svip = geted, item->objLock_svip = lock;
            } else {
                item->btVip = bt, item->imageIcon_vip = icon, item->textCount_vip = count;
                item->objGetTip_vip = tip, item->objGeted_vip = geted, item->objLock_vip = lock;
            }
        }
        items.emplace_back(item);
    }
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIGiftRoll::BtBackCallback);
    UGUIEventListener::Get(*btTip)->onPointerClickNoParameter.AddListener(this, &UIGiftRoll::BtTipCallback);
}

void UIGiftRoll::Start() { GameDataMgr::eventGiftRoll.AddListener(this, &UIGiftRoll::EventGiftRollCallback, true); }

void UIGiftRoll::EventGiftRollCallback() {
    const auto& rows = ConfigLoadMgr::giftRollConfigMgr.list;
    if (rows.size() < items.size())
        eng::Log::Warning("UIGiftRoll: ", rows.size(), " track rows for ", items.size(), " days");
    // Stops at the shorter list: with 28 rows the last two items are not initialised here, and
    // rows past the 30th are ignored.
    for (size_t i = 0; i < items.size() && i < rows.size(); ++i)
        if (items[i]) items[i]->Init(rows[i]);
}

void UIGiftRoll::OnEnable() {
    RaiseOverMainMenu(gameObject());
    // The days lit follow the clock, which may have moved on since the last rebuild.
    EventGiftRollCallback();
    if (layoutVertical) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::RectTransform::Of(layoutVertical->gameObject()));
    StartCoroutine(Countdown());
    const int d = EGiftRollItem::ElapsedDays();
    if (textDay) textDay->set_text(eng::Format(WordTranslation::GetWord(692), Global::giftRollVersion, d));
    // A negative count becomes 0 and 45 becomes 30; the day text above gets the uncapped number.
    const float shown = static_cast<float>(std::clamp(d, 0, kDays));
    if (bg) bg->set_sizeDelta({kWidth, shown * kDayHeight + kBandBase});
    // Two elapsed days give a band of 2 * 395 + 600 = 1390 and put the marker at 11750 - 790 =
    // 10960 above the content's bottom. That is 990 below its top, about the middle of the third
    // day.
    if (openTip) openTip->set_anchoredPosition({0.f, kOpenTipTop - shown * kDayHeight});
    GameDataMgr* mgr = GameDataMgr::Instance();
    float y = 0.f;
    // Progress counts only if the purchase belongs to the current track version; otherwise the
    // list opens at the top.
    if (mgr && mgr->gameData.giftRollVersion_purchased == Global::giftRollVersion) {
        const GameData& data = mgr->gameData;
        int p = kDays;
        if (data.haveGiftRoll_svip && data.getProgress_svipGiftRoll < kDays) p = data.getProgress_svipGiftRoll;
        if (data.haveGiftRoll_vip) p = std::min(p, data.getProgress_vipGiftRoll);
        // The lower progress among the owned tiers wins: svip 4 and vip 6 give p = 4 and y = 1185,
        // which brings day 4 to the top.
        y = static_cast<float>(p - 1) * kDayHeight;
    }
    if (scroll && scroll->content) scroll->content->set_anchoredPosition({0.f, y});
}

eng::Routine UIGiftRoll::Countdown() {
    for (;;) {
        // Refreshing before the wait fills the text at once instead of a second late. The loop has
        // no end of its own, so past the end time it goes on writing the closing text.
        RefreshTime();
        co_await eng::WaitForSeconds(1.f);
    }
}

void UIGiftRoll::RefreshTime() {
    if (!textTime) return;
    const eng::DateTime now = eng::Clock::Now();
    if (now > Global::giftRollEndTime) {
        textTime->set_text(WordTranslation::GetWord(444));
        return;
    }
    const eng::TimeSpan r = Global::giftRollEndTime - now;
    // Above one day the text takes days and hours, such as 2 and 5; otherwise hours, minutes and
    // seconds, each through TwoDigits.
    if (r.TotalDays() > 1.0) {
        textTime->set_text(eng::Format(WordTranslation::GetWord(440), r.Days(), r.Hours()));
    } else {
        textTime->set_text(
            eng::Format(WordTranslation::GetWord(441), TwoDigits(r.Hours()), TwoDigits(r.Minutes()), TwoDigits(r.Seconds())));
    }
}

void UIGiftRoll::BtBackCallback() {
    gameObject().SetActive(false);
    if (UIWorld* world = UIWorld::Instance()) world->GiftRollTip();
}
