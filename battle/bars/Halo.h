#pragma once
// A flat ring (type 1, "Other/halo_enemy") or shadow (type 0, "Other/halo_shadow") on the ground
// under a target. It stands in the world, not under the target: each frame it moves to
// (target x, 0, target z), and it destroys itself once the target is gone. Any other type makes
// nothing.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Halo : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> target;

    // The new halo, or null for an unknown type or a missing target.
    static Halo* SetHalo(eng::GameObject* p_target, int p_type, float p_size);

    void LateUpdate() override;
};
