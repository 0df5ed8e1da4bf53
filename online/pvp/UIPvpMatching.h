#pragma once
// The matching panel (panel_uimatching), between the ranked page's start buttons and the match.
// There is no server matchmaking: the three opponents are made on the device. Showing the panel
// starts everything (the ranked page has checked the price before):
//   1. searching; the searching caption only for a ranked match (PvpMgr::pvpModel Normal);
//   2. GameMgr::SetVirtualPlayerDat fills the four participants;
//   3. the cancel button shown, slots 2-4 waiting, the counter and the reveal started.
// The reveal, in scaled time (the menu runs at time scale 1):
//   slot 1 the player; ranked: a random 0-3 s, opponent 1, 0-1 s, opponent 2, 0-1 s, opponent 3
//   (practice: 0.1 s, then all three at once); the cancel button hidden; 1 s; found; 2 s; the
//   panel hidden; GameMgr::StartGame(2001, PVP); only then the price (practice 3 tickets;
//   ranked 1 ranked ticket, else 5 tickets), the analytics (practice 146 once and 147; ranked
//   126 once) and GameDataMgr::Save.
// The counter, in real time (it runs at any time scale): text_time shows the seconds counted,
// 0 first and one more each second, pulsing from 1.3 to 0.8 in 0.98 s; once found it shows word
// 503 and pulses from 1.5 to 0.8 in 0.3 s. The pulses ignore the time scale.
// Cancel hides the panel: hiding ends both routines, so nothing is charged, sent or saved; the
// opponents made stay until the next showing replaces them.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "online/pvp/PvpMgr.h"

class EMatchingItem;
class GameData;
class GameMgr;
struct PvpVirtualPlayerDat;

class UIPvpMatching : public eng::Component {
public:
    static constexpr int kPvpChapter = 2001;
    static constexpr int kFoundWord = 503;
    static constexpr int kPracticePrice = 3;      // tickets
    static constexpr int kRankedPvpPrice = 1;     // ranked tickets
    static constexpr int kRankedTicketPrice = 5;  // tickets, without a ranked ticket
    static constexpr float kRankedFirstWait = 3.f, kRankedNextWait = 1.f, kPracticeWait = 0.1f;
    static constexpr float kFoundWait = 1.f, kStartWait = 2.f;
    static constexpr int kPracticeEvent = 146, kPracticeTimesEvent = 147, kRankedEvent = 126;

    eng::ObjectPtr<eng::Text> text_time;
    eng::ObjectPtr<eng::GameObject> btCannel;
    eng::ObjectPtr<eng::GameObject> objSearchText;
    eng::ObjectPtr<EMatchingItem> p1, p2, p3, p4;

    int time() const { return _time; }
    bool searching() const { return _searching; }

    void BtCannelCallback();
    // Takes the entry price of a match of that kind from the record.
    static void ChargeEntry(GameData& data, PvpModel model);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildTree();
    eng::Routine Reveal();
    // The slot shows that participant record of the run manager.
    void ShowSlot(EMatchingItem* slot, PvpVirtualPlayerDat GameMgr::*record);
    eng::Routine CountTime();
    // The hide, the start, the price, the analytics and the save, in one go.
    void BeginMatch();

    int _time = 0;
    bool _searching = true;
};
