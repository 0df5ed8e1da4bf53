/*
 * Runs a room from entry to clearance. CreateEnemy splits the wave string and RefreshEnemys starts
 * one Wave routine per call, called again by the last kill or by WaveTimer reaching zero. With no
 * wave left it plans the pass check, which leads to PassLevel and the levelEnd event. These steps
 * share pass, refreshing, wavesIndex and timeDown. Around them the code tracks persons, picks
 * targets, awards experience, re-arms ranked rooms and spawns the monsters of home raids.
 */
#include "battle/room/Level.h"

#include <algorithm>
#include <sstream>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Exit.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/hud/UIGame.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/effects/EffectManager.h"
#include "core/save/GameDataMgr.h"
#include "core/save/HomeDat.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "home/HomeEditorLayout.h"
#include "player/hero/AttackTarget.h"
#include "player/hero/PersonController.h"
#include "player/hero/PersonControllerBase.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

namespace {

// Splitting keeps empty pieces, so "1,,2" has an empty entry that the spawn reports.
using eng::Split;

// Without a GameMgr the run counts as Normal.
ChapterType RunKind() {
    GameMgr* game = GameMgr::Instance();
    return game ? game->chapterType : ChapterType::Normal;
}

// Half turn about the y axis, given to the characters that PlaceCharacter creates; built on the
// first call.
const eng::Quaternion& Turned() {
    static const eng::Quaternion q = eng::Quat::Euler(0.f, 180.f, 0.f);
    return q;
}

constexpr const char* kAngel = "Enemy/Dr_LiLi";
constexpr const char* kGrandmaster = "Enemy/Grandmaster";
constexpr const char* kLottery = "Enemy/Lottery";
constexpr const char* kTracerId = "52";

}  // namespace

// Invoke and CancelInvoke find these methods by string, so a changed name must be changed here and
// at its calls alike.
Level::Level() {
    RegisterInvoke("DelayCheckPass", &Level::DelayCheckPass);
    RegisterInvoke("DelayExpGet", &Level::DelayExpGet);
    RegisterInvoke("CreateTracer", &Level::CreateTracer);
    RegisterInvoke("ResetLevelPassState", &Level::ResetLevelPassState);
}

bool Level::IsHero(const PersonControllerBase* p) {
    // The null test comes first because PlayerHero() may be null too, and two nulls would compare
    // equal.
    return p && p == static_cast<const PersonControllerBase*>(GameMgr::PlayerHero());
}

// Control returns to the caller, which has to stop its own work. Without a GameMgr the reason is
// just logged.
void Level::BadData(const std::string& why) {
    if (GameMgr* game = GameMgr::Instance())
        game->EndRunOnBadData(why);
    else
        eng::Log::Error(why);
}

// ---- start-up ----

void Level::Start() { StartCoroutine(StartUp()); }

eng::Routine Level::StartUp() {
    _hasSuplly05Cache = false;
    _mapConfig = ConfigLoadMgr::mapConfigMgr.GetData(gameObject().name());
    editorLayout = GetComponentInChildren<HomeEditorLayout>(true);
    if (!_mapConfig) {
        BadData("Level: no MapConfig row for room '" + gameObject().name() + "'");
        co_return;
    }
    co_await eng::WaitForSeconds(0.9f);
    eng::Transform& t = transform();
    // Searches direct children and takes the first of that name. A missing group gives null, which
    // ShowGroups skips.
    auto group = [&t](const char* name) -> eng::GameObject* {
        for (eng::Transform* c : t.children())
            if (c->gameObject().name() == name) return &c->gameObject();
        return nullptr;
    };
    objQiang = group("qiang");
    objZhuangShi = group("zhuangshi");
    objZhangai = group("zhangai");
    if (RunKind() != ChapterType::HomeEditor) {
        // The hero may already stand in the room (a room entered before its groups were found).
        bool heroInside = false;
        for (const auto& p : personControllers)
            if (IsHero(p.get())) heroInside = true;
        ShowGroups(heroInside);
    }
}

void Level::ShowGroups(bool show) {
    for (eng::GameObject* g : {objQiang.get(), objZhuangShi.get(), objZhangai.get()})
        if (g) g->SetActive(show);
}

// ---- persons ----

PersonControllerBase* Level::personController() const {
    // Destroyed persons read as null and stay listed until the next AddPerson or RemovePerson
    // sweeps them out, so they are passed over here.
    for (const auto& p : personControllers)
        if (p) return p.get();
    return nullptr;
}

void Level::AddPerson(PersonControllerBase* p) {
    if (!p) return;
    std::erase_if(personControllers, [](const auto& q) { return !q; });
    for (const auto& q : personControllers)
        if (q.get() == p) return;
    personControllers.emplace_back(p);
    if (IsHero(p)) ShowGroups(true);
}

void Level::RemovePerson(PersonControllerBase* p) {
    std::erase_if(personControllers, [p](const auto& q) { return !q || q.get() == p; });
    if (IsHero(p)) ShowGroups(false);
}

// ---- targets ----

void Level::set_targetEnemy(Enemy* e) { _targetEnemy = e; }

void Level::ClearTargetEnemy() { _targetEnemy = nullptr; }

Enemy* Level::targetEnemy() {
    // The cached enemy is kept even when another comes nearer; a new choice is made once it hides,
    // is destroyed or is cleared.
    if (_targetEnemy && _targetEnemy->hide) _targetEnemy = nullptr;
    if (_targetEnemy) return _targetEnemy.get();
    Enemy* best = nullptr;
    if (PersonController* hero = GameMgr::PlayerHero()) {
        const eng::Vector3 from = hero->transform().position();
        // The starting value doubles as the range limit: the strict comparison below leaves out an
        // enemy at exactly 1000.
        float bestDistance = kTargetRange;
        for (const auto& e : enemys) {
            if (!e || e->hide) continue;
            const float d = eng::Vec3::Distance(e->transform().position(), from);
            if (d < bestDistance) {
                bestDistance = d;
                best = e.get();
            }
        }
    }
    _targetEnemy = best;
    // The marker changes together with a new choice; the early return for a cached target leaves
    // it as it is.
    if (AttackTarget* marker = AttackTarget::Instance()) {
        if (best)
            marker->target = &best->gameObject();
        else if (marker->target)
            marker->target = nullptr;
    }
    return best;
}

PersonControllerBase* Level::targetPerson(PersonControllerBase* p_self) {
    // One cache serves all askers, so it is checked against the one asking. With A and B in the
    // room, A gets B; when B asks next, the cached B is B itself, is dropped, and B gets A. A
    // person who has left the room or has no hp is dropped as well.
    if (PersonControllerBase* cached = _targetPerson.get()) {
        const bool inside = std::any_of(personControllers.begin(), personControllers.end(),
                                        [cached](const auto& q) { return q.get() == cached; });
        const Property* property = cached->property();
        if (cached == p_self || !inside || !property || property->hp() <= 0) _targetPerson = nullptr;
    }
    if (_targetPerson) return _targetPerson.get();
    PersonControllerBase* best = nullptr;
    // Without p_self there is no point to measure from: a cached target still valid was returned
    // above, otherwise the result is null and the marker is cleared.
    if (p_self) {
        const eng::Vector3 from = p_self->transform().position();
        float bestDistance = kTargetRange;
        for (const auto& q : personControllers) {
            if (!q || q.get() == p_self) continue;
            const Property* property = q->property();
            if (!property || property->hp() <= 0) continue;
            const float d = eng::Vec3::Distance(q->transform().position(), from);
            if (d < bestDistance) {
                bestDistance = d;
                best = q.get();
            }
        }
    }
    AttackTarget* marker = AttackTarget::Instance();
    if (best) {
        _targetPerson = best;
        if (marker) marker->target = &best->gameObject();
    } else if (marker && marker->target) {
        marker->target = nullptr;
    }
    return _targetPerson.get();
}

// Two passes: count the live entries, then walk to the picked one. With 3 alive and pick 1, the
// first live enemy lowers pick to 0 and the second is returned. Null entries do not lower pick,
// because the && stops before it.
Enemy* Level::RandomEnemy() const {
    int alive = 0;
    for (const auto& e : enemys) alive += e ? 1 : 0;
    if (alive == 0) return nullptr;
    int pick = eng::Random::Index(alive);
    for (const auto& e : enemys)
        if (e && pick-- == 0) return e.get();
    return nullptr;
}

std::vector<Enemy*> Level::DistanceEnemys(const Enemy* p_enemy) const {
    std::vector<Enemy*> out;
    if (!p_enemy) return out;
    const eng::Vector3 at = p_enemy->transform().position();
    // Unlike targetEnemy, this also counts hidden enemies.
    for (const auto& e : enemys)
        if (e && e.get() != p_enemy && eng::Vec3::Distance(e->transform().position(), at) < 5.f) out.push_back(e.get());
    return out;
}

Enemy* Level::DistanceEnemy(const Enemy* p_enemy) const {
    if (!p_enemy) return nullptr;
    const eng::Vector3 at = p_enemy->transform().position();
    for (const auto& e : enemys)
        if (e && e.get() != p_enemy && eng::Vec3::Distance(e->transform().position(), at) < 8.f) return e.get();
    return nullptr;
}

// ---- enemies ----

void Level::AddEnemy(Enemy* e) {
    // An enemy listed twice would count double in EnemyCount and be twice as likely in
    // RandomEnemy.
    if (!e) return;
    for (const auto& q : enemys)
        if (q.get() == e) return;
    enemys.emplace_back(e);
}

// The hunter elite counts as long as another enemy lives: elite plus one gives 2, the elite alone
// gives 0.
int Level::EnemyCount() const {
    int alive = 0;
    bool onlyTracer = true;
    for (const auto& e : enemys) {
        if (!e) continue;
        ++alive;
        if (!_tracerCache.Is(e.get())) onlyTracer = false;
    }
    if (alive == 0 || onlyTracer) return 0;
    return alive;
}

// Takes the enemy out before counting, so the count shows what is left. While others remain
// nothing more happens; the last one moves the room on, in a home raid by raising levelEnd,
// otherwise through RefreshEnemys, which starts the next wave or plans the pass check.
void Level::RemoveEnemy(Enemy* e) {
    // Entries whose object is gone go too: they can never be removed by name.
    std::erase_if(enemys, [e](const auto& q) { return !q || q.get() == e; });
    // A dying enemy is no target: the hero would fire at it until it walks.
    if (_targetEnemy.Is(e)) ClearTargetEnemy();
    if (EnemyCount() > 0) return;
    if (RunKind() == ChapterType::Home) {
        levelEnd.SendEvent();
        return;
    }
    RefreshEnemys();
}

// Empties the list directly, without the step to the next wave that RemoveEnemy takes.
void Level::RemoveAllEnemy() {
    for (const auto& e : enemys)
        if (e) eng::Destroy(&e->gameObject());
    enemys.clear();
}

// ---- the room's course ----

void Level::CreateEnemy() {
    if (RunKind() == ChapterType::Home) return;
    if (pass) {
        RemoveAllEnemy();
        return;
    }
    // The room can be entered before StartUp has looked up its row, so the lookup is repeated
    // here.
    if (!_mapConfig) _mapConfig = ConfigLoadMgr::mapConfigMgr.GetData(gameObject().name());
    if (!_mapConfig) {
        BadData("Level: no MapConfig row for room '" + gameObject().name() + "'");
        return;
    }
    GameMgr* game = GameMgr::Instance();
    EMiniMapMgr* floors = EMiniMapMgr::Instance();
    if (floors && floors->roomIndex() == 0 && game && game->chapterType == ChapterType::Normal &&
        game->currentChapter() != 1 && heroPoint) {
        PlaceCharacter(kLottery, heroPoint->transform().position() + eng::Vector3(0.f, 0.f, 5.f));
    }
    if (_mapConfig->enemys == "-1") {
        PassLevel();
    } else {
        // For example "7,-2;8" gives waveTotalCount 2; RefreshEnemys then starts "7,-2" and moves
        // wavesIndex to 1.
        _waves_enemys = Split(_mapConfig->enemys, ';');
        waveTotalCount = static_cast<int>(_waves_enemys.size());
        wavesIndex = 0;
        RefreshEnemys();
    }
    // WaveTimer loops without end, so a second entry must not start another: two timers would take
    // two seconds off timeDown per second.
    if (RunKind() != ChapterType::PVP && !_timer) _timer = StartCoroutine(WaveTimer());
    if (UIGame* hud = UIGame::Instance()) hud->SetWave(wavesIndex, waveTotalCount, timeDown);
}

void Level::RefreshEnemys() {
    // Wave holds this flag until its enemies stand; a kill or timer step in that time must not
    // start the wave after it.
    if (refreshing) return;
    timeDown = static_cast<int>(kWaveSeconds);
    if (wavesIndex < static_cast<int>(_waves_enemys.size())) {
        std::vector<std::string> entries = Split(_waves_enemys[static_cast<size_t>(wavesIndex)], ',');
        StartCoroutine(Wave(std::move(entries)));
        wavesIndex += 1;
    } else if (!pass) {
        // The last kill and the timer can both get here; cancelling first leaves one pending
        // check, counted from the later call.
        CancelInvoke("DelayCheckPass");
        Invoke("DelayCheckPass", kCheckPassDelay);
    }
    // Zero parks the timer, since WaveTimer acts on the step from 1 to 0 and not on 0 itself. With
    // 3 waves this happens when wavesIndex reaches 3. A room with a single wave keeps its 15 s,
    // and the timer running out there just plans another pass check until the room has passed.
    if (waveTotalCount > 1 && wavesIndex >= waveTotalCount) timeDown = 0;
    if (UIGame* hud = UIGame::Instance()) hud->SetWave(wavesIndex, waveTotalCount, timeDown);
}

eng::Routine Level::Wave(std::vector<std::string> entries) {
    // A wave that starts before the hunter elite has come draws its delay anew, so no two arrivals
    // are pending.
    CancelInvoke("CreateTracer");
    if (!_tracerCache) Invoke("CreateTracer", static_cast<float>(eng::Random::Range(10, 20)));
    refreshing = true;
    // Entries and slots are paired by index, and the shorter list sets the limit: of 5 entries in
    // a room with 3 slots, the first 3 are used.
    const size_t slots = std::min(entries.size(), enemyPos.size());
    // The empty test protects entries[0]. A wave led by "19" skips both warnings and their 1.8 s.
    if (!entries.empty() && entries[0] != "19") {
        EffectManager* effects = EffectManager::Instance();
        for (size_t i = 0; i < slots; ++i)
            if (entries[i] != "-2" && effects) effects->Play("eff_boss_1", enemyPos[i]);
        co_await eng::WaitForSeconds(1.3f);
        for (size_t i = 0; i < slots; ++i)
            if (entries[i] != "-2" && effects) effects->Play("MagicBuffBlue", enemyPos[i] + eng::Vector3(0.f, 0.3f, 0.f));
        co_await eng::WaitForSeconds(0.5f);
    }
    for (size_t i = 0; i < slots; ++i) {
        const std::string& entry = entries[i];
        if (entry == "-2") continue;
        // The room passes here while the loop goes on, so entries behind "19" still get their
        // slots.
        if (entry == "19") {
            PassLevel();
            PlaceAngel(enemyPos[i]);
            continue;
        }
        if (!SpawnEnemy(entry, enemyPos[i])) {
            // The flag must also be cleared on this early way out, or RefreshEnemys would ignore
            // later calls.
            refreshing = false;
            co_return;
        }
    }
    refreshing = false;
}

// Goes from the id to its EnemyConfig row, from the row's name to the template, and from the new
// object to its Enemy component, which ConfigInit ties to this room. A null result means BadData
// has already been called, so callers need not report it again. The enemy is not put into enemys
// here; that is the work of AddEnemy.
Enemy* Level::SpawnEnemy(const std::string& id, const eng::Vector3& position, int lv) {
    const EnemyConfig* row = ConfigLoadMgr::enemyConfigMgr.GetData(id);
    if (!row) {
        BadData("Level: room '" + gameObject().name() + "' names enemy '" + id + "', which has no EnemyConfig row");
        return nullptr;
    }
    const std::string path = "Enemy/" + std::string(row->name);
    eng::GameObject* obj = eng::Resources::Instantiate(path, position, eng::Quaternion(1.f, 0.f, 0.f, 0.f), &transform());
    Enemy* enemy = obj ? obj->GetComponent<Enemy>() : nullptr;
    if (!enemy) {
        // A template without an Enemy component would otherwise leave its object standing in the
        // room.
        if (obj) eng::Destroy(obj);
        BadData("Level: room '" + gameObject().name() + "' cannot spawn enemy '" + id + "': no enemy template " + path);
        return nullptr;
    }
    enemy->ConfigInit(this, id, lv);
    return enemy;
}

// The character gets no parent, unlike the enemies of SpawnEnemy, which hang under the room.
void Level::PlaceCharacter(const std::string& path, const eng::Vector3& position) {
    if (!eng::Resources::Instantiate(path, position, Turned(), nullptr))
        BadData("Level: room '" + gameObject().name() + "' cannot place the character " + path);
}

void Level::PlaceAngel(const eng::Vector3& slot) {
    PlaceCharacter(kAngel, slot);
    if (RunKind() != ChapterType::PVP && eng::Random::Range(0, 100) < 50)
        PlaceCharacter(kGrandmaster, slot - eng::Vector3(0.f, 0.f, 4.f));
}

// Takes one off timeDown per second. From 15 it reaches 0 on the fifteenth step and forces
// RefreshEnemys, which sets the next countdown or leaves it parked at 0.
eng::Routine Level::WaveTimer() {
    for (;;) {
        co_await eng::WaitForSeconds(1.f);
        if (timeDown > 0) {
            timeDown -= 1;
            if (timeDown == 0) RefreshEnemys();
        }
        // The HUD follows the countdown while a further wave is to come; single-wave rooms and
        // rooms on their last wave get no update from here.
        if (waveTotalCount > 1 && wavesIndex < waveTotalCount && timeDown >= 0)
            if (UIGame* hud = UIGame::Instance()) hud->SetWave(wavesIndex, waveTotalCount, timeDown);
    }
}

void Level::DelayCheckPass() {
    // The check lapses when enemies are left; the kill that empties the room plans a new one
    // through RefreshEnemys.
    if (EnemyCount() > 0) return;
    Invoke("DelayExpGet", kExpDelay);
    PassLevel();
}

void Level::PassLevel() {
    // Set before the event goes out, so listeners find the room cleared and RefreshEnemys plans no
    // further pass check.
    pass = true;
    EMiniMapMgr* floors = EMiniMapMgr::Instance();
    if (floors) floors->Flash(true);
    levelEnd.SendEvent();
    if (RunKind() == ChapterType::PVP) PvpResetLevelState();
    if (!floors || floors->IsEndMap()) return;
    EMiniMapItem* current = floors->miniMapItem();
    Exit* exit = Exit::Instance();
    if (!current || !current->boss || !exit) return;
    PersonController* hero = GameMgr::PlayerHero();
    const bool uninjured = hero && hero->noInjury;
    // The whole || expression is the condition of ?:, so an uninjured hero gets "Devil" without a
    // roll and anyone else when the roll is below 30.
    const char* name = uninjured || eng::Random::Range(0, 100) < 30 ? "Devil" : "Lottery";
    PlaceCharacter(std::string("Enemy/") + name, exit->transform().position() - eng::Vector3(0.f, 0.f, 5.f));
}

// Clears the room without the flash and the boss-room character of PassLevel. It unlocks the map
// item itself and awards the experience at once instead of 0.7 s later.
void Level::PassLevel_virtualPerson() {
    if (miniMapItem) miniMapItem->SetLock(false);
    pass = true;
    levelEnd.SendEvent();
    DelayExpGet();
    PvpResetLevelState();
}

// The first person still in the room when the delay ends gets the experience; an empty room awards
// none.
void Level::DelayExpGet() {
    PersonControllerBase* p = personController();
    if (!p || !_mapConfig) return;
    const int rows = static_cast<int>(ConfigLoadMgr::inGameExpConfigMgr.list.size());
    // The number of rows is the top level: with 20 rows, a person at level 20 gains nothing.
    if (p->lv() >= rows) return;
    int x = p->mSkillMgr ? p->mSkillMgr->CalcExp(_mapConfig->exp) : _mapConfig->exp;
    if (IsHero(p)) {
        p->set_exp(p->exp() + x);
        return;
    }
    // A ranked opponent levels against the row of the hero's level, the same row every step.
    PersonController* hero = GameMgr::PlayerHero();
    const InGameExpConfig* row = ConfigLoadMgr::inGameExpConfigMgr.GetData(hero ? hero->lv() : p->lv());
    if (!row) return;
    if (row->exp <= 0) {
        // A threshold of 0 would level for ever.
        eng::Log::Error("Level: InGameExpConfig row ", row->id, " has no positive exp");
        return;
    }
    // Spends the gain level by level. With a threshold of 100, exp 80 and a gain of 150, the sum
    // 230 leaves 130 and one level; 130 leaves 30 and a second level; the last 30 stay as exp. A
    // sum of exactly 100 is stored without a level-up.
    while (x > 0) {
        if (p->exp() + x <= row->exp) {
            p->set_exp(p->exp() + x);
            break;
        }
        const int remainder = p->exp() + x - row->exp;
        p->set_exp(0);
        // At the top level the rest is still used up round by round, but brings no level or skill.
        if (p->lv() < rows) {
            p->set_lv(p->lv() + 1);
            if (SkillMgr* skills = p->mSkillMgr.get()) skills->AddSkill(skills->RandomSkill_Upgrade(), SkillSource::Other);
        }
        x = remainder;
    }
}

// ---- ranked re-arm ----

void Level::PvpResetLevelState() {
    // A "-1" room has no waves to bring back, so it stays passed.
    if (RunKind() != ChapterType::PVP || !_mapConfig || _mapConfig->enemys == "-1") return;
    CancelInvoke("ResetLevelPassState");
    Invoke("ResetLevelPassState", _resetPassStateTime);
}

void Level::ResetLevelPassState() {
    // Anyone inside, hero or opponent, puts the re-arm off by another full delay, so a room is not
    // locked around a person.
    if (personController()) {
        Invoke("ResetLevelPassState", _resetPassStateTime);
        return;
    }
    // Counts re-arms of rooms that had been passed. With pass false again, the next CreateEnemy
    // starts from the first wave; levelReset goes out last, so its listeners see the room already
    // re-armed.
    if (pass) refreshTimes += 1;
    if (miniMapItem) miniMapItem->SetLock(true);
    pass = false;
    levelReset.SendEvent();
}

// ---- hunter elite ----

void Level::CreateTracer() {
    GameDataMgr* data = GameDataMgr::Instance();
    if (RunKind() != ChapterType::Normal || !data || data->gameData.isHellChapter() != 1) return;
    eng::Vector3 at(0.f);
    // The first registered entry point in the order up, left, right, down is taken; with none, the
    // position stays zero.
    for (const auto* point : {&heroPoints.pointUp, &heroPoints.pointLeft, &heroPoints.pointRight, &heroPoints.pointDown})
        if (*point) {
            at = (*point)->transform().position();
            break;
        }
    // A failed spawn leaves the cache null, and the next wave then plans the elite again.
    _tracerCache = SpawnEnemy(kTracerId, at);
}

void Level::DestroyTracer() {
    CancelInvoke("CreateTracer");
    Enemy* tracer = _tracerCache.get();
    if (!tracer) return;
    eng::GameObject* obj = &tracer->gameObject();
    // Goes through RemoveEnemy, so if no other enemy is left this also moves the room on to its
    // next wave or pass check.
    RemoveEnemy(tracer);
    eng::Destroy(obj);
}

// ---- smoke ----

void Level::CreateSmoke(const eng::Vector3& position) {
    EffectManager* effects = EffectManager::Instance();
    eng::GameObject* smoke = effects ? effects->Play("BombFuse", position, &transform()) : nullptr;
    if (!smoke) return;
    _smokes.emplace_back(smoke);
    // The ninth effect switches off the first and drops it from the list; the front is the oldest
    // because new ones are added at the back.
    if (static_cast<int>(_smokes.size()) > kMaxSmokes) {
        if (eng::GameObject* oldest = _smokes.front().get()) oldest->SetActive(false);
        _smokes.erase(_smokes.begin());
    }
}

// ---- home raids ----

void Level::CreateSupply05() {
    if (_hasSuplly05Cache) return;
    // Set before the spawn, so a failed one is not tried again.
    _hasSuplly05Cache = true;
    GameMgr* game = GameMgr::Instance();
    // A room without an upper entry uses its own position; without a GameMgr the level below is 1.
    const eng::Vector3 at = heroPoints.pointUp ? heroPoints.pointUp->transform().position() : transform().position();
    SpawnEnemy("53", at, game ? game->currentHomeLv : 1);
}

void Level::CreateEnemy(const HomeLayoutDat& p_itemDat, const eng::Vector3& position) {
    // Passes id and level as plain values, because the routine runs on after the caller's
    // p_itemDat may be gone.
    StartCoroutine(HomeMonster(p_itemDat.id, p_itemDat.lv, position));
}

eng::Routine Level::HomeMonster(int p_itemId, int p_lv, eng::Vector3 position) {
    // A received home may name what this game does not know: that monster is left out and the
    // raid goes on (the core still holds the cabin).
    const HomeEditorItemConfig* item = ConfigLoadMgr::homeEditorConfigMgr.GetData(p_itemId);
    if (!item) {
        eng::Log::Error("Level: home item ", p_itemId, " has no HomeEditorItemConfig row; its monster is skipped");
        co_return;
    }
    const std::string enemyId(item->inGameID);
    // Looked up here first because SpawnEnemy would answer a missing row with BadData and end the
    // run. A missing template still does so.
    if (!ConfigLoadMgr::enemyConfigMgr.GetData(enemyId)) {
        eng::Log::Error("Level: home item ", p_itemId, " names enemy '", enemyId,
                        "', which has no EnemyConfig row; its monster is skipped");
        co_return;
    }
    refreshing = true;
    if (EffectManager* effects = EffectManager::Instance())
        effects->Play("MagicBuffBlue", position + eng::Vector3(0.f, 0.3f, 0.f));
    co_await eng::WaitForSeconds(0.1f);
    SpawnEnemy(enemyId, position, p_lv);
    refreshing = false;
}
