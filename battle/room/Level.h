#pragma once
// One room at run time, on the room root that XmlToScene builds. It keeps the room's spawn
// slots, entry points and wave string, spawns the waves, forces the next wave after 15 s,
// counts the enemies, passes the room, awards its experience, keeps the persons inside and
// chooses targets; in hell runs it drops the hunter elite, in ranked play it re-arms cleared
// rooms.
//
// Start-up (the frame after the build): the MapConfig row named like the root, the home grid
// among the children; 0.9 s later the groups "qiang", "zhuangshi", "zhangai" are kept and, but
// in the home editor, hidden until the hero joins the room.
//
// Entering, CreateEnemy(): nothing in a home raid; a cleared room only destroys leftovers; the
// run's first room of a Normal run past chapter 1 gets the roulette 5 in front of the hero
// marker; "-1" passes at once, otherwise the waves start; the 15 s timer runs (not in ranked
// play); the HUD's wave box is set.
//
// A wave (RefreshEnemys, ignored while one is spawning): the timer back to 15; the hunter elite
// planned in 10-19 whole seconds (unless the room has one); warning "eff_boss_1" at each used
// slot, 1.3 s, "MagicBuffBlue" 0.3 above them, 0.5 s; then every enemy at once (1.8 s after
// the start; at once for a wave led by "19", the angel, which passes the room). Wave entries:
// "-2" empty slot, "19" the angel (and outside ranked play the grandmaster 4 behind it at 50 %),
// anything else an EnemyConfig id spawned from "Enemy/" + its name. After the last wave the
// pass check "DelayCheckPass" runs 0.5 s later; when nothing is left the room passes and
// "DelayExpGet" awards its experience 0.7 s after that ("-1" and angel rooms give none). The
// last kill of a wave starts the next one at once; a lone hunter elite does not hold the room.
//
// The pass (PassLevel): flash marks round the hero's room, levelEnd (doors, exit, pickups), in
// ranked play the re-arm planned 120 s later (re-planned while anyone is inside), and in a
// boss room not on the last floor the devil (uninjured hero, else 30 %) or the roulette 5 in
// front of the exit. Home raids have no waves: the cabin grid spawns and the last kill raises
// levelEnd at once.
//
// Bad data (no MapConfig or EnemyConfig row, an unknown template) stops the routine that met
// it and ends the run back at the main menu with a toast (GameMgr::EndRunOnBadData).
#include <string>
#include <vector>

#include "core/events/FreeEventListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

struct MapConfig;
class Enemy;
class EMiniMapItem;
class HomeEditorLayout;
class HomeLayoutDat;
class PersonControllerBase;

// Entry points registered by the room's doors: where a hero coming through that door stands.
struct HeroPoints {
    eng::ObjectPtr<eng::GameObject> pointUp, pointDown, pointLeft, pointRight;
};

class Level : public eng::Component {
public:
    static constexpr float kWaveSeconds = 15.f;
    static constexpr float kCheckPassDelay = 0.5f;
    static constexpr float kExpDelay = 0.7f;
    static constexpr float kResetPassStateTime = 120.f;
    static constexpr int kMaxSmokes = 8;
    static constexpr float kTargetRange = 1000.f;

    Level();

    // ---- groups shown while the hero is inside ----
    eng::ObjectPtr<eng::GameObject> objQiang, objZhuangShi, objZhangai;
    eng::ObjectPtr<HomeEditorLayout> editorLayout;
    float length = 0.f;
    float layer_height = 1.f;

    // ---- waves ----
    int waveTotalCount = 0;
    int wavesIndex = 0;
    int timeDown = 0;
    std::vector<eng::Vector3> enemyPos;  // spawn slots in registration order
    std::vector<eng::ObjectPtr<Enemy>> enemys;
    bool refreshing = false;
    const MapConfig* mapConfig() const { return _mapConfig; }

    // ---- events and state ----
    FreeEventListener levelEnd;    // the room is cleared
    FreeEventListener levelReset;  // the cleared room is re-armed (ranked play)
    bool pass = false;
    int refreshTimes = 0;

    // ---- places ----
    eng::ObjectPtr<eng::GameObject> heroPoint;  // the hero marker
    HeroPoints heroPoints;
    eng::ObjectPtr<EMiniMapItem> miniMapItem;

    // ---- persons ----
    std::vector<eng::ObjectPtr<PersonControllerBase>> personControllers;
    // The first person in the room (the room hero), or null.
    PersonControllerBase* personController() const;
    // Adds once / removes; for the player's hero also shows / hides the three groups.
    void AddPerson(PersonControllerBase* p);
    void RemovePerson(PersonControllerBase* p);

    // ---- targets ----
    // The hero's automatic target: the cached one unless hidden, else the nearest visible
    // enemy within 1000 of the hero (ties keep the earlier one); also set on the target marker.
    Enemy* targetEnemy();
    void set_targetEnemy(Enemy* e);
    void ClearTargetEnemy();
    // The cached target as it stands, without a new choice (a dying enemy clears itself).
    Enemy* cachedTargetEnemy() const { return _targetEnemy.get(); }
    // Ranked play: the nearest living other person of the room, cached for everyone who asks.
    PersonControllerBase* targetPerson(PersonControllerBase* p_self);
    Enemy* RandomEnemy() const;
    // Every other enemy closer than 5 to p_enemy, in room order.
    std::vector<Enemy*> DistanceEnemys(const Enemy* p_enemy) const;
    // The first other enemy closer than 8, in room order.
    Enemy* DistanceEnemy(const Enemy* p_enemy) const;

    // ---- enemies ----
    void AddEnemy(Enemy* e);
    void RemoveEnemy(Enemy* e);
    // 0 when nothing or only the hunter elite is left.
    int EnemyCount() const;
    void RemoveAllEnemy();
    Enemy* tracer() const { return _tracerCache.get(); }

    // ---- the room's course ----
    void CreateEnemy();
    void RefreshEnemys();
    void PassLevel();
    void PassLevel_virtualPerson();
    void DestroyTracer();
    void CreateSmoke(const eng::Vector3& position);

    // ---- home raids (no waves: the cabin grid spawns) ----
    // Once per room: the cabin core (enemy "53") at the upper entry, at the raided home's level.
    void CreateSupply05();
    // One grid monster: "MagicBuffBlue" 0.3 above `position`, 0.1 s later the enemy of the item's
    // inGameID there, at the item's level. An item without a HomeEditorItemConfig row, or whose
    // inGameID has no EnemyConfig row, is logged and skipped (the raid goes on).
    void CreateEnemy(const HomeLayoutDat& p_itemDat, const eng::Vector3& position);
    const std::vector<eng::ObjectPtr<eng::GameObject>>& smokes() const { return _smokes; }

    void Start() override;

private:
    // Delayed calls by name.
    void DelayCheckPass();
    void DelayExpGet();
    void CreateTracer();
    void ResetLevelPassState();
    void PvpResetLevelState();

    eng::Routine StartUp();
    eng::Routine WaveTimer();
    eng::Routine Wave(std::vector<std::string> entries);
    eng::Routine HomeMonster(int p_itemId, int p_lv, eng::Vector3 position);
    // Places the enemy of `id` at `position` under the room; false (run ended) on bad data.
    Enemy* SpawnEnemy(const std::string& id, const eng::Vector3& position, int lv = -1);
    void PlaceAngel(const eng::Vector3& slot);
    void PlaceCharacter(const std::string& name, const eng::Vector3& position);
    void ShowGroups(bool show);
    void BadData(const std::string& why);
    static bool IsHero(const PersonControllerBase* p);

    const MapConfig* _mapConfig = nullptr;
    eng::ObjectPtr<PersonControllerBase> _targetPerson;
    eng::ObjectPtr<Enemy> _targetEnemy;
    float _resetPassStateTime = kResetPassStateTime;
    eng::ObjectPtr<Enemy> _tracerCache;
    bool _hasSuplly05Cache = false;
    std::vector<std::string> _waves_enemys;
    std::vector<eng::ObjectPtr<eng::GameObject>> _smokes;
    eng::Coroutine _timer;
};
