// The protection and repair dialogs: prices, the lack prompts, what each repair spends, the
// raid shown on the repair dialog, and nothing spent when no request can go out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "engine/platform/AdService.h"
#include "home/EHomeInfoItem.h"
#include "home/UIEnableProtect.h"
#include "home/UIHomeRestore.h"
#include "HomeRaidFixture.h"

using namespace home_raid_test;

namespace {

// Clicks the buttons of the two dialogs by scene path and compares the purse, the visible panels
// and the requests that reached the fake server. A repair and a protection go to the same endpoint
// and differ only in the operation parameter, "2" and "1", so requests are counted by operation
// and by the player's own id. A typical test sets the home and the purse, opens a dialog, clicks,
// lets the replies settle and then checks. Opening the repair dialog prices the home and downloads
// the raid log, so the home must be set before it opens.
constexpr const char* kRestore = "Global/Canvas/Panel_UIHomeRestore/Box/";
// Both prefixes end in a slash, so a button's object name can be appended to form the click path.
constexpr const char* kProtect = "Global/Canvas/Panel_UIEnableProtect/Box/";

// One cabin whose first cells hold one item each, at level 1.
std::vector<HomeDat> Home(std::vector<int> ids) {
    std::vector<HomeDat> homes(1);
    // All cells exist before the ids go in by index, so ids must not hold more entries than
    // kCells.
    homes[0].dat.resize(HomeEditorLayout::kCells);
    for (size_t i = 0; i < ids.size(); ++i) homes[0].dat[i].items.emplace_back(ids[i], 1);
    return homes;
}

class UIHomeRestoreTest : public HomeRaidTest {
protected:
    // A short video keeps its end well inside the one second that the tests run after a click on
    // the free button.
    UIHomeRestoreTest() { eng::AdService::Get().rewardedVideo.delaySeconds = 0.2f; }

    UIHomeRestore& restore() { return *panels().panel_uihomerestore->GetComponent<UIHomeRestore>(); }
    // Waits for the log download that the showing starts. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    void OpenRestore() {
        panels().panel_uihomerestore->SetActive(true);
        ASSERT_TRUE(Settle());
    }
    void OpenProtect() {
        panels().panel_uienableprotect->SetActive(true);
        h.Step(2);
    }
    // A one-monster home and enough of everything to repair it.
    void FullPurse() {
        data().homeDats = Home({1001});
        data().set_coin(1000);
        data().set_diamond(50);
        data().set_energyBall(50);
    }
    // Holds the same amounts as FullPurse, so the two must change together.
    void ExpectFullPurse() {
        EXPECT_EQ(data().coin(), 1000);
        EXPECT_EQ(data().diamond(), 50);
        EXPECT_EQ(data().energyBall(), 50);
    }
    // The text the toast shows for that prompt type.
    std::string PromptText(PromptType type) {
        // Gets the expected text by showing the prompt itself, then puts the former toast back.
        // Callers compare toast() with this result in one expression, where the order of
        // evaluation is not fixed; the restored toast makes both orders give the same answer.
        const std::string shown = toast();
        UIPrompt::Instance()->Show(type);
        std::string text = toast();
        UIPrompt::Instance()->Show(shown);
        return text;
    }
    bool restoreShown() { return UIObject::IsShown(panels().panel_uihomerestore); }
    int repairs() { return Requests("2"); }
    // Counts over the whole test, so a test with several repairs has to compare against an earlier
    // count.
    int Requests(const std::string& operation) {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.endpoint == "homeOperation" && r.Param("operation") == operation && r.Param("playerId") == std::to_string(own))
                ++n;
        return n;
    }
};

}  // namespace

TEST_F(UIHomeRestoreTest, TheDiamondPriceAddsItemsInSinglePrecisionAndSkipsDecorations) {
    ASSERT_TRUE(booted);
    struct Case {
        std::vector<int> ids;  // 1001 and 1002 have star 1, 1003 and 1004 star 2, 3xxx decorations
        int price;
    } cases[] = {
        {{1001}, 1},
        {{1001, 1002, 1008}, 3},
        {{1003, 1004, 1003}, 4},  // 4.5 cut
        {{3001, 3002, 3004}, 0},
        {{}, 0},
        {{3001, 1001, 3003}, 1},
    };
    // An item costs 0.3 per level, 0.5 per star and 0.2 flat. A star-2 item at level 1 gives 0.3 +
    // 1.0 + 0.2 = 1.5; three give 4.5, and only the total is cut, to 4, where cutting each item
    // would give 3. A single star-1 item comes to just 1.0, so a sum that fell slightly short
    // would be cut to 0.
    for (const Case& c : cases) EXPECT_EQ(UIHomeRestore::DiamondPrice(Home(c.ids)), c.price) << c.ids.size();
    // Levels count 0.3 each.
    std::vector<HomeDat> home = Home({1001});
    home[0].dat[0].items[0].lv = 5;  // 1.5 + 0.5 + 0.2
    // The sum is 2.2, cut to 2.
    EXPECT_EQ(UIHomeRestore::DiamondPrice(home), 2);
}

TEST_F(UIHomeRestoreTest, ShowingTheDialogPricesTheRepairsAndDownloadsTheLog) {
    ASSERT_TRUE(booted);
    data().homeDats = Home({1003, 1004, 1003});
    // Taken before the dialog opens, so a download made earlier does not count.
    const int downloads = server.requestCount("getChallengeLogs");
    OpenRestore();
    const int gold = ConfigLoadMgr::expConfigMgr.GetData(data().homeLv())->homeRestoreCoin;
    EXPECT_EQ(restore().diamondPrice(), 4);
    EXPECT_EQ(restore().goldPrice(), gold);
    // price() is the cost in energy balls, a tenth of the gold price in whole numbers.
    EXPECT_EQ(restore().price(), gold / 10);
    EXPECT_EQ(restore().textDiamondPrice->text(), "x4");
    EXPECT_EQ(restore().textGoldPrice->text(), "x" + std::to_string(gold));
    EXPECT_EQ(restore().textEnertyCount->text(), "x" + std::to_string(gold / 10));
    EXPECT_EQ(server.requestCount("getChallengeLogs"), downloads + 1);
    EXPECT_FALSE(restore().logInfo->gameObject().activeSelf()) << "no raid in the log";
}

TEST_F(UIHomeRestoreTest, EachRepairChecksItsPriceThenSpendsRepairsSavesAndHides) {
    ASSERT_TRUE(booted);
    data().homeDats = Home({1003, 1004, 1003});  // 4 diamonds
    server.SeedHome(own, true, 0);
    const int gold = ConfigLoadMgr::expConfigMgr.GetData(data().homeLv())->homeRestoreCoin;
    // The setter and getter let one sequence of steps run for three currencies. The lambdas refer
    // to the live data, so they see what a repair spends.
    struct Case {
        const char* button;
        std::function<void(int)> set;
        std::function<int()> get;
        int price;
        PromptType lack;
    } cases[] = {
        {"btGold", [&](int v) { data().set_coin(v); }, [&] { return data().coin(); }, gold, PromptType::LackOfCoin},
        {"btDiamond", [&](int v) { data().set_diamond(v); }, [&] { return data().diamond(); }, 4, PromptType::LackOfDiamond},
        {"btEnergy", [&](int v) { data().set_energyBall(v); }, [&] { return data().energyBall(); }, gold / 10,
         PromptType::LackOfEnergyBall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The repair of the round before set the state to 0, so the damage is put back for each
        // round.
        client().set_homeState(1);
        OpenRestore();
        const int sent = repairs();
        // One short of the price is the highest amount that must still be refused.
        c.set(c.price - 1);
        // A neutral text, so that the toast found afterwards must come from the click.
        UIPrompt::Instance()->Show("-");
        ASSERT_TRUE(h.Click(std::string(kRestore) + c.button));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(toast(), PromptText(c.lack));
        EXPECT_EQ(c.get(), c.price - 1);
        EXPECT_EQ(repairs(), sent);
        EXPECT_TRUE(restoreShown());

        UIPrompt::Instance()->Show("-");
        // Seven more than the price must leave exactly 7; with diamonds, 11 - 4. A double charge
        // or a wrong price would leave another number.
        c.set(c.price + 7);
        ASSERT_TRUE(h.Click(std::string(kRestore) + c.button));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(c.get(), 7);
        EXPECT_EQ(repairs(), sent + 1);
        EXPECT_FALSE(restoreShown());
        EXPECT_EQ(client().homeState(), 0);
        EXPECT_EQ(toast(), WordTranslation::GetWord(699));
        ASSERT_TRUE(Saved());
        // The save is compared in all three currencies, since it has to hold the whole purse as it
        // stands after the repair.
        EXPECT_EQ(Saved()->coin(), data().coin());
        EXPECT_EQ(Saved()->diamond(), data().diamond());
        EXPECT_EQ(Saved()->energyBall(), data().energyBall());
    }
}

TEST_F(UIHomeRestoreTest, AHomeOfDecorationsIsRepairedForNoDiamonds) {
    ASSERT_TRUE(booted);
    data().homeDats = Home({3001, 3004});
    // Price and purse are both 0, so the check has to accept an equal amount. The repair is still
    // sent to the server.
    data().set_diamond(0);
    OpenRestore();
    EXPECT_EQ(restore().textDiamondPrice->text(), "x0");
    ASSERT_TRUE(h.Click(std::string(kRestore) + "btDiamond"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(repairs(), 1);
    EXPECT_FALSE(restoreShown());
}

TEST_F(UIHomeRestoreTest, OnlyAWatchedVideoRepairsAndItCostsNothing) {
    ASSERT_TRUE(booted);
    // The purse could pay for any of the other repairs, so finding it untouched shows that the
    // video path charges nothing.
    FullPurse();
    OpenRestore();
    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Skipped;
    ASSERT_TRUE(h.Click(std::string(kRestore) + "btFree"));
    // The video has to end before its result can lead to a request, so time runs first and the
    // replies settle afterwards.
    h.RunFor(1.f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(repairs(), 0);
    EXPECT_TRUE(restoreShown());

    eng::AdService::Get().rewardedVideo.outcome = eng::RewardedVideoOutcome::Watched;
    ASSERT_TRUE(h.Click(std::string(kRestore) + "btFree"));
    h.RunFor(1.f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(repairs(), 1);
    EXPECT_FALSE(restoreShown());
    ExpectFullPurse();

    OpenRestore();
    ASSERT_TRUE(h.Click(std::string(kRestore) + "btClose"));
    h.Step();
    EXPECT_FALSE(restoreShown());
    // Closing with the button sends no repair: the count is still the one from the watched video.
    EXPECT_EQ(repairs(), 1);
}

TEST_F(UIHomeRestoreTest, TheDialogShowsTheNewestRaidWonAgainstThePlayer) {
    ASSERT_TRUE(booted);
    const int64_t rex = SeedRaider("Rex");
    const int64_t ann = SeedRaider("Ann");
    const int64_t bob = SeedRaider("Bob");
    // Oldest first: Bob won on Me, Rex won on Me, Ann lost on Me, then Me won on Ann.
    AddLog(bob, "Bob", own, kMe, 0, false, server.nowMs() - 4000);
    AddLog(rex, "Rex", own, kMe, 0, false, server.nowMs() - 3000);
    AddLog(ann, "Ann", own, kMe, 1, true, server.nowMs() - 2000);
    AddLog(own, kMe, ann, "Ann", 0, false, server.nowMs() - 1000);
    OpenRestore();
    ASSERT_TRUE(restore().logInfo->gameObject().activeSelf());
    // The newest entry is the player's own raid and the next one is a raid that Ann lost, so both
    // are passed over. Of the two raids won against the player, Rex's at -3000 ms is newer than
    // Bob's at -4000 ms.
    EXPECT_EQ(restore().logInfo->log().nickName, "Rex");
    EXPECT_TRUE(restore().logInfo->btAttack->activeSelf());

    // Its raid back raids Rex's home.
    ASSERT_TRUE(h.Click(std::string(kRestore) + "logInfo/btAttack"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(raidStarted());
    EXPECT_EQ(game().currentHome_other->playerId, rex);
    EXPECT_FALSE(restoreShown());
}

TEST_F(UIHomeRestoreTest, WithoutNetworkNoRepairOrProtectionIsPaid) {
    ASSERT_TRUE(booted);
    FullPurse();
    OpenRestore();
    // The connection is cut only after the dialog has opened, because opening it waits for the log
    // download.
    h.SetReachability(eng::NetworkReachability::NotReachable);
    for (const char* button : {"btGold", "btDiamond", "btEnergy"}) {
        ASSERT_TRUE(h.Click(std::string(kRestore) + button));
        h.Step();
        EXPECT_TRUE(restoreShown()) << button;
    }
    panels().panel_uihomerestore->SetActive(false);
    OpenProtect();
    UIPrompt::Instance()->Show("-");
    ASSERT_TRUE(h.Click(std::string(kProtect) + "btBuy"));
    h.Step();
    EXPECT_EQ(toast(), PromptText(PromptType::NetError));
    // One check covers all four clicks, the three repairs and the protection.
    ExpectFullPurse();
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uienableprotect));
    // This counts every operation on the endpoint, not just repairs and protections.
    EXPECT_EQ(server.requestCount("homeOperation"), 0);
}

TEST_F(UIHomeRestoreTest, ProtectionCostsTwentyDiamondsAndIsNotSaved) {
    ASSERT_TRUE(booted);
    // The first opening stays open.
    OpenProtect();
    h.Step(3);
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uienableprotect));
    EXPECT_EQ(panels().panel_uienableprotect->GetComponent<UIEnableProtect>()->textPrice->text(), "20");

    // One diamond below the price of 20.
    data().set_diamond(19);
    ASSERT_TRUE(h.Click(std::string(kProtect) + "btBuy"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data().diamond(), 19);
    EXPECT_EQ(Requests("1"), 0);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uienableprotect));
    EXPECT_EQ(toast(), PromptText(PromptType::LackOfDiamond));

    // Empty when no save exists yet; the comparison at the end is then left out.
    const std::optional<GameData> before = Saved();
    data().set_diamond(25);
    ASSERT_TRUE(h.Click(std::string(kProtect) + "btBuy"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data().diamond(), 5);
    EXPECT_EQ(Requests("1"), 1);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uienableprotect));
    EXPECT_EQ(client().homeProtectState(), ServerMgr::kProtectSeconds);
    if (before) {
        ASSERT_TRUE(Saved());
        // The live purse is down to 5 while the save keeps its earlier amount, so the purchase
        // itself wrote nothing.
        EXPECT_EQ(Saved()->diamond(), before->diamond());
    }

    // Closing hides it; opened again it shows the price again.
    OpenProtect();
    ASSERT_TRUE(h.Click(std::string(kProtect) + "btClose"));
    h.Step();
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uienableprotect));
}
