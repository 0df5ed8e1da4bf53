// The toast, the reward popup with its one-time starter equipment, the goods icon and the item
// info it opens, and the new-hero popup that unlocking a hero shows.
#include <algorithm>
#include <filesystem>

#include "support/AppFixture.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/ui/GoodsItem.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UIPrompt.h"
#include "core/config/WordTranslation.h"
#include "engine/time/Time.h"
#include "menus/UIMaterialIntro.h"
#include "menus/heroes/UINewHeroPrompt.h"
#include "engine/ui/TextExtent.h"
#include "support/UiBounds.h"

using namespace app_test;

namespace {

// Shortcuts to the toast and the reward popup. Both are looked up through Instance() on each call,
// so every test first asserts that the app has booted.
class PopupsTest : public AppTest {
protected:
    UIPrompt& toast() { return *UIPrompt::Instance(); }
    UIGoodsPrompt& popup() { return *UIGoodsPrompt::Instance(); }
    bool ToastUp() { return UIObject::IsShown(panels().panel_uiprompt); }
    bool PopupUp() { return UIObject::IsShown(panels().panel_uigoodsprompt); }
    // The icons the popup shows now (those not on their way out).
    std::vector<GoodsItem*> Icons() {
        // Destruction is deferred, so icons of the previous content can still be children when the
        // popup has just been refilled. Without the filter, a test that reads the icons right
        // after a tap would count old and new ones together.
        std::vector<GoodsItem*> out;
        for (eng::Transform* t : popup().goodsParent->transform().children())
            if (!t->gameObject().destroying()) out.push_back(t->gameObject().GetComponent<GoodsItem>());
        return out;
    }
    // Counts the pieces in the pool alone; worn equipment is not included.
    int Pieces(int equipId) {
        const auto& pool = data().equipDatPool;
        return static_cast<int>(
            std::count_if(pool.begin(), pool.end(), [&](const EquipDat& e) { return e.equipId == equipId; }));
    }
    // The tap goes to the panel itself, beside the icons. ASSERT_TRUE needs a void function and
    // leaves just this helper when it fails, so the calling test runs on.
    void TapPopup() { ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIGoodsPrompt")); }
};

}  // namespace

TEST_F(PopupsTest, ToastRestartsItsSecondAndWaitsForGameTime) {
    ASSERT_TRUE(booted);
    toast().Show(PromptType::LackOfCoin);
    EXPECT_EQ(toast().tip(), WordTranslation::GetWord(335));
    h.RunFor(0.5f);
    toast().Show(336);
    EXPECT_EQ(toast().tip(), WordTranslation::GetWord(336));
    EXPECT_EQ(toast().tipText->text(), toast().tip());
    // This is 1.4 s after the first show but 0.9 s after the second, so a hide left over from the
    // first would already have struck. Another 0.15 s makes 1.05 s and passes the restarted
    // second.
    h.RunFor(0.9f);
    EXPECT_TRUE(ToastUp()) << "the second show restarted the second";
    h.RunFor(0.15f);
    EXPECT_FALSE(ToastUp());

    toast().Show(PromptType::LoginSystemError);
    EXPECT_EQ(toast().tip(), "-99");
    toast().Show(PromptType::Jue);  // no text of its own
    EXPECT_EQ(toast().tip(), "-99");
    // A value without words of its own, like Jue above, leaves the previous text standing, so the
    // tip still reads -99.
    toast().Show(static_cast<PromptType>(40));
    EXPECT_EQ(toast().tip(), "-99");
    EXPECT_TRUE(ToastUp());

    // Game time stands still at scale 0, so three real seconds bring the hide no closer. The scale
    // goes back to 1 afterwards and the full second has to pass.
    eng::Time::set_timeScale(0.f);
    toast().Show("paused");
    h.RunFor(3.f);
    EXPECT_TRUE(ToastUp()) << "its hide waits for game time";
    eng::Time::set_timeScale(1.f);
    h.RunFor(1.05f);
    EXPECT_FALSE(ToastUp());
}

// The toast's words sit on a dark plate drawn before them and as wide as they are, so they read
// over whatever texts the screen below has at that spot.
TEST_F(PopupsTest, TheToastsWordsLieOnADarkPlateAsWideAsThey) {
    ASSERT_TRUE(booted);
    for (int word : {335, 594}) {
        toast().Show(word);
        ASSERT_TRUE(toast().plate && toast().tipText);
        const test::CanvasBox plate = test::BoxOf(&toast().plate->gameObject());
        const eng::Vector2 need = eng::EstimateTextSize(*toast().tipText);
        EXPECT_GE(plate.right - plate.left, need.x) << toast().tip();
        EXPECT_GE(plate.top - plate.bottom, need.y) << toast().tip();
        // Siblings are drawn in index order, so the plate's lower index puts it behind the words
        // and not over them.
        EXPECT_LT(toast().plate->gameObject().transform().GetSiblingIndex(),
                  toast().tipText->gameObject().transform().GetSiblingIndex());
        // A sum below 0.3 keeps the plate near black in all three channels; the alpha above 0.6
        // keeps the screen below from showing through strongly.
        EXPECT_LT(toast().plate->color().r + toast().plate->color().g + toast().plate->color().b, 0.3f);
        EXPECT_GT(toast().plate->color().a, 0.6f);
    }
}

TEST_F(PopupsTest, RewardPopupListsTheGoodsAndClosesOnATap) {
    ASSERT_TRUE(booted);
    // Even an empty list opens the popup, with no icons and a blank title.
    popup().Show(std::vector<GoodsDat>{});
    h.Step();
    EXPECT_TRUE(PopupUp());
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(popup().title->text(), "");
    EXPECT_EQ(AudioMgr::Instance()->SoundingCount("Sound_open"), 1);

    // The id decides which sprite folder is used: 1001 takes its picture from Goods, 2002 from
    // Equip. An amount of 0 is still listed, as "x0".
    const std::vector<GoodsDat> goods = {{1001, 1}, {2002, 3}, {1019, 0}};
    popup().Show(goods);
    h.Step();
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->_dat(), goods[0]);
    EXPECT_EQ(icons[0]->count->text(), "x1");
    EXPECT_EQ(icons[0]->icon->sprite(), "Goods/goods_1001");
    EXPECT_EQ(icons[1]->icon->sprite(), "Equip/equip_2002");
    EXPECT_EQ(icons[1]->count->text(), "x3");
    EXPECT_EQ(icons[2]->count->text(), "x0");
    EXPECT_FALSE(icons[0]->skillBg->enabled());

    // A tap on an icon opens its info; a tap beside the icons closes the popup.
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIGoodsPrompt/Goods/GoodsItem"));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uimaterialintro));
    EXPECT_EQ(UIMaterialIntro::Instance()->title->text(), WordTranslation::GetWord(1101));
    EXPECT_EQ(UIMaterialIntro::Instance()->item->count->text(), "x1");
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIMaterialIntro/BtClose"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimaterialintro));
    TapPopup();
    EXPECT_FALSE(PopupUp());
    EXPECT_EQ(Pieces(2002), 0) << "the popup only shows what the caller granted";

    // An equipment icon has no goods row: its equipment row's name, still closable; an id
    // without any row shows empty texts.
    UIMaterialIntro::Instance()->Init(GoodsDat(2002, 1));
    EXPECT_EQ(UIMaterialIntro::Instance()->title->text(),
              WordTranslation::GetWord(ConfigLoadMgr::equipConfigMgr.GetData(2002)->name_wordId));
    UIMaterialIntro::Instance()->Init(GoodsDat(9999, 1));
    EXPECT_EQ(UIMaterialIntro::Instance()->title->text(), "");
    UIMaterialIntro::Instance()->Close();
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimaterialintro));
}

TEST_F(PopupsTest, ClosingChapterTwosSkillsGrantsTheStarterEquipmentOnce) {
    ASSERT_TRUE(booted);
    // Set before the popup opens, as the unlocked chapter decides which skills it lists.
    data()._unlockChapter = 2;
    popup().UnLockNewSkill();
    h.Step();
    // This flag marks the popup as showing skills. The next tap reads it: in chapter two of normal
    // mode it grants the starter pieces, clears the flag and shows the popup again, so that the
    // tap after it simply closes.
    EXPECT_TRUE(popup()._unlockSkill);
    EXPECT_EQ(popup().title->text(), WordTranslation::GetWord(696));
    const auto skills = Icons();
    int chapter2Skills = 0;
    // Counted from the config table, so the expected number follows when skills are added or moved
    // to other chapters.
    for (const SkillConfig& row : ConfigLoadMgr::skillConfigMgr.list) chapter2Skills += row.unlock == 2 ? 1 : 0;
    ASSERT_EQ(static_cast<int>(skills.size()), chapter2Skills);
    EXPECT_TRUE(skills[0]->skillBg->enabled());
    EXPECT_FALSE(skills[0]->goodsBg->enabled());
    EXPECT_EQ(skills[0]->count->text(), "");
    EXPECT_EQ(skills[0]->icon->sprite().rfind("Skill/", 0), 0u);

    TapPopup();
    EXPECT_TRUE(PopupUp()) << "reopened with the starter pieces";
    EXPECT_FALSE(popup()._unlockSkill);
    EXPECT_EQ(popup().title->text(), WordTranslation::GetWord(709));
    // No frame has passed since the tap, so the skill icons may still be there; Icons() leaves out
    // those being destroyed.
    std::vector<int> shown;
    for (GoodsItem* icon : Icons()) shown.push_back(icon->_dat().goodId);
    EXPECT_EQ(shown, (std::vector<int>{2002, 2031, 2049, 2055, 2085, 2091}));
    for (int id : shown) EXPECT_EQ(Pieces(id), 1) << id;
    // Granting the pieces also writes the save, so they are not lost if the app ends while the
    // popup is open.
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "Save.dat"));

    TapPopup();
    EXPECT_FALSE(PopupUp());
    for (int id : shown) EXPECT_EQ(Pieces(id), 1) << "nothing more for " << id;
}

TEST_F(PopupsTest, NoStarterEquipmentOutsideChapterTwoInNormalMode) {
    ASSERT_TRUE(booted);
    struct Case {
        int normalChapter, hellChapter, hell;
    };
    // The first case fails on the chapter alone. In the second both chapter copies are 2, so
    // nothing but hell mode can hold the grant back.
    for (const Case c : {Case{3, 1, 0}, Case{2, 2, 1}}) {
        data()._unlockChapter = c.normalChapter;
        data()._unlockChapter_hell = c.hellChapter;
        data().set_isHellChapter(c.hell);
        popup().UnLockNewSkill();
        h.Step();
        TapPopup();
        // One tap is enough here: with nothing to grant, the popup closes and does not reopen.
        EXPECT_FALSE(PopupUp());
        EXPECT_EQ(Pieces(2002), 0);
    }
}

TEST_F(PopupsTest, UnlockingAHeroSelectsItInThePopupThatClosesAfterASecond) {
    ASSERT_TRUE(booted);
    // Starts from hero 0, so the 1 expected below can only come from the unlocking.
    data().set_roleID(0);
    GameDataMgr::Instance()->UnlockHero(0);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uinewheroprompt)) << "hero 0 gets no popup";
    GameDataMgr::Instance()->UnlockHero(1);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uinewheroprompt));
    EXPECT_EQ(data().roleID(), 1);
    h.Step();
    // The click does reach the panel, which is what the assertion checks; the popup itself ignores
    // it until its first second is over. The step above plus the full second below passes that
    // limit.
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UINewHeroPrompt"));
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uinewheroprompt)) << "not closable in its first second";
    h.RunFor(1.f);
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UINewHeroPrompt"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uinewheroprompt));
    EXPECT_EQ(data().roleID(), 1);
}
