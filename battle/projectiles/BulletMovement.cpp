/*
 * Runs a flight from binding to release: Create finds or adds the component, Init resets it and
 * either starts the path tween or leaves the movement to Update, and a contact, a lost source or
 * the tween's completion ends it. Straight flights read speed, bounces and effect names from the
 * shared record when they use them, so a change to the record reaches shots under way; the clocks,
 * turn directions and flags belong to the single projectile. Once _ended is set, Update and the
 * contacts do nothing until the next Init.
 */
#include "battle/projectiles/BulletMovement.h"

#include "battle/enemy/Enemy.h"
#include "battle/projectiles/ProjectileRules.h"
#include "battle/projectiles/ShotPool.h"
#include "battle/room/Level.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "player/hero/PersonControllerBase.h"

BulletMovement* BulletMovement::Create(eng::GameObject* p_obj, MovementDatPtr p_dat) {
    if (!p_obj) return nullptr;
    BulletMovement* mover = p_obj->GetComponent<BulletMovement>();
    if (!mover) mover = p_obj->AddComponent<BulletMovement>();
    mover->Init(std::move(p_dat));
    return mover;
}

void BulletMovement::Init(MovementDatPtr p_dat) {
    // Every field of a flight starts afresh (a pooled projectile is bound again for each flight).
    _dat = std::move(p_dat);
    _timer = 0.f;
    _dirCd = 0.5f;
    t_sideDir = eng::Vec3::left;
    angleSpeed_timer = 0.f;
    _rotDirCD = 0.f;
    _rotDir = 1;
    _onArc = false;
    _ended = false;
    if (!_dat) return;
    // Half a period first, so that the weave swings evenly about the firing direction: with
    // angleSpeed 60 and rotTime 1 it turns 30 degrees one way, then 60 back, to 30 on the other
    // side.
    _rotDirCD = _dat->rotTime * 0.5f;
    _onArc = _dat->movementType == 1;
    if (!_onArc) return;
    eng::Vector3 path[3];
    projectile::ArcPath(_dat->launchPoint, _dat->targetPoint, path);
    eng::Tween::Path(transform(), {path[0], path[1], path[2]}, _dat->speed)
        .SetSpeedBased()
        .SetOrientToPath()
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] { ArcEnd(); });
}

// Only a source that was set and has since been destroyed ends the projectile.
bool BulletMovement::SourceGone() const { return _dat->source.token() && !_dat->source.get(); }

void BulletMovement::Update() {
    if (!_dat || _ended) return;
    const float dt = eng::Time::deltaTime();
    if (_dat->delay > 0.f) {
        _dat->delay -= dt;
        return;
    }
    if (SourceGone()) {
        _ended = true;
        ShotPool::Release(gameObject());
        return;
    }
    // Comes after the source check, so an arc whose shooter is gone is released too, without its
    // end effects.
    if (_onArc) return;

    const Enemy* source = _dat->source.get();
    const Level* room = source ? source->_level() : nullptr;
    const float s = projectile::BulletSlowOf(room ? room->personController() : nullptr);
    eng::Transform& t = transform();
    t.Translate(t.forward() * (_dat->speed * s * dt), eng::Space::World);

    if (_dat->angleSpeed > 0.f) {
        angleSpeed_timer += dt;
        t.Rotate(eng::Vec3::up, _dat->angleSpeed * static_cast<float>(_rotDir) * dt, eng::Space::World);
        if (angleSpeed_timer > _rotDirCD) {
            angleSpeed_timer = 0.f;
            _rotDirCD = _dat->rotTime;
            _rotDir = -_rotDir;
        }
    }
    if (_dat->sType) {
        _timer += dt;
        if (_timer > _dirCd) {
            _timer = 0.f;
            _dirCd = 1.f;
            t_sideDir = -t_sideDir;
        }
        // Self space keeps the step square to the current heading while the weave turns it. At
        // speed 10 and s 1 it drifts 3.5 to the left, then 7 across, so it swings 3.5 either side
        // of its line.
        t.Translate(t_sideDir * (_dat->speed * 0.7f * s * dt), eng::Space::Self);
    }
}

void BulletMovement::OnTriggerEnter(eng::Collider& other) {
    if (!_dat || _ended || projectile::PassesBy(other, _dat->source.get())) return;
    if (_onArc && other.isStatic) return;  // it flies over walls and obstacles
    if (other.CompareTag("Player") || _dat->bounces <= 0) End(true);
}

void BulletMovement::OnCollisionEnter(const eng::Collision& collision) {
    if (!_dat || _ended || _onArc || !projectile::IsRoomSolid(collision)) return;
    const eng::Vector3 pos = transform().position();
    projectile::PlayEffect(_dat->hitEffect, pos);
    projectile::PlaySound(_dat->hitAudio);
    if (_dat->bounces <= 0) {
        End(false);
        return;
    }
    // The count is the record's: with 1 left, the first projectile at a wall spends it, and the
    // others sharing the record end at theirs.
    --_dat->bounces;
    projectile::MirrorForward(transform(), collision);
}

void BulletMovement::End(bool withHit) {
    _ended = true;
    const eng::Vector3 pos = transform().position();
    if (withHit) {
        projectile::PlayEffect(_dat->hitEffect, pos);
        projectile::PlaySound(_dat->hitAudio);
    }
    projectile::PlayEffect(_dat->desEffect, pos);
    projectile::PlaySound(_dat->desAudio);
    ShotPool::Release(gameObject());
}

void BulletMovement::ArcEnd() {
    // If the tween completes after a hero hit or a lost source ended the flight, this stops a
    // second release.
    if (_ended || !_dat) return;
    _ended = true;
    const eng::Vector3 pos = transform().position();
    projectile::PlayEffect(_dat->desEffect, pos);
    projectile::PlayEffect(_dat->desEffect2, pos);
    projectile::PlaySound(_dat->desAudio);
    ShotPool::Release(gameObject());
}
