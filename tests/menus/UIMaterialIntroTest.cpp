// The item info popup's home-item form.
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/GoodsItem.h"
#include "menus/UIMaterialIntro.h"
#include "support/AppFixture.h"

using namespace app_test;

namespace {
// Fills one popup twice, first from a goods item and then from a home item, so that text left over
// from the first would fail the checks on the second.
class UIMaterialIntroTest : public AppTest {};
}  // namespace

TEST_F(UIMaterialIntroTest, AHomeItemAfterAGoodsItemShowsNoTitleAndNoCount) {
    ASSERT_TRUE(booted);
    UIMaterialIntro& popup = *UIMaterialIntro::Instance();
    popup.Init(GoodsDat(1001, 30));
    // Title and count have to be filled here, or the two empty checks after the second Init would
    // also pass on a popup that had never shown them.
    ASSERT_FALSE(popup.title->text().empty());
    ASSERT_EQ(popup.item->count->text(), "x30");
    const HomeEditorItemConfig& row = ConfigLoadMgr::homeEditorConfigMgr.list.front();
    popup.Init(row);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimaterialintro));
    EXPECT_EQ(popup.title->text(), "");
    EXPECT_EQ(popup.item->count->text(), "");
    EXPECT_EQ(popup.intro->text(), WordTranslation::GetWord(row.tip_wordId));
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIMaterialIntro/BtClose"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimaterialintro));
}
