#pragma once
// The record that drives an enemy projectile (BulletMovement). Projectiles hold it by shared
// reference: a rewrite by the shooter reaches projectiles already in flight, and the delay
// countdown and the bounce budget are spent on the record itself, so every projectile fired
// with one record shares them. A shooter that wants independent projectiles gives each a Clone.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

class Enemy;
struct MovementDat;

// The copies a record has handed out. A copy no projectile holds any more is handed out again,
// so a shooter firing steadily stops allocating once it has as many as it keeps in flight.
// Copying a record does not copy its list.
class MovementDatCopies {
public:
    MovementDatCopies() = default;
    MovementDatCopies(const MovementDatCopies&) {}
    MovementDatCopies& operator=(const MovementDatCopies&) { return *this; }

    // A kept copy that only this list holds, or null.
    std::shared_ptr<MovementDat> TakeFree();
    void Keep(const std::shared_ptr<MovementDat>& copy) { copies_.push_back(copy); }

private:
    std::vector<std::shared_ptr<MovementDat>> copies_;
    size_t next_ = 0;  // copies free up roughly in the order they were handed out
};

struct MovementDat {
    int movementType = 0;    // 0 straight flight; 1 lob arc from launchPoint to targetPoint
    float delay = 0.f;       // seconds the projectile holds still before it starts
    float angleSpeed = 0.f;  // weave: degrees per second about the vertical; 0 = no weave
    float rotTime = 0.5f;    // seconds between reversals of the weave
    float speed = 7.5f;      // units per second (also the arc's)
    int attack = 1;          // damage to the hero
    int bounces = 0;         // wall bounces left
    std::string hitEffect = "BulletExplosionFire";
    std::string hitAudio = "etfx_explosion_bullet";
    std::string desEffect;
    std::string desEffect2;
    std::string desAudio;
    eng::Vector3 launchPoint{0.f};
    eng::Vector3 targetPoint{0.f};
    eng::ObjectPtr<Enemy> source;  // the firing enemy
    bool sType = false;            // side-step zigzag

    // A record with every field copied, held by no one else.
    std::shared_ptr<MovementDat> Clone() const;

private:
    mutable MovementDatCopies copies_;
};

using MovementDatPtr = std::shared_ptr<MovementDat>;

inline MovementDatPtr MovementDatCopies::TakeFree() {
    for (size_t k = 0; k < copies_.size(); ++k) {
        const size_t i = (next_ + k) % copies_.size();
        if (copies_[i].use_count() == 1) {
            next_ = i + 1;
            return copies_[i];
        }
    }
    return nullptr;
}

inline MovementDatPtr MovementDat::Clone() const {
    if (MovementDatPtr copy = copies_.TakeFree()) {
        *copy = *this;
        return copy;
    }
    MovementDatPtr copy = std::make_shared<MovementDat>(*this);
    copies_.Keep(copy);
    return copy;
}
