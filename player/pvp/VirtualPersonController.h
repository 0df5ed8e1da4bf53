#pragma once
// A ranked opponent driven by the game: a hero actor on its own scene object (tag "Player", a
// character controller, a navigation agent, an overhead bar) with the hero's weapons, skills,
// stats and damage rules in its own copy of that code. Inactive until Init places it in one of
// the floor's start rooms.
//
// Start: a Property of its own, then eventProperty, GameMgr.eventStartGame and eventEnterRoom
// heard with the immediate call, the skill pick's eventSelectSkill without it.
// Run start (EventGameStart, every run once started): 3 free skills; the stats become a copy
// of the hero's rebuilt with its record (dan base values at its star, the player's talents and
// equipment), and it listens to that copy, so the weapon it draws sets its fire rate; its
// fightValue is the fight value of its stats -20..+19; level 1, one life, windows cleared,
// exp and coins 0, full health; a fresh model of its record's skin with one of the four
// weapon types drawn, the stats rebuilt for it. Its stats count none of the player's tasks.
//
// Positioning (each frame, while active):
//   in the hero's room: the agent (re-enabled 1 s after arriving); _isAttacking while the hero
//     lives; standing still while a ray of 50 from it reaches a hero actor, else walking to a
//     firing position (GetMoveToPos: up to 21 points within 15 of the room centre);
//   elsewhere: no agent, free to fire; in the tower's room a new spot 2-3 from the tower
//     about every second.
// Room travel (while active): 3.5-4 s; an uncleared room is cleared in its name 8-20 s later;
//   it waits while _isAttacking; then, away from the tower's room, one room toward it (the
//   larger axis first half of the time, the other axis when a side has no neighbour).
// Frame: nothing while dead or walking to a firing position; the target is only the nearest
//   living other actor of its own room; knife within 2 (a pending back cool-down dropped),
//   ranged beyond it without a back cool-down on the switch; no missiles.
// Damage as the hero's but: no login gate, no shake, no "BodyHit", no hurt overlay, no sleep;
//   a kill by a bullet or knife credits the attacker's record only.
// DeathUI (2 s after a death): 10 coins, death + 1, a free skill while any of the 3 is left,
//   then 80 in 100 times (always at the player's dan 1 or below) out of the tower's range and
//   back to its start room; then full health and 2 s of revive protection.
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "player/hero/HeroVolley.h"
#include "player/hero/PersonControllerBase.h"

namespace eng {
class Collider;
class NavMeshAgent;
}  // namespace eng
class EMiniMapItem;
class Enemy;
class HeroHPBar;
class Level;
class Person;

class VirtualPersonController : public PersonControllerBase {
public:
    // The hero's fan kinds (each fan has its own attack penalty).
    using BulletDirType = hero_volley::BulletDirType;

    static constexpr float kKnifeRange = 2.f;
    static constexpr float kKnifePeriod = 0.4f;
    static constexpr float kRayLength = 50.f;
    static constexpr int kFindTimes = 21;
    static constexpr float kSearchRadius = 15.f;
    static constexpr float kTowerRingInner = 2.f, kTowerRingOuter = 3.f;
    static constexpr int kDeathCoins = 10;
    static constexpr int kRespawnPercent = 80;

    VirtualPersonController();
    ~VirtualPersonController() override;

    // ---- rooms ----
    void Init(EMiniMapItem* p_initMapItem);
    EMiniMapItem* initMapItem() const { return _initMapItem.get(); }
    EMiniMapItem* currentMapItem() const { return __currentMapItem.get(); }
    // Leaves the old room's persons and joins the new room's.
    void set_currentMapItem(EMiniMapItem* value);

    // ---- scene links ----
    eng::ObjectPtr<eng::NavMeshAgent> agent;
    eng::ObjectPtr<HeroHPBar> hpbar;
    eng::ObjectPtr<Person> mPerson;

    // ---- attack cycle ----
    float fireTimer = 0.f;
    float fireCD_ft = 0.2f;
    float fireCD_bt = 0.2f;
    float attackSpeedScale = 1.f;
    bool fireCD_back = false;
    int reviveTimes = 1;
    int coin() const { return _coin; }

    // ---- decisions, read by tests ----
    bool canHitTarget() const { return _canHitTarget; }
    bool isAttacking() const { return _isAttacking; }
    const eng::Vector3& moveToPos() const { return _moveToPos; }
    const eng::Vector3& targetPos_signalTower() const { return _targetPos_signalTower; }
    bool god() const { return _god; }
    bool reviveGod() const { return _reviveGod; }
    bool hurtGod() const { return _hurtGod; }
    bool yuanCheng_attack() const { return _yuanCheng_attack; }

    // ---- steps of the routines ----
    // A line of fire from `origin` to the room's person target (true without one).
    bool CanShootTarget(const eng::Vector3& origin);
    // `p_pos` while it still has a line of fire and a path; else the first of 21 points near
    // the room centre whose path's last corner has one; else `p_pos`.
    eng::Vector3 GetMoveToPos(const eng::Vector3& p_pos);
    void MoveToSignalTower();
    bool MoveToXDirection(float d);
    bool MoveToZDirection(float d);
    // A spot 2 to 3 from the tower, uniform over that ring; kept in _targetPos_signalTower.
    void RandomSignalTowerTargetPos();

    // ---- event handlers ----
    void EventGameStart();
    void EventEnterRoom();
    void EventSkillSelect();
    void EventProperty();
    void CreateRoleSkin();

    // ---- shots ----
    void Shoot();

    // ---- damage, death and revive ----
    void RemoveHp(int p_hp);
    void CalcHitBack(Enemy* p_enemy);
    void HurtGod() { _hurtGod = false; }
    void DeathUI();
    void Revive();

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    Level* CurrentLevel() const;
    eng::Routine Positioning();
    eng::Routine RoomTravel();
    eng::Routine GodStar();
    eng::Routine ReviveProtect();
    void ResetAttackSpeedScale() { attackSpeedScale = 1.f; }
    void UpdateAttack();
    void MoveTo(EMiniMapItem* item, const eng::ObjectPtr<eng::GameObject>& point);
    void SetAgent(bool on);
    void SetProtectVisual(bool on);
    void ShowText(const std::string& text, const eng::Vector4& colour, int size);
    void CreditKill(PersonControllerBase* killer);
    void ListenTo(Property* p);

    eng::ObjectPtr<EMiniMapItem> _initMapItem;
    eng::ObjectPtr<EMiniMapItem> __currentMapItem;
    int _coin = 0;
    float _missileTimer = 0.f;
    float _missileCD = 0.f;
    std::vector<int> _missiles;  // never filled: opponents fire no missiles
    bool _god = false;
    bool _reviveGod = false;
    bool _hurtGod = false;
    bool _yuanCheng_attack = true;
    eng::Vector3 _coinPos{0.f};
    eng::Vector3 _targetPos_signalTower{0.f};
    eng::Vector3 _moveToPos{0.f};
    int t_findTimes = 0;
    bool _canHitTarget = true;
    bool _isAttacking = false;
    bool _started = false;
    Property* _listened = nullptr;  // the stats whose eventProperty it hears
    eng::NavMeshPath _path;          // scratch of GetMoveToPos
    eng::Coroutine _godStar;
    eng::Coroutine _positioning;
    eng::Coroutine _travel;
};
