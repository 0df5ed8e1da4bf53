#pragma once
// Keeps its object from sinking: every frame a world height below `height` is raised to it.
#include "engine/scene/Component.h"

class EnableResetHeight : public eng::Component {
public:
    int height = 1;

    void Update() override;
};
