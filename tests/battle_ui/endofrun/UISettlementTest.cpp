// The settlement: the run's goods list, the record rules, the credit with a save, the double.
#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "battle_ui/endofrun/EndOfRunFixture.h"
#include "battle_ui/settlement/UISettlement.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/GoodsItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextExtent.h"
#include "support/TextFit.h"

using namespace endofrun_test;

namespace {

class UISettlementTest : public EndOfRunTest {
protected:
    UISettlementTest() { Global::AlreadyLogin = false; }  // saves stay local: nothing to upload
    UISettlement& settlement() { return *panels().panel_uisettlement->GetComponent<UISettlement>(); }
    // Returns the count of the first entry with this id, or 0 if there is none. Since it does not
    // add up duplicates, an expected total also shows that the gains were merged into one entry.
    int Count(int id) {
        for (const GoodsDat& g : settlement().goodsList())
            if (g.goodId == id) return g.count;
        return 0;
    }
};

}  // namespace

TEST_F(UISettlementTest, TheGoodsListMergesTheRunsGainsAndIsCreditedWithASave) {
    ASSERT_TRUE(booted);
    stats().coinAdd10 = true;
    // The bonus counts full hundreds only: 199 holds one, so 10 coins are added and 209 result.
    hero().set_coin(199);
    hero().willEquips = {2001, 2002, 2003};
    // The index names the last piece handed out, counting from 0, so a value of 1 yields two of
    // the three pieces.
    hero().getEquipIndex = 1;
    hero().willMaterials = {1006, 1006, 1007};
    // The same counting for materials: positions 0 and 1 are both 1006, and 1007 at position 2 was
    // not reached. With the two from getHomeEles below, that makes 4.
    hero().getMaterialIndex = 1;
    game().getHomeEles = {{1006, 2}};
    // Balances are taken before opening, because the panel credits the goods as it opens and not
    // when a button is pressed.
    const int coins = data().coin();
    const int materials = data().upgradeMaterial_weapon();
    const auto saveFile = GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName;
    // Any earlier save is removed, so a file found after opening must have been written by the
    // credit.
    std::filesystem::remove(saveFile);

    Open(panels().panel_uisettlement);
    const std::vector<GoodsDat>& list = settlement().goodsList();
    ASSERT_EQ(list.size(), 4u);  // coins, two pieces, one entry of material
    EXPECT_EQ(list[0].goodId, 1001);
    EXPECT_EQ(Count(1001), 209);  // 10 more per full 100
    // Only the sum is checked, so the test does not fix which two of the three pieces are listed.
    EXPECT_EQ(Count(2001) + Count(2002) + Count(2003), 2);
    EXPECT_EQ(Count(1006), 4);  // two picked up, two from the home items, one entry
    EXPECT_EQ(data().coin(), coins + 209);
    EXPECT_EQ(data().upgradeMaterial_weapon(), materials + 4);
    EXPECT_TRUE(std::filesystem::exists(saveFile));
    EXPECT_TRUE(settlement().btGetDouble->activeSelf());
    EXPECT_FALSE(settlement().btGet->activeSelf());  // back after two seconds of real time
    h.RunFor(2.1f);
    EXPECT_TRUE(settlement().btGet->activeSelf());
}

TEST_F(UISettlementTest, CoinsUnderAHundredGetNoBonusAndAnEmptyListOffersNoDouble) {
    ASSERT_TRUE(booted);
    stats().coinAdd10 = true;
    // 99 holds no full hundred, so the bonus is 0 even with coinAdd10 set.
    hero().set_coin(99);
    Open(panels().panel_uisettlement);
    EXPECT_EQ(Count(1001), 99);
    // Hiding the panel lets the next Open show it afresh and build a new list from the changed
    // coins.
    panels().panel_uisettlement->SetActive(false);

    hero().set_coin(0);
    Open(panels().panel_uisettlement);
    EXPECT_TRUE(settlement().goodsList().empty());
    EXPECT_FALSE(settlement().btGetDouble->activeSelf());
    // With nothing to double, the plain button is there at once, without the two-second wait of a
    // list that offers the double.
    EXPECT_TRUE(settlement().btGet->activeSelf());
}

TEST_F(UISettlementTest, RecordRules) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        int hell;
        int unlockChapter, passFloor, maxRecord;  // before
        int chapter, floor;                        // the run
        int passFloorAfter, maxRecordAfter;
        bool newRecord;
    };
    // The floor given is the one the run ended on, so the floors passed are one less, and a record
    // is chapter x 1000 + floors passed. Chapter 3 lost on floor 5 gives 3004 and beats 2010.
    // Chapter 2 on floor 9 gives 2008 and does not beat 3004, and it leaves passFloor alone
    // because chapter 3 is the highest unlocked.
    const Case cases[] = {
        {"the highest chapter, a new best", 0, 3, 2, 2010, 3, 5, 4, 3004, true},
        {"a lower chapter replayed", 0, 3, 4, 3004, 2, 9, 4, 3004, false},
        {"never lower", 0, 3, 4, 3004, 3, 2, 4, 3004, false},
        {"the first floor lost", 0, 1, 0, 0, 1, 1, 0, 1000, true},
        {"hell writes its own passFloor, the shared record", 1, 2, 0, 3004, 2, 4, 3, 3004, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // RecordNormalRun works on the data it is handed, so each case uses a fresh local GameData
        // and needs no panel.
        GameData d;
        // The hell flag must be set before passFloor, because the flag selects which of the two
        // copies passFloor reads and writes. maxRecord has one value for both.
        d.set_isHellChapter(c.hell);
        d.set_unlockChapter(c.unlockChapter);
        d.set_passFloor(c.passFloor);
        d.maxRecord = c.maxRecord;
        EXPECT_EQ(UISettlement::RecordNormalRun(d, c.chapter, c.floor), c.newRecord);
        EXPECT_EQ(d.passFloor(), c.passFloorAfter);
        EXPECT_EQ(d.maxRecord, c.maxRecordAfter);
        if (c.hell) {
            // Switching the flag back reads the other copy, which the hell run must have left at
            // 0.
            d.set_isHellChapter(0);
            EXPECT_EQ(d.passFloor(), 0);  // the normal copy untouched
        }
    }
}

TEST_F(UISettlementTest, TheDoubleGrantsOnceMoreThenReturnsToTheMenu) {
    ASSERT_TRUE(booted);
    hero().set_coin(300);
    const int coins = data().coin();
    Open(panels().panel_uisettlement);
    // Opening has already credited the 300 once; the double adds a second 300 on top of this.
    ASSERT_EQ(data().coin(), coins + 300);
    Video(eng::RewardedVideoOutcome::Skipped);
    settlement().BtDoubleCallback();
    h.RunFor(1.f);
    // A skipped video pays nothing and leaves the panel open, so the player can still try again.
    EXPECT_EQ(data().coin(), coins + 300);
    EXPECT_TRUE(Shown(panels().panel_uisettlement));

    Video(eng::RewardedVideoOutcome::Watched);
    settlement().BtDoubleCallback();
    settlement().BtDoubleCallback();  // one video at a time answers once
    h.RunFor(1.f);
    EXPECT_EQ(data().coin(), coins + 600);
    // The list on screen is doubled along with the balance: 300 becomes 600.
    EXPECT_EQ(Count(1001), 600);
    ASSERT_TRUE(Shown(panels().panel_uigoodsprompt));
    // The way back to the menu goes on from the closed goods prompt, so the test has to close it
    // first.
    UIGoodsPrompt::Instance()->Close();
    h.RunFor(2.f);
    EXPECT_FALSE(Shown(panels().panel_uisettlement));
    // Either state will do, because the return may still be under way or already have reached the
    // menu after 2 s.
    EXPECT_TRUE(Global::Instance()->returningMain() || Shown(panels().panel_uimain));
}

TEST_F(UISettlementTest, TheFloorWordAndItsNumberDoNotRunIntoEachOther) {
    ASSERT_TRUE(booted);
    Open(panels().panel_uisettlement);
    // Hands back the left and right edges through references, because the ASSERT macros need a
    // function that returns void. Taking the smallest and largest x of the four corners makes the
    // result independent of the order in which they come.
    const auto span = [](const char* path, float& left, float& right) {
        eng::GameObject* go = test::Harness::Find(path);
        ASSERT_NE(go, nullptr) << path;
        std::array<eng::Vector2, 4> c;
        ASSERT_TRUE(eng::RectTransform::Of(*go).GetCanvasCorners(c));
        left = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
        right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    };
    float wordLeft = 0.f, wordRight = 0.f, numberLeft = 0.f, numberRight = 0.f;
    span("Global/Canvas/Panel_UISettlement/Floor/Label", wordLeft, wordRight);
    span("Global/Canvas/Panel_UISettlement/Floor/TextFloor", numberLeft, numberRight);
    // The word is right-aligned in its rect and the number left-aligned in its own: a gap
    // between the rects keeps the glyphs apart.
    EXPECT_LE(wordRight + 20.f, numberLeft);
}

TEST_F(UISettlementTest, ALargeCoinCountKeepsWithinItsPicture) {
    ASSERT_TRUE(booted);
    game().chapterType = ChapterType::Activity_Dartfall;
    hero().set_coin(12345678);
    Open(panels().panel_uisettlement);
    eng::GameObject* goods = test::Harness::Find("Global/Canvas/Panel_UISettlement/Goods");
    ASSERT_NE(goods, nullptr);
    std::vector<GoodsItem*> items = goods->GetComponentsInChildren<GoodsItem>();
    ASSERT_FALSE(items.empty());
    GoodsItem& coins = *items.front();
    // The first item has to be the coins, otherwise the size checks below would measure some other
    // goods.
    ASSERT_EQ(coins._dat().goodId, 1001);
    EXPECT_EQ(coins.count->text(), "x12345678");
    EXPECT_LT(coins.count->fontSize(), 30) << "drawn smaller than a short count";
    // The width needed is estimated from the text at its reduced font size, so this fails if the
    // shrinking stops too early.
    const eng::Vector2 need = eng::EstimateTextSize(*coins.count);
    EXPECT_LE(need.x, eng::RectTransform::Of(coins.gameObject()).rect().width);
    EXPECT_TRUE(test::TextFits(*coins.count));
    // A short count keeps the usual size.
    coins.Set(GoodsDat(1001, 250));
    // The same item is filled again, which shows that the size is worked out anew for each value
    // and does not stay small after a long number.
    EXPECT_EQ(coins.count->fontSize(), 30);
}
