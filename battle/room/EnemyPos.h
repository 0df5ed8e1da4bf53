#pragma once
// A spawn slot marker: when it starts it appends its world position to the enclosing room's
// slots (so slots are numbered in the room file's order) and hides itself.
#include "engine/scene/Component.h"

class EnemyPos : public eng::Component {
public:
    void Start() override;
};
