#pragma once
// The floor-reward panel: a sliding row of reward cards with the next reward in the middle
// (slot 2), its goods below and the claim buttons. Rewards are claimed strictly in table order;
// normal and hell mode keep their own claim pointer (passFloorReward_geted) and goods.
// Opening rebuilds the row from the record: before any claim the first row sits in the middle;
// else the row after the last claimed one; once the last row is claimed, that row.
// A claim (only of a reached, unclaimed middle reward) moves the pointer to it, grants and shows
// its goods and slides the row by one card in 0.4 s (no slide after the last row). The double
// claim does the same with every count doubled after a rewarded video. btDoubleGet shows exactly
// while btGet does. Claims are saved when the panel is closed with btBack.
#include <vector>

#include "core/save/GoodsDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class ELevelReward;

class UILevelReward : public eng::Component {
public:
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kSideScale = 0.7f;
    static constexpr int kMiddle = 2;
    static constexpr int kEnter = 4;

    std::vector<eng::Vector3> points;  // slot positions
    std::vector<eng::ObjectPtr<ELevelReward>> items;
    eng::ObjectPtr<eng::Text> tip, tip_down;
    eng::ObjectPtr<eng::GameObject> goodsP;
    std::string goodsPrefab = "UI/GoodsItem";
    eng::ObjectPtr<eng::GameObject> btGet, btDoubleGet, objGeted, btBack;

    ELevelReward* curLevelReward() const { return _curLevelReward.get(); }
    const std::vector<GoodsDat>& goods() const { return _goods; }
    int configIndex() const { return _configIndex; }

    void RefreshReward();
    void BtGetCallback();
    void BtDoubleCallback();
    void VideoCallback(bool ok);
    void BtBackCallback();
    void NextLevelReward();

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();
    void Open();
    void Claim();
    bool CanClaim() const;
    void ShowGet(bool show);
    void OnCardMoveEnd(ELevelReward& card);

    int _configIndex = 0;
    bool _firstReward = false;
    eng::ObjectPtr<ELevelReward> _curLevelReward;
    std::vector<GoodsDat> _goods;
};
