#pragma once
// A room character: the grandmaster's skill (see RoomCharacter.h).
#include "engine/scene/Component.h"

namespace eng {
class Collider;
}

class Grandmaster : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};
