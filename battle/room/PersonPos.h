#pragma once
// The hero marker: when it starts it hides itself and becomes the enclosing room's heroPoint,
// where the hero stands when the room is a floor's start room.
#include "engine/scene/Component.h"

class PersonPos : public eng::Component {
public:
    void Start() override;
};
