#pragma once
// A dan-reward slot of the ranked page, on a goods icon. 0.5 s after the slot starts it takes
// the icon's own tap (the goods information popup) off its object and makes a tap claim the
// slot's reward instead (UIPVP::BtGetRewardCallback with rewardIndex).
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

class UIPVP;

class ESeasonRewardItem : public eng::Component {
public:
    static constexpr float kTakeOverSeconds = 0.5f;

    int rewardIndex = 0;
    eng::ObjectPtr<UIPVP> uiPvp;

    void OnClick();
    void Start() override { StartCoroutine(TakeOver()); }

private:
    eng::Routine TakeOver();
};
