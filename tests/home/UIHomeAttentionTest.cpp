// The follow list: search, follow and unfollow against the test game server, the cap of 20,
// and raids from a row with their ticket and protection checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/WordTranslation.h"
#include "engine/codec/Text.h"
#include "home/EHomeAttentionItem.h"
#include "home/HomeCheck.h"
#include "home/HomeRaid.h"
#include "home/UIHomeAttention.h"
#include "HomeRaidFixture.h"

using namespace home_raid_test;

namespace {

constexpr const char* kBox = "Global/Canvas/Panel_UIHomeAttention/Box/";
// Several rows share the name EHomeAttentionItem, and a click by this path reaches the first of
// them. A later row is driven through rows() and its callback instead.
constexpr const char* kRow = "Global/Canvas/Panel_UIHomeAttention/Box/Scroll/Content/EHomeAttentionItem/";

class UIHomeAttentionTest : public HomeRaidTest {
protected:
    UIHomeAttention& panel() { return *panels().panel_uihomeattention->GetComponent<UIHomeAttention>(); }
    // Tests that need followed players call Follow before this, so the entries are already in the
    // game data when the panel is shown. The two frames give the rows time to appear.
    void Open() {
        panels().panel_uihomeattention->SetActive(true);
        h.Step(2);
    }
    std::vector<EHomeAttentionItem*> rows() {
        std::vector<EHomeAttentionItem*> list;
        // A row marked for destruction can still be a child of the layout. Without this filter a
        // rebuilt list would be counted together with the rows it replaces.
        for (eng::Transform* t : panel().layoutVertical->transform().children())
            if (!t->gameObject().destroying()) list.push_back(t->gameObject().GetComponent<EHomeAttentionItem>());
        return list;
    }
    std::vector<std::string> names() {
        std::vector<std::string> list;
        for (EHomeAttentionItem* row : rows()) list.push_back(row->dat().nickName);
        return list;
    }
    // A failed ASSERT in here returns from the helper alone, so the calling test runs on with
    // whatever rows are present.
    void Search(const std::string& text) {
        panel().inputNickname->set_text(text);
        ASSERT_TRUE(h.Click(std::string(kBox) + "btSearch"));
        ASSERT_TRUE(Settle());
    }
    // A null pointer counts as not shown. The check reads the object's own active flag and not
    // that of its parents.
    static bool Shown(const eng::ObjectPtr<eng::GameObject>& go) { return go && go->activeSelf(); }
    // The follow list as the save file holds it: a restart starts from this.
    static std::vector<std::string> SavedNames() {
        std::vector<std::string> list;
        // With no save file the result is an empty list, the same as for a save that follows
        // nobody.
        if (auto saved = Saved())
            for (const AttentionDataInfo& info : saved->attentionDataInfos) list.push_back(info.nickName);
        return list;
    }
    // Writes straight into the client's data and sends nothing, so the test server does not know
    // these follows. SavedNames does not see them either until something saves.
    void Follow(int64_t id, const std::string& name, int homeLv) {
        AttentionDataInfo info;
        info.playerId = id;
        info.nickName = name;
        info.homeLv = homeLv;
        data().attentionDataInfos.push_back(info);
    }
};

}  // namespace

TEST_F(UIHomeAttentionTest, SearchingFindsOnePlayerOrSaysWhyNot) {
    ASSERT_TRUE(booted);
    const int64_t bo = SeedRaider("Bo & Co=1", 4);
    Follow(77, "Old", 3);
    Open();
    ASSERT_EQ(names(), std::vector<std::string>{"Old"});

    // Empty: the prompt, nothing sent.
    Search("");
    UIPrompt::Instance()->Show(PromptType::NicknameIsNull);
    const std::string nicknameIsNull = toast();
    EXPECT_EQ(server.requestCount("searchPlayer"), 0);

    // Unknown: the prompt, the rows stay.
    UIPrompt::Instance()->Show("-");
    Search("Nobody");
    EXPECT_EQ(names(), std::vector<std::string>{"Old"});
    // The "-" shown before the search would still be here if the search had raised no toast. The
    // text is copied now because showing the expected prompt replaces it.
    const std::string unknown = toast();
    UIPrompt::Instance()->Show(PromptType::AccountNoExist);
    EXPECT_EQ(unknown, toast());
    EXPECT_NE(unknown, nicknameIsNull);

    // Found: the name travels percent-encoded; one row, followable.
    Search("Bo & Co=1");
    // The space becomes %20, the ampersand %26 and the equals sign %3D. A raw ampersand would end
    // the nickName parameter after "Bo " and start a second one.
    EXPECT_NE(server.Last("searchPlayer").target.find("?nickName=Bo%20%26%20Co%3D1&platform=Android"), std::string::npos)
        << server.Last("searchPlayer").target;
    ASSERT_EQ(names(), std::vector<std::string>{"Bo & Co=1"});
    EXPECT_EQ(rows()[0]->dat().playerId, bo);
    EXPECT_EQ(rows()[0]->textLv->text(), "4");
    EXPECT_TRUE(Shown(rows()[0]->btAttention));
    EXPECT_FALSE(Shown(rows()[0]->btUnfollow));
    EXPECT_TRUE(Shown(rows()[0]->btAttack));

    // Emptying the field brings the follow list back.
    panel().inputNickname->set_text("");
    // No search is clicked here: the text change alone restores the rows, and one frame is enough
    // for it.
    h.Step();
    EXPECT_EQ(names(), std::vector<std::string>{"Old"});

    // One's own name: one row without any button.
    Search(kMe);
    ASSERT_EQ(names(), std::vector<std::string>{kMe});
    EXPECT_FALSE(Shown(rows()[0]->btAttention));
    EXPECT_FALSE(Shown(rows()[0]->btUnfollow));
    EXPECT_FALSE(Shown(rows()[0]->btAttack));
}

TEST_F(UIHomeAttentionTest, FollowingAFoundPlayerBringsBackTheSortedListAndUnfollowingRemovesIt) {
    ASSERT_TRUE(booted);
    const int64_t bo = SeedRaider("Bo", 4);
    Follow(77, "High", 9);
    Follow(78, "Low", 1);
    Open();
    Search("Bo");
    // The search result is the one row in the list at this point, so the path can mean nobody but
    // Bo.
    ASSERT_TRUE(h.Click(std::string(kRow) + "btAttention"));
    ASSERT_TRUE(Settle());
    // Rows are sorted by home level, highest first: 9, 4, 1. Bo at level 4 therefore lands between
    // the two seeded entries and not at the end.
    EXPECT_EQ(names(), (std::vector<std::string>{"High", "Bo", "Low"}));
    EXPECT_EQ(server.Last("attentionOperation").Param("otherPlayerId"), std::to_string(bo));
    // Operation 1 follows a player and operation 2, checked further down, unfollows one.
    EXPECT_EQ(server.Last("attentionOperation").Param("operation"), "1");
    EXPECT_TRUE(Shown(rows()[1]->btUnfollow));
    EXPECT_FALSE(Shown(rows()[1]->btAttention));
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"High", "Bo", "Low"})) << "a follow is kept across a restart";

    ASSERT_TRUE(h.Click(std::string(kRow) + "btUnfollow"));  // the first row, High's
    ASSERT_TRUE(Settle());
    EXPECT_EQ(names(), (std::vector<std::string>{"Bo", "Low"}));
    EXPECT_EQ(server.Last("attentionOperation").Param("otherPlayerId"), "77");
    // With High gone, row 0 is Bo, the one player here whom the server also has as followed.
    rows()[0]->BtUnfollowCallback();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(names(), (std::vector<std::string>{"Low"}));
    EXPECT_EQ(server.Last("attentionOperation").Param("operation"), "2");
    // High and Low were added on the client side only, so the server's list is empty once Bo is
    // removed, although Low still stands in the client's list.
    EXPECT_EQ(server.store().Follows(own), std::vector<int64_t>{});
    EXPECT_EQ(SavedNames(), std::vector<std::string>{"Low"}) << "so is an unfollow";
}

TEST_F(UIHomeAttentionTest, TheTwentyFirstFollowIsRefused) {
    ASSERT_TRUE(booted);
    SeedRaider("Bo", 4);
    // Ids 100 to 119 with levels 20 down to 1 fill the list exactly to the cap, so Bo would be
    // number 21.
    for (int i = 0; i < 20; ++i) Follow(100 + i, "P" + std::to_string(i), 20 - i);
    Open();
    Search("Bo");
    ASSERT_TRUE(h.Click(std::string(kRow) + "btAttention"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(toast(), WordTranslation::GetWord(648));
    EXPECT_EQ(data().attentionDataInfos.size(), 20u);
    // The cap is checked on the client before anything is sent, so the server cannot end up with a
    // follow that the client refused.
    EXPECT_EQ(server.requestCount("attentionOperation"), 0);
    // A refusal leaves the search result on screen with its follow button, unlike a successful
    // follow, which returns to the list.
    ASSERT_EQ(names(), std::vector<std::string>{"Bo"});
    EXPECT_TRUE(Shown(rows()[0]->btAttention));
}

TEST_F(UIHomeAttentionTest, AListRaidChecksTicketsFirstAndSpendsOnlyWhenItStarts) {
    ASSERT_TRUE(booted);
    const int64_t rex = SeedRaider("Rex", 2);
    // Eve's home has three items in one cell, which the home check rejects. Her raid therefore
    // passes tickets and protection and fails after the download.
    const int64_t eve = SeedRaider("Eve", 2, {3001, 1001, 1002});
    Follow(rex, "Rex", 2);
    Follow(eve, "Eve", 2);
    Open();
    auto raid = [&](const std::string& name) {
        // The row is found by name because the path constant would reach Rex's row whichever raid
        // is meant.
        for (EHomeAttentionItem* row : rows())
            if (row->dat().nickName == name) row->BtAttackCallback();
        ASSERT_TRUE(Settle());
    };

    // Two tickets: the refill panel before any request.
    data().set_ticket(2);
    raid("Rex");
    EXPECT_TRUE(refillShown());
    // Here the tickets come before the protection query. The raid log does it the other way round
    // and has sent one homeOperation by the time its refill panel opens.
    EXPECT_EQ(server.requestCount("homeOperation"), 0);
    // Closes the refill panel and restores the tickets, so the next attempts get past the ticket
    // check and can test the later steps.
    panels().panel_uiticketbuy->SetActive(false);
    data().set_ticket(20);

    // 1000 ms of protection: the toast with 0, 0 and 1.
    server.SeedHome(rex, false, 1000);
    raid("Rex");
    EXPECT_EQ(toast(), eng::Format(WordTranslation::GetWord(HomeRaid::kProtectedWord), 0, 0, 1));
    EXPECT_EQ(server.requestCount("getOtherHomeData"), 0);

    // A failed home download, then a rejected home: nothing spent.
    server.SeedHome(rex, false, 999);
    // Protection of 999 ms is less than a whole second and does not block a raid, so the attempt
    // gets as far as the download and meets the fault there.
    server.InjectFault("getOtherHomeData", test::GameServer::Fault::Status500);
    raid("Rex");
    // One request shows that the raid stopped at the failed answer and not at an earlier check.
    EXPECT_EQ(server.requestCount("getOtherHomeData"), 1);
    EXPECT_FALSE(raidStarted());
    // Eve's home has to arrive for the check to reject it. With the fault still set her raid would
    // stop at the download as well.
    server.ClearFaults();
    raid("Eve");
    EXPECT_EQ(toast(), WordTranslation::GetWord(HomeCheck::kRejectedWord));
    EXPECT_FALSE(raidStarted());
    EXPECT_EQ(data().ticket(), 20);

    // 999 ms: the raid starts, three tickets spent, nothing saved.
    const std::optional<GameData> before = Saved();
    ASSERT_TRUE(h.Click(std::string(kRow) + "btAttack"));  // the first row is Rex's
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(raidStarted());
    EXPECT_EQ(data().ticket(), 17);
    EXPECT_EQ(game().currentHome_other->playerId, rex);
    EXPECT_EQ(game().currentHome_other->nickname, "Rex");
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uihomeattention));
    // There may have been no save before the raid, and then there is no earlier ticket count to
    // compare with.
    if (before) {
        ASSERT_TRUE(Saved());
        // The save keeps its old count while the data in memory already stands at 17.
        EXPECT_EQ(Saved()->ticket(), before->ticket());
    }
}

TEST_F(UIHomeAttentionTest, TheCloseButtonHidesThePanel) {
    ASSERT_TRUE(booted);
    Open();
    ASSERT_TRUE(h.Click(std::string(kBox) + "btClose"));
    h.Step();
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uihomeattention));
}
