/*
 * Runs the ranked-play page: the season heading, the badge with its stars, the dan rewards, the
 * tickets and a clock. Awake builds the widgets, FirstStart connects buttons and data events and
 * fills in the season, and OnEnable decides through CheckDanAnimation whether the badge is drawn
 * plainly or animated. The game record already holds the result of the last match, so the
 * animations work out the earlier state from it and then move to the current one. Reward slot i
 * belongs to dan i + 2 throughout.
 */
#include "online/UIPVP.h"

#include <span>
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/TimeText.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "online/pvp/ESeasonRewardItem.h"
#include "online/pvp/PvpMgr.h"
#include "online/rank/UIRank.h"

namespace {

constexpr int kStartWord = 3103, kTestWord = 3104, kIntroWord = 3105, kRankWord = 3106, kSeasonEndWord = 3107;
constexpr float kPageWidth = 1080.f;
constexpr float kAddStarScale = 6.f, kAddStarTween = 0.4f, kAddStarPause = 0.2f;
constexpr float kLossTween = 0.15f;
constexpr float kBeforeWait = 0.5f, kShakeSeconds = 0.5f;
const eng::Vector3 kShake{0.3f, 0.3f, 0.3f};

void Show(const eng::ObjectPtr<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Null while there is no data manager; the callers test for this and leave the page as it is.
GameData* Record() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr ? &mgr->gameData : nullptr;
}

// The argument picks a member of UIObject, so one helper serves the different panels. If the
// manager or the chosen panel is missing, nothing happens.
void ShowPanel(eng::ObjectPtr<eng::GameObject> UIObject::*panel) {
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.*panel) (ui->ui.*panel)->SetActive(true);
}

eng::GameObject* StarIconObject(eng::Transform& parent, const std::string& name, eng::Vector2 pos) {
    eng::GameObject* star = widgets::Rect(parent, name, {90.f, 90.f}, pos);
    widgets::Picture(*star, {1.f, 0.85f, 0.2f, 1.f}, false, "Image/pvp_star");
    return star;
}

// Null when the template cannot be created; the slot then stays empty, and later code skips it.
GoodsItem* GoodsSlot(eng::Transform& parent, eng::Vector2 pos) {
    eng::GameObject* icon = eng::Resources::Instantiate(GoodsItem::kTemplate, &parent);
    if (!icon) return nullptr;
    eng::RectTransform::Of(*icon).set_anchoredPosition(pos);
    return icon->GetComponent<GoodsItem>();
}

}  // namespace

// ---- set-up ----

void UIPVP::Awake() {
    _instance = this;
    BuildTree();
}

void UIPVP::BuildTree() {
    using namespace widgets;
    eng::GameObject* page = Fill(transform(), "Pvp");
    eng::Transform& t = page->transform();

    // The season.
    imageThume = Picture(*Rect(t, "ImageThume", {kPageWidth, 300.f}, {0.f, 600.f}), {0.2f, 0.3f, 0.5f, 1.f});
    textTitle = Label(*Rect(t, "TextTitle", {900.f, 70.f}, {0.f, 700.f}), 44, eng::TextAnchor::MiddleCenter,
                      {1.f, 0.85f, 0.3f, 1.f});
    textThume = Label(*Rect(t, "TextThume", {900.f, 60.f}, {0.f, 620.f}), 38);
    textIntro = Label(*Rect(t, "TextIntro", {900.f, 90.f}, {0.f, 540.f}), 26);
    textTime = Label(*Rect(t, "TextTime", {600.f, 50.f}, {0.f, 475.f}), 30, eng::TextAnchor::MiddleCenter,
                     {0.8f, 0.9f, 1.f, 1.f});
    btIntro = Rect(t, "BtIntro", {90.f, 90.f}, {470.f, 700.f});
    Picture(*btIntro, {0.3f, 0.6f, 0.9f, 1.f}, true);
    WordLabel(*Rect(btIntro->transform(), "Text", {80.f, 80.f}), kIntroWord, 40);
    btRank = WordButton(t, "BtRank", {200.f, 90.f}, {-420.f, 700.f}, kRankWord, {0.3f, 0.4f, 0.7f, 1.f}, 30);

    // The badge and its stars.
    // The badge rests at (0, 0, 0) in its holder (each showing and each shake put it back there).
    eng::GameObject* danHolder = Rect(t, "DanHolder", {260.f, 260.f}, {0.f, 260.f});
    imageDan = Picture(*Rect(danHolder->transform(), "ImageDan", {260.f, 260.f}), {1.f, 1.f, 1.f, 1.f});
    textDan = Label(*Rect(t, "TextDan", {500.f, 60.f}, {0.f, 100.f}), 40);
    objStarx3 = Rect(t, "ObjStarx3", {400.f, 100.f}, {0.f, 20.f});
    startParent = Rect(objStarx3->transform(), "StartParent", {400.f, 100.f});
    // The icons stand 110 apart, starting at -110, so the second is centred at 0. Their order as
    // children is the index that StarIcon uses.
    for (int i = 0; i < kStarIcons; ++i)
        StarIconObject(startParent->transform(), "Star" + std::to_string(i), {-110.f + 110.f * static_cast<float>(i), 0.f});
    objStarx1 = Rect(t, "ObjStarx1", {400.f, 100.f}, {0.f, 20.f});
    StarIconObject(objStarx1->transform(), "Star", {-60.f, 0.f});
    textStarCount = Label(*Rect(objStarx1->transform(), "TextStarCount", {160.f, 80.f}, {60.f, 0.f}), 44,
                          eng::TextAnchor::MiddleLeft);

    // Progress through the six dans and the dan rewards, slot i for dan i + 2.
    eng::GameObject* bar = Rect(t, "RewardBarBg", {900.f, 30.f}, {0.f, -80.f});
    Picture(*bar, {0.15f, 0.17f, 0.25f, 1.f});
    rewardBar = Picture(*Rect(bar->transform(), "RewardBar", {900.f, 30.f}), {0.3f, 0.8f, 0.4f, 1.f});
    // A filled image shows a part of itself, so EventDanAndStar can move the bar with a fill
    // amount from 0 to 1 instead of resizing it.
    rewardBar->set_type(eng::ImageType::Filled);
    rewardBar->set_fillMethod(eng::FillMethod::Horizontal);
    eng::GameObject* slots = Rect(t, "Rewards", {900.f, 170.f}, {0.f, -190.f});
    lightParent = Rect(slots->transform(), "LightParent", {900.f, 170.f});
    for (int i = 0; i < kRewardSlots; ++i) {
        const eng::Vector2 pos{-360.f + 180.f * static_cast<float>(i), 0.f};
        // The light is made before the goods slot and even when that slot fails, so child i of
        // lightParent stays in step with reward i. RefreshRewardTags relies on this.
        eng::GameObject* light = Rect(lightParent->transform(), "Light" + std::to_string(i), {170.f, 170.f}, pos);
        Picture(*light, {1.f, 0.9f, 0.3f, 0.6f});
        light->SetActive(false);
        if (GoodsItem* slot = GoodsSlot(slots->transform(), pos)) {
            rewards[i] = slot;
            auto* item = slot->gameObject().AddComponent<ESeasonRewardItem>();
            // The item needs its index and this page to tell which reward it stands for; index 0
            // is the reward of dan 2.
            item->rewardIndex = i;
            item->uiPvp = this;
            eng::GameObject* tag = Rect(slot->transform(), "Geted", {150.f, 60.f}, {0.f, -40.f});
            Picture(*tag, {0.1f, 0.1f, 0.1f, 0.7f});
            rewards_geted[i] = tag;
            tag->SetActive(false);
        }
    }

    // The season-end reward of the current dan.
    eng::GameObject* seasonEnd = Rect(t, "SeasonEnd", {900.f, 170.f}, {0.f, -380.f});
    WordLabel(*Rect(seasonEnd->transform(), "Title", {260.f, 60.f}, {-320.f, 0.f}), kSeasonEndWord, 28);
    textTitle_reward = Label(*Rect(t, "TextTitle_reward", {900.f, 50.f}, {0.f, -285.f}), 30);
    for (int i = 0; i < kSeasonEndSlots; ++i)
        rewards_seasonEnd[i] = GoodsSlot(seasonEnd->transform(), {-100.f + 170.f * static_cast<float>(i), 0.f});

    // Tickets and the two start buttons.
    eng::GameObject* tickets = Rect(t, "Tickets", {400.f, 60.f}, {0.f, -510.f});
    // Both ticket icons occupy the same place; EventPvpTicket shows one and hides the other.
    objTicket_pvp = Rect(tickets->transform(), "ObjTicket_pvp", {60.f, 60.f}, {-100.f, 0.f});
    Picture(*objTicket_pvp, {0.9f, 0.5f, 0.9f, 1.f}, false, "Goods/goods_1015");
    objTicket = Rect(tickets->transform(), "ObjTicket", {60.f, 60.f}, {-100.f, 0.f});
    Picture(*objTicket, {0.9f, 0.4f, 0.4f, 1.f}, false, "Goods/goods_1003");
    textTicket = Label(*Rect(tickets->transform(), "TextTicket", {200.f, 60.f}, {40.f, 0.f}), 36,
                       eng::TextAnchor::MiddleLeft);
    btTest = WordButton(t, "BtTest", {380.f, 130.f}, {-220.f, -630.f}, kTestWord, {0.3f, 0.5f, 0.7f, 1.f});
    btStart = WordButton(t, "BtStart", {380.f, 130.f}, {220.f, -630.f}, kStartWord, {0.85f, 0.55f, 0.1f, 1.f});
}

void UIPVP::Start() { StartCoroutine(FirstStart()); }

eng::Routine UIPVP::FirstStart() {
    // 1.
    _instance = this;
    // The buttons are connected before the wait below, so they respond while the season texts are
    // still to come.
    UGUIEventListener::Get(*btStart)->onPointerClickNoParameter.AddListener(this, &UIPVP::BtStartCallback);
    UGUIEventListener::Get(*btTest)->onPointerClickNoParameter.AddListener(this, &UIPVP::BtTestCallback);
    UGUIEventListener::Get(*btIntro)->onPointerClickNoParameter.AddListener(this, &UIPVP::BtIntroCallback);
    UGUIEventListener::Get(*btRank)->onPointerClickNoParameter.AddListener(this, &UIPVP::BtRankCallback);
    GameDataMgr::eventPvpTicket.AddListener(this, &UIPVP::EventPvpTicket, true);
    // 2.
    co_await eng::WaitForSeconds(kFirstStartWait);
    // 3.
    GameDataMgr::eventDanAndStar.AddListener(this, &UIPVP::EventDanAndStar, true);
    // This may be the second request for the clock after OnEnable; StartSeasonClock ignores it if
    // one is running.
    StartSeasonClock();
    // 4.
    PvpMgr* pvp = PvpMgr::Instance();
    const PvPConfig* season = pvp ? pvp->seasonConfig() : nullptr;
    // Without a season the reward slots are hidden and _rewardGoods is not filled here, so
    // BtGetRewardCallback has no reward to hand out from it.
    if (!season) {
        for (auto& slot : rewards)
            if (slot) slot->gameObject().SetActive(false);
        co_return;
    }
    if (textThume) textThume->set_text(WordTranslation::GetWord(season->theme_wordId));
    if (textIntro) textIntro->set_text(WordTranslation::GetWord(season->intro_wordId));
    if (textTitle) textTitle->set_text(eng::Format(WordTranslation::GetWord(kTitleWord), pvp->currentSeason()));
    if (textTitle_reward)
        textTitle_reward->set_text(eng::Format(WordTranslation::GetWord(kRewardTitleWord), pvp->currentSeason()));
    if (imageThume) imageThume->set_sprite("Image/" + std::string(season->theme_image));
    // 5.
    _rewardGoods = ParseRewards(season->rewards);
    for (int i = 0; i < kRewardSlots; ++i) {
        if (!rewards[i]) continue;
        // Slots beyond the end of the season's list are hidden, and a slot is given goods only
        // when the list has an entry for it.
        const bool has = i < static_cast<int>(_rewardGoods.size());
        rewards[i]->gameObject().SetActive(has);
        if (has) rewards[i]->Set(_rewardGoods[i]);
    }
    // 6.
    RefreshRewardTags();
}

void UIPVP::OnEnable() {
    if (imageDan) {
        // Hiding the page can cut a shake short and leave the badge off centre, so the tween is
        // ended and the badge put back before anything is drawn.
        eng::Tween::Kill(imageDan->transform());
        imageDan->transform().set_localPosition({0.f, 0.f, 0.f});
    }
    // UpdateSeasonTime hides these buttons once a season is over and does not show them again.
    // They come back here, and the clock hides them anew if there is still no running season.
    Show(btTest, true);
    Show(btStart, true);
    CheckDanAnimation();
}

// Lowering the flag ends the loop in SeasonClock when it next tests it, and lets the next showing
// start a clock.
void UIPVP::OnDisable() { _clockRunning = false; }

// Reads "id,count" pairs parted by ";". For example "1002,10;1003,2" gives two goods, of 10 and 2
// pieces. An empty piece, such as one after a closing ";", is passed over silently, while a pair
// without exactly two readable numbers is logged and left out.
std::vector<GoodsDat> UIPVP::ParseRewards(std::string_view text) {
    std::vector<GoodsDat> goods;
    for (const std::string& pair : eng::Split(text, ';')) {
        if (pair.empty()) continue;
        const auto parts = eng::Split(pair, ',');
        auto id = parts.size() == 2 ? eng::ParseInt(parts[0]) : eng::Result<int>::Fail("");
        auto count = parts.size() == 2 ? eng::ParseInt(parts[1]) : eng::Result<int>::Fail("");
        if (!id || !count) {
            eng::Log::Error("UIPVP: a reward pair does not read: ", pair);
            continue;
        }
        goods.emplace_back(*id, *count);
    }
    return goods;
}

eng::GameObject* UIPVP::StarIcon(int i) const {
    // An index outside the children gives null. This covers the animations, which ask for icon n -
    // 1 and would ask for -1 when no star is shown.
    if (!startParent || i < 0 || i >= static_cast<int>(startParent->transform().childCount())) return nullptr;
    return &startParent->transform().GetChild(i)->gameObject();
}

// ---- buttons ----

void UIPVP::BtStartCallback() {
    GameData* data = Record();
    if (!data) return;
    // Either kind of ticket is enough. The test on ordinary tickets is strict, so a count equal to
    // kRankedTickets does not pass by itself. Nothing is spent here.
    if (data->ticket() > kRankedTickets || data->pvp_ticket() >= 1) {
        // The mode is set before the panel is activated, so code that runs on activation already
        // finds it.
        PvpMgr::pvpModel = PvpModel::Normal;
        ShowPanel(&UIObject::panel_uimatching);
    } else {
        ShowPanel(&UIObject::panel_uiticketbuy);
    }
}

void UIPVP::BtTestCallback() {
    GameData* data = Record();
    if (!data) return;
    // Practice looks at ordinary tickets alone; pvp tickets do not help here.
    if (data->ticket() > kPracticeTickets) {
        PvpMgr::pvpModel = PvpModel::Test;
        ShowPanel(&UIObject::panel_uimatching);
    } else {
        ShowPanel(&UIObject::panel_uiticketbuy);
    }
}

void UIPVP::BtIntroCallback() { ShowPanel(&UIObject::panel_uipvpintro); }

void UIPVP::BtRankCallback() {
    if (UIRank* rank = UIRank::Instance()) rank->Show(RankKind::Pvp);
}

void UIPVP::BtGetRewardCallback(int slot) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    PvpMgr* pvp = PvpMgr::Instance();
    // The slot is checked against the parsed list, not the number of widgets, so a slot without
    // goods cannot be claimed.
    if (!mgr || !pvp || slot < 0 || slot >= static_cast<int>(_rewardGoods.size())) return;
    const int dan = slot + 2;
    // 1.
    if (pvp->GetRewardsGeted(dan) || mgr->gameData.pvp_dan() < dan) return;
    // 2.
    const GoodsDat& goods = _rewardGoods[static_cast<size_t>(slot)];
    mgr->GetGoods(goods);
    if (UIGoodsPrompt* popup = UIGoodsPrompt::Instance()) popup->Show(std::span<const GoodsDat>(&goods, 1));
    // 3.
    pvp->SetRewardsGeted(dan);
    RefreshRewardTags();
    mgr->Save(false);
}

// ---- the badge ----

void UIPVP::EventPvpTicket() {
    GameData* data = Record();
    if (!data) return;
    if (textTicket) textTicket->set_text(std::to_string(data->pvp_ticket()));
    // One pvp ticket is enough to switch to its icon; at zero the ordinary ticket icon is shown.
    const bool ranked = data->pvp_ticket() >= 1;
    Show(objTicket_pvp, ranked);
    Show(objTicket, !ranked);
}

// Draws one state of the badge from its arguments instead of the record, so the animations can
// also show an earlier state. `star` goes into the name and the "x" count, while `icons` says how
// many star pictures are lit. A null row leaves the old picture untouched.
void UIPVP::ShowBadge(const DanConfig* row, int star, int icons) {
    if (!row) return;
    if (imageDan) imageDan->set_sprite("Image/" + std::string(row->icon));
    if (textDan) textDan->set_text(PvpMgr::DanName(*row, star));
    if (textStarCount) textStarCount->set_text("x" + std::to_string(star));
    for (int i = 0; i < kStarIcons; ++i)
        if (eng::GameObject* icon = StarIcon(i)) {
            // An animation that was stopped midway may have left an icon enlarged, so its tween is
            // ended and its size restored before it is shown again.
            eng::Tween::Kill(icon->transform());
            icon->transform().set_localScale({1.f, 1.f, 1.f});
            icon->SetActive(i < icons);
        }
    // From the top dan on, one star with a count replaces the row of icons.
    const bool top = row->id >= PvpMgr::kTopDan;
    Show(objStarx3, !top);
    Show(objStarx1, top);
}

void UIPVP::ShakeBadge() {
    if (!imageDan) return;
    // The earlier shake is ended and the badge centred first; otherwise the new shake would start
    // from a displaced position.
    eng::Tween::Kill(imageDan->transform());
    imageDan->transform().set_localPosition({0.f, 0.f, 0.f});
    eng::Tween::ShakePosition(imageDan->transform(), kShake, kShakeSeconds);
}

void UIPVP::EventDanAndStar() {
    GameData* data = Record();
    if (!data) return;
    const int dan = data->pvp_dan(), star = data->pvp_star();
    const DanConfig* row = ConfigLoadMgr::danConfigMgr.GetData(dan);
    if (!row) eng::Log::Error("UIPVP: no DanConfig row for dan ", dan);
    // 1.-3., 5.
    ShowBadge(row, star, PvpMgr::StarCountShow(star));
    // 4.
    if (rewardBar)
        rewardBar->set_fillAmount(static_cast<float>(dan - 1) / 6.f +
                                  (static_cast<float>(star) / static_cast<float>(PvpMgr::StarCount_Dan(dan))) / 6.f);
    // 6.
    RefreshRewardTags();
    // 7.
    const std::vector<GoodsDat> end = row ? ParseRewards(row->rewards) : std::vector<GoodsDat>{};
    for (int i = 0; i < kSeasonEndSlots; ++i) {
        if (!rewards_seasonEnd[i]) continue;
        const bool has = i < static_cast<int>(end.size());
        rewards_seasonEnd[i]->gameObject().SetActive(has);
        if (has) rewards_seasonEnd[i]->Set(end[i]);
    }
}

void UIPVP::RefreshRewardTags() {
    PvpMgr* pvp = PvpMgr::Instance();
    GameData* data = Record();
    if (!pvp || !data) return;
    for (int i = 0; i < kRewardSlots; ++i) {
        const int dan = i + 2;
        const bool geted = pvp->GetRewardsGeted(dan);
        Show(rewards_geted[i], geted);
        // The light marks a reward that can be claimed now: the dan is reached and the reward not
        // yet taken. At dan 4, slots 0 to 2 can be lit, while slot 3, for dan 5, stays dark.
        if (lightParent && i < static_cast<int>(lightParent->transform().childCount()))
            lightParent->transform().GetChild(i)->gameObject().SetActive(!geted && data->pvp_dan() >= dan);
    }
}

void UIPVP::CheckDanAnimation() {
    PvpMgr* pvp = PvpMgr::Instance();
    if (!pvp) return;
    StartSeasonClock();
    // An animation left from an earlier showing is stopped first, so that two routines never move
    // the same badge and stars.
    StopCoroutine(_animation);
    _animation = {};
    switch (pvp->danAnimation) {
        case DanAnimation::None: EventDanAndStar(); break;
        case DanAnimation::RemoveStar: _animation = StartCoroutine(RemoveStarAnimation()); break;
        case DanAnimation::AddStar: _animation = StartCoroutine(AddStarAnimation()); break;
    }
    // The request is used up here, so the next showing draws the plain badge unless a new
    // animation has been asked for.
    pvp->danAnimation = DanAnimation::None;
}

// ---- the season clock ----

std::string UIPVP::SeasonTimeText(bool seasonStarted, eng::TimeSpan left) {
    // A negative rest means the season is over; a rest of exactly zero still counts as running.
    // Above 24 hours the text gives days and hours, so 30 hours read as 1 and 6.
    if (!seasonStarted || left.Ticks() < 0) return WordTranslation::GetWord(kSeasonOverWord);
    if (left > eng::TimeSpan::FromHours(24))
        return eng::Format(WordTranslation::GetWord(kDaysLeftWord), left.Days(), left.Hours());
    return eng::Format(WordTranslation::GetWord(kTimeLeftWord), TwoDigits(left.Hours()), TwoDigits(left.Minutes()),
                       TwoDigits(left.Seconds()));
}

void UIPVP::UpdateSeasonTime() {
    PvpMgr* pvp = PvpMgr::Instance();
    const bool started = pvp && pvp->seasonConfig();
    // Without a season the rest is set to -1 tick, which takes the same path as a season that has
    // ended.
    const eng::TimeSpan left = started ? pvp->seasonEndTime() - eng::Clock::Now() : eng::TimeSpan(-1);
    if (textTime) textTime->set_text(SeasonTimeText(started, left));
    if (!started || left.Ticks() < 0) {
        Show(btTest, false);
        Show(btStart, false);
    }
}

void UIPVP::StartSeasonClock() {
    // Several paths ask for the clock, and the flag keeps it to one. While the page is inactive
    // the flag stays down, so the request made on the next showing can succeed.
    if (_clockRunning || !gameObject().activeInHierarchy()) return;
    _clockRunning = true;
    StartCoroutine(SeasonClock());
}

eng::Routine UIPVP::SeasonClock() {
    // The ladder finds its season when it starts, which may be in the frame the menu first shows.
    co_await eng::NextFrame();
    // The time is worked out anew from the end time at each pass, so late wake-ups do not add up
    // to an error.
    while (_clockRunning) {
        UpdateSeasonTime();
        co_await eng::WaitForSeconds(1.f);
    }
}

// ---- the animations ----

eng::Routine UIPVP::AddStarAnimation() {
    GameData* data = Record();
    if (!data) co_return;
    // 1.
    const int s = data->pvp_star();
    const int n = PvpMgr::StarCountShow(s);
    // A star count of 1 means the new star opened a new dan, so the earlier badge is that of the
    // dan below. At dan 4 with 1 star the page first shows the badge of dan 3; with 2 stars it
    // shows dan 4 from the start.
    const int before = s == 1 ? data->pvp_dan() - 1 : data->pvp_dan();
    ShowBadge(ConfigLoadMgr::danConfigMgr.GetData(before), s, n);
    // 2.
    eng::GameObject* star = StarIcon(n - 1);
    // The last lit icon is the star just won; it is hidden so that the page first shows the state
    // without it.
    if (star) star->SetActive(false);
    co_await eng::WaitForSeconds(kBeforeWait);
    // 3.
    if (star) {
        star->SetActive(true);
        star->transform().set_localScale({kAddStarScale, kAddStarScale, kAddStarScale});
        eng::Tween::Scale(star->transform(), 1.f, kAddStarTween).SetEase(eng::Ease::Linear);
    }
    // This pause is half the length of the star's tween, so the badge changes while the star is
    // still shrinking from 6 to 1. That is why the badge is updated by hand below: ShowBadge would
    // end the tween and snap the star to full size.
    co_await eng::WaitForSeconds(kAddStarPause);
    // 4. The current dan; the new star's tween goes on.
    if (const DanConfig* row = ConfigLoadMgr::danConfigMgr.GetData(data->pvp_dan())) {
        if (imageDan) imageDan->set_sprite("Image/" + std::string(row->icon));
        if (textDan) textDan->set_text(PvpMgr::DanName(*row, s));
        Show(objStarx3, row->id < PvpMgr::kTopDan);
        Show(objStarx1, row->id >= PvpMgr::kTopDan);
    }
    ShakeBadge();
}

eng::Routine UIPVP::RemoveStarAnimation() {
    GameData* data = Record();
    if (!data) co_return;
    // 1.
    const int dan = data->pvp_dan(), star = data->pvp_star();
    // A full set of stars after a loss means the player dropped from the dan above, where one star
    // was left. If dan 3 takes 4 stars, dan 3 with 4 stars came from dan 4 with 1 star, while dan
    // 3 with 2 stars came from dan 3 with 3.
    const bool demoted = star == PvpMgr::StarCount_Dan(dan);
    const int beforeDan = demoted ? dan + 1 : dan;
    const int beforeStar = demoted ? 1 : star + 1;
    const int n = PvpMgr::StarCountShow(beforeStar);
    ShowBadge(ConfigLoadMgr::danConfigMgr.GetData(beforeDan), beforeStar, n);
    eng::GameObject* lost = StarIcon(n - 1);
    co_await eng::WaitForSeconds(kBeforeWait);
    // 2.
    if (lost) eng::Tween::Scale(lost->transform(), kAddStarScale, kLossTween).SetEase(eng::Ease::Linear);
    co_await eng::WaitForSeconds(kLossTween);
    // 3.
    if (lost) {
        // The tween is ended before the size is reset, so that no late step can enlarge the icon
        // again.
        eng::Tween::Kill(lost->transform());
        lost->transform().set_localScale({1.f, 1.f, 1.f});
        lost->SetActive(false);
    }
    ShowBadge(ConfigLoadMgr::danConfigMgr.GetData(dan), star, PvpMgr::StarCountShow(star));
    ShakeBadge();
    // The shake is given its full time before the next panel opens over the page.
    co_await eng::WaitForSeconds(kShakeSeconds);
    // 4.
    ShowPanel(&UIObject::panel_uipvpbaostar);
}
