/*
 * Splits the beam between a coroutine and the frame: Attack sets the direction flag and the
 * starting length, and SubUpdate moves the length from them.
 */
#include "player/pets/Partner03.h"

#include "battle/projectiles/Bullet.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "player/pets/CompanionShot.h"

void Partner03::Opening() {
    // Opening runs at each enable, so this also hides a collider left on by a beam that was cut
    // off.
    if (laserCollider) laserCollider->SetActive(false);
    if (bulletScr) bulletScr->source_person = personCtrl;
}

eng::Routine Partner03::Attack() {
    _laserLength = 0.f;
    _launchLaser = true;
    if (bulletScr) {
        SetUpShot(*bulletScr);
        bulletScr->rebound = false;
    }
    if (laserCollider) laserCollider->SetActive(true);
    co_await eng::WaitForSeconds(kBeamTime);
    if (laserCollider) laserCollider->SetActive(false);
    _launchLaser = false;
    // The retraction starts from the full length, however far the beam had come.
    _laserLength = _laserFixedLength;
}

void Partner03::SubUpdate() {
    if (CompanionShot::BeamStep(_laserLength, _launchLaser, _laserFixedLength, eng::Time::deltaTime()))
        CompanionShot::ShowBeam(_laserLength, _laser.get(), laserCollider.get());
}

void Partner03::OnDisable() {
    // The base stops Attack first, so the routine cannot set these fields again.
    Partner::OnDisable();
    // A beam cut off by a room change retracts when the pet shows again instead of staying out.
    if (_launchLaser) {
        _launchLaser = false;
        _laserLength = _laserFixedLength;
    }
}
