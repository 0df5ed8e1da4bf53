#pragma once
// A room character: the equipment seller (see RoomCharacter.h).
#include "engine/scene/Component.h"

namespace eng {
class Collider;
}

class EquipGirl : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};
