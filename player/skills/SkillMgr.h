#pragma once
// An actor's in-run skills: the skills taken this run, the five offer pools, the skill flags
// and counters the battle reads, and the calculators it calls.
//
// Run start (GameMgr::eventStartGame), for every actor:
//   1. every skill state back to its start value; the layer pairs 12/14 and 12/4 collide
//      again; the player's hero's missile list is rebuilt;
//   2. pools, getSkill and getSkillCount emptied; the actor's orbiting magic cleared;
//   3. without a floor manager, stop;
//   4. each SkillConfig row in table order whose unlock is at most the run's chapter feeds the
//      pools of its site codes, getLimit copies each: "0" level-up (only with "5" in the
//      tutorial, only pvpUnlock 1 in ranked play), "1" angel, "3" devil, "4" roulette,
//      "2" grandmaster; codes compare as whole texts;
//   5. the innate skill of the player's selected hero (RoleConfig.skillID), when not 0.
// The handler is subscribed once the actor has its stats, so it runs after the actor's own
// run start has rebuilt them: a stat effect of the innate skill holds.
//
// AddSkill: at 28 taken skills nothing happens; else one GetSkill task step, the effect of the
// id (ids without one still count), the record, then the pools are trimmed in the order
// angel, devil, roulette, grandmaster, level-up: each keeps at most
// max(0, getLimit - taken) copies of the id, those nearest its end.
//
// Draws are uniform over a pool's entries and remove nothing; an empty pool gives kNoSkill,
// which every offer site shows as nothing.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "player/skills/SkillSource.h"

class PersonControllerBase;
class Property;

class SkillMgr : public eng::Component {
public:
    static constexpr int kSkillCap = 28;
    static constexpr int kNoSkill = 0;        // what a draw from an empty pool gives
    static constexpr int kSkillCount = 59;    // ids 1..59
    static constexpr const char* kEnchantEffect = "MagicEnchantRed";
    // Physics layers whose contacts skills 43 and 44 switch off.
    static constexpr int kLayerSkillWalker = 12;
    static constexpr int kLayerWaterWall = 14;
    static constexpr int kLayerWater = 4;

    // ---- links ----
    eng::ObjectPtr<PersonControllerBase> personCtrl;  // the owning actor

    // ---- record of this run ----
    std::vector<int> getSkill;           // every taken id in order, repeats included
    std::map<int, int> getSkillCount;    // id -> times taken this run

    // ---- skill flags and counters (start values restored at each run start) ----
    bool clever = false;        // 1: room experience x 1.1
    bool headshot = false;      // 2
    bool anger = false;         // 3
    bool bloodsucking = false;  // 4
    bool shiftShoot = false;    // 5
    bool pierce = false;        // 6
    bool frozen = false;        // 8
    bool ignition = false;      // 9
    bool ray_of_light = false;  // 10
    bool lightning = false;     // 11
    bool venom = false;         // 12
    bool frozen_partner = false;     // 58
    bool ignition_partner = false;   // 59
    bool lightning_partner = false;  // 57
    bool venom_partner = false;      // 56
    bool god = false;                // 14
    bool deathBomb = false;          // 15
    bool deathRay_of_light = false;  // 16
    bool deathRay_of_frost = false;  // 17
    bool rebound = false;            // 22
    bool twiceLift = false;          // 45
    bool missile_fire = false;       // 52
    bool missile_lighting = false;   // 53
    bool missile_frost = false;      // 54
    bool missile_venom = false;      // 55
    bool enable_UAV = false;         // 37
    bool enable_Dog = false;         // 38
    int reHpAdd = 0;                 // 13: +50 per take
    int continuous_fire = 0;         // 21
    int back_arrow = 0;              // 23
    int forward_arrow = 0;           // 24
    int side_arrow = 0;              // 25
    int oblique_arrow = 0;           // 26
    float bulletSlow = 1.f;          // 36: enemy bullets at 0.75 speed
    bool isCrit = false;             // outcome of the last CalcCritAtk

    // ---- pools (read-only views) ----
    const std::vector<int>& skillPool_upgrade() const { return _skillPool_upgrade; }
    const std::vector<int>& skillPool_angel() const { return _skillPool_angel; }
    const std::vector<int>& skillPool_robot() const { return _skillPool_robot; }
    const std::vector<int>& skillPool_blackMarketer() const { return _skillPool_blackMarketer; }
    const std::vector<int>& skillPool_lottery() const { return _skillPool_lottery; }

    // ---- draws: one uniform entry, kNoSkill from an empty pool ----
    int RandomSkill_Upgrade() const { return Draw(_skillPool_upgrade); }
    int RandomSkill_Angel() const { return Draw(_skillPool_angel); }
    int RandomSkill_Robot() const { return Draw(_skillPool_robot); }
    int RandomSkill_BlackMarketer() const { return Draw(_skillPool_blackMarketer); }
    int RandomrSkill_Lottery() const { return Draw(_skillPool_lottery); }

    // ---- taking skills ----
    void AddSkill(int p_id, SkillSource p_source);
    // The icon's resource path "Skill/" + SkillConfig.icon; "" for an id without a row.
    static std::string GetSprite(int p_skillId);

    // ---- calculators ----
    // attack, or with anger and missing health m > 0: trunc((m / H + 1) * attack), H being
    // hpLimit rounded down to a hundred (attack unchanged while H is 0).
    int CalcAngerAtk() const;
    // One draw below 100; under critProb it sets isCrit and gives trunc(critRatio * anger atk).
    int CalcCritAtk();
    // headshot held and a draw below 100 under 20.
    bool CalcHeadshot() const;
    // With bloodsucking, trunc(hpLimit / 100 * 2); else 0. The argument does not enter.
    int CalcBloodsucking(int p_hp) const;
    // With clever, trunc(p_exp / 100 * 110); else p_exp.
    int CalcExp(int p_exp) const;

    // ---- run start ----
    void EventGameStart();
    // Step 1 of the run start: every skill state back to its start value.
    void ResetSkillState();

    void Start() override;

    // Gives an actor its skill record (a component on the actor's object) and its orbiting-magic
    // holder (beside the actor, following it), linking both ways; what it already has is kept.
    static SkillMgr* AttachTo(PersonControllerBase& actor);

private:
    static int Draw(const std::vector<int>& pool);
    // The effect of one id on the actor (AddSkill step 3).
    void ApplySkill(int p_id);
    void BuildPools();
    void TrimPools(int p_id);
    Property* actorProperty() const;
    void PlayEnchant() const;
    void RaiseHpLimit(int percent);
    static void RebuildPlayerMissiles();
    eng::Routine SubscribeWhenReady();

    std::vector<int> _skillPool_upgrade;
    std::vector<int> _skillPool_angel;
    std::vector<int> _skillPool_robot;
    std::vector<int> _skillPool_blackMarketer;
    std::vector<int> _skillPool_lottery;
};
