#pragma once
// Base of every enemy kind. A kind derives from Enemy directly, sets its fields when it starts,
// calls BaseUpdate from its own Update (unless it moves itself), passes its trigger contacts to
// Hit and overrides Death, calling Enemy::Death first. The base has no callback of its own but
// OnDestroy.
//
// Life of an enemy:
//   1. The spawner instantiates the kind's template and calls ConfigInit at once: the room
//      counts it (Level::AddEnemy), the table row is bound, and level and stats are set by run
//      kind. An id with no EnemyConfig row is logged and the enemy stays uncounted with the
//      default stats; the caller decides what to do with it.
//   2. Alive (hp > 0): BaseUpdate turns in place toward the next corner, then walks to it;
//      without corners it turns toward the LookTo direction. Hit resolves contacts by tag.
//   3. Dying: the first write of hp that leaves it at 0 or below runs, once: the room hero's
//      kill skills (bloodsucking, then a drone or else a dog), the raid smoke, the explosion
//      effect and sound, Death() (the kind's override; the base drops the path, counts the
//      task, leaves the room, plays "death" or hides the model, hides the bar, disables agent
//      and box collider, drops goods, runs the death skills) and the object's removal 2 s later.
//      Later writes of 0 or less are ignored, so several hits in one frame kill once.
//   4. Gone: routines on the enemy (status effects, drops, the kind's attacks) end with it; the
//      bar's object is destroyed and, during play (not at a scene swap), "DustDirtyPoof" plays.
//
// Stats (StatsFor): Normal, Teach and Home runs scale the row by level (the tutorial's attack is
// 2 or 3); the activity run and ranked play scale the player's maximum attack and HP (ranked HP by
// dan and the room's re-arms, attack by the room counter and boss rooms); the home editor keeps
// the defaults. A configured enemy has at least 1 HP, so it can always be killed.
//
// Hits (Hit): "magic" by element (burn, frost, chain, poison); "player_bullet": execution perk,
// then headshot, then damage and the bullet's elements in the order frost, burn, poison,
// lightning; "player_knife": headshot, then twice a critical attack. Execution and headshot
// never happen in boss rooms and show no number. Status effects: frost stops the walk 1 s and
// ignores repeats for 3 s; a burn ticks 21 times, 1/7 s apart, a repeat restarting the count;
// poison ticks every second until death; each tick's damage is fixed when its effect starts.
//
// Movement: the navigation agent lives only for one path computation (MoveTo, GetCirclePos,
// Stiffness enable it and disable it again); the enemy's solid colliders walk the mesh
// (Collider::walksNavMesh, set by ConfigInit), so static solids never stall them on their own
// path; a kind that moves itself through walls must clear it. A knock-back whose path would
// bend (round a wall, to the mesh beyond it) slides straight to the mesh's edge instead.
// Random searches on the mesh go through NavSearch (bounded): GetCirclePos uses it and so do
// the kinds.
//
// A copy (a split's Instantiate of a live enemy) keeps the settings and starts with no room,
// path, bar, status effect or death: the spawner calls ConfigInit on it.
#include <string>
#include <vector>

#include "battle/run/ChapterType.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

struct EnemyConfig;
class Level;
class HPBar;
class MaterialFlash;
class PersonControllerBase;
class EMiniMapItem;

namespace eng {
class Animation;
class NavMeshAgent;
class Collider;
}  // namespace eng

class Enemy : public eng::Component {
public:
    Enemy();
    // A copy carries the settings below and starts its runtime state fresh (no room, no path,
    // no status effect, not dead).
    Enemy(const Enemy& other);
    ~Enemy() override;

    // ---- settings (the kinds tune them when they start) ----
    bool hide = false;               // burrowed: the room's target choice passes over it
    std::string hitAudio;            // played on bullet and knife hits
    bool noAttack = false;           // attack() reads 0
    bool staticEnemy = false;        // hits push it nowhere
    float stiffnessDis = 0.2f;       // knock-back per unit of hit force
    float moveSpeed = 3.f;           // along the path, units per second
    bool dropPill = false;           // drops four pills when it dies
    float moveSpeedScale = 1.f;      // frost sets 0 and back to 1; kinds raise it for lunges
    bool hitShake = true;            // full hit shake, else a tenth
    eng::ObjectPtr<MaterialFlash> materialF;
    eng::ObjectPtr<eng::Animation> ani;
    eng::ObjectPtr<eng::NavMeshAgent> agent;  // may be absent
    eng::ObjectPtr<HPBar> _hpBar;             // made by the kind when it starts
    bool canShotHead = true;         // a headshot can kill it
    bool moving = false;             // advanced along its path in this frame
    int enemyLv = 1;

    // ---- configuration ----
    // Binds the enemy to its room and table row and sets level and stats (see the header).
    // `p_lv` counts only in home raids (the level of the item or parent that placed it); other
    // spawners pass -1.
    void ConfigInit(Level* p_level, const std::string& p_enemyId, int p_lv);
    const EnemyConfig* _config() const { return _configRow; }
    Level* _level() const { return _levelRef.get(); }

    // ---- health ----
    int hp() const { return _hp; }
    // Runs the death sequence when hp reaches 0 or below (once).
    void set_hp(int v);
    int hpMax() const { return _hpMax; }
    int attack() const { return noAttack ? 0 : _attack; }
    // For a kind whose attack comes from elsewhere than its own row (the lightning hazard).
    void set_attack(int v) { _attack = v; }
    // Dead: hp has reached 0 or below.
    bool dead() const { return _hp <= 0; }

    // ---- status effects ----
    void EnableFrozen();
    void EnableBurn();
    void EnableVenom();
    bool frozen() const { return _frozen; }
    bool burning() const { return _burn; }
    int burnTime() const { return _burnTime; }
    bool venomous() const { return _venom; }

    // ---- movement ----
    // A reachable point within `p_range` of the enemy, at least 0.5 from it; the enemy's own
    // position when the bounded search finds none (off the mesh, no agent, no room).
    eng::Vector3 GetCirclePos(float p_range);
    bool moveEnd() const { return _paths.empty(); }
    // True drops the path at once; false does nothing.
    void set_moveEnd(bool end);
    const std::vector<eng::Vector3>& paths() const { return _paths; }

    // ---- hits ----
    // Resolves one contact by the other collider's tag: "magic", "player_bullet",
    // "player_knife"; any other tag does nothing. Ignored while hp is below 1.
    void Hit(eng::Collider& other);

    // ---- home raids ----
    // Waits for the bar, then writes word 674 with the level into its level text.
    eng::Routine ShowLv();

    // Delayed calls and lifecycle.
    void OnDestroy() override;

    // The room hero (the first person of the enemy's room), or null.
    PersonControllerBase* RoomHero() const;
    // The hero's current room item, or null.
    static EMiniMapItem* CurrentRoomItem();
    // The current room is a boss room.
    static bool InBossRoom();
    // A share of p per cent of x: trunc(x / 100 * p) in single precision.
    static int Percent(int x, int p);

    // The stat rules by run kind, from the values they read; ConfigInit feeds them the run's.
    struct StatInputs {
        ChapterType kind = ChapterType::Normal;
        int level = 1;
        int userMaxAttack = 0;
        int userMaxHp = 0;
        int pvpDan = 0;
        int refreshTimes = 0;  // of the enemy's room
        int roomIndex = 0;     // room changes since the run started
        bool boss = false;     // the current room is a boss room
    };
    struct Stats {
        bool set = false;  // false in the home editor: the defaults stay
        int hp = 0;        // at least 1 when set
        int attack = 0;
    };
    static Stats StatsFor(const EnemyConfig& row, const StatInputs& in);

protected:
    // Turning and walking, once per frame.
    void BaseUpdate();
    // Plans a walk to `p_target`; ignored while a walk is under way or off the mesh. With
    // `p_ignoreNearby` an unreachable end drops the last two corners and a first corner closer
    // than 1 is dropped.
    void MoveTo(const eng::Vector3& p_target, bool p_ignoreNearby);
    // The direction to face while standing.
    void LookTo(const eng::Vector3& p_target);
    // Hit flash, shake and knock-back by `p_fource` × stiffnessDis along `p_dir`.
    void Stiffness(const eng::Vector3& p_dir, float p_fource);
    // The base death: called by every kind's override first.
    virtual void Death();

    // Kill rewards and routines used by Death.
    eng::Routine DropCoin();
    eng::Routine DropPill();
    void DropHomeItem();

private:
    void RunDeathSequence();
    void DeathSkills();
    void ChainLightning(int damage);
    // Neighbours within 5 in the hero's current room, in room order (self excluded).
    std::vector<Enemy*> Neighbours();
    void ShowDamage(int amount, const eng::Vector4& color, int size);
    eng::GameObject* StatusEffect(eng::ObjectPtr<eng::GameObject>& slot, const char* path);
    eng::Routine Frozen();
    eng::Routine Burn();
    eng::Routine Venom();
    int AngerAttack() const;
    void ApplyStats(int level);
    void MarkCollidersWalking();

    const EnemyConfig* _configRow = nullptr;
    eng::ObjectPtr<Level> _levelRef;
    int _hp = 10;
    int _hpMax = 10;
    int _attack = 0;
    bool _frozen = false;
    bool _burn = false;
    int _burnTime = 0;
    bool _venom = false;
    bool _deathRun = false;  // the death sequence has started
    std::vector<eng::Vector3> _paths;
    eng::Vector3 _lookToVec{0.f};
    eng::Quaternion _lookToRot{1.f, 0.f, 0.f, 0.f};
    eng::ObjectPtr<eng::GameObject> _frozenEffect, _burnEffect, _venomEffect;
    eng::NavMeshPath _scratchPath;  // reused by every path query of this enemy
};
