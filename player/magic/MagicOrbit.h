#pragma once
// Turns its object about the vertical axis at a steady rate in game time: the orbit that
// carries the magic balls and swords round their actor.
#include "engine/scene/Component.h"

class MagicOrbit : public eng::Component {
public:
    float degreesPerSecond = 180.f;

    void Update() override;
};
