#pragma once
// Staged appearance of a panel's parts: when enabled every group is switched off, then group k
// is switched on 0.2 x k seconds of real time later (also while the game is paused).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

struct UIItems {
    std::vector<eng::ObjectPtr<eng::GameObject>> items;
};

class UIAnimationMgr : public eng::Component {
public:
    static constexpr float kStep = 0.2f;

    std::vector<UIItems> itemGroup;

    void OnEnable() override;

private:
    eng::Routine ShowGroups();
};
