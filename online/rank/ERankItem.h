#pragma once
// One row of the ranked leaderboard. Set(row): the first-place mark at rank 1; rank, nickname,
// word 474 with the fighting value; the dan clamped into 1..6 in the row (the server may send a
// dan past the top; a dan below 1 has no badge of its own and shows dan 1); the dan badge
// "Image/" + the dan row's icon and PvpMgr::DanName; the score "x" + stars at dan 6, else "x" +
// the three-icon count (StarCountShow); the background bg_self on the current account's row.
// The kill and death texts stay as laid out.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct RankDat;

class ERankItem : public eng::Component {
public:
    static constexpr int kFightWord = 474;

    std::string bg_self = "Image/rank_item_self";
    std::string bg_other = "Image/rank_item_other";
    eng::ObjectPtr<eng::Image> dan, imageBg;
    eng::ObjectPtr<eng::Text> textRank, textName, textLv, textDan, textScore, textKill, textDeath;
    eng::ObjectPtr<eng::GameObject> objOne;

    void Set(RankDat& p_dat);

    // A row named `name` under `parent`, with its widgets.
    static ERankItem* Build(eng::Transform& parent, const std::string& name, eng::Vector2 pos = {0.f, 0.f});
};
