#pragma once
// A room character: the devil's bargain (see RoomCharacter.h).
#include "engine/scene/Component.h"

namespace eng {
class Collider;
}

class Devil : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};
