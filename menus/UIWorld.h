#pragma once
// The world-map page of the main menu (page 2): one page per chapter (seven; the seventh is the
// placeholder of chapters to come), the lock and floor progress of the shown chapter, the
// normal/hell switch, the start button and the side buttons with their red dots.
//
// Set-up (first activation, a routine): wire the buttons and the page control's drag-begin and
// page-changed events; park btLast/btNext hidden at local x -400/400; turn every chapter page in
// from z -60 to 0 in 0.5 s (then punch its scale); wait for Global::AlreadyLogin, then add the
// change handlers, each run once as it is added.
// Each showing after login: the notice unfolds, the floor-reward dot, the newLock flip from
// chapter currentChapter - 1, the page-changed refresh and the hell lock.
// Page-changed refresh: on page 2 the arrows show (none before chapter 1 or after page 7) and
// slide to x 0; then RefreshChapterStat: newLock -> lock "state" 2 and the new-skill popup 1.5 s
// later, else "state" 1 while unlockChapter < currentChapter, else 0; the placeholder cover
// above totalChapterCount; each chapter's progress line.
// Start: click sound; "state" 1 does nothing; 4 tickets or fewer open the refill panel; else 5
// tickets are spent, the chapter starts as a Normal run and the record is saved.
// currentChapter moves by one per flip and is not saved by the flip.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class UIMain;
class UINotice;

class UIWorld : public eng::Component {
public:
    static inline int totalChapterCount = 6;       // playable chapters
    static inline int totalChapterCount_show = 7;  // map pages
    static constexpr float kFlipSeconds = 0.5f;
    static constexpr float kFlipAngle = 60.f;
    static constexpr float kArrowPark = 400.f;
    static constexpr float kNewSkillDelay = 1.5f;
    static constexpr float kUnlockSeconds = 1.f;  // the unlock clip, then the lock is gone
    static constexpr int kHellOpensAt = 4;  // normal unlocked chapter that opens hell mode

    static UIWorld* Instance() { return _instance.get(); }

    // ---- scene links ----
    std::vector<eng::ObjectPtr<eng::GameObject>> chapterMaps;  // chapter 1 first, then the placeholder
    std::vector<eng::ObjectPtr<eng::Text>> chapterPassMax;     // one progress line per page
    eng::ObjectPtr<eng::GameObject> none;
    eng::ObjectPtr<UIMain> mainUI;
    eng::ObjectPtr<eng::Animator> lockAni;  // int "state": 0 open, 1 locked, 2 just unlocked
    eng::ObjectPtr<eng::GameObject> btStart, btSwitch_normal, btSwitch_hell, objHellLock, btLast, btNext;
    eng::ObjectPtr<eng::GameObject> btTalent, btSet, btOffline, btPassReward, btGift, btActivity, btShare, btVip,
        btNotice;
    eng::ObjectPtr<eng::Text> text_passLevelReward;
    eng::ObjectPtr<eng::GameObject> levelRewardTip, activeTip, objSharePrizeTip, vipTip;
    eng::ObjectPtr<UINotice> notice;

    // The lock animator's "state" (kept over the animator's restart when the menu shows again).
    int lockState() const { return _lockState; }

    // Shows only the page of currentChapter, at rotation zero, then the page-changed refresh.
    void RefreshShowChapter();
    // The reward-track dot: shown only while the track bought is the current one and still runs,
    // and a day already reached is the next to claim on an open row.
    void GiftRollTip();
    void RefreshChapterStat();
    void LevelRewardTip();
    void ActiveTip();

    // ---- buttons ----
    void BtStartCallback();
    void BtLastChapterCallback();
    void BtNextChapterCallback();
    void BtSwitchHellCallback();
    void BtSwitchNormalCallback();
    void BtHomeCallback();
    void BtSetCallback();
    void BtOfflineCallback();
    void BtPassLevelRewardCallback();
    void BtGiftCallback();
    void BtVipCallback();
    void BtActivityCallback();
    void BtShareCallback();
    void BtNoticeCallback();

    // ---- page control ----
    void OnScrollBegin();
    void OnScrollChanged(int page);

    // ---- change events ----
    void EventTalentLvCallback();
    void EventPassFloorCallback();
    void EventGiftCallback();
    void EventDiamondCallback() { LevelRewardTip(); }
    void EventActivityTimesCallback() { ActiveTip(); }
    void EventLoginDayCallback() { ActiveTip(); }
    void EventSharePrizeCallback();
    void EventUserLvCallback();
    void EventHellChapterCallback();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void BuildTree();
    eng::Routine SetUp();
    eng::Routine Subscribe();
    void NewSkill();
    void RefreshPage();
    // Turns `incoming` in from z `from` to 0 and `outgoing` out to z `to` (then hides it).
    void Flip(int incoming, int outgoing, float from, float to);
    void ShowChapterMap(eng::GameObject& page);
    eng::GameObject* PageAt(int index) const;
    bool HellLocked() const;
    void ShowParent(eng::ObjectPtr<eng::GameObject>& button, bool show);

    void SetLockState(int state);

    bool _started = false;
    bool _subscribed = false;
    int _lockState = 0;
    int64_t _unlockFrame = -1;
    float _unlockTime = 0.f;
    static inline eng::ObjectPtr<UIWorld> _instance;
};
