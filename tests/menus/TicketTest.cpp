// The ticket counter's tick and text, the refill panel, and the not-enough-gold offer.
#include <string>

#include "core/ui/UIMgr.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Clock.h"
#include "menus/ETicketShow.h"
#include "menus/UILackOfGoldCoin.h"
#include "menus/UIMain.h"
#include "menus/UITicketBuy.h"
#include "support/AppFixture.h"

using namespace app_test;

namespace {

// The fixture works on the live panels and player data of the booted app, so helpers such as
// counter() dereference what they find without a check. That is why each test asserts booted
// before it touches anything.
class TicketTest : public AppTest {
protected:
    // Videos end after 0.2 s here, so the 0.5 s that a test runs after a press is enough for the
    // outcome to arrive.
    TicketTest() { eng::AdService::Get().rewardedVideo.delaySeconds = 0.2f; }
    ETicketShow& counter() {
        return *UIMain::Instance()->objUpBanner->transform().Find("Ticket")->gameObject().GetComponent<ETicketShow>();
    }
    UITicketBuy& refill() { return *panels().panel_uiticketbuy->GetComponent<UITicketBuy>(); }
    void OpenRefill() {
        panels().panel_uiticketbuy->SetActive(true);
        h.Step();
    }
    // The outcome stays in the service until it is set again, so a test sets it before every press
    // that depends on it.
    void Video(eng::RewardedVideoOutcome outcome) { eng::AdService::Get().rewardedVideo.outcome = outcome; }
};

}  // namespace

TEST_F(TicketTest, TheCounterTicksOneTicketWhenItsPeriodIsDue) {
    ASSERT_TRUE(booted);
    data().set_ticket(12);
    // With a period of 10 minutes, 15 minutes hold one whole period. The new start is expected to
    // be the present moment, so the 5 spare minutes are not carried over.
    data().lastTicketTime = eng::Clock::Now() - eng::TimeSpan::FromMinutes(15);
    h.RunFor(1.f);  // the catch-up leaves a single period; the tick grants it
    EXPECT_EQ(data().ticket(), 13);
    EXPECT_EQ(data().lastTicketTime, eng::Clock::Now());
    EXPECT_EQ(counter().textCount->text(), "13/20");
    // RunFor does not move this clock, only Advance does. One second into a 10-minute period
    // leaves 09:59.
    eng::Clock::Advance(eng::TimeSpan::FromSeconds(1));
    h.RunFor(1.f);
    EXPECT_EQ(counter().textTime->text(), "09:59");

    // A second counter sees the new period: still one ticket.
    eng::GameObject* second = eng::CreateUIObject("Ticket2", &UIMain::Instance()->objUpBanner->transform());
    auto* other = second->AddComponent<ETicketShow>();
    other->textTime = second->AddComponent<eng::Text>();
    // Both counters now find the same period due. The first to tick moves the shared start, so the
    // other has nothing left to grant and the count goes from 13 to 14, not 15.
    eng::Clock::Advance(eng::TimeSpan::FromMinutes(10));
    h.RunFor(1.2f);
    EXPECT_EQ(data().ticket(), 14);
}

TEST_F(TicketTest, TheCountdownShowsMinutesAndSecondsOnlyAndStopsAtTheLimit) {
    ASSERT_TRUE(booted);
    GameDataMgr::Instance()->ticketReturnTime = 60;
    data().set_ticket(10);
    // A start 2 minutes ahead plus a 60-minute period leaves 62 minutes. The text drops the whole
    // hour and shows 02:00.
    data().lastTicketTime = eng::Clock::Now() + eng::TimeSpan::FromMinutes(2);  // due in 1 h 2 min
    h.RunFor(1.f);
    EXPECT_EQ(counter().textTime->text(), "02:00");
    // 20 is the limit. The countdown is checked without a step in between, so the setter itself
    // has to reach the counter.
    data().set_ticket(20);
    EXPECT_FALSE(counter().textTime->enabled());
    EXPECT_FLOAT_EQ(counter().bar ? counter().bar->fillAmount() : 1.f, 1.f);
    // The period lives in the shared manager, so the 10 minutes are put back for whatever runs
    // next.
    GameDataMgr::Instance()->ticketReturnTime = 10;
}

TEST_F(TicketTest, FallingFromAboveTheLimitKeepsTheClock) {
    ASSERT_TRUE(booted);
    data().set_ticket(25);
    const eng::DateTime before = eng::Clock::Now() - eng::TimeSpan::FromMinutes(25);
    data().lastTicketTime = before;
    // Going from 25 to 17 crosses the limit of 20. The old start has to survive that, or the 25
    // minutes already waited would be lost: two whole periods then give 17 + 2 = 19.
    data().set_ticket(17);
    EXPECT_EQ(data().lastTicketTime, before);
    h.RunFor(1.f);  // the shown counter's catch-up counts the two periods from the old start
    EXPECT_EQ(data().ticket(), 19);
}

TEST_F(TicketTest, RefillsByDiamondsAndByVideo) {
    ASSERT_TRUE(booted);
    h.Step();
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIMain/UpBanner/Ticket"));
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uiticketbuy));
    panels().panel_uiticketbuy->SetActive(false);

    data().set_ticket(15);
    // The refill costs 100 diamonds, so 99 is one short and 150 leaves 50.
    data().set_diamond(99);  // short: the lack prompt, nothing else
    OpenRefill();
    refill().BtBuyDiamondCallback();
    EXPECT_EQ(data().ticket(), 15);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiticketbuy));
    data().set_diamond(150);
    refill().BtBuyDiamondCallback();
    // A bought refill adds 20 and may pass the limit: 15 + 20 = 35. At that count no countdown is
    // shown.
    EXPECT_EQ(data().ticket(), 35);
    EXPECT_EQ(data().diamond(), 50);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uiticketbuy));
    EXPECT_FALSE(counter().textTime->enabled());

    struct Case {
        eng::RewardedVideoOutcome outcome;
        bool available;
        int gained;
    };
    data().getTicket_videoTimes = 5;
    // The cases cover a video broken off, no video on offer, and one watched to the end. Only the
    // last pays 5 tickets, closes the panel and uses up one of the five daily views, which leaves
    // 4.
    for (const Case c : {Case{eng::RewardedVideoOutcome::Skipped, true, 0}, Case{eng::RewardedVideoOutcome::Watched, false, 0},
                         Case{eng::RewardedVideoOutcome::Watched, true, 5}}) {
        SCOPED_TRACE(c.gained);
        eng::AdService::Get().SetRewardedVideoAvailable(c.available);
        Video(c.outcome);
        const int tickets = data().ticket();
        OpenRefill();
        refill().BtVideoCallback();
        h.RunFor(0.5f);
        EXPECT_EQ(data().ticket(), tickets + c.gained);
        EXPECT_EQ(UIObject::IsShown(panels().panel_uiticketbuy), c.gained == 0);
        panels().panel_uiticketbuy->SetActive(false);
    }
    EXPECT_EQ(data().getTicket_videoTimes, 4);
    data().getTicket_videoTimes = 0;  // the day's video refills used up
    OpenRefill();
    EXPECT_FALSE(refill().objBuyVideo->activeSelf());
    // With the video choice gone, the diamond choice moves to the middle, at local x 0.
    EXPECT_EQ(refill().objBuyDiamond->transform().localPosition().x, 0.f);
}

TEST_F(TicketTest, TheGoldOfferGivesHalfAgainTheWholePrice) {
    ASSERT_TRUE(booted);
    struct Case {
        int price, offer;
    };
    // The sum is rounded down: 333 and its half make 499.5, which becomes 499.
    for (const Case c : {Case{1000, 1500}, Case{333, 499}, Case{1800, 2700}}) EXPECT_EQ(UILackOfGoldCoin::OfferFor(c.price), c.offer);

    data().set_coin(900);
    data().videoGoldTimes_equipUpgrade = 3;
    UILackOfGoldCoin& offer = *UILackOfGoldCoin::Instance();
    // Show takes the amount to give, not the price, so 1000 goes through OfferFor first. Watching
    // then brings 900 + 1500 = 2400 coins.
    offer.Show(UILackOfGoldCoin::OfferFor(1000), VideoCoinPosition::EquipUpgrade);
    EXPECT_EQ(offer.textCount->text(), "x1500");
    Video(eng::RewardedVideoOutcome::Watched);
    offer.BtVideoCallback();
    h.RunFor(0.5f);
    EXPECT_EQ(data().coin(), 2400);
    EXPECT_EQ(data().videoGoldTimes_equipUpgrade, 2);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uilackofgold));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));

    // Each place that offers gold has its own view count. A skipped video leaves the talent count
    // at 1, pays nothing and keeps the offer open.
    offer.Show(2700, VideoCoinPosition::TalentUpgrade);
    Video(eng::RewardedVideoOutcome::Skipped);
    offer.BtVideoCallback();
    h.RunFor(0.5f);
    EXPECT_EQ(data().coin(), 2400);
    EXPECT_EQ(data().videoGoldTimes_talent, 1);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uilackofgold));
}
