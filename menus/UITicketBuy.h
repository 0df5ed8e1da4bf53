#pragma once
// The ticket refill: 20 tickets for 100 diamonds, or 5 for a rewarded video while the day's
// video refills last (5 a day). Both go past the limit. When shown, the video offer shows only
// with refills left, and the diamond offer moves to the middle without it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UITicketBuy : public eng::Component {
public:
    int price = 100;
    static constexpr int kDiamondTickets = 20;
    static constexpr int kVideoTickets = 5;

    eng::ObjectPtr<eng::GameObject> objBuyDiamond;
    eng::ObjectPtr<eng::GameObject> objBuyVideo;
    eng::ObjectPtr<eng::GameObject> btBuyDiamond;
    eng::ObjectPtr<eng::GameObject> btBuyVideo;
    eng::ObjectPtr<eng::GameObject> btClose;

    void BtBuyDiamondCallback();
    void BtVideoCallback();
    void VideoCallback(bool ok);
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();
};
