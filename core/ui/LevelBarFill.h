#pragma once
// The frame step of a level bar (the player's and the home's): while logged in and below its
// target the fill grows by the frame's game time (a full bar in 1 s) and stops exactly at the
// target. True in the frame it reaches the target, the moment a full bar may level up; a
// target of kFullBar or more counts as a full bar.
#include "core/app/Global.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace level_bar {

inline constexpr float kFullBar = 0.99f;

inline bool StepFill(eng::Image* p_bar, float p_target) {
    if (!Global::AlreadyLogin || !p_bar) return false;
    const float fill = p_bar->fillAmount();
    if (fill >= p_target) return false;
    const float next = fill + eng::Time::deltaTime();
    if (next < p_target) {
        p_bar->set_fillAmount(next);
        return false;
    }
    p_bar->set_fillAmount(p_target);
    return true;
}

}  // namespace level_bar
