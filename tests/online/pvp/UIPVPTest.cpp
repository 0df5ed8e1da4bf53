// The ranked page: the entry prices, the badge at rest, the season clock, the dan rewards once
// per season, the star animations ending in the star-protection offer and its video, the
// season-end claim, and the page with no season started.
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "engine/codec/Text.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "online/SDKEventMgr.h"
#include "online/UIPVP.h"
#include "online/pvp/UIPvpBaoStar.h"
#include "online/pvp/UISeasonEnd.h"
#include "LadderFixture.h"

namespace ladder_test {
namespace {

// Runs the ranked page and its side panels through callbacks, taps and repeated showings of the
// menu, then compares widgets, account data and server uploads. Plain ladder changes show on the
// badge at once, whereas a gained or lost star leaves a pending animation that the next showing of
// the menu takes and plays over the following second or so. Tests of these animations therefore
// change the ladder, show the menu again and check the page at fixed moments. Season tests move
// the clock and call FindSeason before relying on the new season. A second fixture boots the game
// at a date before the first season.
class UIPVPTest : public LadderTest {
protected:
    UIPVPTest() {
        SetLadder(1, 1);
        h.RunFor(UIPVP::kFirstStartWait + 0.1f);  // the page's first start is over
    }
    static UIPVP& page() { return *UIPVP::Instance(); }
    static std::string DanName(int dan, int star) {
        return PvpMgr::DanName(*ConfigLoadMgr::danConfigMgr.GetData(dan), star);
    }
    // A null pointer counts as inactive. activeSelf reads the object's own flag, so the answer
    // does not depend on whether its parents are shown.
    static bool Active(const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeSelf(); }
    static int LitIcons() {
        int n = 0;
        for (int i = 0; i < UIPVP::kStarIcons; ++i)
            if (page().StarIcon(i)->activeSelf()) ++n;
        return n;
    }
    // Child i of lightParent belongs to reward slot i, which is the reward of dan i + 2.
    bool Light(int i) { return page().lightParent->transform().GetChild(i)->gameObject().activeSelf(); }
    // The menu hidden and shown again, as after a match.
    void ShowMenuAgain() {
        // Hiding comes first because activating a panel that is already active is no new showing,
        // and the page would not pick up the pending animation.
        panels().panel_uimain->SetActive(false);
        panels().panel_uimain->SetActive(true);
    }
    // Local time of the test's time zone (+8 h).
    void SetLocalClock(int y, int mo, int d, int hh, int mm, int ss) {
        // The local time is built as if it were UTC and then moved back 8 hours: 9 March 00:00:01
        // local becomes 8 March 16:00:01 UTC.
        h.SetClock(eng::DateTime(y, mo, d, hh, mm, ss, eng::DateTimeKind::Utc).AddHours(-8));
    }
};

// The cases sit on the limits. Four tickets fail for ranked but do for practice, and five do for
// both. One ranked ticket is enough for ranked with no ordinary tickets, yet three of them do not
// help practice when only two ordinary tickets are left.
TEST_F(UIPVPTest, EntryNeedsMoreThanFourTicketsOrARankedTicketAndPracticeMoreThanTwo) {
    ASSERT_TRUE(booted);
    struct Case {
        int tickets, pvpTickets;
        bool rankedMatches, practiceMatches;
    } cases[] = {{4, 0, false, true}, {0, 1, true, false}, {5, 0, true, true}, {2, 3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.pvpTickets) + " ranked");
        data().set_ticket(c.tickets);
        data().set_pvp_ticket(c.pvpTickets);
        for (bool ranked : {true, false}) {
            // The model starts as the opposite of the expected one, so the later check proves that
            // the button's callback set it.
            PvpMgr::pvpModel = ranked ? PvpModel::Test : PvpModel::Normal;
            ranked ? page().BtStartCallback() : page().BtTestCallback();
            const bool matches = ranked ? c.rankedMatches : c.practiceMatches;
            EXPECT_EQ(UIObject::IsShown(panels().panel_uimatching), matches) << (ranked ? "ranked" : "practice");
            EXPECT_EQ(UIObject::IsShown(panels().panel_uiticketbuy), !matches) << (ranked ? "ranked" : "practice");
            if (matches) {
                EXPECT_EQ(PvpMgr::pvpModel, ranked ? PvpModel::Normal : PvpModel::Test);
            }
            // Both panels are hidden again, otherwise the one opened by this press would still be
            // showing when the next press is checked.
            panels().panel_uimatching->SetActive(false);
            panels().panel_uiticketbuy->SetActive(false);
            EXPECT_EQ(data().ticket(), c.tickets) << "nothing is spent here";
            EXPECT_EQ(data().pvp_ticket(), c.pvpTickets);
        }
    }
}

TEST_F(UIPVPTest, TheBadgeShowsTheDanStarsBarLightsAndSeasonEndReward) {
    ASSERT_TRUE(booted);
    SetLadder(3, 3);
    EXPECT_EQ(page().textDan->text(), DanName(3, 3));
    EXPECT_TRUE(page().textDan->text().ends_with(" \u2162"));
    EXPECT_EQ(LitIcons(), 3);
    EXPECT_TRUE(Active(page().objStarx3));
    EXPECT_FALSE(Active(page().objStarx1));
    EXPECT_EQ(page().textStarCount->text(), "x3");
    // Each dan fills a sixth of the bar. Dan 3 has two full sixths behind it, and its 3 stars fill
    // a third of the next: 2/6 + 1/18 = 0.3889.
    EXPECT_NEAR(page().rewardBar->fillAmount(), 0.3889f, 1e-4f);
    EXPECT_EQ(page().imageDan->sprite(), "Image/dan_3");
    // Slot i rewards dan i + 2, so at dan 3 the lights of slots 0 and 1 are on and the rest are
    // off.
    for (int i = 0; i < UIPVP::kRewardSlots; ++i) EXPECT_EQ(Light(i), i + 2 <= 3) << "light of dan " << i + 2;
    // Dan 3's season-end reward has three pairs.
    EXPECT_EQ(page().rewards_seasonEnd[0]->_dat(), GoodsDat(1001, 3000));
    EXPECT_TRUE(page().rewards_seasonEnd[2]->gameObject().activeSelf());

    // Forty stars do not fit in the row of three icons, so the badge switches to the single-star
    // object and the count text carries the number.
    SetLadder(6, 40);
    EXPECT_FALSE(Active(page().objStarx3));
    EXPECT_TRUE(Active(page().objStarx1));
    EXPECT_EQ(page().textStarCount->text(), "x40");
    EXPECT_EQ(page().textDan->text(), DanName(6, 40));
    EXPECT_NEAR(page().rewardBar->fillAmount(), 5.f / 6.f + 40.f / 100000.f / 6.f, 1e-6f);
    // Forty of 100000 stars add only about 0.000067 to the bar; a whole-number division would lose
    // that part and leave exactly 5/6.
    EXPECT_GT(page().rewardBar->fillAmount(), 5.f / 6.f);

    // With the last ranked ticket gone, the ordinary ticket object replaces the ranked one at
    // once, without a new showing of the page.
    data().set_pvp_ticket(0);
    EXPECT_EQ(page().textTicket->text(), "0");
    EXPECT_FALSE(Active(page().objTicket_pvp));
    EXPECT_TRUE(Active(page().objTicket));
}

TEST_F(UIPVPTest, TheSeasonClockShowsDaysThenATimeThenTheEndWithoutStartButtons) {
    ASSERT_TRUE(booted);
    ASSERT_EQ(ladder().currentSeason(), 10);  // 2026/02/09 for 28 days: ends 2026/03/09 00:00
    EXPECT_EQ(page().textTitle->text(), eng::Format(WordTranslation::GetWord(432), 10));
    EXPECT_EQ(page().textTitle_reward->text(), eng::Format(WordTranslation::GetWord(435), 10));
    // The season ends on 9 March at 00:00 local time. From 7 March 21:00 there are 27 hours left,
    // shown as 1 day and 3 hours; from 8 March 23:58:55 there are 65 seconds, shown as 00, 01, 05.
    // One second past the end gives the end word and hides both buttons.
    struct Case {
        int day, hour, minute, second;
        std::string text;
        bool buttons;
    } cases[] = {
        {7, 21, 0, 0, eng::Format(WordTranslation::GetWord(440), 1, 3), true},
        {8, 1, 0, 0, eng::Format(WordTranslation::GetWord(441), "23", "00", "00"), true},
        {8, 23, 58, 55, eng::Format(WordTranslation::GetWord(441), "00", "01", "05"), true},
        {9, 0, 0, 1, WordTranslation::GetWord(444), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShowMenuAgain();  // the start buttons come back with each showing
        SetLocalClock(2026, 3, c.day, c.hour, c.minute, c.second);
        // A little over a second runs so that the page picks up the new clock before its text is
        // read.
        h.RunFor(1.05f);
        EXPECT_EQ(page().textTime->text(), c.text);
        EXPECT_EQ(Active(page().btStart), c.buttons);
        EXPECT_EQ(Active(page().btTest), c.buttons);
    }
}

TEST_F(UIPVPTest, ADanRewardIsClaimedOncePerSeasonWhenReached) {
    ASSERT_TRUE(booted);
    SetLadder(5, 2);
    ASSERT_EQ(page().rewardGoods().size(), 5u);
    const int diamonds = data().diamond();
    const int saves = Saves();

    // Reward indices are two below the dan: index 4 is dan 6, which a player at dan 5 has not
    // reached, and index 2 is dan 4.
    page().BtGetRewardCallback(4);  // dan 6: not reached
    EXPECT_EQ(data().diamond(), diamonds);
    page().BtGetRewardCallback(2);  // dan 4
    EXPECT_EQ(data().diamond(), diamonds + 90);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));
    EXPECT_TRUE(Active(page().rewards_geted[2]));
    // A light means reached and not yet claimed, so the claim puts out slot 2 while slot 1 stays
    // lit.
    EXPECT_FALSE(Light(2));
    EXPECT_TRUE(Light(1)) << "dan 3 is still to claim";
    page().BtGetRewardCallback(2);
    EXPECT_EQ(data().diamond(), diamonds + 90) << "once per season";
    ASSERT_TRUE(Settle());
    // Three presses lead to a single save: the unreached dan and the repeated claim write nothing.
    EXPECT_EQ(Saves(), saves + 1);

    // Dropping below the dan keeps a reached reward claimable; the claim key is the season's.
    SetLadder(2, 1);
    // Index 1 is dan 3 and the player now stands at dan 2, so the claim is refused; the current
    // dan counts, not the highest one reached.
    page().BtGetRewardCallback(1);
    EXPECT_EQ(data().diamond(), diamonds + 90) << "dan 3 was reached, but the claim checks the dan now";
    // The claim is remembered in PlayerPrefs under the season, 10, followed by the dan, 4. This is
    // why the same slot can be claimed again once the season changes.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("104", 0), 1);

    // The next season's reward of the same dan is new.
    SetLocalClock(2026, 3, 10, 12, 0, 0);
    // Moving the clock alone is not relied on: FindSeason works out the current season from it.
    ladder().FindSeason();
    ASSERT_EQ(ladder().currentSeason(), 11);
    // The dan has to be raised again, because the claim below needs dan 4 and the player was left
    // at dan 2.
    SetLadder(5, 2);
    page().RefreshRewardTags();
    EXPECT_FALSE(Active(page().rewards_geted[2]));
    page().BtGetRewardCallback(2);
    EXPECT_EQ(data().diamond(), diamonds + 180);
}

TEST_F(UIPVPTest, ARewardSlotTapClaimsInsteadOfOpeningTheGoodsInfo) {
    ASSERT_TRUE(booted);
    SetLadder(2, 1);
    const int diamonds = data().diamond();
    eng::GameObject& slot = page().rewards[0]->gameObject();
    // The event goes straight to the slot's listener, so this tests what is attached to the slot,
    // not whether a screen tap can reach it.
    UGUIEventListener::Get(slot)->onPointerClickNoParameter.SendEvent();
    EXPECT_EQ(data().diamond(), diamonds + 30);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimaterialintro)) << "the icon's own tap is gone";
}

TEST_F(UIPVPTest, APromotionShowsTheOldDanThenPopsTheNewStarAndShakesTheNewBadge) {
    ASSERT_TRUE(booted);
    // Dan 1 holds three stars, so one more promotes the player to dan 2 with one star.
    SetLadder(1, 3);
    ASSERT_TRUE(ladder().AddStar());
    ASSERT_EQ(data().pvp_dan(), 2);
    ShowMenuAgain();
    // The showing takes the pending animation and clears it, so a later showing does not play it
    // again.
    EXPECT_EQ(ladder().danAnimation, DanAnimation::None);
    // The old dan is shown with the new star count: the record was 1/3 and is now 2/1, and the
    // text reads dan 1 with one star.
    EXPECT_EQ(page().textDan->text(), DanName(1, 1)) << "the dan before the gain";
    EXPECT_EQ(page().imageDan->sprite(), "Image/dan_1");
    EXPECT_FALSE(page().StarIcon(0)->activeSelf()) << "the new star waits";
    // Counted from the showing, the new star is visible at 0.55 s at more than four times its
    // size, the badge has changed and shakes at 0.8 s, and all is at rest by 1.4 s.
    h.RunFor(0.55f);
    EXPECT_TRUE(page().StarIcon(0)->activeSelf());
    EXPECT_GT(page().StarIcon(0)->transform().localScale().x, 4.f);
    h.RunFor(0.25f);
    EXPECT_EQ(page().textDan->text(), DanName(2, 1));
    EXPECT_EQ(page().imageDan->sprite(), "Image/dan_2");
    EXPECT_TRUE(eng::Tween::IsTweening(page().imageDan->transform())) << "the badge shakes";
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(page().StarIcon(0)->transform().localScale().x, 1.f);
    EXPECT_EQ(LitIcons(), 1);
    // Only a lost star leads to the star offer; a gain must end without it.
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uipvpbaostar));
    // Back at rest the badge stands clear of the dan's name and the stars below it.
    const auto box = [](eng::GameObject& go) {
        std::array<eng::Vector2, 4> c;
        EXPECT_TRUE(eng::RectTransform::Of(go).GetCanvasCorners(c));
        // Corners 0 and 2 are opposite each other and give the smallest and largest coordinates
        // only while the badge is not tilted, so the boxes are taken after the shake.
        return std::pair{c[0], c[2]};
    };
    const auto [badgeMin, badgeMax] = box(page().imageDan->gameObject());
    for (eng::GameObject* below : {&page().textDan->gameObject(), page().StarIcon(0)}) {
        const auto [min, max] = box(*below);
        // Y grows upwards here: the lower edge of the badge must not fall below the upper edge of
        // the name or the star.
        EXPECT_GE(badgeMin.y, max.y) << "the badge lies over " << below->name();
    }
}

TEST_F(UIPVPTest, ALossStartsFromTheStateBeforeItAndEndsOnTheStarOffer) {
    ASSERT_TRUE(booted);
    // Losing from 2/1 drops to 1/3, so one lit icon becomes three. At 2/5 the animation starts
    // with two lit icons, the second being the star about to go, and ends at 2/4 with one icon
    // beside the count.
    struct Case {
        int dan, star;              // before the loss
        int afterDan, afterStar;
        int iconsBefore, iconsAfter;
    } cases[] = {{2, 1, 1, 3, 1, 3}, {2, 5, 2, 4, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dan) + "/" + std::to_string(c.star));
        SetLadder(c.dan, c.star);
        ASSERT_TRUE(ladder().RemoveStar());
        ASSERT_EQ(data().pvp_dan(), c.afterDan);
        ASSERT_EQ(data().pvp_star(), c.afterStar);
        ShowMenuAgain();
        EXPECT_EQ(page().textDan->text(), DanName(c.dan, c.star));
        EXPECT_EQ(LitIcons(), c.iconsBefore);
        h.RunFor(0.6f);
        // The star being lost is the last lit icon, hence the index one below the count.
        EXPECT_GT(page().StarIcon(c.iconsBefore - 1)->transform().localScale().x, 1.f) << "the lost star swells";
        h.RunFor(0.15f);
        EXPECT_EQ(page().textDan->text(), DanName(c.afterDan, c.afterStar));
        EXPECT_EQ(LitIcons(), c.iconsAfter);
        EXPECT_FALSE(UIObject::IsShown(panels().panel_uipvpbaostar));
        // This makes 1.25 s since the showing; at 0.75 s the new state was already on the page but
        // the offer was not.
        h.RunFor(0.5f);
        EXPECT_TRUE(UIObject::IsShown(panels().panel_uipvpbaostar)) << "the offer ends the animation";
        // The offer is closed by hand so that the next case can check that it is still hidden
        // halfway through.
        panels().panel_uipvpbaostar->SetActive(false);
    }
}

TEST_F(UIPVPTest, AWatchedVideoWinsTheStarBackAndPlaysTheGain) {
    ASSERT_TRUE(booted);
    SetLadder(2, 1);
    ASSERT_TRUE(ladder().RemoveStar());
    ShowMenuAgain();
    h.RunFor(1.3f);
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uipvpbaostar));
    // Uploads caused by the loss must finish before the count is taken, so that the one counted
    // later belongs to the star won back.
    ASSERT_TRUE(Settle());
    const int uploads = Uploads();

    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Skipped;
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIPvpBaoStar/Box/BtVideo"));
    h.RunFor(1.5f);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uipvpbaostar)) << "an unwatched video keeps the offer";
    EXPECT_EQ(data().pvp_dan(), 1);

    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Watched;
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIPvpBaoStar/Box/BtVideo"));
    // Stepping stops as soon as the offer closes, which leaves the page at the start of the gain
    // animation for the text check below.
    ASSERT_TRUE(StepUntil([&] { return !UIObject::IsShown(panels().panel_uipvpbaostar); }, 3.f));
    EXPECT_EQ(data().pvp_dan(), 2);
    EXPECT_EQ(data().pvp_star(), 1);
    EXPECT_EQ(page().textDan->text(), DanName(1, 1)) << "the gain animation starts from the dan before";
    h.RunFor(1.f);
    EXPECT_EQ(page().textDan->text(), DanName(2, 1));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Uploads(), uploads + 1);
    h.RunFor(2.5f);
    // The button was pressed twice, once for a skipped and once for a watched video, yet each
    // event is counted once.
    EXPECT_EQ(SocialCount(std::string(SDKEventMgr::EventName(UIPvpBaoStar::kVideoEvent))), 1);
    EXPECT_EQ(SocialCount(std::string(SDKEventMgr::EventName(UIPvpBaoStar::kVideoTimesEvent))), 1);
}

TEST_F(UIPVPTest, TheSeasonEndClaimPaysOnceAndTheNextIdleSeasonPaysDanOne) {
    ASSERT_TRUE(booted);
    const int season = ladder().currentSeason();
    // A lastSeason one behind the current season means its reward is still to be claimed; dan and
    // star are those reached in that season.
    data().lastSeason = season - 1;
    data().lastSeasonDan = 4;
    data().lastSeasonStar = 5;
    SetLadder(4, 5);
    data().set_pvp_ticket(1);
    const int coins = data().coin();

    ShowRankedPage();
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiseasonend)) << "the menu opens it on the ranked page";
    // The reference stays usable after the claim because the panel is only hidden, and it is read
    // again for the next season.
    UISeasonEnd& end = *panels().panel_uiseasonend->GetComponent<UISeasonEnd>();
    EXPECT_EQ(end.textDan->text(), DanName(4, 5));
    EXPECT_EQ(end.textTitle->text(), "本赛季您达到" + DanName(4, 5) + "段位");
    EXPECT_EQ(end.textTitle_reward->text(), "第" + std::to_string(season - 1) + "赛季奖励");
    ASSERT_EQ(end.goods().size(), 3u);
    EXPECT_EQ(end.goods()[0], GoodsDat(1001, 4000));
    ASSERT_TRUE(Settle());
    const int uploads = Uploads();

    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UISeasonEnd/Box/BtGet"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiseasonend));
    EXPECT_EQ(data().pvp_ticket(), 1 + 3 + 3) << "three from the claim, three among dan 4's rewards";
    EXPECT_EQ(data().pvp_dan(), 1);
    EXPECT_EQ(data().pvp_star(), 1);
    EXPECT_EQ(data().coin(), coins + 4000);
    // Moving lastSeason up to the current season closes the claim, and resetting the kept dan and
    // star to 1/1 makes a season without matches pay the lowest reward.
    EXPECT_EQ(data().lastSeason, season);
    EXPECT_EQ(data().lastSeasonDan, 1) << "the claimed dan is not kept for the next season";
    EXPECT_EQ(data().lastSeasonStar, 1);
    ASSERT_TRUE(Settle());
    // The claim causes one upload, and the server's ladder then already holds the reset dan.
    EXPECT_EQ(Uploads(), uploads + 1);
    const auto ranks = server.store().Ranks();
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].dan, 1);

    // A next season without a ranked match pays dan 1's reward, not dan 4's again.
    SetLocalClock(2026, 3, 10, 12, 0, 0);
    ladder().FindSeason();
    ASSERT_EQ(ladder().currentSeason(), season + 1);
    // The panel is opened directly here, without the menu, and fills itself from the kept dan 1:
    // two goods, with 1000 coins instead of 4000.
    panels().panel_uiseasonend->SetActive(true);
    ASSERT_EQ(end.goods().size(), 2u);
    EXPECT_EQ(end.goods()[0], GoodsDat(1001, 1000));
    EXPECT_EQ(end.textDan->text(), DanName(1, 1));
}

// The page before the first season has started.
class UIPVPNoSeasonTest : public battle_test::BattleTest {
protected:
    // Static because the result is passed to the base class constructor, before this fixture
    // exists. The clock must be set before the game boots, so that the page starts without a
    // season.
    static test::HarnessOptions Before() {
        test::HarnessOptions o;
        o.utcNow = eng::DateTime(2025, 1, 1, 0, 0, 0, eng::DateTimeKind::Utc);
        return o;
    }
    UIPVPNoSeasonTest() : BattleTest(Before()) { h.RunFor(UIPVP::kFirstStartWait + 0.1f); }
};

TEST_F(UIPVPNoSeasonTest, NoSeasonShowsTheEndWordNoSeasonTextsNoSlotsAndNoStartButtons) {
    ASSERT_TRUE(booted);
    ASSERT_EQ(PvpMgr::Instance()->currentSeason(), 0);
    UIPVP& page = *UIPVP::Instance();
    EXPECT_EQ(page.textTime->text(), WordTranslation::GetWord(444));
    EXPECT_FALSE(page.btStart->activeSelf());
    EXPECT_FALSE(page.btTest->activeSelf());
    EXPECT_EQ(page.textTitle->text(), "");
    EXPECT_EQ(page.textThume->text(), "");
    for (const auto& slot : page.rewards) EXPECT_FALSE(slot->gameObject().activeSelf());
    EXPECT_TRUE(page.rewardGoods().empty());
    // The goods list is empty, so even index 0 is out of range and the callback has to return
    // before using it. There is no expectation here; getting past the call is the check.
    page.BtGetRewardCallback(0);  // nothing to claim, nothing breaks
}

}  // namespace
}  // namespace ladder_test
