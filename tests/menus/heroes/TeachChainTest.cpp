// The tutorial chains walked tap by tap, on the real ranked page and home editor with a plain
// stand-in for the home page's editor button (which would load the editor room), every
// lifted button back home afterwards, early ends where a target is missing, and the skip of the
// tutorial run.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/SdkSupport.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "home/UIHome.h"
#include "home/UIHomeEditor.h"
#include "menus/UIMain.h"
#include "menus/UITeach.h"
#include "menus/UIWorld.h"
#include "online/SDKEventMgr.h"
#include "online/UIPVP.h"
#include "HeroesFixture.h"

using namespace heroes_test;

namespace {

class TeachChainTest : public HeroesTest {
protected:
    UITeach& teach() { return *UITeach::Instance(); }

    // The screens the tutorial points into: the real ranked page and editor, and a plain editor
    // button on the home page that only opens the editor panel.
    void BuildTargets() {
        using namespace widgets;
        UIMain& menu = *UIMain::Instance();
        eng::GameObject* pvpPage = menu.Page(4);
        ASSERT_NE(pvpPage->GetComponent<UIPVP>(), nullptr);
        eng::GameObject* homePage = menu.Page(3);
        auto* home = homePage->GetComponent<UIHome>() ? homePage->GetComponent<UIHome>() : homePage->AddComponent<UIHome>();
        home->btCtrl = Rect(homePage->transform(), "btCtrl", {200.f, 100.f}, {0.f, -300.f});
        Picture(*home->btCtrl, {1.f, 1.f, 1.f, 1.f}, true);
        // The editor button opens the editor (its own job).
        UGUIEventListener::Get(*home->btCtrl)->onPointerClickNoParameter.AddListener(home->btCtrl.get(), "open editor", [this] {
            panels().panel_uihomeeditor->SetActive(true);
        });
        // The home editor is real: woken once so that its parts exist.
        eng::GameObject* editorPanel = panels().panel_uihomeeditor.get();
        editorPanel->SetActive(true);
        editorPanel->SetActive(false);
    }

    struct Home {
        eng::Transform* parent;
        eng::Vector3 local;
        int sibling;
    };
    // Taps through the chain from its first step: the lifted button when there is one (after
    // checking that a tap on the dark area leaves the step), else the overlay. The words shown,
    // in order; `homes` gets each lifted button's own parent and place.
    std::vector<int> Walk(int word, eng::GameObject* target, std::map<eng::GameObject*, Home>& homes) {
        std::vector<int> shown;
        if (target) homes.emplace(target, Home{target->transform().parent(), target->transform().localPosition(),
                                               target->transform().GetSiblingIndex()});
        // Buttons that may come next are placed before anything is lifted off their parents.
        for (eng::GameObject* next : NextTargets())
            if (next && !homes.contains(next))
                homes.emplace(next, Home{next->transform().parent(), next->transform().localPosition(),
                                         next->transform().GetSiblingIndex()});
        teach().Show(word, target);
        for (int guard = 0; guard < 20 && panels().panel_uiteach->activeSelf(); ++guard) {
            shown.push_back(teach().wordIdCache);
            eng::GameObject* lifted = teach().liftedButton();
            if (lifted) {
                teach().SelfClickCallback();
                EXPECT_TRUE(panels().panel_uiteach->activeSelf()) << "step " << shown.back() << " waits for its button";
            }
            // Remember where each button that may come next lives before it is lifted.
            for (eng::GameObject* next : NextTargets())
                if (next && !homes.contains(next) && next->transform().parent() != &teach().transform())
                    homes.emplace(next, Home{next->transform().parent(), next->transform().localPosition(),
                                             next->transform().GetSiblingIndex()});
            EXPECT_TRUE(lifted ? Tap(lifted) : h.Click("Global/Canvas/Panel_UITeach")) << "step " << shown.back();
            h.Step();
            // A button that changes scenes (the editor's Back) draws the curtain first.
            if (UIMgr::Instance()->blackBan->GetBool("show")) {
                for (int i = 0; i < 300 && UIMgr::Instance()->blackBan->GetBool("show"); ++i) h.Step();
                h.RunFor(1.f);  // and fades out
            }
        }
        return shown;
    }
    std::vector<eng::GameObject*> NextTargets() {
        UIMain& menu = *UIMain::Instance();
        std::vector<eng::GameObject*> out{menu.btMap.get(), menu.btActivity.get(), UIWorld::Instance()->btTalent.get()};
        if (UIPVP* pvp = UIPVP::Instance()) out.push_back(pvp->btIntro.get());
        if (UIHome* home = UIHome::Instance()) out.push_back(home->btCtrl.get());
        if (UIHomeEditor* editor = UIHomeEditor::Instance())
            for (auto* part : {&editor->objEdit, &editor->btShop, &editor->btBack}) out.push_back(part->get());
        return out;
    }
};

}  // namespace

TEST_F(TeachChainTest, EachLevelsChainRunsToItsEndAndEveryLiftedButtonGoesHome) {
    ASSERT_TRUE(booted);
    Global::AlreadyLogin = true;
    h.RunFor(0.5f);
    BuildTargets();
    data().set_ticket(0);  // the start button opens the refill panel rather than a run
    UIMain& menu = *UIMain::Instance();
    UIWorld& world = *UIWorld::Instance();
    struct Case {
        int lv;
        int word;
        eng::GameObject* target;
        std::vector<int> steps;
    } cases[] = {
        {1, 511, world.btStart.get(), {511}},
        {2, 487, menu.btUpgrade.get(), {487, 613, 490}},
        {3, 491, menu.btRole.get(), {491}},
        {4, 493, world.btActivity.get(), {493}},
        {5, 494, nullptr, {494, 495, 496}},
        {8, 614, menu.btUpgrade.get(), {614, 615, 616, 617, 618, 619, 620, 621, 622, 623}},
    };
    std::map<eng::GameObject*, Home> homes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(Walk(c.word, c.target, homes), c.steps);
        EXPECT_FALSE(panels().panel_uiteach->activeSelf());
        EXPECT_FALSE(panels().panel_uigame->activeSelf()) << "no run started";
        for (auto& [button, home] : homes) {
            EXPECT_EQ(button->transform().parent(), home.parent) << button->name();
            EXPECT_EQ(button->transform().localPosition(), home.local) << button->name();
            // Its own place among its siblings: the editor's bar area lies under the bars.
            EXPECT_EQ(button->transform().GetSiblingIndex(), home.sibling) << button->name();
        }
        // The buttons' own jobs ran; close what they opened.
        for (auto* p : {&panels().panel_uiticketbuy, &panels().panel_uitalent, &panels().panel_uiactive,
                        &panels().panel_uihomeeditor})
            if (*p) (*p)->SetActive(false);
    }
    EXPECT_FALSE(panels().panel_uihomepvpshop->activeSelf()) << "step 621 closed the shop that 620 opened";
    EXPECT_FALSE(UIHomeEditor::Instance()->teachMask->activeSelf());
}

TEST_F(TeachChainTest, TheLockImageIsHiddenForStep613AndShownAgainFor490) {
    ASSERT_TRUE(booted);
    UIMain& menu = *UIMain::Instance();
    teach().Show(613, menu.btMap.get());
    EXPECT_FALSE(teach().objLock_home->activeSelf());
    ASSERT_TRUE(Tap(menu.btMap));
    EXPECT_EQ(teach().wordIdCache, 490);
    EXPECT_TRUE(teach().objLock_home->activeSelf());
    EXPECT_EQ(teach().liftedButton(), UIWorld::Instance()->btTalent.get());
    ASSERT_TRUE(Tap(UIWorld::Instance()->btTalent));
    if (panels().panel_uitalent) panels().panel_uitalent->SetActive(false);
    // The home chain later on shows no lock over the home page and the editor.
    teach().Show(614, menu.btUpgrade.get());
    EXPECT_FALSE(teach().objLock_home->activeSelf());
}

TEST_F(TeachChainTest, TheHomeChainOfAFreshOverlayShowsNoLockImage) {
    ASSERT_TRUE(booted);
    teach().Show(614, UIMain::Instance()->btUpgrade.get());
    EXPECT_FALSE(teach().objLock_home->activeSelf());
}

TEST_F(TeachChainTest, AStepWhoseScreenIsNotBuiltShowsTextOnlyAndATapEndsTheChain) {
    ASSERT_TRUE(booted);
    // No ranked page: 496 falls back to text; so does 617 without the home page.
    UIMain& menu = *UIMain::Instance();
    std::map<eng::GameObject*, Home> homes;
    EXPECT_EQ(Walk(494, nullptr, homes), (std::vector<int>{494, 495, 496}));
    eng::Destroy(UIHome::Instance());
    ASSERT_EQ(UIHome::Instance(), nullptr);
    EXPECT_EQ(Walk(616, nullptr, homes), (std::vector<int>{616, 617}));
    EXPECT_EQ(menu.btActivity->transform().parent(), homes.at(menu.btActivity.get()).parent);
}

TEST_F(TeachChainTest, SkippingTheTutorialRunWinsItOnceAndOpensTheSettlement) {
    ASSERT_TRUE(booted);
    Global::AlreadyLogin = true;
    const std::string skip(SDKEventMgr::EventName(233));
    auto skipsSent = [&skip] {
        int n = 0;
        for (const auto& line : eng::ReadSdkEventLog())
            if (line.value("event", "") == skip && line.value("service", "") == "social") ++n;
        return n;
    };
    const int before = skipsSent();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GameMgr::Instance()->StartGame(101, ChapterType::Teach);
        h.RunFor(3.f);
        panels().panel_uiskipteachlevel->SetActive(true);
        h.Step();
        ASSERT_TRUE(h.Click("Global/Canvas/Panel_UISkipTeachLevel/Box/btAffirm"));
        EXPECT_FALSE(panels().panel_uiskipteachlevel->activeSelf());
        EXPECT_TRUE(data().teachFinish);
        EXPECT_TRUE(panels().panel_uisettlement->activeSelf());
        h.RunFor(2.5f);
        EXPECT_EQ(skipsSent(), before + 1) << "analytics 233 once per install";
        panels().panel_uisettlement->SetActive(false);
    }
    // Close only hides the panel.
    panels().panel_uiskipteachlevel->SetActive(true);
    h.Step();
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UISkipTeachLevel/Box/btClose"));
    EXPECT_FALSE(panels().panel_uiskipteachlevel->activeSelf());
}

TEST_F(TeachChainTest, TheIntroTextKeepsClearOfTheLiftedButtonAndOnTheCanvas) {
    ASSERT_TRUE(booted);
    Global::AlreadyLogin = true;
    h.RunFor(0.5f);
    UIMain& menu = *UIMain::Instance();
    UIWorld& world = *UIWorld::Instance();
    const auto box = [](eng::GameObject& go, eng::Vector2& lo, eng::Vector2& hi) {
        std::array<eng::Vector2, 4> c;
        EXPECT_TRUE(eng::RectTransform::Of(go).GetCanvasCorners(c)) << go.name();
        lo = hi = c[0];
        for (const eng::Vector2& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
    };
    eng::Vector2 canvasLo, canvasHi;
    box(UIMgr::Instance()->canvasRectTransform->gameObject(), canvasLo, canvasHi);
    for (eng::GameObject* target : {world.btStart.get(), world.btTalent.get(), menu.btUpgrade.get(),
                                    menu.btRole.get(), menu.btMap.get()}) {
        SCOPED_TRACE(target->name());
        teach().Show(511, target);
        h.Step();
        ASSERT_EQ(teach().liftedButton(), target);
        eng::Vector2 bLo, bHi, tLo, tHi;
        box(*target, bLo, bHi);
        box(teach().text_intro->gameObject(), tLo, tHi);
        const bool apart = bHi.x <= tLo.x || bLo.x >= tHi.x || bHi.y <= tLo.y || bLo.y >= tHi.y;
        EXPECT_TRUE(apart) << "button " << bLo.y << ".." << bHi.y << ", text " << tLo.y << ".." << tHi.y;
        EXPECT_GE(tLo.y, canvasLo.y);
        EXPECT_LE(tHi.y, canvasHi.y);
        teach().BtClickCallback();  // back home without the button's own job
    }
}
