#pragma once
// Switches its object off `hideTime` seconds of game time after each enabling, with the time
// set per object; an enabling before that plans the switch-off anew.
#include "engine/scene/Component.h"

class EnableAutoHide : public eng::Component {
public:
    float hideTime = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Hide();
};
