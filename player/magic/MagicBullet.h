#pragma once
// Marks an orbiting ball or sword as a magic hitter of one element: when it starts its object
// takes the tag "magic", and an enemy it touches is hit by magic of that element.
#include <cstdint>

#include "engine/scene/Component.h"

enum class MagicType : int32_t { Fire = 0, Ice = 1, Thunder = 2, Venom = 3 };

class MagicBullet : public eng::Component {
public:
    static constexpr const char* kTag = "magic";

    MagicType mType = MagicType::Fire;

    void Start() override;
};
