#pragma once
// One row of a home leaderboard. Set(row) keeps the row, shows the first-place mark at rank 1,
// the rank and nickname, then each value behind its label word and the full-width colon: home
// level (605), highest guard level (606), raids won (607), defences won (608), guards (609); the
// background bg_self on the player's own row (its playerId).
// The look button downloads that player's home (getOtherHomeData, with the loading panel); on
// code "0" the row's cabins become the home's (checked and padded to its level; an empty list
// gets one empty cabin) and the home preview starts (GameMgr::StartPreviewHome with the row's
// cabins and home level). Any other code, or a home that does not read, does nothing.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/rank/RankDat.h"

class EHomeRankItem : public eng::Component {
public:
    static constexpr int kLvWord = 605, kMaxEleLvWord = 606, kAttackWinWord = 607, kDefenseWinWord = 608,
                         kEleCountWord = 609, kLookWord = 3100;

    std::string bg_self = "Image/rank_item_self";
    std::string bg_other = "Image/rank_item_other";
    eng::ObjectPtr<eng::Image> imageBg;
    eng::ObjectPtr<eng::Text> textRank, textName, textLv, textMaxEleLv, textEleCount, textAttackWin, textDefenseWin;
    eng::ObjectPtr<eng::GameObject> objOne, btLook;

    const HomeRankDat& _dat() const { return _row; }

    void Set(const HomeRankDat& p_dat);
    void BtLookCallback();
    // A getOtherHomeData reply for this row.
    void OnHomeReply(const std::string& p_reply);

    static EHomeRankItem* Build(eng::Transform& parent, const std::string& name, eng::Vector2 pos = {0.f, 0.f});

private:
    HomeRankDat _row;
};
