#pragma once
// The effect and sound names a hero bullet plays: at a contact (hitEffect, hitAudio) and at the
// end of its lob arc (desEffect, desEffect2, desAudio). A plain record; every shooter makes a
// fresh one per bullet and sets the names it needs. Empty names play nothing.
#include <string>

struct BulletTriggerEffect {
    std::string hitEffect = "BulletExplosionFire";
    std::string hitAudio = "etfx_explosion_bullet";
    std::string desEffect;
    std::string desEffect2;
    std::string desAudio;
};
