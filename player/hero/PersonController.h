#pragma once
// The player's hero in battle: one scene object, kept by the run manager as
// GameMgr.player1_controller, with a character controller, the on-screen stick, its overhead
// bar, a hurt-warning overlay and the model (Person) below it.
//
// Frame, in order (nothing while asleep, while a room change loads, or without stats or hp):
//   1. skill missiles: every _missileCD seconds at a random enemy of the room; the timer runs on
//      while the room has none, so the missile leaves on the first frame one exists;
//   2. walking, while the stick is shown or W, A, S, D or an arrow key is held: clears the
//      attack cycle, plays `running`, and with a direction faces it and moves at `speed`, with
//      the walk effects (0.3 s) and footprints (0.4 s) repeating; footsteps every 0.3 s;
//   3. standing: the target is the room's target enemy, else (ranked play) the nearest other
//      living actor. Beyond 2 units the attack is ranged, within it the knife; the switch from
//      knife to ranged starts with the back cool-down;
//   4. ranged cycle: fireCD_ft / attackSpeedScale to the shot (Shoot), then fireCD_bt /
//      attackSpeedScale of back cool-down (also counted with no target): one cycle lasts
//      1 / (attackSpeed x attackSpeedScale) s;
//   5. knife: a strike whenever the timer stands at 0, then every 0.4 s whatever the speed.
//
// Damage intake (trigger contacts) by tag: "enemy_bullet" (with the two bullet perks),
// "enemy" (body contact, with the contact perk and talent 3; below 1 it does nothing at all),
// and in ranked play other actors' "player_bullet" and "player_knife". Every hit goes through
// RemoveHp: the god-star, hurt (0.5 s, not in ranked play) and revive (2 s) windows, then the
// evade roll, then the loss. At 0 hp skill 45 revives at once; otherwise the hero sleeps,
// plays `death` and DeathUI opens the run kind's revive panel 2 s later.
//
// Run start (EventGameStart): level 1, experience 0, coins 0, one revive, three ranked picks,
// windows cleared, stats rebuilt and hp 0 then hpLimit, a fresh drop plan and the worn pets.
// Room entry (EventEnterRoom): attack-speed scale, drop chances and `noInjury` reset.
#include <string>
#include <vector>

#include "core/events/FreeEventListener.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "player/hero/HeroVolley.h"
#include "player/hero/PersonControllerBase.h"

namespace eng {
class CharacterController;
class Collider;
class GameObject;
class Joystick;
}  // namespace eng
class Enemy;
class HeroHPBar;
class Level;
class Partner;
class Person;

class PersonController : public PersonControllerBase {
public:
    // The four fans of one volley.
    using BulletDirType = hero_volley::BulletDirType;

    // Knife range and period, walking effect periods.
    static constexpr float kKnifeRange = 2.f;
    static constexpr float kKnifePeriod = 0.4f;
    static constexpr float kWalkEffectPeriod = 0.3f;
    static constexpr float kFootprintPeriod = 0.4f;

    PersonController();
    ~PersonController() override;

    // ---- state ----
    // While true the frame does nothing; setting true also releases the stick.
    bool sleep() const { return _sleep; }
    void set_sleep(bool value);
    const std::vector<eng::ObjectPtr<Partner>>& partners() const { return _partners; }

    // ---- scene links ----
    eng::ObjectPtr<eng::GameObject> hurtWarning;
    eng::ObjectPtr<eng::CharacterController> mController;
    eng::ObjectPtr<HeroHPBar> hpbar;
    eng::ObjectPtr<Person> mPerson;
    eng::ObjectPtr<eng::Joystick> joystick;

    // ---- movement and attack cycle (editor values; stats changes overwrite the two delays) ----
    float speed = 7.f;
    float fireTimer = 0.f;
    float fireCD_ft = 0.2f;
    float fireCD_bt = 0.2f;
    float attackSpeedScale = 1.f;
    bool fireCD_back = false;
    int reviveTimes = 1;

    // ---- coins and planned drops ----
    int coin() const { return _coin; }
    void set_coin(int value);
    static inline FreeEventListener eventCoin;
    std::vector<int> willEquips;
    int getEquipIndex = -1;
    std::vector<int> willMaterials;
    int getMaterialIndex = -1;
    int dropProb_equip() const { return _dropProb_equip; }
    int dropProb_material() const { return _dropProb_material; }

    // ---- windows and attack mode, read by tests and the HUD ----
    bool god() const { return _god; }
    bool hurtGod() const { return _hurtGod; }
    bool reviveGod() const { return _reviveGod; }
    bool yuanCheng_attack() const { return _yuanCheng_attack; }
    float missileCD() const { return _missileCD; }
    const std::vector<int>& missiles() const { return _missiles; }

    // ---- drops (every enemy death outside home raids) ----
    void TriggerDropEquip(const eng::Vector3& position);
    void TriggerDropMaterial(const eng::Vector3& position);
    // Chance = 2 x (planned count - index of the last one picked up).
    void ResetDropProb_equip();
    void ResetDropProb_material();

    // ---- pets ----
    // End of each room change: noInjury set; every pet moved to the hero and bound to the room.
    void ResetPartnerPos();
    void ClearPartners();

    // ---- event handlers ----
    void EventGameStart();
    void EventEnterRoom();
    void EventSkillSelect();
    void EventProperty();
    void EventRoleID();

    // ---- shots ----
    void Shoot();
    // Missile list from the skill flags (fire 1, lightning 2, frost 3, venom 4) and its
    // cool-down 8 / count in whole seconds, 0 with none.
    void CalcMissileDat();

    // ---- damage, death and revive ----
    void RemoveHp(int p_hp);
    void CalcHitBack(Enemy* p_enemy);
    void HurtGod() { _hurtGod = false; }
    void DeathUI();
    void Revive();
    void Revive_Pvp(bool p_backInitRoom);

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    // The room the hero stands in (the floor's current room), or null.
    static Level* CurrentLevel();
    // Once logged in: fresh stats, then the subscriptions (the events watch this object's
    // life, so its listeners drop out by themselves when it is destroyed).
    eng::Routine StartUp();
    eng::Routine GodStar();
    eng::Routine ReviveRoutine();
    eng::Routine ReviveProtect();
    void ResetAttackSpeedScale() { attackSpeedScale = 1.f; }
    void WalkEffect();
    void Walk_footprint();
    void StopWalkCalls();
    void UpdateMissiles();
    bool UpdateWalking();
    void UpdateStanding();
    void DrawDropPlan();
    void SetProtectVisual(bool on);
    void ShowText(const std::string& text, const eng::Vector4& colour, int size);
    void CreditKill(PersonControllerBase* killer);

    bool _sleep = true;
    std::vector<eng::ObjectPtr<Partner>> _partners;
    float _missileTimer = 0.f;
    float _missileCD = 0.f;
    std::vector<int> _missiles;
    bool _god = false;
    bool _reviveGod = false;
    bool _hurtGod = false;
    int _coin = 0;
    int _dropProb_equip = 0;
    int _dropProb_material = 0;
    float _walkTimer = 0.f;
    float _walkSoundCd = 0.3f;
    bool _yuanCheng_attack = true;
    bool _settingUp = false;  // inside the log-in subscriptions' immediate calls
    eng::Coroutine _godStar;
    int _footprintId = -1;
    std::string _footprintName;  // "walk_footprint_" + id, kept so the repeating call allocates nothing
};
