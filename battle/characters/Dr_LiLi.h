#pragma once
// A room character: the angel's offer (see RoomCharacter.h).
#include "engine/scene/Component.h"

namespace eng {
class Collider;
}

class Dr_LiLi : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};
