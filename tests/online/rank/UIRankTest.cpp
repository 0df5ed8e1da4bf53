// The leaderboards against the in-process game server: the ranked board with the pinned own
// row, the replies that leave a board empty, the row texts, the home sub-tab chosen last, a
// reply for a board no longer selected, and the read-only preview of another player's home.
#include <string>
#include <vector>

#include "battle/room/Level.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "engine/codec/Text.h"
#include "engine/ui/Dropdown.h"
#include "home/HomeEditorLayout.h"
#include "online/pvp/PvpMgr.h"
#include "online/rank/EHomeRankItem.h"
#include "online/rank/ERankItem.h"
#include "online/rank/UIHomeRankPreview.h"
#include "online/rank/UIRank.h"
#include "../pvp/LadderFixture.h"

namespace ladder_test {
namespace {

// Runs the leaderboard panel against a game server in the same process, seeded by the test with
// ranks or accounts. Most cases open a board, wait until the reply has been worked through, and
// then read the rows under the list, the own row and the parameters of the last request. Others
// hand a reply straight to the panel or to a row, to try answers the server would not give by
// itself. Since the rows are rebuilt for a board, the helpers leave out those already being
// destroyed.
class UIRankTest : public LadderTest {
protected:
    static UIRank& rank() { return *UIRank::Instance(); }
    // The rows under the list that are not on their way out.
    template <class Item>
    static std::vector<Item*> Rows() {
        std::vector<Item*> rows;
        // A destroyed row can still hang under the list for a while, so counting it would mix the
        // former board with the new one. Asking for the component also separates the two kinds of
        // rows, which share this parent.
        for (eng::Transform* child : rank().itemParent->transform().children())
            if (!child->gameObject().destroying())
                if (Item* item = child->gameObject().GetComponent<Item>()) rows.push_back(item);
        return rows;
    }
    // Counts children of whatever kind, unlike Rows(), so an empty board means that nothing at all
    // is left in the list.
    static int RowCount() {
        int n = 0;
        for (eng::Transform* child : rank().itemParent->transform().children())
            if (!child->gameObject().destroying()) ++n;
        return n;
    }
    // Shows the board and waits for its reply.
    void Open(RankKind kind) {
        rank().Show(kind);
        // An ASSERT that fails here leaves just this helper, and the test goes on with its own
        // checks.
        ASSERT_TRUE(Settle());
        h.Step();
    }
    void SeedRanks(int count, int ownAt) {
        for (int i = 1; i <= count; ++i) {
            gameserver::Store::RankRow row;
            // With ownAt 0 no row gets the player's account, as the count starts at 1.
            row.userID = i == ownAt ? std::string(kAccount) : "user" + std::to_string(i) + "@mail.cc";
            row.username = "P" + std::to_string(i);
            row.dan = 5;
            // The stars fall as the number rises, P1 having 999 and P120 880, so the expected
            // order on the board is that of the names.
            row.star = 1000 - i;  // best first
            server.store().PutRank(row);
        }
    }
    static std::string DanName(int dan, int star) {
        // The config is dereferenced without a check, so dan must be one that exists; the cases
        // pass the clamped value.
        return PvpMgr::DanName(*ConfigLoadMgr::danConfigMgr.GetData(dan), star);
    }
};

TEST_F(UIRankTest, FiftyRowsInServerOrderAndTheOwnRowPinnedAt120) {
    ASSERT_TRUE(booted);
    SeedRanks(130, 120);
    Open(RankKind::Pvp);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uirank));
    EXPECT_EQ(server.Last("getRankList").Param("rankType"), "0");
    EXPECT_EQ(server.Last("getRankList").Param("userID"), kAccount);
    const auto rows = Rows<ERankItem>();
    // Out of 130 seeded ranks the list holds the first 50. The player is at 120, outside of them,
    // and can thus be seen just in the pinned row.
    ASSERT_EQ(rows.size(), 50u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->textName->text(), "P" + std::to_string(i + 1));
        EXPECT_EQ(rows[i]->textRank->text(), std::to_string(i + 1));
        // No row of the list is drawn as the player's own; that background belongs to the pinned
        // row, checked below.
        EXPECT_EQ(rows[i]->imageBg->sprite(), rows[i]->bg_other);
    }
    EXPECT_TRUE(rows[0]->objOne->activeSelf());
    EXPECT_FALSE(rows[1]->objOne->activeSelf());
    ASSERT_TRUE(rank().itemSelf->gameObject().activeSelf());
    EXPECT_EQ(rank().itemSelf->textRank->text(), "120");
    EXPECT_EQ(rank().itemSelf->imageBg->sprite(), rank().itemSelf->bg_self);
    EXPECT_FALSE(rank().objToggle_home->activeSelf());
    // The list's height is not final at once, so some frames pass before it is measured.
    h.RunFor(0.3f);
    EXPECT_GE(eng::RectTransform::Of(*rank().itemParent).sizeDelta().y, 50.f * 130.f) << "the list grew";

    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIRank/BtBack"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uirank));
}

TEST_F(UIRankTest, RepliesThatLeaveTheBoardEmptyOrShowOnlyTheOwnRow) {
    ASSERT_TRUE(booted);
    Open(RankKind::Pvp);  // no ranks yet: the own row is unranked and not drawn
    EXPECT_EQ(RowCount(), 0);
    EXPECT_FALSE(rank().itemSelf->gameObject().activeSelf());
    // The own entry is kept although it is not drawn: a hidden row does not mean that the reply
    // had none.
    ASSERT_TRUE(rank().self().has_value());

    // The quotes carry backslashes because data is itself a string with JSON inside. The reply is
    // parsed once for the outer object and once more for the list.
    const std::string own = R"({\"userID\":\"ann@mail.cc\",\"username\":\"Ann\",\"dan\":2,\"star\":3,\"rank\":7})";
    const std::string other = R"({\"userID\":\"bob@mail.cc\",\"username\":\"Bob\",\"dan\":1,\"star\":1,\"rank\":1})";
    struct Case {
        const char* what;
        std::string reply;
        int rows;
        bool pinned;
    } cases[] = {
        {"only the own row", R"({"code":"1","data":"[)" + own + R"(]"})", 0, true},
        {"nulls dropped", R"({"code":"1","data":"[null,)" + other + R"(,null,)" + own + R"(]"})", 1, true},
        {"an empty array", R"({"code":"1","data":"[]"})", 0, false},
        {"code 0 is no success here", R"({"code":"0","data":"[)" + other + "," + own + R"(]"})", 0, false},
        {"code -1", R"({"code":"-1","data":""})", 0, false},
        {"not JSON", "<html>", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Switching starts a new request and so gives request() a current number. The reply made
        // by hand is passed with that number, otherwise it would be dropped as outdated.
        rank().SwitchRank(RankKind::Pvp);
        rank().OnRankReply(rank().request(), c.reply);
        EXPECT_EQ(RowCount(), c.rows);
        EXPECT_EQ(rank().rankList().size(), static_cast<size_t>(c.rows));
        EXPECT_EQ(rank().itemSelf->gameObject().activeSelf(), c.pinned);
        if (c.pinned) {
            // The rank is the 7 from the reply and not the row's position in it.
            EXPECT_EQ(rank().itemSelf->textRank->text(), "7");
        }
        // The switch also asked the server. Its answer is let in here, so that it cannot arrive in
        // the middle of the next case.
        ASSERT_TRUE(Settle());
        h.Step();
    }
}

TEST_F(UIRankTest, ARowClampsItsDanAndShowsItsStarsByDan) {
    ASSERT_TRUE(booted);
    // Built under the panel and not under the list, so the probe is no row of a board.
    ERankItem* item = ERankItem::Build(panels().panel_uirank->transform(), "Probe");
    struct Case {
        int dan, star;
        int shownDan;
        std::string score;
    } cases[] = {{7, 12, 6, "x12"}, {3, 7, 3, "x1"}, {6, 40, 6, "x40"}, {2, 6, 2, "x3"}, {0, 2, 1, "x2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dan) + "/" + std::to_string(c.star));
        RankDat row;
        row.dan = c.dan;
        row.star = c.star;
        row.rank = 3;
        row.combat = 1234;
        row.userID = "someone@mail.cc";
        item->Set(row);
        // Set() corrects the record passed to it, so the caller's row holds the clamped dan
        // afterwards.
        EXPECT_EQ(row.dan, c.shownDan);
        EXPECT_EQ(item->textScore->text(), c.score);
        // The name is made from the full star count, while the score text above shows the reduced
        // one.
        EXPECT_EQ(item->textDan->text(), DanName(c.shownDan, c.star));
        EXPECT_EQ(item->dan->sprite(), "Image/dan_" + std::to_string(c.shownDan));
        EXPECT_EQ(item->textLv->text(), eng::Format(WordTranslation::GetWord(474), 1234));
    }
    EXPECT_EQ(DanName(6, 12), WordTranslation::GetWord(ConfigLoadMgr::danConfigMgr.GetData(6)->name_wordId))
        << "no suffix at dan 6";
}

TEST_F(UIRankTest, TheHomeTabReopensTheSubTabChosenLast) {
    ASSERT_TRUE(booted);
    server.SeedAccount("bob@mail.cc", "secret2", "Bob", 12);
    Open(RankKind::HomeLv);
    EXPECT_TRUE(rank().objToggle_home->activeSelf());
    EXPECT_EQ(server.Last("getRankList").Param("rankType"), "1");
    const auto rows = Rows<EHomeRankItem>();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->textName->text(), "Bob");
    EXPECT_EQ(rows[0]->textLv->text(), WordTranslation::GetWord(605) + "：12");
    // rfind with start 0 finds the text just at the very beginning, so this tests the label and
    // leaves the number after it open.
    EXPECT_EQ(rows[0]->textEleCount->text().rfind(WordTranslation::GetWord(609) + "：", 0), 0u);

    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIRank/ObjToggle_home/TogHomeDefenseWin"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Last("getRankList").Param("rankType"), "4");
    rank().BtBackCallback();

    // The ranked board is opened in between, so the sub-tab has to be remembered across another
    // board and not merely left as it was.
    Open(RankKind::Pvp);
    Open(RankKind::HomeLv);
    // HomeLv was asked for, but the defence board chosen before comes up. The request and the
    // toggle must agree with it.
    EXPECT_EQ(rank().kind(), RankKind::HomeDefenseWin);
    EXPECT_EQ(server.Last("getRankList").Param("rankType"), "4");
    EXPECT_TRUE(rank().togHomeDefenseWin->isOn());
}

TEST_F(UIRankTest, AReplyForABoardNoLongerSelectedIsDropped) {
    ASSERT_TRUE(booted);
    // The ranked board must have rows to send; with an empty reply the check below would pass even
    // if the reply were taken.
    SeedRanks(3, 0);
    server.SeedAccount("bob@mail.cc", "secret2", "Bob", 12);
    // Replies are held back so that both requests are under way before either is answered, which
    // makes the ranked one late for certain.
    server.InjectFault("getRankList", test::GameServer::Fault::Hold);
    rank().Show(RankKind::Pvp);
    rank().Show(RankKind::HomeLv);
    h.Step();
    server.ReleaseHeld();
    ASSERT_TRUE(Settle());
    h.Step();
    EXPECT_TRUE(Rows<ERankItem>().empty()) << "the ranked reply came for a board no longer shown";
    EXPECT_FALSE(Rows<EHomeRankItem>().empty());
    EXPECT_TRUE(rank().rankList().empty());
}

class UIHomeRankPreviewTest : public UIRankTest {};

TEST_F(UIHomeRankPreviewTest, AHomeOfThreeCabinsWithOneSentShowsAnEmptyThird) {
    ASSERT_TRUE(booted);
    GameData bob;
    bob.nickName = "Bob";
    bob.set_homeLv(16);
    // The test rests on level 16 having three cabins, so a changed level table stops it here and
    // not at a puzzling later check.
    ASSERT_EQ(ConfigLoadMgr::expConfigMgr.GetData(16)->homeRoomCount, 3);
    HomeDat cabin;
    // The cells have to exist before the first one can be filled.
    cabin.dat.resize(HomeEditorLayout::kCells);
    cabin.dat[0].items.emplace_back(2001, 1);
    bob.homeDats = {cabin};
    const int64_t bobId = server.SeedAccount("bob@mail.cc", "secret2", bob);

    Open(RankKind::HomeLv);
    EHomeRankItem* row = nullptr;
    for (EHomeRankItem* r : Rows<EHomeRankItem>())
        if (r->_dat().playerId == bobId) row = r;
    // Asserted because the row is dereferenced from here on.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_dat().homeLevel, 16);
    row->BtLookCallback();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Last("getOtherHomeData").Param("playerId"), std::to_string(bobId));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uirank));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimain));
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uihomerankpreview));
    EXPECT_EQ(run().chapterType, ChapterType::HomeEditor);
    // The level and its layout come up after the panel does, so both are awaited before the grid
    // is used.
    ASSERT_TRUE(StepUntil([&] { return run().homeEditorLevel && run().homeEditorLevel->editorLayout; }, 3.f));
    h.RunFor(0.2f);
    HomeEditorLayout& grid = *run().homeEditorLevel->editorLayout;
    EXPECT_EQ(grid.GetMapDat()[0]->size(), 1u) << "cabin 0 is shown first";

    auto& preview = *panels().panel_uihomerankpreview->GetComponent<UIHomeRankPreview>();
    // The options follow the home's level and not the one cabin that was sent.
    ASSERT_EQ(preview.dropMap->options().size(), 3u);
    EXPECT_EQ(preview.dropMap->options()[0].text, WordTranslation::GetWord(610));
    EXPECT_EQ(preview.dropMap->options()[1].text, WordTranslation::GetWord(611));
    EXPECT_EQ(preview.dropMap->options()[2].text, "船舱3");
    preview.dropMap->set_value(2);
    h.Step();
    EXPECT_EQ(preview.lastMapIndex(), 2);
    // The list has been filled up to three cabins, so that choosing the third finds an empty one
    // instead of reading past the end.
    ASSERT_GE(run().currentHomeDats.size(), 3u);
    // A cell that was never made and one without items both count as empty.
    for (const auto& cell : grid.GetMapDat()) EXPECT_TRUE(!cell || cell->empty());
    // Going back shows the item again, so looking at the empty cabin did not wipe the first one.
    preview.dropMap->set_value(0);
    h.Step();
    EXPECT_EQ(grid.GetMapDat()[0]->size(), 1u);

    h.RunFor(1.f);  // the curtain lifts
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIHomeRankPreview/BtBack"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uihomerankpreview));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uirank)) << "the board comes back";
    EXPECT_EQ(rank().kind(), RankKind::HomeLv);
    ASSERT_TRUE(StepUntil([&] { return UIObject::IsShown(panels().panel_uimain) && !Global::Instance()->returningMain(); },
                          3.f));
    ASSERT_TRUE(Settle());
    // Checked again once the return to the main panel is over, since that return must not close
    // the board.
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uirank));
}

TEST_F(UIHomeRankPreviewTest, ARefusedHomeReplyKeepsTheBoard) {
    ASSERT_TRUE(booted);
    Open(RankKind::HomeLv);
    ASSERT_FALSE(Rows<EHomeRankItem>().empty());
    EHomeRankItem* row = Rows<EHomeRankItem>().front();
    // The reply is given to the row directly. A refusal has to be noticed before the board is
    // hidden, or the player would be left with neither panel.
    row->OnHomeReply(R"({"code":"-1","data":""})");
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uirank));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uihomerankpreview));
}

TEST(UIHomeRankPreviewNamesTest, OneOptionPerCabinOfTheLevel) {
    EXPECT_TRUE(UIHomeRankPreview::CabinNames(0).empty());
    EXPECT_EQ(UIHomeRankPreview::CabinNames(1).size(), 1u);
    EXPECT_EQ(UIHomeRankPreview::CabinNames(3).back(), "船舱3");
    // Names exist for one to three cabins; a count outside of that gives an empty list and not a
    // shortened one.
    EXPECT_TRUE(UIHomeRankPreview::CabinNames(4).empty());
}

}  // namespace
}  // namespace ladder_test
