#pragma once
// A room character: the roulette (see RoomCharacter.h). Its sound plays when it starts, before
// the hero reaches it.
#include "engine/scene/Component.h"

namespace eng {
class Collider;
}

class LotteryModel : public eng::Component {
public:
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
};
