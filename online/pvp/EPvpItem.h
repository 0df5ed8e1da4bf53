#pragma once
// One scoreboard row of the ranked panels (the settlement, the match's pause and respawn
// panels). Set(dat): name; word 174 + level + two blanks + word 474 with the fight value; the
// dan badge "Image/" + the dan row's icon and the dan name; kills, deaths and score as decimal
// text; the row background bg_self for the player's own record (its instanceId is the run
// manager's selfPlayer_dat's), bg_other for the others. A dan without a row keeps the badge and
// dan name (logged).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct PvpVirtualPlayerDat;

class EPvpItem : public eng::Component {
public:
    static constexpr int kLevelWord = 174;
    static constexpr int kFightWord = 474;

    std::string bg_self = "Image/pvp_item_self";
    std::string bg_other = "Image/pvp_item_other";
    eng::ObjectPtr<eng::Image> dan;
    eng::ObjectPtr<eng::Image> imageBg;
    eng::ObjectPtr<eng::Text> textName, textLv, textDan, textKill, textDeath, textScore;

    void Set(const PvpVirtualPlayerDat& dat);

    // A row named `name` under `parent` at `pos`, with its widgets.
    static EPvpItem* Build(eng::Transform& parent, const std::string& name, eng::Vector2 pos);
};
