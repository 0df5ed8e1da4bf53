#pragma once
// The Fortress: a static boss of parts. The body takes the hits and holds the life; two shields
// soak shots and fire shells; two single soldiers turn to the hero and fire a ball every 1.6 s; a
// soldier group fires from all its barrels at random intervals; four tentacles fire a laser each
// in turn (a 9 s cycle); the main laser fires once both shields are gone; the knapsack blows up
// at death.
//
// Five routines run side by side from the start, in this order: the soldier group, the left and
// the right soldier, the body, the tentacles. The soldiers and the group test their own part's
// active flag, not the life; the tentacles test nothing; so they act for the 2 s between death and
// removal, as the per-frame laser step does.
//
// Body cycle: 3 s of "wait"; while a shield object stands, "attack01" (2 s) or "attack02" and
// shells from every standing shield's muzzles (0.6 s + 1 s), evenly drawn; once both are hidden,
// "attack03" and the warning line 1 s, the main laser 2 s with a camera shake, its stop and
// "attack03_to_wait" 0.3 s.
//
// Shield breaks, checked after every body contact (also one that Hit ignored): below 50 % of
// hpMax every shield whose hit collider still shows breaks; else below 75 % the shield with more
// counted contacts breaks (a tie: the right one). A shield counts every collider that enters its
// hit collider. A break hides the hit and attack colliders, plays ten blasts 0.1 s apart and hides
// the shield 1 s later (it may still fire shells in that second). A contact that leaves the body
// dead while the knapsack shows hides the knapsack and plays twenty blasts 0.05 s apart.
//
// Lasers (UpdateLaser, each frame, for the main laser then tentacles 1-4): a launched laser below
// 15 grows by 75/s (one frame may carry it past 15, where it stays); an unlaunched one above 0
// shrinks by 75/s to 0; a change draws the beam to (0, 0, length) and scales its collider to
// (1, 1, length). SetLaser*(0) fires (warning line hidden, length 0, launched), (1) stops (length
// 15, not launched), (2) clears the drawing and the collider at once; other values do nothing.
// Death runs the base death, then SetLaser(2): the tentacle lasers are left as they are.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/projectiles/MovementDat.h"
#include "enemies/EnemySkeleton.h"
#include "engine/scene/Object.h"

namespace eng {
class LineRenderer;
}

class Fortress : public Enemy {
public:
    static constexpr std::string_view kName = "Fortress";
    static constexpr float kLaserLength = 15.f;
    static constexpr float kLaserRate = 75.f;

    // One laser: its beam, its hurting collider, its aim line and its state.
    struct Laser {
        eng::ObjectPtr<eng::LineRenderer> line;
        eng::ObjectPtr<eng::GameObject> collider;
        eng::ObjectPtr<eng::GameObject> warningLine;
        bool launch = false;  // growing or standing
        float length = 0.f;
    };

    std::string bullet_ball;
    std::string bullet_shell;
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints_shieldLeft, lanchPoints_shieldRight;
    std::vector<eng::ObjectPtr<eng::GameObject>> lanchPoints_soldier02;
    eng::ObjectPtr<eng::GameObject> lanchPoint_soldier_left, lanchPoint_soldier_right;
    eng::ObjectPtr<eng::GameObject> shieldLeft, shieldRight;
    eng::ObjectPtr<eng::GameObject> shieldLeft_collider_hp, shieldRight_collider_hp;
    eng::ObjectPtr<eng::GameObject> shieldLeft_collider_atk, shieldRight_collider_atk;
    eng::ObjectPtr<eng::Animation> ani_soldiers002, ani_soldiers001_left, ani_soldiers001_right, ani_knapsack;
    std::array<eng::ObjectPtr<eng::Animation>, 4> ani_tentacles;  // tentacles 1 to 4
    Laser laser;                                                   // the main laser
    std::array<Laser, 4> laser_tentacles;                          // tentacles 1 to 4
    eng::Quaternion _lookToRot_left{1.f, 0.f, 0.f, 0.f}, _lookToRot_right{1.f, 0.f, 0.f, 0.f};
    MovementDatPtr _bulletDat_soldiers002 = std::make_shared<MovementDat>();
    MovementDatPtr _bulletDat_soldiers001 = std::make_shared<MovementDat>();
    MovementDatPtr _bulletDat_fortress = std::make_shared<MovementDat>();
    int t_shieldLeft_hitCount = 0;
    int t_shieldRight_hitCount = 0;
    int knapsackBlowUps = 0;  // DestroyFortress runs started

    bool soldier001_leftActive() const { return PartActive(ani_soldiers001_left); }
    bool soldier001_rightActive() const { return PartActive(ani_soldiers001_right); }
    bool soldiers002Active() const { return PartActive(ani_soldiers002); }
    bool shieldLeftActive() const { return K::Shown(shieldLeft.get()); }
    bool shieldRightActive() const { return K::Shown(shieldRight.get()); }

    void SetLaser(int p_value) { SetLaserOf(laser, p_value); }
    void SetLaser_tentacles_1(int p_value) { SetLaserOf(laser_tentacles[0], p_value); }
    void SetLaser_tentacles_2(int p_value) { SetLaserOf(laser_tentacles[1], p_value); }
    void SetLaser_tentacles_3(int p_value) { SetLaserOf(laser_tentacles[2], p_value); }
    void SetLaser_tentacles_4(int p_value) { SetLaserOf(laser_tentacles[3], p_value); }
    // One step of all five lasers.
    void UpdateLaser();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    eng::Routine Logic_soldiers002();
    eng::Routine Logic_soldiers001_left();
    eng::Routine Logic_soldiers001_right();
    eng::Routine Logic_fortress();
    eng::Routine Logic_tentacles();
    eng::Routine DestroyShieldLeft();
    eng::Routine DestroyShieldRight();
    eng::Routine DestroyFortress();

protected:
    void Death() override;

private:
    using K = KindSkeleton;
    friend struct KindSkeleton;
    static bool PartActive(const eng::ObjectPtr<eng::Animation>& part);
    static void SetLaserOf(Laser& l, int p_value);
    static bool StepLaser(Laser& l, float dt);
    eng::Routine Soldier(eng::ObjectPtr<eng::Animation>& part, eng::ObjectPtr<eng::GameObject>& muzzle);
    eng::Routine BreakShield(eng::ObjectPtr<eng::GameObject>& shield, eng::ObjectPtr<eng::GameObject>& hp,
                             eng::ObjectPtr<eng::GameObject>& atk);
    void TurnSoldier(eng::ObjectPtr<eng::Animation>& part, eng::Quaternion& lookToRot);
    void Shells(const std::vector<eng::ObjectPtr<eng::GameObject>>& muzzles);
};
