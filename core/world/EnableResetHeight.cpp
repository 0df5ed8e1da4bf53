/*
 * Clamps world y from below, keeps x and z, and writes nothing when already high enough.
 */
#include "core/world/EnableResetHeight.h"

#include "engine/scene/Transform.h"

void EnableResetHeight::Update() {
    eng::Vector3 p = transform().position();
    const float floor = static_cast<float>(height);
    if (p.y >= floor) return;
    p.y = floor;
    transform().set_position(p);
}
