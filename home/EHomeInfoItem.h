#pragma once
// One row of the raid log: who raided whom, when and how it ended. Set(log), in order:
//   1. both backgrounds and both tags hidden; textTime the local "yyyy/MM/dd HH:mm:ss" of
//      updateTime (ms); objGet shown exactly when the log's reward is pending; btAttack hidden;
//   2. by whether the player made the raid (nickName is the own one) and by result:
//        own raid, won:      attack tag,  win background,  word 584 with otherNickName;
//        own raid, lost:     attack tag,  fail background, word 585 with otherNickName;
//        raided, raider won: defence tag, fail background, word 586 with nickName, raid back;
//        raided, held:       defence tag, win background,  word 587 with nickName.
// Claim: goods 1019 x 5 (no daily cap), the reward popup, save, objGet hidden and the log's
// reward cleared, then getChallengeReward with the log's id (the grant does not wait for it).
// Raid back: the home raid of HomeRaid on the raider, tickets checked after the protection
// reply. Copies come from the template "UI/EHomeInfoItem".
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "online/ChallengeLog.h"

class EHomeInfoItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EHomeInfoItem";
    static constexpr int kWordOwnWon = 584, kWordOwnLost = 585, kWordRaidedLost = 586, kWordRaidedHeld = 587;
    static constexpr int kClaimGoods = 1019, kClaimCount = 5;

    eng::ObjectPtr<eng::Text> textInfo, textTime;
    eng::ObjectPtr<eng::GameObject> objBgWin, objBgFail, objTagAtk, objTagDefense, objGet;
    eng::ObjectPtr<eng::GameObject> btGet, btAttack;

    const ChallengeLog& log() const { return _log; }

    void Set(const ChallengeLog& p_log);
    void BtGetCallback();
    void BtAttackCallback();

    void Start() override;

    static void RegisterTemplate();

private:
    ChallengeLog _log;
};
