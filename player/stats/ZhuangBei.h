#pragma once
// A hero actor's weapon type. It sets the attack speed (Property::CalcProperty), the bullet
// templates and multipliers of the shots, and the weapon held by the model.
#include <cstdint>

enum class ZhuangBei : int32_t {
    BuQiang = 0,         // rifle: 3.5 attacks per second
    ChongFengQiang = 1,  // submachine gun: 5
    JuJiQiang = 2,       // sniper rifle: 2
    TanShePao = 3,       // returning launcher: 1.5
};
