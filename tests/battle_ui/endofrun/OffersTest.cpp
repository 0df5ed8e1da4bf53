// The room characters' offers: the devil's price, the angel's heal, the grandmaster's video.
#include "battle_ui/endofrun/EndOfRunFixture.h"
#include "battle_ui/offers/UIAngel.h"
#include "battle_ui/offers/UIDevil.h"
#include "battle_ui/offers/UIGrandmaster.h"
#include "engine/time/Time.h"

using namespace endofrun_test;

namespace {

// Opens each room character's panel on a hero with known health and calls the button callbacks
// directly, then compares health, maximum and the list of taken skills. The offer's id is read
// before the choice and matched with the last entry of that list afterwards. PanelOf dereferences
// the component it finds, so the panel must carry the requested type.
class OffersTest : public EndOfRunTest {
protected:
    template <class T>
    T& PanelOf(UIObject::Panel& panel) {
        return *panel->GetComponent<T>();
    }
    void Health(int hp, int hpLimit) {
        stats().set_hpLimit(hpLimit);
        stats().set_hp(hp);
    }
};

}  // namespace

TEST_F(OffersTest, TheDevilTakesAFifthOfTheMaximum) {
    ASSERT_TRUE(booted);
    struct Case {
        int hpLimit;
        int price;
    };
    // The fifth is rounded down: 999 gives 199, and a maximum of 4 costs nothing.
    for (const Case c : {Case{1000, 200}, Case{999, 199}, Case{4, 0}}) EXPECT_EQ(UIDevil::Price(c.hpLimit), c.price) << c.hpLimit;

    Health(1000, 1000);  // at full health the new maximum becomes the health
    UIDevil& devil = PanelOf<UIDevil>(panels().panel_uidevil);
    // An offer of more maximum HP (skills 19 and 49) would blur the price: open until another.
    for (int tries = 0; tries < 50; ++tries) {
        Open(panels().panel_uidevil);
        ASSERT_NE(devil.offer(), nullptr);
        if (devil.offer()->id != 19 && devil.offer()->id != 49) break;
        // Hidden before the next try, so that Open shows the panel anew and a different offer can
        // come up.
        panels().panel_uidevil->SetActive(false);
    }
    EXPECT_EQ(devil.price(), 200);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    const int offered = devil.offer()->id;
    devil.BtAffirmCallback();
    devil.BtAffirmCallback();  // taken once
    // 1000 less the price of 200. A second payment would have pushed the maximum below 800.
    EXPECT_EQ(stats().hpLimit(), 800);
    EXPECT_EQ(stats().hp(), 800);
    EXPECT_EQ(skills().getSkill.back(), offered);
    h.Step(2);
    EXPECT_FALSE(Shown(panels().panel_uidevil));

    Health(300, 800);  // a refusal costs nothing
    Open(panels().panel_uidevil);
    PanelOf<UIDevil>(panels().panel_uidevil).BtCannelCallback();
    EXPECT_FALSE(Shown(panels().panel_uidevil));
    EXPECT_EQ(stats().hpLimit(), 800);
    EXPECT_EQ(stats().hp(), 300);
}

TEST_F(OffersTest, TheAngelHealsAFifthOrGivesItsSkillOnce) {
    ASSERT_TRUE(booted);
    // 1001 does not divide evenly by five, which shows the rounding, and 500 leaves room for the
    // whole heal of 200 below the maximum.
    Health(500, 1001);
    Open(panels().panel_uiangel);
    UIAngel& angel = PanelOf<UIAngel>(panels().panel_uiangel);
    ASSERT_NE(angel.offer(), nullptr);
    angel.BtSkill02Callback();
    angel.BtSkill01Callback();  // one choice per opening
    EXPECT_EQ(stats().hp(), 700);  // 1001 / 5
    // The panel stays up for about half a second after the choice: still shown at 0.45 s, gone by
    // 0.55 s.
    h.RunFor(0.45f);
    EXPECT_TRUE(Shown(panels().panel_uiangel));
    h.RunFor(0.1f);
    EXPECT_FALSE(Shown(panels().panel_uiangel));

    const size_t before = skills().getSkill.size();
    // A new opening allows a new choice, so the skill button that was ignored above works now.
    Open(panels().panel_uiangel);
    const int offered = angel.offer()->id;
    angel.BtSkill01Callback();
    ASSERT_EQ(skills().getSkill.size(), before + 1);
    EXPECT_EQ(skills().getSkill.back(), offered);
}

TEST_F(OffersTest, TheGrandmasterGivesItsSkillOnlyForAWatchedVideo) {
    ASSERT_TRUE(booted);
    Open(panels().panel_uigrandmaster);
    UIGrandmaster& master = PanelOf<UIGrandmaster>(panels().panel_uigrandmaster);
    ASSERT_NE(master.offer(), nullptr);
    const size_t before = skills().getSkill.size();

    // A skipped video gives no skill and leaves the panel open, so the same opening can be tried
    // again below. The fixture sets the video delay to 0.5 s, which the 1 s run outlasts.
    Video(eng::RewardedVideoOutcome::Skipped);
    master.BtGetCallback();
    h.RunFor(1.f);
    EXPECT_TRUE(Shown(panels().panel_uigrandmaster));
    EXPECT_EQ(skills().getSkill.size(), before);

    Video(eng::RewardedVideoOutcome::Watched);
    const int offered = master.offer()->id;
    master.BtGetCallback();
    h.RunFor(1.f);
    ASSERT_EQ(skills().getSkill.size(), before + 1);
    EXPECT_EQ(skills().getSkill.back(), offered);
    EXPECT_FALSE(Shown(panels().panel_uigrandmaster));
}
