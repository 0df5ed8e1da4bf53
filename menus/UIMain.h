#pragma once
// The main menu: five pages in a snapping page control (0 store, 1 equipment, 2 world map,
// 3 home, 4 ranked play; the world map shows first) with a tab bar below, the top bar with the
// ticket, coin and diamond counters and the player level, the page arrows and the red dots
// that other screens set on the tabs. The pages' own screens come with their parts of the game.
//
// Page changed (p = the target page), in order: p = 4 opens the season-end panel when
// lastSeason > 0 and the season in force is lastSeason + 1; p = 3 sends analytics 170 and 171
// once and refreshes the home page (UIHome.RefreshHomeDat); p = 1 hides the new-equipment dot;
// the tab bar's "state" = p and the top border shows unless p is 3 or 4; each hidden arrow that
// has a page on its side shows with a shake; the page's scroll view is enabled and put back at
// its top.
// A tab press does nothing on the page shown; otherwise it hides both arrows, sets "state" and
// goes to its page. JumpToIAP selects the store and puts its list at (0, 2100).
// Each showing: "state" catches up with the page control 0.1 s later, the top bar shows unless
// on page 3 or 4, the bottom bar shows, and the tutorial check runs:
//   0.5 s, then wait while the logo screen is up; ask for the notice and the reward-track dot;
//   stop if the logo is up again; the level tutorial of userLv, once per device (marked done as
//   it opens); then, with two or more lost runs and no tutorial open, the failure hint: count
//   cleared, a roll below 50 goes to page 1 with hint 507, else page 2 with hint 508.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

class UIMain : public eng::Component {
public:
    static UIMain* Instance() { return _instance.get(); }

    static constexpr int kPageCount = 5;
    static constexpr int kFirstPage = 2;
    static constexpr float kStoreJumpY = 2100.f;

    // ---- scene links ----
    eng::ObjectPtr<eng::ScrollSnap> pageControl;
    std::array<eng::ObjectPtr<eng::ScrollRect>, kPageCount> childScrolls;
    eng::ObjectPtr<eng::Animator> downAni;  // int "state": the selected tab
    eng::ObjectPtr<eng::GameObject> btBox, btRole, btMap, btUpgrade, btActivity;
    eng::ObjectPtr<eng::GameObject> objUpBanner, objDownBanner, upBorder;
    eng::ObjectPtr<eng::GameObject> arrow01, arrow02;
    // Red dots set by other screens.
    eng::ObjectPtr<eng::GameObject> tip_newEquip, tip_upTalent, tip_openBox, tip_equipUpgrade;

    // The page object of a page (its screen is built under it).
    eng::GameObject* Page(int index) const;
    int state() const { return downAni ? downAni->GetInteger("state") : kFirstPage; }

    void BtBoxCallback() { SelectTab(0); }
    void BtRoleCallback();
    void BtMapCallback() { SelectTab(2); }
    void BtUpgradeCallback() { SelectTab(3); }
    void BtActivityCallback() { SelectTab(4); }
    void JumpToIAP();
    void set_ShowUpBorder(bool show);

    void OnScrollBegin();
    void OnScrollChanged(int p);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void BuildTree();
    void SelectTab(int page);
    void DelaySetDownBt();
    eng::Routine CheckTeach();

    std::array<eng::ObjectPtr<eng::GameObject>, kPageCount> _pages;
    bool _started = false;
    static inline eng::ObjectPtr<UIMain> _instance;
};
