/*
 * Sets the scale back at each showing, then adds the frame time to z, clamped so that 0.99 plus
 * 0.02 ends at exactly 1.
 */
#include "battle/projectiles/WarningLIneEnable.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void WarningLIneEnable::OnEnable() { transform().set_localScale(eng::Vector3(1.f, 1.f, 0.f)); }

void WarningLIneEnable::Update() {
    eng::Vector3 scale = transform().localScale();
    if (scale.z >= 1.f) return;
    scale.z = std::min(1.f, scale.z + eng::Time::deltaTime());
    transform().set_localScale(scale);
}
