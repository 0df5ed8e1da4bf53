// Overhead bars (enemy and person) and halos.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/bars/Halo.h"
#include "battle/bars/HeroHPBar.h"
#include "battle/bars/HPBar.h"
#include "battle/bars/HpBarMgr.h"
#include "battle/bars/OverheadBar.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace {

// Boots the whole game for each test and supplies the bar factory and a bare object to hang bars
// on. Googletest does not allow fatal assertions in a constructor, so the boot result is stored
// and each test asserts it first.
class BarsTest : public ::testing::Test {
protected:
    BarsTest() {
        booted = h.BootGame();
        h.Step();
        mgr = HpBarMgr::Instance();
        target = eng::GameObject::Create("target");
    }
    // The time scale is global. Resetting it here covers a test that stops on a failed ASSERT
    // while the game is paused, which would otherwise freeze the tests after it.
    ~BarsTest() override { eng::Time::set_timeScale(1.f); }

    // Builds the person bar from its prefab under the canvas, without going through HpBarMgr.
    // Gives null if the prefab or its component is missing.
    HeroHPBar* PersonBar() {
        eng::GameObject* g = eng::Resources::Instantiate("UI/HeroHpBar", &UIMgr::Instance()->transform());
        return g ? g->GetComponent<HeroHPBar>() : nullptr;
    }

    test::Harness h;
    bool booted = false;
    HpBarMgr* mgr = nullptr;
    eng::GameObject* target = nullptr;
};

}  // namespace

// bar_up is the front, which jumps to the new ratio at once; bar_down is the trail, which follows
// it down over time.
TEST_F(BarsTest, EnemyBarTrailDrainsInGameTimeAndStopsWhenPaused) {
    ASSERT_TRUE(booted);
    ASSERT_NE(mgr, nullptr);
    HPBar* bar = mgr->CreateHpBar(&target->transform(), 3, 1.f);
    ASSERT_NE(bar, nullptr);
    h.Step();
    bar->Refresh(0.4f, 0);
    EXPECT_FLOAT_EQ(bar->bar_up->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(bar->bar_down->fillAmount(), 1.f);

    eng::Time::set_timeScale(0.f);
    // Thirty frames would take the trail down to 0.5 if it ran on unscaled time.
    h.Step(30);
    EXPECT_FLOAT_EQ(bar->bar_down->fillAmount(), 1.f) << "no drain while paused";
    eng::Time::set_timeScale(1.f);

    h.Step(30);  // 0.5 s
    // The trail loses 1.0 of fill per second, so 0.5 s takes it from 1.0 to 0.5. The tolerance of
    // 0.02 is a little more than one frame's drain, 1/60.
    EXPECT_NEAR(bar->bar_down->fillAmount(), 0.5f, 0.02f);
    h.Step(6);   // 0.6 s
    EXPECT_NEAR(bar->bar_down->fillAmount(), 0.4f, 1e-4f);
    h.Step(10);
    EXPECT_FLOAT_EQ(bar->bar_down->fillAmount(), 0.4f) << "it stops at the front";

    // A 0/0 ratio (an enemy with no maximum) changes nothing.
    bar->Refresh(std::numeric_limits<float>::quiet_NaN(), 5);
    // The front and the target ratio both keep 0.4. A NaN that got through would spoil every later
    // comparison with it.
    EXPECT_FLOAT_EQ(bar->bar_up->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(bar->targetRatio(), 0.4f);
}

TEST_F(BarsTest, EnemyBarFollowsItsTargetAndParksWithoutOne) {
    ASSERT_TRUE(booted);
    HPBar* bar = mgr->CreateHpBar(&target->transform(), 3, 1.f);
    h.Step();
    // A y below kParkedFromY means the bar is placed over its target; a parked bar sits at kParkY.
    EXPECT_LT(bar->transform().localPosition().y, OverheadBar::kParkedFromY);
    eng::Destroy(target);
    h.Step(2);
    EXPECT_FLOAT_EQ(bar->transform().localPosition().y, OverheadBar::kParkY);

    // The bar outlives its target, so it can still show the mark of the shot that killed it.
    bar->HeadShot();
    EXPECT_TRUE(bar->headshot->gameObject().activeSelf());
    bar->ClearBar();
    // ClearBar hides only the bar's body. The headshot mark has to stay alive to finish its fade,
    // which the 1.3 s below allow for.
    EXPECT_FALSE(bar->barObj->activeSelf());
    h.RunFor(1.3f);
    EXPECT_NEAR(bar->headshot->color().a, 0.f, 1e-3f) << "the mark has faded out";
}

TEST_F(BarsTest, FactoryClearsLeftOverBarsWhenEnabled) {
    ASSERT_TRUE(booted);
    ASSERT_NE(mgr, nullptr) << "the game puts the factory on the canvas";
    EXPECT_EQ(mgr->transform().parent(), &UIMgr::Instance()->transform());
    mgr->CreateHpBar(&target->transform(), 3, 1.f);
    mgr->CreateHpBar(&target->transform(), 3, 1.f);
    // Two calls for the same target make two bars; the factory does not reuse the first.
    EXPECT_EQ(mgr->transform().childCount(), 2);
    // Switching the factory off and on triggers the clearing, and the step lets it take effect
    // before the children are counted.
    mgr->gameObject().SetActive(false);
    mgr->gameObject().SetActive(true);
    h.Step();
    EXPECT_EQ(mgr->transform().childCount(), 0);
}

TEST_F(BarsTest, PersonBarClampsIgnoresNaNAndParksWhenItsTargetIsHidden) {
    ASSERT_TRUE(booted);
    HeroHPBar* bar = PersonBar();
    ASSERT_NE(bar, nullptr);
    UIMgr::Instance()->ui.panel_uigame->SetActive(true);  // in a run
    bar->Show(&target->transform(), 4.f, 1.f);
    h.Step();
    // Only the ratio is clamped, from 1.5 to 1; the number is shown as given.
    bar->Refresh(1.5f, 99);
    EXPECT_FLOAT_EQ(bar->bar_up->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(bar->targetRatio(), 1.f);
    EXPECT_EQ(bar->textHp->text(), "99");

    bar->Refresh(0.5f, 50);
    bar->Refresh(0.8f, 80);  // the trail starts from the previous front, also when HP rises
    // No frame passes between the two calls, so the trail shows its exact starting point. The
    // first call moves the front from 1 to 0.5, and the second starts the trail at that 0.5, below
    // the new front of 0.8.
    EXPECT_FLOAT_EQ(bar->bar_down->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar->bar_up->fillAmount(), 0.8f);

    bar->Refresh(std::nanf(""), 1);
    EXPECT_FLOAT_EQ(bar->bar_up->fillAmount(), 0.8f);
    // The whole call is dropped on NaN, so the text keeps 80 and does not take the 1.
    EXPECT_EQ(bar->textHp->text(), "80");

    h.Step();
    EXPECT_LT(bar->transform().localPosition().y, OverheadBar::kParkedFromY);
    // The object still exists here and is merely inactive, unlike the destroyed target in the
    // enemy bar's test.
    target->SetActive(false);  // a dead ranked opponent
    h.Step();
    EXPECT_FLOAT_EQ(bar->transform().localPosition().y, OverheadBar::kParkY);
}

// The target stays active throughout, so the panels alone decide whether the bar is in view.
TEST_F(BarsTest, PersonBarIsParkedWhileTheMenuIsUpOverTheIdleHero) {
    ASSERT_TRUE(booted);
    HeroHPBar* bar = PersonBar();
    ASSERT_NE(bar, nullptr);
    bar->Show(&target->transform(), 4.f, 1.f);
    UIObject& panels = UIMgr::Instance()->ui;
    panels.panel_uigame->SetActive(true);
    h.Step();
    EXPECT_LT(bar->transform().localPosition().y, OverheadBar::kParkedFromY) << "over the run";
    // Back on the menu after a settlement: the hero still stands in the world, the HUD is down.
    panels.panel_uigame->SetActive(false);
    panels.panel_uimain->SetActive(true);
    h.Step();
    EXPECT_FLOAT_EQ(bar->transform().localPosition().y, OverheadBar::kParkY);
}

TEST_F(BarsTest, PersonBarSkinsFromTheBloodBarTable) {
    ASSERT_TRUE(booted);
    ASSERT_FALSE(ConfigLoadMgr::bloodBarConfigMgr.list.empty());
    // Taking the expected names from the first table row keeps the test valid when the table's
    // contents change.
    const BloodBarConfig& row = ConfigLoadMgr::bloodBarConfigMgr.list.front();
    HeroHPBar* bar = PersonBar();
    bar->SetSkin(row.id);
    EXPECT_EQ(bar->bar_bg->sprite(), "Image/" + std::string(row.icon_bg));
    EXPECT_EQ(bar->bar_up->sprite(), "Image/" + std::string(row.icon_fg));
    bar->SetSkin(-12345);
    EXPECT_EQ(bar->bar_up->sprite(), "Image/" + std::string(row.icon_fg)) << "an unknown skin changes nothing";
}

TEST_F(BarsTest, HalosFollowOnTheGroundAndGoWithTheirTarget) {
    ASSERT_TRUE(booted);
    target->transform().set_position({3.f, 2.f, -1.f});
    // Kind 2 is refused with null, while 0 and 1 give a shadow and a ring.
    EXPECT_EQ(Halo::SetHalo(target, 2, 1.f), nullptr);
    Halo* ring = Halo::SetHalo(target, 1, 2.5f);
    Halo* shadow = Halo::SetHalo(target, 0, 2.5f);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(shadow, nullptr);
    // The halo is not a child of its target, so neither the target's scale nor its height carries
    // over; it copies the position itself.
    EXPECT_EQ(ring->transform().parent(), nullptr);
    EXPECT_EQ(ring->transform().localScale(), eng::Vector3(2.5f));
    target->transform().set_position({5.f, 2.f, 4.f});
    h.Step();
    // x and z follow the target while y stays on the ground: (5, 2, 4) gives (5, 0, 4).
    EXPECT_EQ(ring->transform().position(), eng::Vector3(5.f, 0.f, 4.f));
    eng::ObjectPtr<Halo> alive(ring);
    eng::Destroy(target);
    h.Step(2);
    // The weak pointer reads as gone, yet the raw one can still be used: the halo was switched off
    // and set aside for the next SetHalo call, not freed.
    EXPECT_FALSE(alive);
    EXPECT_FALSE(ring->gameObject().activeSelf());

    // The next ring is the one that left, on its new target at its new size.
    eng::GameObject* next = eng::GameObject::Create("next");
    next->transform().set_position({-2.f, 1.f, 7.f});
    Halo* again = Halo::SetHalo(next, 1, 1.5f);
    ASSERT_EQ(again, ring);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(again->target.get(), next);
    EXPECT_EQ(again->transform().localScale(), eng::Vector3(1.5f));
    // No step has run since SetHalo, so the call itself must place the halo; otherwise it would
    // show for a frame at its old spot.
    EXPECT_EQ(again->transform().position(), eng::Vector3(-2.f, 0.f, 7.f));
    next->transform().set_position({1.f, 1.f, 1.f});
    h.Step(2);
    // A reused halo must also resume following, not just start in the right place.
    EXPECT_EQ(again->transform().position(), eng::Vector3(1.f, 0.f, 1.f));
}
