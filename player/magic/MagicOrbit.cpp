/*
 * Adds a small turn each frame, scaled by frame time: 180 degrees per second over 0.02 s gives 3.6
 * degrees.
 */
#include "player/magic/MagicOrbit.h"

#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void MagicOrbit::Update() {
    eng::Transform& t = transform();
    t.set_localRotation(eng::Quat::AngleAxis(degreesPerSecond * eng::Time::deltaTime(), eng::Vec3::up) *
                        t.localRotation());
}
