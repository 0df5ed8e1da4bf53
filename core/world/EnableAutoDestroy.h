#pragma once
// Switches its object off (it does not destroy it) `hideTime` seconds of game time after each
// enabling; an enabling before that plans the switch-off anew.
#include "engine/scene/Component.h"

class EnableAutoDestroy : public eng::Component {
public:
    float hideTime = 2.f;

    void Awake() override;
    void OnEnable() override;
    void Hide();
};
