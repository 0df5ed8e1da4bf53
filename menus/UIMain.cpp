/*
 * Builds the main menu in code and keeps its pages, tab bar, top bar, arrows and tutorial in step.
 * Awake makes the tree, Start wires the tabs and the page control to it, and each enable refreshes
 * the bars and starts CheckTeach. The animator's "state" parameter is the shared record of the
 * selected tab: SelectTab, OnScrollChanged and DelaySetDownBt write it, and LateUpdate colours the
 * tabs from it. A tab press goes through SelectTab to the page control, while a page change comes
 * back through OnScrollChanged, which does the work that belongs to the new page.
 */
#include "menus/UIMain.h"

#include <string>

#include "core/app/Global.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "home/UIHome.h"
#include "menus/EGradeShow.h"
#include "menus/ETicketShow.h"
#include "menus/UITeach.h"
#include "menus/UIWorld.h"
#include "menus/equip/UIWeapon.h"
#include "menus/store/UIStore.h"
#include "online/UIPVP.h"
#include "online/pvp/PvpMgr.h"
#include "online/SDKEventMgr.h"
#include "online/ServerMgr.h"

namespace {

constexpr float kWidth = 1080.f;
constexpr float kTopBar = 170.f;
constexpr float kBottomBar = 220.f;
// 1920 - 170 - 220 leaves 1530 for the pages. The bars differ in height, so BuildTree raises the
// view's centre by (220 - 170) / 2 = 25 to fit it exactly between them.
constexpr float kViewHeight = 1920.f - kTopBar - kBottomBar;
// Indexed by page number, so the order must match the pages and the tab arrays below.
constexpr int kTabWords[UIMain::kPageCount] = {2201, 2202, 2203, 2204, 2205};
constexpr eng::Color kTabIdle{0.18f, 0.2f, 0.3f, 1.f};
constexpr eng::Color kTabOn{0.95f, 0.7f, 0.2f, 1.f};

// The dot is made visible; callers hide it themselves when it should start off.
eng::GameObject* RedDot(eng::GameObject& on) {
    eng::GameObject* dot = widgets::Rect(on.transform(), "tip", {36.f, 36.f}, {80.f, 60.f});
    widgets::Picture(*dot, {1.f, 0.1f, 0.1f, 1.f});
    return dot;
}

// The counter's number, on the right of its icon.
eng::Text* CounterText(eng::GameObject& counter) {
    return widgets::Label(*widgets::Rect(counter.transform(), "TextCount", {150.f, 70.f}, {55.f, 0.f}), 38,
                          eng::TextAnchor::MiddleLeft);
}

}  // namespace

// An index outside 0 to 4 gives null instead of reading past the array.
eng::GameObject* UIMain::Page(int index) const {
    return index >= 0 && index < kPageCount ? _pages[index].get() : nullptr;
}

void UIMain::Awake() {
    _instance = this;
    // The tree must exist before the lines below, which use the dot and the page control it
    // creates.
    BuildTree();
    // First wake: the dot off, the world map in view at once.
    tip_newEquip->SetActive(false);
    if (pageControl && pageControl->scrollRect && pageControl->scrollRect->content)
        pageControl->scrollRect->content->set_anchoredPosition({-kWidth * kFirstPage, 0.f});
    // The content was just moved straight to -1080 x 2 = -2160, the place of page 2; this gives
    // the page control the same target.
    if (pageControl) pageControl->GoToPage(kFirstPage);
}

void UIMain::BuildTree() {
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.09f, 0.12f, 0.2f, 1.f});

    // The pages.
    eng::GameObject* view = Rect(root, "Pages", {kWidth, kViewHeight}, {0.f, (kBottomBar - kTopBar) / 2.f});
    Picture(*view, {0.f, 0.f, 0.f, 0.f}, true);
    view->AddComponent<eng::RectMask2D>();
    eng::GameObject* content = Rect(view->transform(), "Content", {kWidth * kPageCount, kViewHeight});
    auto& contentRect = eng::RectTransform::Of(*content);
    // Anchor and pivot both sit on the left edge, so an x of -kWidth times the page number brings
    // that page into view.
    contentRect.set_anchorMin({0.f, 0.5f});
    contentRect.set_anchorMax({0.f, 0.5f});
    contentRect.set_pivot({0.f, 0.5f});
    contentRect.set_anchoredPosition({0.f, 0.f});
    for (int i = 0; i < kPageCount; ++i) {
        // Page centres are measured from the content's left edge: page 2 is at 540 + 2160 = 2700,
        // and with the content at -2160 it lands at 540, the middle of the view.
        eng::GameObject* page = Rect(content->transform(), "Page" + std::to_string(i), {kWidth, kViewHeight},
                                     {kWidth / 2.f + kWidth * static_cast<float>(i), 0.f}, {0.f, 0.5f});
        _pages[i] = page;
        // Each page scrolls up and down inside the sideways pages.
        eng::GameObject* list = Fill(page->transform(), "Scroll");
        eng::GameObject* listContent = Rect(list->transform(), "Content", {kWidth, kViewHeight}, {0.f, 0.f}, {0.5f, 1.f});
        // With the pivot at the top, a y of 0 shows the start of the list and a larger y shows
        // parts further down. OnScrollChanged and JumpToIAP both count on this.
        eng::RectTransform::Of(*listContent).set_pivot({0.5f, 1.f});
        auto* scroll = list->AddComponent<eng::ScrollRect>();
        scroll->content = &eng::RectTransform::Of(*listContent);
        // The inner list gives up sideways movement and the outer view gives up vertical movement,
        // so each scroll view handles one direction.
        scroll->horizontal = false;
        childScrolls[i] = scroll;
    }
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->content = &contentRect;
    scroll->vertical = false;
    // The snap control sits on the same object as the sideways scroll view; Awake reaches the
    // content through its scrollRect.
    pageControl = view->AddComponent<eng::ScrollSnap>();
    // The world map's screen (its page shows the current chapter).
    _pages[kFirstPage]->AddComponent<UIWorld>();
    // The store's screen.
    _pages[0]->AddComponent<UIStore>();
    // The equipment tab.
    _pages[1]->AddComponent<UIWeapon>();
    // The home page.
    _pages[3]->AddComponent<UIHome>();
    // The ranked page.
    _pages[4]->AddComponent<UIPVP>();

    // Arrows at the sides of the pages.
    arrow01 = Rect(root, "Arrow01", {60.f, 120.f}, {-500.f, 0.f});
    Picture(*arrow01, {1.f, 1.f, 1.f, 0.6f});
    arrow02 = Rect(root, "Arrow02", {60.f, 120.f}, {500.f, 0.f});
    Picture(*arrow02, {1.f, 1.f, 1.f, 0.6f});

    // The top bar: tickets, coins, diamonds and the player level.
    objUpBanner = Rect(root, "UpBanner", {kWidth, kTopBar}, {0.f, -kTopBar / 2.f}, {0.5f, 1.f});
    Picture(*objUpBanner, {0.05f, 0.07f, 0.12f, 0.95f});
    // Centred 4 below the top bar, so its 8 units start right at the bar's lower edge. It hangs on
    // the root and not on the bar, which lets set_ShowUpBorder switch it separately.
    upBorder = Rect(root, "UpBorder", {kWidth, 8.f}, {0.f, -kTopBar - 4.f}, {0.5f, 1.f});
    Picture(*upBorder, {0.95f, 0.7f, 0.2f, 1.f});
    eng::Transform& bar = objUpBanner->transform();
    eng::GameObject* grade = Rect(bar, "EGrade", {220.f, 40.f}, {-380.f, -20.f});
    Picture(*grade, {0.2f, 0.2f, 0.25f, 1.f});
    auto* gradeFill = Picture(*Rect(grade->transform(), "Bar", {220.f, 40.f}), {0.3f, 0.7f, 1.f, 1.f});
    // A horizontal fill starting at 0 shows an empty bar; EGradeShow is handed the picture and the
    // level label below.
    gradeFill->set_type(eng::ImageType::Filled);
    gradeFill->set_fillMethod(eng::FillMethod::Horizontal);
    gradeFill->set_fillAmount(0.f);
    eng::GameObject* lvBadge = Rect(bar, "Lv", {80.f, 80.f}, {-380.f, 40.f});
    Picture(*lvBadge, {0.95f, 0.7f, 0.2f, 1.f});
    auto* gradeShow = grade->AddComponent<EGradeShow>();
    gradeShow->bar = gradeFill;
    gradeShow->textLv = Label(*lvBadge, 40, eng::TextAnchor::MiddleCenter, {0.1f, 0.1f, 0.1f, 1.f});

    eng::GameObject* tickets = Rect(bar, "Ticket", {240.f, 80.f}, {-120.f, 0.f});
    Picture(*tickets, {0.15f, 0.17f, 0.25f, 1.f}, true);
    Picture(*Rect(tickets->transform(), "Icon", {60.f, 60.f}, {-80.f, 0.f}), {0.9f, 0.4f, 0.4f, 1.f}, false, "Goods/goods_1003");
    auto* ticketShow = tickets->AddComponent<ETicketShow>();
    // The ticket counter has two lines, the count above and the time below, so it does not use
    // CounterText.
    ticketShow->textCount = Label(*Rect(tickets->transform(), "TextCount", {150.f, 44.f}, {55.f, 12.f}), 32,
                                  eng::TextAnchor::MiddleLeft);
    ticketShow->textTime = Label(*Rect(tickets->transform(), "TextTime", {150.f, 34.f}, {55.f, -22.f}), 24,
                                 eng::TextAnchor::MiddleLeft, {0.8f, 0.8f, 0.8f, 1.f});

    eng::GameObject* coins = Rect(bar, "Coin", {240.f, 80.f}, {140.f, 0.f});
    Picture(*coins, {0.15f, 0.17f, 0.25f, 1.f}, true);
    Picture(*Rect(coins->transform(), "Icon", {60.f, 60.f}, {-80.f, 0.f}), {1.f, 0.8f, 0.2f, 1.f}, false, "Goods/goods_1001");
    coins->AddComponent<ECoinShow>()->textCount = CounterText(*coins);

    eng::GameObject* diamonds = Rect(bar, "Diamond", {240.f, 80.f}, {400.f, 0.f});
    Picture(*diamonds, {0.15f, 0.17f, 0.25f, 1.f}, true);
    Picture(*Rect(diamonds->transform(), "Icon", {60.f, 60.f}, {-80.f, 0.f}), {0.4f, 0.8f, 1.f, 1.f}, false,
            "Goods/goods_1002");
    diamonds->AddComponent<EDiamondShow>()->textCount = CounterText(*diamonds);

    // The tab bar.
    objDownBanner = Rect(root, "DownBanner", {kWidth, kBottomBar}, {0.f, kBottomBar / 2.f}, {0.5f, 0.f});
    Picture(*objDownBanner, {0.05f, 0.07f, 0.12f, 0.95f});
    downAni = objDownBanner->AddComponent<eng::Animator>();
    downAni->AddState("Tabs", 0.f, true);
    // Starting at kFirstPage makes state() agree with the page that Awake brings into view.
    downAni->AddParameter("state", eng::AnimatorParameterType::Int, static_cast<float>(kFirstPage));
    const char* names[kPageCount] = {"btBox", "btRole", "btMap", "btUpgrade", "btActivity"};
    // Pointers to the members let the loop fill the named buttons. Their order is the page order,
    // and LateUpdate repeats the same list.
    eng::ObjectPtr<eng::GameObject>* tabs[kPageCount] = {&btBox, &btRole, &btMap, &btUpgrade, &btActivity};
    // Tabs are 212 apart around the middle one: x runs -424, -212, 0, 212, 424.
    for (int i = 0; i < kPageCount; ++i) {
        *tabs[i] = WordButton(objDownBanner->transform(), names[i], {200.f, 180.f},
                              {(static_cast<float>(i) - 2.f) * 212.f, 0.f}, kTabWords[i], kTabIdle, 36);
    }
    tip_openBox = RedDot(*btBox);
    tip_newEquip = RedDot(*btRole);
    tip_equipUpgrade = RedDot(*btRole);
    // Two dots share the equipment tab, so this one moves to the left corner; otherwise it would
    // cover tip_newEquip.
    eng::RectTransform::Of(*tip_equipUpgrade).set_anchoredPosition({-80.f, 60.f});
    tip_upTalent = RedDot(*btMap);
    // The fourth dot, tip_newEquip, is hidden by Awake once the tree is built.
    for (auto* dot : {&tip_openBox, &tip_equipUpgrade, &tip_upTalent}) (*dot)->SetActive(false);
}

void UIMain::Start() {
    _started = true;
    UGUIEventListener::Get(*btBox)->onPointerClickNoParameter.AddListener(this, &UIMain::BtBoxCallback);
    UGUIEventListener::Get(*btRole)->onPointerClickNoParameter.AddListener(this, &UIMain::BtRoleCallback);
    UGUIEventListener::Get(*btMap)->onPointerClickNoParameter.AddListener(this, &UIMain::BtMapCallback);
    UGUIEventListener::Get(*btUpgrade)->onPointerClickNoParameter.AddListener(this, &UIMain::BtUpgradeCallback);
    UGUIEventListener::Get(*btActivity)->onPointerClickNoParameter.AddListener(this, &UIMain::BtActivityCallback);
    if (pageControl) {
        // The page control's listeners hold an ObjectPtr and test it, so a late event does nothing
        // once the menu is gone.
        eng::ObjectPtr<UIMain> self(this);
        pageControl->onDragBegin.AddListener([self] {
            if (UIMain* menu = self.get()) menu->OnScrollBegin();
        });
        pageControl->onPageChanged.AddListener([self](int p) {
            if (UIMain* menu = self.get()) menu->OnScrollChanged(p);
        });
    }
}

void UIMain::OnEnable() {
    RegisterInvoke("DelaySetDownBt", &UIMain::DelaySetDownBt);
    // Dropping a call still waiting from an earlier enable leaves one pending update, timed from
    // this showing.
    CancelInvoke("DelaySetDownBt");
    Invoke("DelaySetDownBt", 0.1f);
    StartCoroutine(CheckTeach());
    // The target page is used rather than state(), which may lag behind until DelaySetDownBt runs.
    const int target = pageControl ? pageControl->targetPage() : kFirstPage;
    if (objUpBanner) objUpBanner->SetActive(target != 3 && target != 4);
    if (objDownBanner) objDownBanner->SetActive(true);
}

void UIMain::OnDisable() {
    if (objUpBanner) objUpBanner->SetActive(false);
    if (objDownBanner) objDownBanner->SetActive(false);
}

void UIMain::DelaySetDownBt() {
    if (downAni && pageControl) downAni->SetInteger("state", pageControl->targetPage());
}

// Colours are set from "state" each frame, so code that changes the parameter need not repaint the
// tabs.
void UIMain::LateUpdate() {
    // The tab bar's look follows "state".
    const int selected = state();
    eng::ObjectPtr<eng::GameObject>* tabs[kPageCount] = {&btBox, &btRole, &btMap, &btUpgrade, &btActivity};
    for (int i = 0; i < kPageCount; ++i)
        if (eng::GameObject* tab = tabs[i]->get())
            if (auto* image = tab->GetComponent<eng::Image>()) image->set_color(i == selected ? kTabOn : kTabIdle);
}

void UIMain::SelectTab(int page) {
    // "state" is set below before the page moves, so pressing the same tab again during the slide
    // also stops here.
    if (state() == page) return;
    // The arrows stay hidden during the move; OnScrollChanged brings back the ones that fit the
    // new page.
    if (arrow01) arrow01->SetActive(false);
    if (arrow02) arrow02->SetActive(false);
    if (downAni) downAni->SetInteger("state", page);
    if (pageControl) pageControl->GoToPage(page);
}

void UIMain::BtRoleCallback() {
    // Clearing the dot comes before SelectTab because SelectTab returns early on the page already
    // shown, and the dot must go in that case too.
    if (tip_newEquip) tip_newEquip->SetActive(false);
    SelectTab(1);
}

void UIMain::JumpToIAP() {
    SelectTab(0);
    // When the store is already selected, SelectTab does nothing and the list still jumps.
    if (childScrolls[0] && childScrolls[0]->content) childScrolls[0]->content->set_anchoredPosition({0.f, kStoreJumpY});
}

void UIMain::set_ShowUpBorder(bool show) {
    if (upBorder) upBorder->SetActive(show);
}

void UIMain::OnScrollBegin() {
    if (arrow01) arrow01->SetActive(false);
    if (arrow02) arrow02->SetActive(false);
}

void UIMain::OnScrollChanged(int p) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    // 1.
    if (p == 4 && mgr) {
        // With lastSeason 3 the panel opens in season 4, but not in season 3 or 5. A lastSeason of
        // 0 means it does not open at all.
        const int last = mgr->gameData.lastSeason;
        PvpMgr* pvp = PvpMgr::Instance();
        if (last > 0 && pvp && pvp->currentSeason() == last + 1)
            if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uiseasonend) ui->ui.panel_uiseasonend->SetActive(true);
    }
    // 2.
    if (p == 3) {
        if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
            sdk->SendEvent(170, false);
            sdk->SendEvent(171, false);
        }
        if (UIHome* home = UIHome::Instance()) home->RefreshHomeDat();
    } else if (p == 1 && tip_newEquip) {
        // A swipe to the equipment page clears the dot just as a press on its tab does.
        tip_newEquip->SetActive(false);
    }
    // 3.
    if (downAni) downAni->SetInteger("state", p);
    // The value is read back rather than taken from p: without the animator it is kFirstPage, and
    // the steps below follow that.
    const int s = state();
    set_ShowUpBorder(s != 3 && s != 4);
    // 4.
    auto showArrow = [](eng::ObjectPtr<eng::GameObject>& arrow) {
        // An arrow already on screen is left alone, so it does not shake again on each page
        // change.
        if (!arrow || arrow->activeSelf()) return;
        arrow->SetActive(true);
        eng::Tween::ShakeScale(arrow->transform(), eng::Vector3(0.5f, 0.5f, 0.5f), 0.5f);
    };
    // These lines show arrows but do not hide them; hiding is left to OnScrollBegin and SelectTab
    // before the move.
    if (s != 0) showArrow(arrow01);
    if (s != 4) showArrow(arrow02);
    // 5.
    if (s >= 0 && s < kPageCount)
        if (eng::ScrollRect* scroll = childScrolls[s].get()) {
            if (!scroll->enabled()) scroll->set_enabled(true);
            if (scroll->content) scroll->content->set_anchoredPosition({0.f, 0.f});
        }
}

eng::Routine UIMain::CheckTeach() {
    // Asked afresh at each use, since the logo screen can open or close while this routine waits.
    auto logoShown = [] {
        UIMgr* ui = UIMgr::Instance();
        return ui && UIObject::IsShown(ui->ui.panel_uilogo);
    };
    // 1.
    co_await eng::WaitForSeconds(0.5f);
    if (logoShown()) co_await eng::WaitWhile(logoShown);
    // 2.
    if (ServerMgr* server = ServerMgr::Instance()) server->GetNotice();
    if (UIWorld* world = UIWorld::Instance()) world->GiftRollTip();
    // 3.
    if (logoShown()) co_return;
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) co_return;
    GameData& data = mgr->gameData;
    // 4. The level tutorial: word and target by player level.
    const int lv = data.userLv();
    // Levels without a case, such as 6 or 7, leave word at 0, so nothing opens and they are not
    // marked as finished.
    if (!Global::GetTeachFinish(lv)) {
        int word = 0;
        eng::GameObject* target = nullptr;
        switch (lv) {
            case 1:
                word = 511;
                // The start button belongs to the world map's screen; if that has no instance, the
                // target stays null and the word is shown without one.
                if (UIWorld* world = UIWorld::Instance()) target = world->btStart.get();
                break;
            case 2: word = 487, target = btUpgrade.get(); break;
            case 3: word = 491, target = btRole.get(); break;
            case 4:
                word = 493;
                if (UIWorld* world = UIWorld::Instance()) target = world->btActivity.get();
                break;
            case 5:
                word = 494;
                // This step closes the activity panel and points at no button, so its target stays
                // null.
                if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uiactive) ui->ui.panel_uiactive->SetActive(false);
                break;
            case 8: word = 614, target = btUpgrade.get(); break;
            default: break;
        }
        if (word != 0) {
            if (UITeach* teach = UITeach::Instance()) teach->Show(word, target);
            Global::SetTeachFinish(lv);
        }
    }
    // 5. The failure hint.
    UIMgr* ui = UIMgr::Instance();
    // Checked after step 4 so that a tutorial opened just now counts. The hint then waits, and
    // faillTimes keeps its value for a later showing.
    const bool teachShown = ui && UIObject::IsShown(ui->ui.panel_uiteach);
    if (data.faillTimes >= 2 && !teachShown) {
        // Cleared before the hint shows, so it takes two more lost runs to bring up the next one.
        data.faillTimes = 0;
        // One roll decides both page and text, which keeps them matched: 49 gives page 1 with word
        // 507, 50 gives page 2 with word 508.
        const bool equipment = eng::Random::Range(0, 100) < 50;
        if (pageControl) pageControl->GoToPage(equipment ? 1 : 2);
        if (UITeachPrompt* prompt = UITeachPrompt::Instance()) prompt->Show(equipment ? 507 : 508, nullptr);
    }
}
