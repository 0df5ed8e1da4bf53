#include "enemies/cabin/Supply05.h"

#include "battle/bars/HPBar.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/effects/EffectManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"

using K = KindSkeleton;

void Supply05::Start() {
    K::StartUp(*this, KindRow(kName), [] {}, [] {}, [] {});
    if (_hpBar && _hpBar->textLv) _hpBar->textLv->gameObject().SetActive(false);
}

void Supply05::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("player_bullet")) return;
    Hit(other);
    const float c = static_cast<float>(hp());
    const float m = static_cast<float>(hpMax());
    if (m * 0.5f > c && c > m * 0.25f)
        Crack("crack_01", 1);
    else if (c < m * 0.25f)
        Crack("crack_02", 3);
    else
        ShakeCamera(0.8f, 1.f);
}

void Supply05::ShakeCamera(float strength, float seconds) {
    if (eng::Camera* cam = eng::Camera::main())
        eng::Tween::ShakeRotation(cam->transform(), eng::Vector3(0.f, 0.f, strength), seconds);
}

void Supply05::Crack(std::string_view crack, int limit) {
    ShakeCamera(1.1f, 0.8f);
    if (bombCount >= limit) return;
    // The hero's current room; the core's own when there is no floor (a room built alone).
    const EMiniMapItem* item = CurrentRoomItem();
    Level* room = item && item->levelDat ? item->levelDat.get() : _level();
    eng::Transform* parent = room ? &room->transform() : nullptr;
    const eng::Vector3 origin = parent ? parent->position() : transform().position();
    const int i = eng::Random::Range(-4, 4);
    const int j = eng::Random::Range(-8, 8);
    const eng::Vector3 at = origin + eng::Vector3(static_cast<float>(i), 0.1f, static_cast<float>(j));
    if (EffectManager* fx = EffectManager::Instance()) {
        fx->Play("SpikyExplosionFire_big", at);
        fx->Play(crack, at, true, parent);
    }
    ++bombCount;
}

// The wreck and the raid's end follow the death itself, so a core killed by a tick, a chain or
// a bomb still leaves its wreck and can still win the raid.
void Supply05::Death() {
    Enemy::Death();
    K::Spawn(kWreck, transform().position(), eng::Quat::identity);
    GameMgr* game = GameMgr::Instance();
    const EMiniMapMgr* floors = EMiniMapMgr::Instance();
    if (!game || game->chapterType != ChapterType::Home) return;
    const int roomIndex = floors ? floors->roomIndex() : 0;
    if (game->currentHomeRoomCount == roomIndex + 1) game->PassHomeLevel();
}
