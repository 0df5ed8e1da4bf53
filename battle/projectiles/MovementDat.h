#pragma once
// The record that drives an enemy projectile (BulletMovement). Projectiles hold it by shared
// reference: a rewrite by the shooter reaches projectiles already in flight, and the delay
// countdown and the bounce budget are spent on the record itself, so every projectile fired
// with one record shares them. A shooter that wants independent projectiles gives each a Clone.
#include <memory>
#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

class Enemy;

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

    // A new record with every field copied.
    std::shared_ptr<MovementDat> Clone() const { return std::make_shared<MovementDat>(*this); }
};

using MovementDatPtr = std::shared_ptr<MovementDat>;
