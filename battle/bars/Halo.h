#pragma once
// A flat ring (type 1, "Other/halo_enemy") or shadow (type 0, "Other/halo_shadow") on the ground
// under a target. It stands in the world, not under the target: each frame it moves to
// (target x, 0, target z), and it leaves once the target is gone. Any other type makes nothing.
// A halo that leaves is kept switched off for the next one of its type (shots come and go with
// their shadows), with handles to it reading as none as after a destroy.
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Halo : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> target;

    // The new halo, or null for an unknown type or a missing target.
    static Halo* SetHalo(eng::GameObject* p_target, int p_type, float p_size);

    void LateUpdate() override;

private:
    void Leave();

    int _type = 0;
    static inline std::array<std::vector<eng::ObjectPtr<Halo>>, 2> _idle;  // by type
};
