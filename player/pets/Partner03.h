#pragma once
// The pet with the laser. Opening: the beam's collider hidden, its static bullet (bulletScr)
// given the owner as source. Attack: the beam starts at length 0 and extends, bulletScr set up
// as every pet shot (one attack roll for the whole beam), the collider shown; after 1 s the
// collider is hidden and the beam retracts from its full length. SubUpdate moves the length
// (CompanionShot::BeamStep) and redraws the beam after each change. An enemy the extending
// collider reaches is hit once per beam.
#include "player/pets/Partner.h"

namespace eng {
class LaserLine;
}

class Partner03 : public Partner {
public:
    static constexpr float kBeamTime = 1.f;

    eng::ObjectPtr<Bullet> bulletScr;            // static bullet on the beam's collider
    eng::ObjectPtr<eng::LaserLine> _laser;       // its end point sets the visible length
    eng::ObjectPtr<eng::GameObject> laserCollider;
    bool _launchLaser = false;
    float _laserLength = 0.f;
    float _laserFixedLength = 50.f;

    void SubUpdate() override;
    void OnDisable() override;

protected:
    void Opening() override;
    eng::Routine Attack() override;
};
