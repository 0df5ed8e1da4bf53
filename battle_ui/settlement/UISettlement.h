#pragma once
// The settlement of every run but ranked play. When shown it builds the run's goods list,
// credits it and saves, in order:
//    1. list emptied; noClose for the first second;
//    2. coins: with the coin perk the run coins grow by 10 per full 100; then coins > 0 go in;
//    3. the planned equipment picked up (indices up to getEquipIndex), one each;
//    4. the planned materials picked up (indices up to getMaterialIndex), one each;
//    5. the home items picked up (getHomeEles);
//    6. outside home raids the chapter row's exp to the player-level bar; a home raid takes the
//       raid steps instead (RaidSteps below);
//    7. the floor number; 8. the sound "win" (every outcome);
//    9. the layout and the record (a raid: objHome, no record): a Normal run shows the chapter (word 313) and records
//       r = chapter x 1000 + floor - 1 (the run's chapter): a new best raises maxRecord (one
//       value for both modes) with "RebornSecond" and the new-record mark; passFloor (the mode's
//       copy) becomes floor - 1 when unlockChapter x 1000 + passFloor is below r, so it never
//       goes down; other kinds show word 169 (after a Dartfall run analytics 36 and 37 once);
//   10. every entry granted (GameDataMgr.GetGoods), then saved;
//   11. one goods icon per entry under goodsParent;
//   12. the double offer, unless the list is empty or the run is a home raid: the collect
//       button hides for 2 s of real time.
// Collect returns to the main menu. Double (once) plays a video; on success the list is granted
// again and saved, the counts doubled and shown in the reward popup, and once that closes the
// settlement hides and the game returns to the main menu. The time scale is left alone.
//
// Raid steps (ChapterType::Home), in place of step 6: objWin and objFail hidden, then the one of
// the outcome shown. Unless it is a test raid of one's own home (isHomeTest):
//   lost: 1 energy ball (goods 1019) while getEnergy_today <= 99 (+1 to it); home experience 4;
//         the raid log saveChallengeLog with result 1;
//   won:  willEquips[0] while getEquip_today_home <= 4 (+1 to it; nothing when the run planned
//         no equipment); n = max(1, items placed in the raided home + its homeLv - its level's
//         editItemLimit_total) energy balls while getEnergy_today <= 99 (+n); home experience 8;
//         the raid log with result 0.
// The log goes with the raided home's playerId and nickname; its reply is not read, and the
// rewards are credited and saved whatever becomes of it. No user experience for a raid.
#include <vector>

#include "core/save/GoodsDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class EGradeShow;
class EHomeGradeShow;
class GameMgr;
class HomeInfo;
class GameData;

class UISettlement : public eng::Component {
public:
    static constexpr float kCollectHiddenSeconds = 2.f;

    eng::ObjectPtr<eng::GameObject> objNormal;
    eng::ObjectPtr<eng::GameObject> objHome;
    eng::ObjectPtr<eng::GameObject> objWin;
    eng::ObjectPtr<eng::GameObject> objFail;
    eng::ObjectPtr<eng::GameObject> objNewRecord;
    eng::ObjectPtr<eng::Text> textFloor;
    eng::ObjectPtr<eng::Text> textChapter;
    eng::ObjectPtr<eng::GameObject> btGet;
    eng::ObjectPtr<eng::GameObject> btGetDouble;
    eng::ObjectPtr<eng::GameObject> btClose;
    eng::ObjectPtr<eng::GameObject> btCloseTip;
    eng::ObjectPtr<eng::GameObject> goodsParent;
    eng::ObjectPtr<EGradeShow> eGrade;
    eng::ObjectPtr<EHomeGradeShow> eHomeGrade;
    bool noClose = false;

    const std::vector<GoodsDat>& goodsList() const { return _goodsList; }
    // Merges into the entry of that id; a new id with a count above 0 is appended.
    void AddGoods(int p_id, int p_count);
    // Step 9's record of a Normal run that ended on `floor` of `chapter`; true for a new best.
    static bool RecordNormalRun(GameData& data, int chapter, int floor);
    // The energy balls of a won raid on `p_home`: placed items + homeLv - the level's
    // editItemLimit_total, at least 1.
    static int RaidEnergy(const HomeInfo& p_home);

    void BtGetCallback();
    void BtDoubleCallback();
    // Hides the panel and returns to the main menu, once the close hint shows and after the
    // first second. The panel binds it to no button.
    void BtClose();

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();
    void Build();
    void ShowGoods();
    void RaidSteps(GameMgr& game, GameData& data);
    void NoClose() { noClose = false; }
    void VideoFinished(bool ok);
    eng::Routine HideCollectAWhile();
    eng::Routine LeaveAfterPopup();

    std::vector<GoodsDat> _goodsList;
    bool _doubled = false;
    bool _leaving = false;
};
