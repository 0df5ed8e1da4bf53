/*
 * Runs the world map: chapter pages, lock, start button, mode switch and the side buttons with
 * their red dots. Awake builds the widgets, Start wires them and waits for login, and only then do
 * the save-data events drive the handlers. GameData.currentChapter decides which page is shown;
 * the arrows change it, and RefreshPage then updates arrows, lock and progress lines. The
 * manager's newLock flag links a fresh unlock to the page flip in OnEnable and the lock change in
 * RefreshChapterStat, which clears it.
 */
#include "menus/UIWorld.h"

#include <string>

#include "battle/run/ChapterType.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollSnap.h"
#include "menus/HellChapterEvents.h"
#include "menus/offline/OfflineEarnings.h"
#include "online/SocialMgr.h"
#include "menus/UIMain.h"
#include "menus/UINotice.h"
#include "online/InterstitialMgr.h"
#include "player/stats/TalentCtrl.h"

namespace {

// Also the fallback when there is no page control, so the map then counts as the page in view.
constexpr int kMapPage = 2;
constexpr eng::Color kPageColors[] = {
    {0.25f, 0.55f, 0.3f, 1.f}, {0.7f, 0.6f, 0.3f, 1.f},  {0.3f, 0.45f, 0.7f, 1.f}, {0.55f, 0.3f, 0.6f, 1.f},
    {0.7f, 0.35f, 0.25f, 1.f}, {0.35f, 0.35f, 0.4f, 1.f}, {0.2f, 0.2f, 0.22f, 1.f},
};
constexpr eng::Color kSideColor{0.2f, 0.3f, 0.5f, 1.f};

// Button labels.
constexpr int kWordStart = 2301, kWordNormal = 2302, kWordHell = 2303, kWordTalent = 2304, kWordSet = 2305,
              kWordOffline = 2306, kWordFloorReward = 2307, kWordGift = 2308, kWordActivity = 2309,
              kWordShare = 2310, kWordTrack = 2311, kWordNotice = 2312, kWordLast = 2313, kWordNext = 2314;

// Null when there is no save manager; callers have to check before use.
GameData* Data() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    return mgr ? &mgr->gameData : nullptr;
}

// The panel is named by a pointer to member, so one function serves each button. A missing manager
// or panel logs a warning and changes nothing.
void OpenPanel(UIObject::Panel UIObject::*field) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui || !(ui->ui.*field)) {
        eng::Log::Warning("UIWorld: the panel to open is missing");
        return;
    }
    (ui->ui.*field)->SetActive(true);
}

eng::GameObject* RedDot(eng::GameObject& on) {
    eng::GameObject* dot = widgets::Rect(on.transform(), "tip", {34.f, 34.f}, {70.f, 50.f});
    widgets::Picture(*dot, {1.f, 0.1f, 0.1f, 1.f});
    return dot;
}

// A button that was not built is skipped, so SetUp can list them all without checks of its own.
template <class F>
void Wire(eng::ObjectPtr<eng::GameObject>& bt, UIWorld* world, F method) {
    if (bt) UGUIEventListener::Get(*bt)->onPointerClickNoParameter.AddListener(world, method);
}

}  // namespace

// Indexes start at 0 while chapters start at 1. An index outside the list gives null, which lets
// Flip be called for a neighbour that does not exist, such as -1 before chapter 1.
eng::GameObject* UIWorld::PageAt(int index) const {
    return index >= 0 && index < static_cast<int>(chapterMaps.size()) ? chapterMaps[index].get() : nullptr;
}

void UIWorld::Awake() {
    _instance = this;
    BuildTree();
    // The name must match the one RefreshChapterStat passes to Invoke and CancelInvoke.
    RegisterInvoke("NewSkill", &UIWorld::NewSkill);
}

void UIWorld::BuildTree() {
    using namespace widgets;
    eng::Transform& root = transform();
    eng::GameObject* map = Fill(root, "World");
    eng::Transform& t = map->transform();

    // The chapter pages, the placeholder cover over them, the lock.
    eng::GameObject* chapters = Rect(t, "Chapters", {760.f, 760.f}, {0.f, 120.f});
    // Both lists are filled in the same loop, so entry i of each belongs to chapter i + 1.
    chapterMaps.clear();
    chapterPassMax.clear();
    for (int i = 0; i < totalChapterCount_show; ++i) {
        eng::GameObject* page = Rect(chapters->transform(), "Chapter" + std::to_string(i + 1), {720.f, 720.f});
        // The seven colours repeat: the eighth page, i = 7, takes the first one again.
        Picture(*page, kPageColors[i % 7]);
        // Pages past totalChapterCount have no chapter name; RefreshChapterStat lays the cover
        // over them.
        if (i < totalChapterCount)
            Label(*Rect(page->transform(), "Name", {640.f, 90.f}, {0.f, 250.f}), 56)
                ->set_text(WordTranslation::ChapterName(i + 1));
        // RefreshChapterStat hides the whole strip through the label's parent, so the label has to
        // stay a direct child of it.
        eng::GameObject* line = Rect(page->transform(), "PassMax", {560.f, 80.f}, {0.f, -280.f});
        Picture(*line, {0.f, 0.f, 0.f, 0.5f});
        chapterPassMax.emplace_back(Label(*Rect(line->transform(), "Text", {540.f, 70.f}), 40));
        chapterMaps.emplace_back(page);
    }
    // In hell mode the pages take a red tint and the heading names the mode.
    eng::GameObject* hellTint = Rect(chapters->transform(), "HellTint", {720.f, 720.f});
    hellTint->AddComponent<ImageEnableHellChapterEvent>()->imageCom =
        Picture(*hellTint, {0.8f, 0.f, 0.f, 0.25f}, false, "Image/hell_tint");
    eng::GameObject* mode = Rect(t, "Mode", {400.f, 60.f}, {0.f, 520.f});
    auto* modeText = mode->AddComponent<TextHellChapterEvent>();
    modeText->textCom = Label(*mode, 40);
    modeText->id_normal = kWordNormal;
    modeText->id_hell = kWordHell;
    none = Rect(chapters->transform(), "None", {720.f, 720.f});
    Picture(*none, {0.1f, 0.1f, 0.12f, 0.9f});
    none->SetActive(false);
    eng::GameObject* lock = Rect(t, "Lock", {160.f, 160.f}, {0.f, 120.f});
    lockAni = lock->AddComponent<eng::Animator>();
    lockAni->AddState("Lock", 0.f, true);
    lockAni->AddParameter("state", eng::AnimatorParameterType::Int, 0.f);
    // The icon is a child of its own because LateUpdate finds it by the name "Icon" and switches
    // only it, leaving the object with the animator active.
    Picture(*Rect(lock->transform(), "Icon", {160.f, 160.f}), {0.9f, 0.75f, 0.3f, 1.f}, false, "Image/lock");

    // Start, page arrows, mode switch.
    btStart = WordButton(t, "btStart", {420.f, 150.f}, {0.f, -480.f}, kWordStart, {0.95f, 0.6f, 0.15f, 1.f}, 56);
    // The slot carries the screen position, so the arrow inside rests at local x 0 and both arrows
    // can slide between 0 and their parking distance.
    eng::GameObject* lastSlot = Rect(t, "LastSlot", {1.f, 1.f}, {-440.f, 120.f});
    btLast = WordButton(lastSlot->transform(), "btLast", {120.f, 180.f}, {0.f, 0.f}, kWordLast, kSideColor, 44);
    eng::GameObject* nextSlot = Rect(t, "NextSlot", {1.f, 1.f}, {440.f, 120.f});
    btNext = WordButton(nextSlot->transform(), "btNext", {120.f, 180.f}, {0.f, 0.f}, kWordNext, kSideColor, 44);
    btSwitch_normal = WordButton(t, "btSwitch_normal", {300.f, 100.f}, {0.f, 600.f}, kWordNormal,
                                 {0.3f, 0.5f, 0.8f, 1.f});
    btSwitch_hell = WordButton(t, "btSwitch_hell", {300.f, 100.f}, {0.f, 600.f}, kWordHell, {0.7f, 0.15f, 0.15f, 1.f});
    objHellLock = Rect(btSwitch_hell->transform(), "HellLock", {60.f, 60.f}, {120.f, 0.f});
    Picture(*objHellLock, {0.9f, 0.75f, 0.3f, 1.f}, false, "Image/lock");

    // Side buttons: left column, right column.
    auto side = [&t](const char* name, float x, float y, int word) {
        return WordButton(t, name, {190.f, 120.f}, {x, y}, word, kSideColor, 30);
    };
    // The extra parent is what ShowParent switches. A button made with side has the whole map as
    // its parent, so ShowParent must be used only on slotted ones.
    auto slotted = [&t](const char* slot, const char* name, float x, float y, int word) {
        eng::GameObject* parent = Rect(t, slot, {190.f, 120.f}, {x, y});
        return WordButton(parent->transform(), name, {190.f, 120.f}, {0.f, 0.f}, word, kSideColor, 30);
    };
    btNotice = side("btNotice", -430.f, 470.f, kWordNotice);
    btSet = side("btSet", -430.f, 330.f, kWordSet);
    btTalent = side("btTalent", -430.f, -200.f, kWordTalent);
    // Wider than the other side buttons: its word and the floor line under it each keep to one
    // line ("Chapter 6 floor 20" at the longest).
    btPassReward = WordButton(t, "btPassReward", {250.f, 120.f}, {-395.f, -480.f}, kWordFloorReward, kSideColor, 30);
    // Relies on WordButton naming its label "Text". The label moves up to cover y 0 to 50, which
    // leaves room for the floor line at -50 to -10.
    auto& title = eng::RectTransform::Of(btPassReward->transform().Find("Text")->gameObject());
    title.set_sizeDelta({236.f, 50.f});
    title.set_anchoredPosition({0.f, 25.f});
    text_passLevelReward =
        Label(*Rect(btPassReward->transform(), "TextReward", {236.f, 40.f}, {0.f, -30.f}), 24);
    levelRewardTip = RedDot(*btPassReward);
    btVip = side("btVip", 430.f, 470.f, kWordTrack);
    vipTip = RedDot(*btVip);
    btActivity = slotted("ActivitySlot", "btActivity", 430.f, 330.f, kWordActivity);
    activeTip = RedDot(*btActivity);
    btGift = slotted("GiftSlot", "btGift", 430.f, -200.f, kWordGift);
    btOffline = slotted("OfflineSlot", "btOffline", 430.f, -340.f, kWordOffline);
    btShare = side("btShare", 400.f, -480.f, kWordShare);
    objSharePrizeTip = RedDot(*btShare);
    for (auto* dot : {&levelRewardTip, &vipTip, &activeTip, &objSharePrizeTip}) (*dot)->SetActive(false);

    // The notice banner along the top, its arrow on the notice button.
    eng::GameObject* banner = Rect(t, "Notice", {900.f, 64.f}, {0.f, 720.f});
    Picture(*banner, {0.f, 0.f, 0.f, 0.55f});
    // Clips the text, 4000 wide, to the banner's 900.
    banner->AddComponent<eng::RectMask2D>();
    eng::GameObject* text = Rect(banner->transform(), "TextNotice", {4000.f, 60.f}, {290.f, 0.f});
    // With the pivot at the left edge, the x that UINotice scrolls is where the text begins,
    // whatever the width of its box.
    eng::RectTransform::Of(*text).set_pivot({0.f, 0.5f});
    notice = banner->AddComponent<UINotice>();
    notice->textNotice = Label(*text, 36, eng::TextAnchor::MiddleLeft);
    eng::GameObject* arrow = Rect(btNotice->transform(), "Arrow", {30.f, 20.f}, {70.f, -40.f});
    Picture(*arrow, {1.f, 1.f, 1.f, 0.8f});
    notice->noticeArrow = arrow;
    // Starts folded away; OnEnable unfolds it once the player is logged in.
    banner->SetActive(false);
}

void UIWorld::Start() {
    // Tells OnEnable that SetUp has taken care of the first Subscribe, so only later showings may
    // start another.
    _started = true;
    StartCoroutine(SetUp());
}

eng::Routine UIWorld::SetUp() {
    _instance = this;
    // 1. Buttons and the page control.
    Wire(btStart, this, &UIWorld::BtStartCallback);
    Wire(btLast, this, &UIWorld::BtLastChapterCallback);
    Wire(btNext, this, &UIWorld::BtNextChapterCallback);
    Wire(btSwitch_hell, this, &UIWorld::BtSwitchHellCallback);
    Wire(btSwitch_normal, this, &UIWorld::BtSwitchNormalCallback);
    Wire(btTalent, this, &UIWorld::BtHomeCallback);
    Wire(btSet, this, &UIWorld::BtSetCallback);
    Wire(btOffline, this, &UIWorld::BtOfflineCallback);
    Wire(btPassReward, this, &UIWorld::BtPassLevelRewardCallback);
    Wire(btGift, this, &UIWorld::BtGiftCallback);
    Wire(btVip, this, &UIWorld::BtVipCallback);
    Wire(btActivity, this, &UIWorld::BtActivityCallback);
    Wire(btShare, this, &UIWorld::BtShareCallback);
    Wire(btNotice, this, &UIWorld::BtNoticeCallback);
    if (!mainUI) mainUI = UIMain::Instance();
    if (mainUI && mainUI->pageControl) {
        // The page control's callbacks look the map up through an ObjectPtr, so they do nothing
        // once it can no longer be found.
        eng::ObjectPtr<UIWorld> self(this);
        mainUI->pageControl->onDragBegin.AddListener(this, [self] {
            if (UIWorld* world = self.get()) world->OnScrollBegin();
        });
        mainUI->pageControl->onPageChanged.AddListener(this, [self](int p) {
            if (UIWorld* world = self.get()) world->OnScrollChanged(p);
        });
    }
    // 2. The arrows wait off screen.
    if (btLast) {
        // OnScrollChanged switches the arrows on and slides them to x 0.
        btLast->SetActive(false);
        btLast->transform().set_localPosition({-kArrowPark, 0.f, 0.f});
    }
    if (btNext) {
        btNext->SetActive(false);
        btNext->transform().set_localPosition({kArrowPark, 0.f, 0.f});
    }
    // 3. The pages turn in.
    for (auto& pagePtr : chapterMaps) {
        eng::GameObject* page = pagePtr.get();
        if (!page) continue;
        // All pages are switched on for the opening turn; when the hell-chapter handler is first
        // run in Subscribe, RefreshShowChapter leaves only the current one active.
        page->SetActive(true);
        page->transform().set_localEulerAngles({0.f, 0.f, -kFlipAngle});
        eng::ObjectPtr<eng::GameObject> pageRef(page);
        eng::ObjectPtr<UIWorld> self(this);
        eng::Tween::LocalRotate(page->transform(), {0.f, 0.f, 0.f}, kFlipSeconds)
            .SetEase(eng::Ease::Linear)
            .OnComplete([self, pageRef] {
                if (self && pageRef) self->ShowChapterMap(*pageRef);
            });
    }
    // 4. After login, the change handlers.
    co_await Subscribe();
}

eng::Routine UIWorld::Subscribe() {
    // Each handler runs once as it is added. A menu hidden before login stops this wait; the
    // next showing starts it again.
    co_await eng::WaitUntil([] { return Global::AlreadyLogin; });
    // SetUp and OnEnable may each have a wait running. The first to pass login subscribes and any
    // other stops here, so no handler is added twice.
    if (_subscribed) co_return;
    _subscribed = true;
    // Without a talent controller there is no event to run the handler, so it is called once by
    // hand to give the offline button its first state.
    if (TalentCtrl* talents = TalentCtrl::Instance())
        talents->upgradeEvent.AddListener(this, &UIWorld::EventTalentLvCallback, true);
    else
        EventTalentLvCallback();
    GameDataMgr::eventPassFloor.AddListener(this, &UIWorld::EventPassFloorCallback, true);
    GameDataMgr::eventGiftGet.AddListener(this, &UIWorld::EventGiftCallback, true);
    GameDataMgr::eventDiamond.AddListener(this, &UIWorld::EventDiamondCallback, true);
    GameDataMgr::eventActivityTimes.AddListener(this, &UIWorld::EventActivityTimesCallback, true);
    GameDataMgr::eventLoginRewardGet.AddListener(this, &UIWorld::EventLoginDayCallback, true);
    GameDataMgr::eventSharePrize.AddListener(this, &UIWorld::EventSharePrizeCallback, true);
    GameDataMgr::eventUserExp.AddListener(this, &UIWorld::EventUserLvCallback, true);
    GameDataMgr::eventHellChapter.AddListener(this, &UIWorld::EventHellChapterCallback, true);
}

void UIWorld::ShowChapterMap(eng::GameObject& page) {
    eng::Tween::PunchScale(page.transform(), {0.1f, 0.1f, 0.1f}, 1.f);
}

void UIWorld::OnEnable() {
    // Before Start has run, SetUp is still to come and will subscribe itself.
    if (_started && !_subscribed) StartCoroutine(Subscribe());
    if (!Global::AlreadyLogin) return;
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    if (notice) notice->Show(true);
    LevelRewardTip();
    // Has to come before RefreshPage, whose RefreshChapterStat clears newLock. With chapter 4 just
    // opened, index 3 turns in and index 2 turns out.
    if (mgr->newLock) {
        const int chapter = mgr->gameData.currentChapter;
        Flip(chapter - 1, chapter - 2, -kFlipAngle, kFlipAngle);
    }
    RefreshPage();
    if (objHellLock) objHellLock->SetActive(HellLocked());
}

// State 0 hides the lock, 1 shows it closed, and 2 shows it opening until LateUpdate sets it back
// to 0. The field is the master copy and the animator's parameter follows it.
void UIWorld::SetLockState(int state) {
    _lockState = state;
    if (lockAni) lockAni->SetInteger("state", state);
}

void UIWorld::LateUpdate() {
    // The lock's look follows "state" (the unlock clip stands in as the open lock fading out).
    if (!lockAni) return;
    // The unlock clip plays once; the chapter it opened is open.
    if (_lockState == 2 && eng::Time::time() - _unlockTime >= kUnlockSeconds) SetLockState(0);
    // Showing the menu again restarts the animator with its defaults: give it the state back.
    if (lockAni->GetInteger("state") != _lockState) lockAni->SetInteger("state", _lockState);
    if (eng::Transform* icon = lockAni->transform().Find("Icon")) {
        const int state = lockState();
        // Switches the icon for every state but 0; below, state 2 gets a half-transparent white in
        // place of the gold.
        icon->gameObject().SetActive(state != 0);
        if (auto* image = icon->gameObject().GetComponent<eng::Image>())
            image->set_color(state == 2 ? eng::Color{1.f, 1.f, 1.f, 0.5f} : eng::Color{0.9f, 0.75f, 0.3f, 1.f});
    }
}

bool UIWorld::HellLocked() const {
    const GameData* data = Data();
    // Missing save data counts as locked.
    return !data || data->_unlockChapter < kHellOpensAt;
}

// Jumps to the current chapter's page without a turn, as needed when the mode changes.
void UIWorld::RefreshShowChapter() {
    GameData* data = Data();
    if (!data) return;
    const int shown = data->currentChapter - 1;
    for (int i = 0; i < static_cast<int>(chapterMaps.size()); ++i) {
        eng::GameObject* page = chapterMaps[i].get();
        if (!page) continue;
        page->SetActive(i == shown);
        // This is the identity rotation; a page that was flipped out earlier still stands at its
        // end angle and would reappear tilted.
        if (i == shown) page->transform().set_localRotation(eng::Quaternion(1.f, 0.f, 0.f, 0.f));
    }
    RefreshPage();
}

void UIWorld::RefreshPage() {
    const int target = mainUI && mainUI->pageControl ? mainUI->pageControl->targetPage() : kMapPage;
    OnScrollChanged(target);
}

// Ignores its argument and asks the page control for the target, so a page event and a direct
// RefreshPage act alike. The arrows are touched only when the map is the target; the chapter state
// is refreshed in any case.
void UIWorld::OnScrollChanged(int /*page*/) {
    const int target = mainUI && mainUI->pageControl ? mainUI->pageControl->targetPage() : kMapPage;
    GameData* data = Data();
    if (target == kMapPage && data && btLast && btNext) {
        // The first chapter has no left arrow and the last page shown has no right one.
        btLast->SetActive(data->currentChapter != 1);
        btNext->SetActive(data->currentChapter != totalChapterCount_show);
        for (eng::GameObject* bt : {btLast.get(), btNext.get()}) {
            // Stops a slide-out begun by OnScrollBegin, which would pull against the move back and
            // switch the arrow off at its end.
            eng::Tween::Kill(bt->transform());
            eng::Tween::LocalMoveX(bt->transform(), 0.f, kFlipSeconds).SetEase(eng::Ease::Linear);
        }
    }
    RefreshChapterStat();
}

void UIWorld::OnScrollBegin() {
    // Acts only on a drag that starts from the map itself.
    if (!mainUI || !mainUI->pageControl || mainUI->pageControl->currentPage() != kMapPage) return;
    // Paired by index with the buttons below: the left arrow leaves to the left, the right one to
    // the right.
    const float to[2] = {-kArrowPark, kArrowPark};
    eng::GameObject* bts[2] = {btLast.get(), btNext.get()};
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* bt = bts[i];
        if (!bt) continue;
        eng::Tween::Kill(bt->transform());
        eng::ObjectPtr<eng::GameObject> ref(bt);
        eng::Tween::LocalMoveX(bt->transform(), to[i], 0.1f).SetEase(eng::Ease::Linear).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
}

// Updates lock, cover and progress lines for the current chapter. The lock is closed when that
// chapter lies past the unlocked one: with chapter 3 unlocked, page 4 gives state 1 and pages 1 to
// 3 give 0. A refresh in a later frame sets this even while the unlock is still playing.
void UIWorld::RefreshChapterStat() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    const int unlock = data.unlockChapter();
    if (mgr->newLock) {
        // Cleared at once, so one unlock plays one time however many refreshes follow.
        mgr->newLock = false;
        SetLockState(2);
        _unlockFrame = eng::Time::frameCount();
        _unlockTime = eng::Time::time();
        // Replaces a call still pending, so the prompt comes once, counted from the latest unlock.
        CancelInvoke("NewSkill");
        Invoke("NewSkill", kNewSkillDelay);
    } else if (!(_lockState == 2 && _unlockFrame == eng::Time::frameCount())) {
        // A second refresh in the frame of the unlock (the return to the menu runs two) lets
        // the unlock play.
        SetLockState(unlock < data.currentChapter ? 1 : 0);
    }
    if (none) none->SetActive(data.currentChapter > totalChapterCount);
    for (int i = 0; i < static_cast<int>(chapterPassMax.size()); ++i) {
        eng::Text* text = chapterPassMax[i].get();
        if (!text) continue;
        eng::Transform* parent = text->transform().parent();
        const int c = i + 1;
        // With chapter 3 unlocked, pages 4 and up lose their strip, pages 1 and 2 show the fixed
        // word 698, and page 3 shows its floor progress.
        if (c > unlock) {
            if (parent) parent->gameObject().SetActive(false);
            continue;
        }
        if (parent) parent->gameObject().SetActive(true);
        if (c < unlock) {
            text->set_text(WordTranslation::GetWord(698));
        } else {
            const ChapterConfig* row = ConfigLoadMgr::chapterConfigMgr.GetData(unlock);
            // The floor shown is the one after the last passed: with 4 floors passed in a chapter
            // of length 20, the values are 5 and 20. A missing row gives 0 as the length.
            text->set_text(eng::Format(WordTranslation::GetWord(697), data.passFloor() + 1, row ? row->length : 0));
        }
    }
}

void UIWorld::NewSkill() {
    if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) prompt->UnLockNewSkill();
}

// Turns one page in from the angle `from` to upright and another out to `to`, at the same time.
// Arguments are page indexes, not chapter numbers, and an index without a page skips that half.
void UIWorld::Flip(int incoming, int outgoing, float from, float to) {
    eng::ObjectPtr<UIWorld> self(this);
    if (eng::GameObject* in = PageAt(incoming)) {
        // The page may still be turning out after quick taps back and forth; if that tween ran on,
        // its end would switch off the page now coming in.
        eng::Tween::Kill(in->transform());
        in->SetActive(true);
        // A bounce cut short can leave the page at a slightly wrong size, so the scale is set back
        // to 1.
        in->transform().set_localScale({1.f, 1.f, 1.f});
        in->transform().set_localEulerAngles({0.f, 0.f, from});
        eng::ObjectPtr<eng::GameObject> ref(in);
        eng::Tween::LocalRotate(in->transform(), {0.f, 0.f, 0.f}, kFlipSeconds)
            .SetEase(eng::Ease::Linear)
            .OnComplete([self, ref] {
                if (self && ref) self->ShowChapterMap(*ref);
            });
    }
    if (eng::GameObject* out = PageAt(outgoing)) {
        out->transform().set_localScale({1.f, 1.f, 1.f});
        eng::Tween::Kill(out->transform());
        eng::ObjectPtr<eng::GameObject> ref(out);
        eng::Tween::LocalRotate(out->transform(), {0.f, 0.f, to}, kFlipSeconds)
            .SetEase(eng::Ease::Linear)
            .OnComplete([ref] {
                // The outgoing page stays active until its turn is over; hiding it earlier would
                // cut the movement off.
                if (ref) ref->SetActive(false);
            });
    }
}

void UIWorld::BtNextChapterCallback() {
    GameData* data = Data();
    if (!data || data->currentChapter >= totalChapterCount_show) return;
    // Indexes are taken before the chapter number changes: from chapter 3, index 3 (chapter 4)
    // comes in and index 2 goes out. Locked chapters can be paged to as well; RefreshPage then
    // shows the lock.
    Flip(data->currentChapter, data->currentChapter - 1, -kFlipAngle, kFlipAngle);
    ++data->currentChapter;
    RefreshPage();
}

void UIWorld::BtLastChapterCallback() {
    GameData* data = Data();
    if (!data || data->currentChapter <= 1) return;
    // The mirror of the next button: from chapter 3, index 1 comes in and index 2 goes out, with
    // both angles reversed.
    Flip(data->currentChapter - 2, data->currentChapter - 1, kFlipAngle, -kFlipAngle);
    --data->currentChapter;
    RefreshPage();
}

void UIWorld::BtStartCallback() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("Button_Click_Big");
    // The closed lock stops the start; the opening lock, state 2, does not, because that chapter
    // is already unlocked.
    if (lockState() == 1) return;
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    // Too few tickets open the refill panel, and the player has to press start again afterwards.
    if (data.ticket() < Global::ticket_normalLevelPrice) {
        OpenPanel(&UIObject::panel_uiticketbuy);
        return;
    }
    // Looked up before the tickets are taken, so a missing run manager costs the player nothing.
    GameMgr* game = GameMgr::Instance();
    if (!game) {
        eng::Log::Error("UIWorld: no run manager, the chapter cannot start");
        return;
    }
    data.set_ticket(data.ticket() - Global::ticket_normalLevelPrice);
    game->StartGame(data.currentChapter, ChapterType::Normal);
    InterstitialMgr::LoadInterstitial();
    mgr->Save(false);
}

void UIWorld::BtSwitchHellCallback() {
    // The lock mark itself is the test, so it has to be kept up to date; OnEnable and
    // EventHellChapterCallback both set it from HellLocked.
    if (objHellLock && objHellLock->activeSelf()) {
        if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(634);
        return;
    }
    if (GameData* data = Data()) data->set_isHellChapter(1);
    EventPassFloorCallback();
}

void UIWorld::BtSwitchNormalCallback() {
    if (GameData* data = Data()) data->set_isHellChapter(0);
    EventPassFloorCallback();
}

void UIWorld::BtHomeCallback() { OpenPanel(&UIObject::panel_uitalent); }
void UIWorld::BtSetCallback() { OpenPanel(&UIObject::panel_uiset); }
void UIWorld::BtOfflineCallback() { OpenPanel(&UIObject::panel_uioffline); }
void UIWorld::BtPassLevelRewardCallback() { OpenPanel(&UIObject::panel_uilevelreward); }
void UIWorld::BtGiftCallback() { OpenPanel(&UIObject::panel_uigift); }
void UIWorld::BtVipCallback() { OpenPanel(&UIObject::panel_uigiftroll); }
void UIWorld::BtActivityCallback() { OpenPanel(&UIObject::panel_uiactive); }
void UIWorld::BtShareCallback() { SocialMgr::Share(); }

void UIWorld::BtNoticeCallback() {
    // The banner's active state decides the direction, so a tap while it is folding but not yet
    // hidden asks for another fold.
    if (notice) notice->Show(!notice->gameObject().activeSelf());
}

// Switches the slot around a button and not the button itself, so it fits only buttons that were
// given a slot in BuildTree.
void UIWorld::ShowParent(eng::ObjectPtr<eng::GameObject>& button, bool show) {
    if (!button) return;
    if (eng::Transform* parent = button->transform().parent()) parent->gameObject().SetActive(show);
}

void UIWorld::EventTalentLvCallback() { ShowParent(btOffline, OfflineEarnings::isOpen()); }

void UIWorld::EventGiftCallback() {
    if (GameData* data = Data()) ShowParent(btGift, !data->gift_geted());
}

void UIWorld::EventSharePrizeCallback() {
    if (GameData* data = Data(); data && objSharePrizeTip) objSharePrizeTip->SetActive(data->sharePrize());
}

void UIWorld::EventUserLvCallback() {
    // The activity button appears from level 4 on.
    if (GameData* data = Data()) ShowParent(btActivity, data->userLv() > 3);
}

void UIWorld::EventHellChapterCallback() {
    GameData* data = Data();
    if (!data) return;
    if (objHellLock) objHellLock->SetActive(HellLocked());
    const bool hell = data->isHellChapter() == 1;
    // The two switch buttons share one place on the screen, so exactly one is active: the one
    // leading to the other mode.
    if (btSwitch_hell) btSwitch_hell->SetActive(!hell);
    if (btSwitch_normal) btSwitch_normal->SetActive(hell);
    RefreshShowChapter();
}

void UIWorld::EventPassFloorCallback() {
    GameData* data = Data();
    if (!data) return;
    const auto& rows = ConfigLoadMgr::levelRewardConfigMgr.list;
    if (!rows.empty() && text_passLevelReward) {
        // Picks the first row past the last claimed id, which needs the list in rising id order.
        // When everything is claimed, the last row stays on show.
        const LevelRewardConfig* shown = &rows.back();
        for (const LevelRewardConfig& row : rows)
            if (row.id > data->passFloorReward_geted()) {
                shown = &row;
                break;
            }
        // An id is chapter * 1000 + floor, so 1020 is shown as chapter 1, floor 20.
        text_passLevelReward->set_text(eng::Format(WordTranslation::GetWord(153), shown->id / 1000, shown->id % 1000));
    }
    LevelRewardTip();
}

// Lights the dot when the next unclaimed reward has been reached. With nothing claimed that is the
// first row, otherwise the row after the claimed one; after the last row, or for an id not in the
// list, there is no next and the dot is off.
void UIWorld::LevelRewardTip() {
    if (!levelRewardTip) return;
    GameData* data = Data();
    const auto& rows = ConfigLoadMgr::levelRewardConfigMgr.list;
    const LevelRewardConfig* next = nullptr;
    if (data && !rows.empty()) {
        const int claimed = data->passFloorReward_geted();
        if (claimed == 0) {
            next = &rows.front();
        } else {
            for (size_t i = 0; i + 1 < rows.size(); ++i)
                if (rows[i].id == claimed) {
                    next = &rows[i + 1];
                    break;
                }
        }
    }
    // Uses the same scale as the row ids: chapter 2 with 10 floors passed gives 2010, which
    // reaches a reward with id 2005 but not one with 2020.
    const int progress = data ? data->unlockChapter() * 1000 + data->passFloor() : 0;
    levelRewardTip->SetActive(next && progress >= next->id);
}

void UIWorld::ActiveTip() {
    GameData* data = Data();
    if (!activeTip || !data) return;
    // Off only when no activity tries are left and the login reward has been taken; either one
    // still open lights the dot.
    activeTip->SetActive(!(data->dartfall_activityTimes() <= 0 && data->loginRewardGeted()));
}

void UIWorld::GiftRollTip() {
    if (!vipTip) return;
    // Off to begin with, so that each early return below leaves the dot dark.
    vipTip->SetActive(false);
    GameData* data = Data();
    if (!data) return;
    const eng::DateTime now = eng::Clock::Now();
    // Nothing can be claimed once the roll has ended, or when the purchase belongs to another roll
    // version.
    if (now.Ticks() >= Global::giftRollEndTime.Ticks() || data->giftRollVersion_purchased != Global::giftRollVersion)
        return;
    // Whole days since the start, with the fraction cut off: after 2.9 days the value is 2, and
    // rows with ids up to 2 are open.
    const auto days = static_cast<int>((now - Global::giftRollStartTime).TotalDays());
    for (const GiftRollConfig& row : ConfigLoadMgr::giftRollConfigMgr.list) {
        if (row.id > days) continue;
        // The two tracks are checked separately: each needs its own purchase, and its progress
        // must point at a row that is already open. One match is enough to light the dot.
        if ((data->haveGiftRoll_svip && row.id == data->getProgress_svipGiftRoll) ||
            (data->haveGiftRoll_vip && row.id == data->getProgress_vipGiftRoll)) {
            vipTip->SetActive(true);
            return;
        }
    }
}
