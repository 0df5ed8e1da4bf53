#pragma once
// Raises `secondUpdate` once when it starts and then once per second of real time, also
// while the game is paused at time scale 0. One instance lives under the app root.
#include "core/events/FreeEventListener.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class TimeUpdate : public eng::Component {
public:
    static inline FreeEventListener secondUpdate;

    void Start() override;

private:
    eng::Routine Tick();

    eng::WaitForSecondsRealtime _unitTime{1.0f};
};
