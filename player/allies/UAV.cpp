/*
 * Runs the summoned drone's turns in a coroutine while Update moves its beam each frame. The two
 * meet in _launchLaser and _laserLength: Logic sets the direction and the starting length, and
 * Update does the stepping.
 */
#include "player/allies/UAV.h"

#include "battle/enemy/Enemy.h"
#include "battle/projectiles/Bullet.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "player/allies/AllyTurn.h"
#include "player/pets/CompanionShot.h"

void UAV::OnEnable() { StartCoroutine(Logic()); }

void UAV::OnDisable() { StopAllCoroutines(); }

eng::Routine UAV::Logic() {
    co_await eng::WaitForSeconds(kOpeningWait);
    while (_shootTimes > 0) {
        --_shootTimes;
        if (ani) ani->Play("wait");
        if (Enemy* enemy = AllyTurn::PickEnemy()) {
            shooting = true;
            CompanionShot::Face(transform(), enemy->transform().position());
            if (ani) ani->Play("shoot");
            co_await eng::WaitForSeconds(kAimWait);
            _laserLength = 0.f;
            _launchLaser = true;
            // Set up before the collider is shown, so the first contact already meets this turn's
            // attack and fresh contact names.
            if (bulletScr) AllyTurn::SetUpShot(*bulletScr, personSource.get());
            if (laserCollider) laserCollider->SetActive(true);
            co_await eng::WaitForSeconds(kBeamTime);
            _launchLaser = false;
            // Retraction starts from full length, however far Update had extended the beam.
            _laserLength = _laserFixedLength;
            if (ani) ani->Play("wait");
        }
        if (_shootTimes <= 0) {
            eng::Destroy(&gameObject());
            co_return;
        }
        // The beam retracts in Update during this wait.
        co_await eng::WaitForSeconds(fireCD);
        shooting = false;
    }
}

void UAV::Update() {
    // Read before the step, so the collider is hidden just in the frame where the length drops to
    // 0.
    const bool before = _laserLength > 0.f;
    if (!CompanionShot::BeamStep(_laserLength, _launchLaser, _laserFixedLength, eng::Time::deltaTime())) return;
    if (before && _laserLength <= 0.f && !_launchLaser && laserCollider) laserCollider->SetActive(false);
    CompanionShot::ShowBeam(_laserLength, _laser.get(), laserCollider.get());
}
