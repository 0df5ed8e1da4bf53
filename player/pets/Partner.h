#pragma once
// Base component of a pet object. The hero creates one per worn pet at each run start
// ("Partner/" + partnerName, given a copy of its PartnerDat), and at each room change hides it,
// puts it beside the hero, binds it to the new room (miniMap) and shows it again.
//
// Start: the body collider (mCollider) is switched off (a skill switches it on) and a halo ring
// and a shadow of size 1.3 are put under the pet.
//
// Each frame: SubUpdate(); then the wander rule, only while the agent is enabled and on the mesh,
// the pet is not shooting, the player's hero is awake, and the agent has a partial path or at
// most 0.5 left to walk: s = +1 or -1 at even odds, (u, v) a random point of the unit disc, and
// the new destination is (owner x + s range u, 0, hero z + s range v).
//
// Attack routine (Logic), started at every enable and stopped at every disable, so a room
// change restarts it:
//   1. wait 1 s (Opening() first: the kind's own set-up);
//   2. play "wait"; when the owner's HP is above 0, the pet has a room and that room has a
//      current target (Level.targetEnemy): shooting, agent off, face the target, play "shoot",
//      wait 0.5 s, then the kind's Attack;
//   3. agent on, not shooting; wait fireCD; back to 2.
// Every shot goes out through SetUpShot: attack rolled on dat (one roll per shot), the crit
// flag, the owner as source, the element flags of the owner's pet skills, the colours
// refreshed, and fresh contact names (CompanionShot::HitEffects).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "player/pets/PartnerDat.h"

class Bullet;
class EMiniMapItem;
class Enemy;
class PersonControllerBase;
namespace eng {
class Animation;
class BoxCollider;
class NavMeshAgent;
}  // namespace eng

class Partner : public eng::Component {
public:
    static constexpr float kOpeningWait = 1.f;
    static constexpr float kAimWait = 0.5f;
    static constexpr float kWanderSlack = 0.5f;  // at most this much left to walk: a new goal
    static constexpr float kHaloSize = 1.3f;

    // ---- template links and settings ----
    float range = 5.f;                              // radius of the wander step
    eng::ObjectPtr<eng::BoxCollider> mCollider;     // off at start; skill 39 switches it on
    eng::ObjectPtr<eng::Animation> ani;             // clips "wait" and "shoot"
    eng::ObjectPtr<eng::NavMeshAgent> agent;
    std::string bullet;                             // the pet's projectile template
    eng::ObjectPtr<eng::GameObject> lanchPoint;     // where shots leave, with its rotation

    // ---- run state ----
    PartnerDat dat;  // this run's copy
    float fireCD = 3.f;
    bool shooting = false;
    eng::ObjectPtr<PersonControllerBase> personCtrl;  // the owner: the player's hero
    eng::ObjectPtr<EMiniMapItem> miniMap;             // the room the pet fights in

    // Element flags of the owner's pet skills.
    bool frozen() const;
    bool ignition() const;
    bool lightning() const;
    bool venom() const;

    void SetPersonCtrl(PersonControllerBase* p_person);
    void SetEnterLevel(EMiniMapItem* p_map);

    // Per-frame hook of the kinds.
    virtual void SubUpdate() {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Step 1's set-up of a kind, before the opening wait.
    virtual void Opening() {}
    // The kind's attack on the target chosen in step 2, after the aim.
    virtual eng::Routine Attack() = 0;

    // A shot from `path` at the launch point with its rotation, set up as every pet shot; null
    // when the template is unknown or carries no Bullet (logged).
    Bullet* Fire(const std::string& path);
    void SetUpShot(Bullet& shot);
    eng::Vector3 LaunchPosition() const;
    // The target's position now, or where it stood when the pet turned to it if it is gone.
    eng::Vector3 TargetPosition() const;

    eng::ObjectPtr<Enemy> _target;
    eng::Vector3 _targetSeen{0.f};

private:
    eng::Routine Logic();
    Enemy* CurrentTarget() const;
    void Wander();
};
