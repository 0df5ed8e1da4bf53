#pragma once
// The Hunter elite (kind Tracer, configured id "52"), which the room sends after the hero in hell
// runs and removes when the hero leaves. It walks with its navigation agent's own steering, not
// with paths, and hits never push it.
//
// Set-up when it starts: "death" and "attack" clip speed 2, stiffnessDis 0.02, its record (arc,
// speed 20, end effects "SpikyExplosionFire_2" and "BoomTrail_effect", end sound
// "etfx_explosion_bullet"), ring and shadow 1.6, a bar of height 5 whose level text reads
// "<color=#FF1EFA>Hunter</color>", Logic and RandomSpeed, static, "Hitted_Wood", its audio source
// muted whenever the music switch reads off (any non-zero), `attakEffect` hidden.
//
// Each frame: BaseUpdate (turning only); then, while not `shooting`, alive and the room holds a
// person: the agent on, a look at the room's hero, and the agent's destination set to the
// player's own hero (GameMgr.player1_controller; the room's hero when the run has none).
//
// Logic, from its start (t = 0): 0-0.5 the drop (box collider off, agent stopped, the model
// tweened from local (0, 10, 0) to the origin, linear); 0.5 collider on, "zhuizongzhe",
// "CartoonyBodySlam", "aoao"; 0.7 the main camera's rotation shaken by (0, 0, 0.8) for 1.5 s;
// 2.5 "wait" and the attack cycle:
//   attack start: shooting, path dropped, agent stopped, footprints stopped, look at the hero;
//   0.2 s later, alive: the hero beyond 5 units: 1 or 2 salvoes (int [0, 100) below 50: 1) of one
//   marked missile per muzzle, 0.5 s after each, the missiles after the first without the life
//   test, then 1 s; within 5 (exactly 5 included): the knife (`attakEffect` shown, "attack",
//   "fightbyknife"), 1 s; dead (or no hero): 1 s;
//   attack end, alive: agent resumed, footprints, "running", `attakEffect` hidden; fireCD 5.
// RandomSpeed: every 2 s an even chance of a 1 s sprint (agent speed 4, "running" at speed 2),
// else speed 2 and clip speed 1.
// Footprints: "walk_footprint_tracer" at once and every 0.8 s while it hunts.
#include <string>
#include <vector>

#include "battle/projectiles/MovementDat.h"
#include "enemies/EnemySkeleton.h"
#include "engine/scene/Object.h"

class Tracer : public Enemy {
public:
    static constexpr std::string_view kName = "Tracer";
    static constexpr std::string_view kTitle = "<color=#FF1EFA>Hunter</color>";
    static constexpr float kKnifeReach = 5.f;
    static constexpr float kDropHeight = 10.f;
    static constexpr float kDropTime = 0.5f;

    float range = 2.5f;  // not used by its routines
    float fireCD = 5.f;
    bool shooting = false;
    std::string bullet;  // the missile
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints;
    MovementDatPtr _bulletDat = std::make_shared<MovementDat>();
    eng::ObjectPtr<eng::GameObject> attakEffect;  // the knife's look and hurting area
    int salvoes = 0;                              // drawn for the last missile attack

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    eng::Routine Logic();
    eng::Routine RandomSpeed();
    // Starts the repeating footprint (at once, then every 0.8 s) unless it already repeats.
    void PlayFootprint();
    void Walk_footprint();

protected:
    void Death() override;

private:
    friend struct KindSkeleton;
    void Missile(eng::GameObject& point);
    void SetSpeed(float agentSpeed, float clipSpeed);
};
