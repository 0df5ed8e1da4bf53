#pragma once
// The ranked page, page 4 of the main menu: the season (theme, introduction, number, time left),
// the dan badge, stars and progress, the season's dan rewards with their claim state, the
// season-end reward of the current dan and the ranked tickets; buttons for a ranked match, a
// practice match, the rules and the leaderboard.
//
// First start (a routine): Instance, the buttons wired, EventPvpTicket subscribed (it runs at
// once); 1 s; EventDanAndStar subscribed (it runs at once) and the season clock started; the
// season's texts and picture (words 432 and 435 with the season number); its rewards
// ("id,count;id,count...") into the reward slots, slot i for dan i + 2; the claimed tags.
// With no season started the season texts stay empty and the slots hidden.
// Each showing: the badge back at (0, 0, 0) (a shake may have left it off), both start buttons
// shown, then CheckDanAnimation: the season clock, and by PvpMgr::danAnimation the badge at rest
// (None), the star-loss (RemoveStar) or the star-gain (AddStar) animation; danAnimation None.
//
// Season clock, once a second while shown: past PvpMgr::seasonEndTime (or with no season) word
// 444 and no start buttons; more than 24 h left word 440 (days, hours); else word 441 (two-digit
// hours, minutes, seconds of the time left).
// Entry: ranked with more than 4 tickets or a ranked ticket, practice with more than 2 tickets,
// each setting PvpMgr::pvpModel and opening the matching panel; else the ticket refill panel.
// Badge at rest (EventDanAndStar): the dan's icon, StarCountShow(star) icons, the dan name,
// "x" + stars, the bar (dan - 1) / 6 + (star / StarCount_Dan) / 6, three icons below dan 6 and
// one with the count at dan 6, the reward lights, the season-end reward of the dan.
// A dan reward of slot i is claimable once per season when the dan is at least i + 2: its light
// shows while claimable, its tag once claimed.
//
// Star gain (game time): the dan before the gain (the dan below when the gain promoted, i.e. at
// star 1) with the new star hidden; 0.5 s; the new star from scale 6 to 1 in 0.4 s; 0.2 s; the
// current dan; the badge shakes 0.5 s.
// Star loss (game time): the state before (dan + 1 with 1 star when the dan is full, else one
// star more); 0.5 s; the lost star from scale 1 to 6 in 0.15 s; 0.15 s; it hides and the current
// dan and stars show; the badge shakes 0.5 s; 0.5 s; the star-protection offer
// (panel_uipvpbaostar).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GoodsDat.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GoodsItem;
struct DanConfig;

class UIPVP : public eng::Component {
public:
    static UIPVP* Instance() { return _instance.get(); }

    static constexpr int kRewardSlots = 5;        // dans 2 to 6
    static constexpr int kSeasonEndSlots = 3;
    static constexpr int kStarIcons = 3;
    static constexpr int kTitleWord = 432, kRewardTitleWord = 435;
    static constexpr int kDaysLeftWord = 440, kTimeLeftWord = 441, kSeasonOverWord = 444;
    static constexpr int kRankedTickets = 4, kPracticeTickets = 2;  // more than these
    static constexpr float kFirstStartWait = 1.f;

    // ---- scene links ----
    eng::ObjectPtr<eng::GameObject> btTest, btStart, btIntro, btRank;
    eng::ObjectPtr<eng::Image> imageThume;
    eng::ObjectPtr<eng::Text> textThume, textIntro, textTitle, textTitle_reward, textTime;
    eng::ObjectPtr<eng::Image> imageDan;
    eng::ObjectPtr<eng::Text> textDan, textStarCount;
    eng::ObjectPtr<eng::GameObject> startParent, objStarx3, objStarx1;
    eng::ObjectPtr<eng::Image> rewardBar;
    std::array<eng::ObjectPtr<GoodsItem>, kRewardSlots> rewards;
    std::array<eng::ObjectPtr<eng::GameObject>, kRewardSlots> rewards_geted;
    eng::ObjectPtr<eng::GameObject> lightParent;
    std::array<eng::ObjectPtr<GoodsItem>, kSeasonEndSlots> rewards_seasonEnd;
    eng::ObjectPtr<eng::Text> textTicket;
    eng::ObjectPtr<eng::GameObject> objTicket_pvp, objTicket;

    const std::vector<GoodsDat>& rewardGoods() const { return _rewardGoods; }
    // The star icon i under startParent.
    eng::GameObject* StarIcon(int i) const;

    // ---- buttons ----
    void BtStartCallback();
    void BtTestCallback();
    void BtIntroCallback();
    void BtRankCallback();
    void BtGetRewardCallback(int slot);

    // ---- the badge ----
    void CheckDanAnimation();
    void EventPvpTicket();
    void EventDanAndStar();
    void RefreshRewardTags();
    // The season clock's text and start buttons, now.
    void UpdateSeasonTime();

    // "id,count;id,count" as goods; a pair that does not read is skipped (logged).
    static std::vector<GoodsDat> ParseRewards(std::string_view text);
    // The season clock's text at `left` of the season (negative: over).
    static std::string SeasonTimeText(bool seasonStarted, eng::TimeSpan left);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildTree();
    eng::Routine FirstStart();
    eng::Routine SeasonClock();
    eng::Routine AddStarAnimation();
    eng::Routine RemoveStarAnimation();
    void StartSeasonClock();
    // The badge, the dan name and the star layout of `row` with `star` stars, `icons` icons lit.
    void ShowBadge(const DanConfig* row, int star, int icons);
    void ShakeBadge();

    std::vector<GoodsDat> _rewardGoods;
    eng::Coroutine _animation;
    bool _clockRunning = false;
    static inline eng::ObjectPtr<UIPVP> _instance;
};
