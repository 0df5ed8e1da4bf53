#pragma once
// Switches its object off `hideTime` seconds of real time after each enabling (also while the
// game is paused).
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class AutoHide : public eng::Component {
public:
    float hideTime = 10.f;

    void OnEnable() override { StartCoroutine(HideLater()); }

private:
    eng::Routine HideLater();
};
