// The editor end to end, headless: opened as the home page opens it, an item dragged from the
// bar onto cell 0, one bought in the shop, the shop closed, the layout saved; the save file
// holds the layout, the stock and the guard count.
#include <gtest/gtest.h>

#include "core/ui/VerticalLayoutGroupCustom.h"
#include "home/EHomeShopItem.h"
#include "home/EditorFixture.h"
#include "home/UIHomePVPShop.h"
#include "core/config/WordTranslation.h"
#include "home/UIHome.h"
#include "menus/UIMain.h"

using namespace editor_test;

namespace {
class HomeEditorFlowTest : public EditorTest {};
}  // namespace

TEST_F(HomeEditorFlowTest, DragBuyCloseAndSaveReachTheSaveFile) {
    ASSERT_TRUE(booted);
    data().set_energyBall(200);
    ASSERT_TRUE(Open(9, {Cabin({{10, 2001}})}, {{1002, 3, 1}}));
    ASSERT_TRUE(PressEntry(1002));
    MoveTo(ScreenOfCell(0), 1);
    Pointer(ScreenOfCell(0), false);
    ASSERT_EQ(Ids(0), std::vector<int>{1002});

    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIHomeEditor/btShop"));
    h.Step();
    ASSERT_TRUE(panels().panel_uihomepvpshop->activeSelf());
    EHomeShopItem* row = nullptr;
    for (eng::Transform* child : UIHomePVPShop::Instance()->layoutVertical->transform().children())
        if (auto* r = child->gameObject().GetComponent<EHomeShopItem>(); r && r->config()->id == 1001) row = r;
    ASSERT_NE(row, nullptr);
    h.Step();
    ASSERT_TRUE(eng::ui::Click(*row->btBuy));
    EXPECT_EQ(stock(1001).count, 1);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIHomePvpShop/Frame/btClose"));
    EXPECT_FALSE(panels().panel_uihomepvpshop->activeSelf());
    h.Step();
    ASSERT_NE(Entry(1001), nullptr) << "the bar shows what was bought";

    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIHomeEditor/btSave"));
    const GameData stored = Stored();
    ASSERT_GE(stored.homeDats.size(), 1u);
    ASSERT_EQ(stored.homeDats[0].dat.size(), 96u);
    ASSERT_EQ(stored.homeDats[0].dat[0].items.size(), 1u);
    EXPECT_EQ(stored.homeDats[0].dat[0].items[0].id, 1002);
    EXPECT_EQ(stored.homeDats[0].dat[0].items[0].lv, 3);
    EXPECT_EQ(stored.homeDats[0].dat[10].items.size(), 1u);
    int stock1001 = -1, stock1002 = -1;
    for (const HomeEditEleDat& d : stored.homeEditDat) {
        if (d.id == 1001) stock1001 = d.count;
        if (d.id == 1002) stock1002 = d.count;
    }
    EXPECT_EQ(stock1001, 1);
    EXPECT_EQ(stock1002, 0);
    EXPECT_EQ(stored.guardCount, 1);
    EXPECT_EQ(stored.guardMaxLv, 3);
    EXPECT_EQ(stored.energyBall(), 170);
}

// Back from the editor the home page is current already: its own boat counts the guard just placed.
TEST_F(HomeEditorFlowTest, BackOnTheHomePageTheOwnBoatCountsTheNewGuard) {
    ASSERT_TRUE(booted);
    UIMain::Instance()->pageControl->GoToPage(3);
    h.RunFor(0.6f);
    ASSERT_TRUE(Open(9, {Cabin({{10, 2001}})}, {{1002, 1, 1}}));
    ASSERT_TRUE(PressEntry(1002));
    MoveTo(ScreenOfCell(0), 1);
    Pointer(ScreenOfCell(0), false);
    ASSERT_EQ(Ids(0), std::vector<int>{1002});
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIHomeEditor/btBack"));
    ASSERT_TRUE(h.StepUntil([] { return UIObject::IsShown(UIMgr::Instance()->ui.panel_uimain) && !UIHomeEditor::Grid(); }));
    h.RunFor(0.5f);
    EXPECT_EQ(UIHome::Instance()->boatEnemyCount_self->text(), WordTranslation::GetWord(589) + "\xEF\xBC\x9A" "1");
}
