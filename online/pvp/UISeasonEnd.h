#pragma once
// The season-end panel (panel_uiseasonend), opened by the main menu when its ranked page comes
// into view in the season after lastSeason. When shown it draws the dan of the past season
// (lastSeasonDan, lastSeasonStar; the star icons count the raw stars), the titles
// "本赛季您达到{0}段位" with the dan name and "第{0}赛季奖励" with lastSeason, and one goods icon per
// pair of that dan's rewards. Its only way out, the take button: 3 ranked tickets, the ladder
// back to dan 1 with 1 star, the rewards credited, lastSeason = the season in force and the
// past-season dan and stars the reset ones (PvpMgr::SaveLastInfo: an idle next season then pays
// dan 1, not this reward again), the save, the panel hidden, the reset position uploaded.
#include <vector>

#include "core/save/GoodsDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UISeasonEnd : public eng::Component {
public:
    static constexpr int kTicketPrize = 3;
    static constexpr int kStarIcons = 3;
    static constexpr int kGetWord = 2106;
    static constexpr const char* kTitleText = "本赛季您达到{0}段位";
    static constexpr const char* kRewardTitleText = "第{0}赛季奖励";

    eng::ObjectPtr<eng::GameObject> btGet, objStarx3, objStarx1, goodsP, startParent;
    eng::ObjectPtr<eng::Image> imageDan;
    eng::ObjectPtr<eng::Text> textTitle, textTitle_reward, textDan, textStarCount;

    const std::vector<GoodsDat>& goods() const { return _goods; }

    void BtGetCallback();

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();

    std::vector<GoodsDat> _goods;
};
