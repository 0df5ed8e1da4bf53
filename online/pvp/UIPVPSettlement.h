#pragma once
// The ranked settlement (panel_uipvpsettlement), opened by GameMgr::PvpEnd when a participant's
// capture-point score reaches 100; it ends every practice and ranked match. When shown:
//   1. time scale 0 (1 again when hidden);
//   2. the goods list (AddGoods merges by id; a new id only with a count above 0): with the coin
//      perk the run coins grow by (coins / 100) x 10; the coins; each planned equipment drop up
//      to getEquipIndex and each planned material up to getMaterialIndex, one each; always one
//      skin chip (1011);
//   3. one goods icon per entry;
//   4. the double button shown; the take button hidden for 2 s of real time;
//   5. the list credited (GameDataMgr::GetGoods);
//   6. the close hint hidden for 2 s of real time;
//   7. the four participants ranked (RankParticipants) into the rows, first place first;
//   8. in a run still of kind PVP: the opponents hidden, the run kind Normal, the hero's stats
//      recomputed (the match's bonus goes);
//   9. the player wins when the first place is the hero: a ranked match gains a star
//      (PvpMgr::AddStar), faillTimes = 0, the banner flies in, sound "win"; else a ranked match
//      loses a star (PvpMgr::RemoveStar), the banner hidden, faillTimes + 1, sound "fail".
//      Whenever the ladder did not change (a practice match, a win at the top, a loss at the
//      bottom) the record is saved here, so the credited goods and faillTimes are never lost.
// The banner, in real time: at local (2000, 490, 0); 0.5 s later the sound "congratulations"
// and a linear move to local x 0 in 0.2 s, ignoring the time scale.
// Leaving: take, or a tap on the panel while the close hint shows, hides the panel and returns
// to the main menu. The double plays a rewarded video (log "video:" True/False); once watched the
// panel hides, the game returns to the menu, the list is credited again and saved, and the
// reward popup shows the doubled counts. An unwatched video leaves the panel as it was.
#include <array>
#include <vector>

#include "core/save/GoodsDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

class EPvpItem;
class GameMgr;
struct PvpVirtualPlayerDat;

class UIPVPSettlement : public eng::Component {
public:
    static constexpr float kHiddenSeconds = 2.f;  // take button and close hint, real time
    static constexpr float kBannerDelay = 0.5f, kBannerMove = 0.2f;
    static constexpr float kBannerStartX = 2000.f, kBannerY = 490.f;
    static constexpr int kCoin = 1001, kSkinChip = 1011;
    // Bubble passes of the ranking, at most.
    static constexpr int kRankPasses = 3;

    eng::ObjectPtr<eng::GameObject> btCloseTip;
    eng::ObjectPtr<eng::GameObject> objWinTag;
    eng::ObjectPtr<eng::GameObject> btGetDouble;
    eng::ObjectPtr<eng::GameObject> btGet;
    eng::ObjectPtr<eng::GameObject> goodsParent;
    std::array<eng::ObjectPtr<EPvpItem>, 4> items;

    const std::vector<GoodsDat>& goodsList() const { return _goodsList; }
    // The participants of the last showing, best first.
    const std::vector<PvpVirtualPlayerDat*>& dats() const { return _dats; }
    // The player placed first in the last showing.
    bool win() const { return _win; }

    void AddGoods(int p_id, int p_count);

    // ---- the ranking (also the match's pause panel's) ----
    // score x 100 + kill x 10; deaths do not count.
    static int RankKey(const PvpVirtualPlayerDat& dat);
    // Bubble passes, at most kRankPasses, stopping after one without a swap; neighbours swap
    // only when the first has the strictly smaller key, so ties keep the given order.
    static void SortByKey(std::vector<PvpVirtualPlayerDat*>& dats);
    // The player, then opponents 1 to 3, each taking its score from the capture point's record
    // when it has an entry there, sorted by SortByKey.
    static std::vector<PvpVirtualPlayerDat*> RankParticipants(GameMgr& game);

    void BtGetCallback();
    void BtDoubleCallback();
    void BtCloseCallback();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildTree();
    void Settle();
    void BuildGoods();
    void ShowGoods();
    void Leave();
    void VideoFinished(bool ok);
    eng::Routine HideAWhile(eng::ObjectPtr<eng::GameObject> target);
    eng::Routine WinEffect();

    std::vector<GoodsDat> _goodsList;
    std::vector<PvpVirtualPlayerDat*> _dats;
    bool _win = false;
    bool _doubled = false;
    bool _leaving = false;
};
