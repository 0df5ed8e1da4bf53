#pragma once
// The stats of one hero actor: health, attack, crit and evade chances, crit ratio, attack
// speed, the twelve equipment perk flags, the weapon type and the overhead bar it keeps up.
//
// CalcProperty rebuilds everything but the current health, in this order:
//   1. reset: hpLimit 0 (bar refreshed), flags off, attack 0, critRatio 1.5, critProb 0,
//      evadeProb 0, attackSpeed 5;
//   2. ranked run kind: hpLimit + 3000;
//   3. weapon type: attackSpeed 3.5 / 5 / 2 / 1.5 for types 0..3 (others keep 5);
//   4. talents 0 (hpLimit), 1 (attack), 4 (attackSpeed, fractional percent);
//   5. base values: with a participant record the dan row's lists at its star, else the
//      selected hero's roleHp and roleAttack;
//   6. equipment values of each worn slot in order (talent 6 added): weapon and gloves to
//      attack, clothes to hpLimit, pets by petPlus (2 hpLimit, 1 attack);
//   7. equipment perks of each worn slot in order, applied at once on the values so far, so
//      percentage perks compound;
//   8. while the main menu is up, new highs of hpLimit and attack become the save record's
//      userMaxHp and userMaxAttack;
//   9. eventProperty.
// A missing dan, equipment or upgrade row, or a star outside its list, adds nothing and logs.
// hp is never touched by a rebuild: callers set it (full health at run start).
//
// Percentages of whole numbers are applied as trunc(X / 100 * p) in single precision; those
// of attack speed and crit ratio stay fractional.
#include <memory>

#include "core/events/FreeEventListener.h"
#include "engine/scene/Object.h"
#include "player/stats/ZhuangBei.h"

class HeroHPBar;
struct PvpVirtualPlayerDat;

class Property {
public:
    static constexpr int kRankedHpBonus = 3000;
    static constexpr float kStartCritRatio = 1.5f;
    static constexpr float kStartAttackSpeed = 5.f;

    Property() = default;
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    // ---- change event ----
    FreeEventListener eventProperty;  // end of CalcProperty; attack-speed skills raise it too

    // ---- health and attack ----
    int hpLimit() const { return _hpLimit; }
    void set_hpLimit(int value);  // stores and refreshes the bar
    int hp() const { return _hp; }
    // Setting exactly hpLimit while hp is not 0 counts the ReturnHpLimit task once; then hp is
    // clamped to 0..hpLimit and the bar refreshed.
    void set_hp(int value);
    // False for a ranked opponent's stats: the player's daily tasks count only the hero's heals.
    bool countTasks = true;
    int attack() const { return _attack; }
    void set_attack(int value) { _attack = value; }

    // ---- crit, evade, speed ----
    float critRatio = kStartCritRatio;  // damage multiplier of a crit
    int critProb = 0;                   // crit chance in percent
    int evadeProb = 0;                  // evade chance in percent
    float attackSpeed = kStartAttackSpeed;  // ranged attacks per second

    // ---- equipment perk flags ----
    bool enterRoomAddSpeed = false;     // 2: double attack speed for 3 s after a room entry
    bool killHp30 = false;              // 3: chance to finish an enemy below 30 % health
    bool hurtRemove5 = false;           // 9
    bool hurtRemove10_bullet = false;   // 7
    bool hurtRemove10_hit = false;      // 8
    bool hurtAdd40_bulletBack = false;  // 5: the returning launcher shot gains attack
    bool hpAdd20_redHeart = false;      // 10: health pickups heal 1.2 times
    bool hitBack = false;               // 11
    bool venenation_all = false;        // 12: every enemy of a room is poisoned
    bool coinAdd10 = false;             // 15: 10 coins more per full 100 at the settlement
    bool rangeFire = false;             // 13: fire aura
    bool rangeThunder = false;          // 14: thunder aura

    // ---- weapon ----
    ZhuangBei weapon() const { return _weapon; }
    // Stores the type and rebuilds the stats without a participant record.
    void set_weapon(ZhuangBei value);

    // ---- operations ----
    // The rebuild above; the record is given only for ranked opponents.
    void CalcProperty(const PvpVirtualPlayerDat* p_virtualPlayerDat = nullptr);
    // Stores the bar (null clears it) and refreshes it.
    void SetHpBar(HeroHPBar* p_bar);
    HeroHPBar* hpbar() const { return _hpbar.get(); }
    // Tells the bar the maximum, then hp / hpLimit (0 while hpLimit is 0) with hp.
    void RefreshBanner();
    // p_value plus trunc(p_value / 100 * lift of talent 6) while that talent has a level.
    static int CalcTalent6(int p_value);
    // A copy of hpLimit, attack, critProb, evadeProb, critRatio, attackSpeed and the twelve
    // flags; hp 0, weapon type 0, no bar and a fresh event without listeners.
    std::unique_ptr<Property> Clone() const;

    // Applies one equipment perk number (step 7); numbers outside 1..18 change nothing.
    void ApplyEquipPerk(int perk);

private:
    void ResetFlags();

    int _hpLimit = 0;
    int _hp = 0;
    int _attack = 0;
    ZhuangBei _weapon = ZhuangBei::BuQiang;
    eng::ObjectPtr<HeroHPBar> _hpbar;
};
