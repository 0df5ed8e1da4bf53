// The 30-day reward track: lit days and in-order claims on both rows, icons, the countdown,
// the scroll to the earliest unclaimed day, the capped band, the version normalisation.
#include <string>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "menus/UIWorld.h"
#include "menus/rewards/EGiftRollItem.h"
#include "menus/rewards/UIGiftRoll.h"
#include "support/AppFixture.h"

using namespace app_test;

namespace {

// The fixture starts with both rows of the track owned, the record on the current version and
// nothing claimed. Tests pick a date with AtDay, set the progress and then open the panel, which
// works out lit days and claims from the two.
class UIGiftRollTest : public AppTest {
protected:
    UIGiftRollTest() {
        Global::SetTeachFinish(1);
        Global::AlreadyLogin = true;
        panels().panel_uilogo->SetActive(false);
        data().giftRollVersion_purchased = Global::giftRollVersion;
        data().haveGiftRoll_svip = data().haveGiftRoll_vip = true;
        // The progress is the next day to claim, not the last one claimed: 1 means nothing is
        // taken yet, and 31 that all 30 days are.
        data().getProgress_svipGiftRoll = data().getProgress_vipGiftRoll = 1;
    }
    // Local noon of the track's day `d` (the harness runs at UTC+8).
    void AtDay(int d) { h.SetClock(eng::DateTime(2020, 9, 20, 4, 0, 0, eng::DateTimeKind::Utc).AddDays(d)); }
    UIGiftRoll& panel() { return *panels().panel_uigiftroll->GetComponent<UIGiftRoll>(); }
    // Days count from 1 and the items from 0.
    EGiftRollItem& day(int n) { return *panel().items[static_cast<size_t>(n - 1)]; }
    void Open() {
        // The panel is switched off first, so that it is really shown anew, with the current date
        // and progress, even when it was already open.
        panels().panel_uigiftroll->SetActive(false);
        panels().panel_uigiftroll->SetActive(true);
        h.Step();
    }
    static bool Shown(const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeSelf(); }
    // A random material may land in any of these four counts, so only their sum can be predicted.
    int Materials() {
        return data().upgradeMaterial_weapon() + data().upgradeMaterial_clothes() + data().upgradeMaterial_gloves() +
               data().upgradeMaterial_pet();
    }
};

}  // namespace

TEST_F(UIGiftRollTest, EachRowClaimsItsNextLitDayInOrder) {
    ASSERT_TRUE(booted);
    AtDay(10);
    // Days 1 to 10 are lit and days 1 and 2 are claimed on both rows. Day 3 is therefore the one
    // on offer, and day 4 stays locked although its date has passed, because claims go in order.
    data().getProgress_svipGiftRoll = data().getProgress_vipGiftRoll = 3;
    Open();
    EXPECT_TRUE(Shown(day(3).objGetTip_svip));
    EXPECT_TRUE(Shown(day(3).objGetTip_vip));
    EXPECT_TRUE(Shown(day(2).objGeted_svip));
    EXPECT_FALSE(Shown(day(2).objLock_svip));
    EXPECT_TRUE(Shown(day(4).objLock_svip));
    EXPECT_TRUE(Shown(day(10).objIndexBg_light));
    EXPECT_FALSE(Shown(day(11).objIndexBg_light));

    day(4).BtSvipCallback();  // not the next day: nothing
    EXPECT_EQ(data().getProgress_svipGiftRoll, 3);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIGiftRoll/Scroll/Content/Day3/btSvip"));
    EXPECT_EQ(data().getProgress_svipGiftRoll, 4);
    // The claim moves the offer on to day 4 without the panel being opened again, and only on the
    // row that was pressed.
    EXPECT_TRUE(Shown(day(4).objGetTip_svip));
    EXPECT_TRUE(Shown(day(3).objGeted_svip));
    EXPECT_TRUE(Shown(day(3).objGetTip_vip)) << "the VIP row still offers day 3";
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uigoodsprompt));
    day(3).BtSvipCallback();  // claimed: nothing
    EXPECT_EQ(data().getProgress_svipGiftRoll, 4);

    // The world map's dot follows when the panel closes.
    panels().panel_uigoodsprompt->SetActive(false);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIGiftRoll/btBack"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uigiftroll));
}

TEST_F(UIGiftRollTest, NothingIsLitOnTheStartDate) {
    ASSERT_TRUE(booted);
    // On day 0 the progress already points at day 1, but that day is not reached yet, so neither
    // row offers anything.
    AtDay(0);
    Open();
    for (int d = 1; d <= UIGiftRoll::kDays; ++d) {
        SCOPED_TRACE(d);
        EXPECT_FALSE(Shown(day(d).objIndexBg_light));
        EXPECT_FALSE(Shown(day(d).objGetTip_svip));
        EXPECT_FALSE(Shown(day(d).objGetTip_vip));
    }
    // The dot on the map is worked out on this call, so it is repeated after the date changes. On
    // day 1 the first reward is due and the dot comes on.
    UIWorld::Instance()->GiftRollTip();
    EXPECT_FALSE(UIWorld::Instance()->vipTip->activeSelf());
    AtDay(1);
    UIWorld::Instance()->GiftRollTip();
    EXPECT_TRUE(UIWorld::Instance()->vipTip->activeSelf());
}

TEST_F(UIGiftRollTest, ARandomMaterialRewardIsDrawnAndGrouped) {
    ASSERT_TRUE(booted);
    AtDay(5);
    auto& table = ConfigLoadMgr::giftRollConfigMgr;
    // Entry 0 of the table is day 1. It is changed before the panel opens, so the item is filled
    // from the new goods.
    table.list[0].goodsId_svip = 1010;
    table.list[0].count_svip = 5;
    Open();
    const int before = Materials();
    day(1).BtSvipCallback();
    // All 5 pieces must arrive, whichever material was drawn.
    EXPECT_EQ(Materials(), before + 5);
}

TEST_F(UIGiftRollTest, IconsFollowTheGoodsAndTheirCounts) {
    ASSERT_TRUE(booted);
    struct Case {
        int id, count;
        std::string sprite;
    };
    // The counts sit around the steps between pictures. 3999 coins still show the first pile while
    // 4000 show the second, so a limit belongs to the higher step. Equipment has no steps and
    // takes its own icon.
    const Case cases[] = {
        {1002, 299, "Store/diamond_01"}, {1002, 450, "Store/diamond_05"}, {1002, 500, "Store/diamond_06"},
        {1001, 3999, "Store/coin_01"},   {1001, 4000, "Store/coin_02"},   {1001, 9000, "Store/coin_03"},
        {1019, 34, "Store/upgrate_01"},  {1019, 45, "Store/upgrate_03"},
        {2001, 1, "Equip/" + std::string(ConfigLoadMgr::equipConfigMgr.GetData(2001)->icon)},
    };
    for (const Case& c : cases) EXPECT_EQ(EGiftRollItem::IconOf(c.id, c.count), c.sprite) << c.id << " x" << c.count;
}

TEST_F(UIGiftRollTest, AfterTheEndTheCountdownSaysSoAndReachedDaysStillClaim) {
    ASSERT_TRUE(booted);
    AtDay(10);
    Open();
    // From noon on day 10, 39 days and 12 hours lead to midnight at the start of day 50, which is
    // where the track ends. Day 51 is therefore past it.
    EXPECT_EQ(panel().textTime->text(), eng::Format(WordTranslation::GetWord(440), 39, 12));
    AtDay(51);
    data().getProgress_vipGiftRoll = 5;
    Open();
    EXPECT_EQ(panel().textTime->text(), WordTranslation::GetWord(444));
    // The end closes only the countdown. Day 5 was reached long ago, so it can still be claimed
    // and the progress goes to 6.
    day(5).BtVipCallback();
    EXPECT_EQ(data().getProgress_vipGiftRoll, 6);
}

TEST_F(UIGiftRollTest, TheListOpensAtTheEarliestUnclaimedDayAndTheBandIsCapped) {
    ASSERT_TRUE(booted);
    AtDay(10);
    // The first row is fully claimed and the other waits at day 12, so 12 is the earliest open
    // day. Eleven days of 395 lie above it, and 11 * 395 = 4345.
    data().getProgress_svipGiftRoll = 31;
    data().getProgress_vipGiftRoll = 12;
    Open();
    EXPECT_FLOAT_EQ(panel().scroll->content->anchoredPosition().y, 4345.f);
    // The band grows by 395 for each day reached, on top of a fixed 600, which makes 4550 here.
    // The tip moves by the same step in the other direction.
    EXPECT_FLOAT_EQ(panel().bg->sizeDelta().y, 10 * 395.f + 600.f);
    EXPECT_FLOAT_EQ(panel().openTip->anchoredPosition().y, 11750.f - 10 * 395.f);
    EXPECT_EQ(panel().textDay->text(), eng::Format(WordTranslation::GetWord(692), 1, 10));

    h.SetClock(eng::DateTime(2026, 3, 2, 9, 30, 0, eng::DateTimeKind::Utc));  // d near 2000
    data().giftRollVersion_purchased = 0;
    Open();
    EXPECT_FLOAT_EQ(panel().scroll->content->anchoredPosition().y, 0.f) << "another version scrolls to the top";
    // About 2000 days have gone by, yet the band counts no more than 30. Without the cap it would
    // run far past the end of the list.
    EXPECT_FLOAT_EQ(panel().bg->sizeDelta().y, 30 * 395.f + 600.f);
    EXPECT_FLOAT_EQ(panel().openTip->anchoredPosition().y, 11750.f - 30 * 395.f);
}

TEST_F(UIGiftRollTest, TheLoginBringsAnOlderRecordToThisTrack) {
    ASSERT_TRUE(booted);
    data().giftRollVersion_purchased = 0;
    // Both rows start as not owned, so the checks below show that the change of version turns them
    // on and puts the progress back from 9 to 1.
    data().haveGiftRoll_svip = data().haveGiftRoll_vip = false;
    data().getProgress_svipGiftRoll = 9;
    GameDataMgr::Instance()->DatCalc();
    EXPECT_EQ(data().giftRollVersion_purchased, Global::giftRollVersion);
    EXPECT_TRUE(data().haveGiftRoll_svip);
    EXPECT_TRUE(data().haveGiftRoll_vip);
    EXPECT_EQ(data().getProgress_svipGiftRoll, 1);
    EXPECT_EQ(data().getProgress_vipGiftRoll, 1);
    data().getProgress_svipGiftRoll = 4;
    // The versions now agree, so a second pass must not start the track again. Otherwise each such
    // pass would wipe the player's claims.
    GameDataMgr::Instance()->DatCalc();
    EXPECT_EQ(data().getProgress_svipGiftRoll, 4) << "the current version keeps its progress";
}
