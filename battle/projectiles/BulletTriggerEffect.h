#pragma once
// The effect and sound names a hero bullet plays: at a contact (hitEffect, hitAudio) and at the
// end of its lob arc (desEffect, desEffect2, desAudio). A plain record; every shooter sets a
// fresh one per bullet (Bullet::FreshTriggerEffect) with the names it needs. Empty names play
// nothing.
#include <string>
#include <string_view>

struct BulletTriggerEffect {
    static constexpr std::string_view kHitEffect = "BulletExplosionFire";
    static constexpr std::string_view kHitAudio = "etfx_explosion_bullet";

    std::string hitEffect{kHitEffect};
    std::string hitAudio{kHitAudio};
    std::string desEffect;
    std::string desEffect2;
    std::string desAudio;

    // Back to a fresh record's names, keeping the strings' buffers.
    void Reset() {
        hitEffect = kHitEffect;
        hitAudio = kHitAudio;
        desEffect.clear();
        desEffect2.clear();
        desAudio.clear();
    }
};
