/*
 * Carries an enemy from its configuration to its removal. ConfigInit finds the table row, joins
 * the room and sets HP and attack through ApplyStats and StatsFor. Changes of HP go through
 * set_hp, which refreshes the bar and at zero runs the death sequence once; the object is
 * destroyed a little later. Movement works on a list of corners: MoveTo fills it when empty, and
 * BaseUpdate turns to the first corner, walks there and removes it. The path searches share
 * _scratchPath, so each one overwrites the last result.
 */
#include "battle/enemy/Enemy.h"

#include <algorithm>
#include <cmath>

#include "battle/bars/HPBar.h"
#include "battle/enemy/NavSearch.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/effects/EffectManager.h"
#include "core/save/GameDataMgr.h"
#include "core/world/MaterialFlash.h"
#include "engine/anim/Animation.h"
#include "engine/codec/Text.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "player/allies/Dog.h"
#include "player/allies/UAV.h"
#include "player/hero/AttackTarget.h"
#include "player/hero/PersonControllerBase.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

namespace {

constexpr float kTurnThreshold = 0.1f;  // degrees
// Applied to the angle that is left, on each call: 90 degrees becomes 72, then 57.6. It does not
// depend on the frame time.
constexpr float kTurnFactor = 0.2f;     // of the way per frame
constexpr float kRemoveDelay = 2.f;
constexpr float kCircleMinDistance = 0.5f;
constexpr float kKnockBackSlack = 0.05f;  // a push path longer than its straight line by more bends

// The factor on ranked-play HP by dan (1 for a dan outside 1-6, refresh count included).
float PvpHpFactor(int dan, int refreshTimes) {
    static constexpr float kDan[] = {0.3f, 0.7f, 0.9f, 1.1f, 1.2f, 1.5f};
    if (dan < 1 || dan > 6) return 1.f;
    // The refresh count stops mattering after 3. Dan 3 with 5 refreshes gives 0.3 * 3 + 0.9 = 1.8.
    return 0.3f * static_cast<float>(std::min(refreshTimes, 3)) + kDan[dan - 1];
}

// The share of the player's maximum HP that activity and ranked enemies hit with.
float AttackShare(int n, bool boss) {
    // Rooms outside the ranges, such as 5, 10 and 15, keep 0, and StatsFor then uses a quarter
    // instead. The boss tests come last so that they override: a boss in room 8 gets 0.25, not
    // 0.15, while one in room 12 keeps 0.2.
    float k = 0.f;
    if (n >= 1 && n <= 4) k = 0.1f;
    if (n >= 6 && n <= 8) k = 0.15f;
    if (n >= 11 && n <= 14) k = 0.2f;
    if (n >= 16 && n <= 18) k = 0.25f;
    if (boss && n <= 10) k = 0.25f;
    if (boss && n >= 16) k = 0.3f;
    return k;
}

}  // namespace

Enemy::Enemy() { RegisterInvoke("EnableVenom", &Enemy::EnableVenom); }

// Only the fields listed here are carried over; others, such as HP, the route and the room, start
// at their own defaults. A new field that copies should keep must be added to this list.
Enemy::Enemy(const Enemy& other)
    : eng::Component(other),
      hide(other.hide),
      hitAudio(other.hitAudio),
      noAttack(other.noAttack),
      staticEnemy(other.staticEnemy),
      stiffnessDis(other.stiffnessDis),
      moveSpeed(other.moveSpeed),
      dropPill(other.dropPill),
      // Frost's stop belongs to the original's running frost, which the copy does not carry.
      moveSpeedScale(other._frozen ? 1.f : other.moveSpeedScale),
      hitShake(other.hitShake),
      materialF(other.materialF),
      ani(other.ani),
      agent(other.agent),
      canShotHead(other.canShotHead),
      enemyLv(other.enemyLv) {
    // Registered here too, because copying does not run the default constructor.
    RegisterInvoke("EnableVenom", &Enemy::EnableVenom);
}

Enemy::~Enemy() = default;

int Enemy::Percent(int x, int p) {
    // Divides as a float and cuts the fraction off at the end: 15 per cent of 250 is 37.5 and
    // gives 37.
    return static_cast<int>(static_cast<float>(x) / 100.f * static_cast<float>(p));
}

// Null when the room is gone or has no hero, so callers have to check.
PersonControllerBase* Enemy::RoomHero() const {
    Level* level = _levelRef.get();
    return level ? level->personController() : nullptr;
}

EMiniMapItem* Enemy::CurrentRoomItem() {
    EMiniMapMgr* floor = EMiniMapMgr::Instance();
    return floor ? floor->miniMapItem() : nullptr;
}

bool Enemy::InBossRoom() {
    EMiniMapItem* item = CurrentRoomItem();
    return item && item->boss;
}

// ---- configuration ----

void Enemy::ConfigInit(Level* p_level, const std::string& p_enemyId, int p_lv) {
    _levelRef = p_level;
    _configRow = ConfigLoadMgr::enemyConfigMgr.GetData(p_enemyId);
    if (!_configRow) {
        eng::Log::Error("Enemy.ConfigInit: no EnemyConfig row '", p_enemyId, "'; '", name(),
                        "' is not counted by its room");
        return;
    }
    if (p_level) p_level->AddEnemy(this);
    else eng::Log::Error("Enemy.ConfigInit: '", name(), "' has no room");

    GameMgr* run = GameMgr::Instance();
    const ChapterType kind = run ? run->chapterType : ChapterType::Normal;
    EMiniMapItem* room = CurrentRoomItem();
    // The level comes from the room, or is 1 without one. A hell chapter adds 10 in normal play,
    // so room level 4 becomes 14. In the home chapter p_lv replaces it; elsewhere p_lv is not
    // used.
    int a = room ? room->roomEnemyLv : 1;
    GameDataMgr* data = GameDataMgr::Instance();
    if (data && data->gameData.isHellChapter() == 1 && kind == ChapterType::Normal) a += 10;
    if (kind == ChapterType::Home) {
        StartCoroutine(ShowLv());
        a = p_lv;
    }
    enemyLv = a;
    ApplyStats(a);
    // The starting HP becomes the maximum that set_hp divides by. ApplyStats writes _hp directly,
    // so the bar is not refreshed against a maximum that is not set yet.
    _hpMax = _hp;

    // BaseUpdate turns the transform itself; an agent that also set the rotation would work
    // against it.
    if (agent) agent->updateRotation = false;
    MarkCollidersWalking();

    PersonControllerBase* hero = RoomHero();
    // Invoke finds the method by this name, which both constructors register.
    if (hero && hero->property() && hero->property()->venenation_all) Invoke("EnableVenom", 2.f);
}

Enemy::Stats Enemy::StatsFor(const EnemyConfig& row, const StatInputs& in) {
    Stats out;
    const int a = in.level;
    switch (in.kind) {
        case ChapterType::Normal:
        case ChapterType::Teach:
        case ChapterType::Home:
            // The table value holds for level 1 and each further level adds the upgrade: hp 100
            // with an upgrade of 20 gives 160 at level 4.
            out.hp = row.hp + (a - 1) * row.hpUpgrade;
            out.attack = row.attack + (a - 1) * row.attackUpgrade;
            if (in.kind == ChapterType::Teach) out.attack = eng::Random::Range(2, 4);
            break;
        case ChapterType::Activity_Dartfall:
        case ChapterType::PVP:
            // The table's hp and hpUpgrade are per cents of the player's attack, in whole hundreds.
            out.hp = in.userMaxAttack * (row.hp / 100 + std::max(a - 1, 0) * (row.hpUpgrade / 100));
            if (in.kind == ChapterType::PVP)
                out.hp = static_cast<int>(static_cast<float>(out.hp) * PvpHpFactor(in.pvpDan, in.refreshTimes));
            out.attack = static_cast<int>(static_cast<float>(in.userMaxHp) * AttackShare(in.roomIndex, in.boss));
            // Covers the rooms for which AttackShare gives 0, and a share that is cut down to 0.
            if (out.attack <= 0) out.attack = static_cast<int>(static_cast<float>(in.userMaxHp) * 0.25f);
            break;
        case ChapterType::HomeEditor:
            // Returned with `set` still false, so ApplyStats leaves the enemy's HP and attack as
            // they are.
            return out;
    }
    out.set = true;
    // An enemy with no HP could never be hit (hits need 1 HP) and its room would never clear.
    out.hp = std::max(out.hp, 1);
    return out;
}

// Collects the inputs for StatsFor; a manager that is missing leaves its fields at their defaults.
// _configRow must not be null, which ConfigInit checks before calling.
void Enemy::ApplyStats(int level) {
    StatInputs in;
    if (GameMgr* run = GameMgr::Instance()) in.kind = run->chapterType;
    in.level = level;
    if (GameDataMgr* data = GameDataMgr::Instance()) {
        in.userMaxAttack = data->gameData.userMaxAttack;
        in.userMaxHp = data->gameData.userMaxHp;
        in.pvpDan = data->gameData.pvp_dan();
    }
    if (_levelRef) in.refreshTimes = _levelRef->refreshTimes;
    if (EMiniMapMgr* floor = EMiniMapMgr::Instance()) in.roomIndex = floor->roomIndex();
    in.boss = InBossRoom();
    const Stats stats = StatsFor(*_configRow, in);
    if (!stats.set) return;
    _hp = stats.hp;
    _attack = stats.attack;
}

void Enemy::MarkCollidersWalking() {
    for (eng::Collider* c : gameObject().GetComponents<eng::Collider>())
        if (!c->isTrigger) c->walksNavMesh = true;
}

eng::Routine Enemy::ShowLv() {
    // The bar can be made after the configuration, so the text waits for it.
    co_await eng::WaitUntil([this] { return static_cast<bool>(_hpBar); });
    if (_hpBar->textLv) _hpBar->textLv->set_text(eng::Format(WordTranslation::GetWord(674), enemyLv));
}

// ---- health and the death sequence ----

void Enemy::set_hp(int v) {
    if (v <= 0 && _hp <= 0) return;
    // Compares with the old HP, so this has to come before the assignment. Only a loss shakes the
    // marker, and only on the enemy the room is targeting.
    if (v < _hp && _levelRef && _levelRef->targetEnemy() == this)
        if (AttackTarget* marker = AttackTarget::Instance()) marker->Shake();
    _hp = v;
    if (_hpBar) _hpBar->Refresh(static_cast<float>(_hp) / static_cast<float>(_hpMax), 0);
    // The flag keeps the sequence, with its healing and partner rolls, from running twice for one
    // enemy.
    if (_hp <= 0 && !_deathRun) RunDeathSequence();
}

void Enemy::RunDeathSequence() {
    _deathRun = true;
    const eng::Vector3 at = transform().position();
    PersonControllerBase* hero = RoomHero();
    SkillMgr* skills = hero ? hero->mSkillMgr.get() : nullptr;
    if (skills) {
        const int heal = skills->CalcBloodsucking(_hpMax);
        if (heal > 0) hero->RecoverHp(heal, true);
        bool drone = false;
        if (skills->enable_UAV && eng::Random::Range(0, 100) < 30) {
            if (eng::GameObject* g = eng::Resources::Instantiate("Partner/UAV", at, eng::Quat::identity)) {
                if (UAV* uav = g->GetComponent<UAV>()) uav->personSource = hero;
                drone = true;
            }
        }
        // The dog is rolled only when no drone appeared. With both skills on, a drone comes about
        // 30 times in 100 and a dog about 21 times (0.7 * 0.3).
        if (!drone && skills->enable_Dog && eng::Random::Range(0, 100) < 30) {
            if (eng::GameObject* g = eng::Resources::Instantiate("Partner/Dog", at, eng::Quat::identity))
                if (Dog* dog = g->GetComponent<Dog>()) dog->personSource = hero;
        }
    }
    GameMgr* run = GameMgr::Instance();
    if (run && run->chapterType == ChapterType::Home)
        if (EMiniMapItem* room = CurrentRoomItem())
            if (Level* heroRoom = room->levelDat.get()) heroRoom->CreateSmoke(at + eng::Vector3(0.f, 0.7f, 0.f));
    if (EffectManager* fx = EffectManager::Instance()) fx->Play("SmallExplosionFire", at + eng::Vector3(0.f, 0.5f, 0.f));
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("etfx_explosion_rocket");
    Death();
    // The object stays for kRemoveDelay seconds after Death. BaseUpdate does nothing in that time
    // because HP is no longer above zero.
    eng::Destroy(&gameObject(), kRemoveDelay);
}

void Enemy::OnDestroy() {
    // The bar is a child of the bar factory, not of the enemy, so it would not go away with it.
    if (_hpBar) eng::Destroy(&_hpBar->gameObject());
    // Only a removal during play leaves dust; a scene swap or the end takes the room away silently.
    if (eng::Engine::Current().destroyCause() != eng::DestroyCause::Destroy) return;
    if (EffectManager* fx = EffectManager::Instance())
        fx->Play("DustDirtyPoof", transform().position() + eng::Vector3(0.f, 0.5f, 0.f));
}

// ---- movement ----

void Enemy::set_moveEnd(bool end) {
    // Dropping the route lets the next MoveTo through; passing false changes nothing.
    if (end) _paths.clear();
}

void Enemy::BaseUpdate() {
    if (_hp <= 0) return;
    moving = false;
    eng::Transform& t = transform();
    if (_paths.empty()) {
        // With no route left the enemy turns to the direction last given to LookTo.
        if (eng::Vec3::Angle(_lookToVec, t.forward()) > kTurnThreshold)
            t.set_localRotation(eng::Quat::Slerp(t.localRotation(), _lookToRot, kTurnFactor));
        return;
    }
    const eng::Vector3 pos = t.position();
    const eng::Vector3 d = _paths.front() - pos;
    // A frame either turns or walks, never both. A 90-degree corner takes about 31 turning frames
    // before the angle is below the threshold, and `moving` stays false meanwhile.
    if (eng::Vec3::Angle(d, t.forward()) >= kTurnThreshold) {
        t.set_localRotation(eng::Quat::Slerp(t.localRotation(), eng::Quat::LookRotation(d), kTurnFactor));
        return;
    }
    moving = true;
    const float dt = eng::Time::deltaTime();
    const eng::Vector3 next = eng::Vec3::MoveTowards(pos, _paths.front(), moveSpeed * moveSpeedScale * dt);
    t.set_position(next);
    // A corner counts as reached when less than one unscaled step is left: at speed 3 and a frame
    // of 0.02 s, that is under 0.06 units.
    if (eng::Vec3::Distance(next, _paths.front()) < moveSpeed * dt) _paths.erase(_paths.begin());
}

void Enemy::MoveTo(const eng::Vector3& p_target, bool p_ignoreNearby) {
    // A route in progress is not replaced. To change course the caller first clears it with
    // set_moveEnd(true).
    if (!_paths.empty() || !agent) return;
    NavSearch::AgentOn on(agent.get());
    if (!agent->isOnNavMesh()) return;
    agent->CalculatePath(p_target, _scratchPath);
    // Copied out of _scratchPath, which the next search or knock-back overwrites.
    _paths.assign(_scratchPath.corners.begin(), _scratchPath.corners.end());
    if (!p_ignoreNearby) return;
    // A route that ends more than 2 units short of the target loses its last two corners, so five
    // become three. The min keeps the erase in range when there is only one.
    if (!_paths.empty() && eng::Vec3::Distance(_paths.back(), p_target) > 2.f)
        _paths.erase(_paths.end() - std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(_paths.size())),
                     _paths.end());
    // A first corner less than 1 unit away is skipped. The list can end up empty, and then the
    // enemy does not walk.
    if (!_paths.empty() && eng::Vec3::Distance(_paths.front(), transform().position()) < 1.f)
        _paths.erase(_paths.begin());
}

void Enemy::LookTo(const eng::Vector3& p_target) {
    _lookToVec = p_target - transform().position();
    _lookToRot = eng::Quat::LookRotation(_lookToVec);
}

eng::Vector3 Enemy::GetCirclePos(float p_range) {
    const eng::Vector3 here = transform().position();
    if (!agent) return here;
    NavSearch::AgentOn on(agent.get());
    // When no point is found the enemy's own position is returned, so callers always get a usable
    // position.
    return NavSearch::InDisc(agent.get(), here, p_range, kCircleMinDistance, NavSearch::kMaxTries, &_scratchPath)
        .value_or(here);
}

void Enemy::Stiffness(const eng::Vector3& p_dir, float p_fource) {
    if (materialF) materialF->set_flash(true);
    if (ani) eng::Tween::ShakeScale(ani->transform(), eng::Vector3(hitShake ? 1.f : 0.1f), 0.2f);
    const eng::Vector3 pos = transform().position();
    if (EffectManager* fx = EffectManager::Instance())
        fx->Play("SmallExplosionFire_small", pos + eng::Vector3(0.f, 1.5f, 0.f));
    // Static enemies still flash, shake and show the hit effect; only the push is skipped.
    if (staticEnemy || !agent) return;
    NavSearch::AgentOn on(agent.get());
    if (!agent->isOnNavMesh()) return;
    // The push is as long as p_dir times both factors: a unit direction with stiffnessDis 0.5 and
    // force 2 moves the enemy 1 unit.
    const eng::Vector3 pushed = pos + p_dir * stiffnessDis * p_fource;
    if (!agent->CalculatePath(pushed, _scratchPath) || _scratchPath.corners.empty()) return;
    // A path that bends (round an obstacle, or past a thin wall to the mesh beyond it) would
    // carry the enemy through the wall: it then slides straight only as far as the mesh goes.
    if (_scratchPath.Length() > eng::Vec3::Distance(pos, pushed) + kKnockBackSlack) {
        // For a push of 1 unit, a path longer than 1.05 ends up here. Without a result the enemy
        // stays where it is.
        if (auto edge = eng::NavMesh::service().MoveAlongSurface(pos, pushed)) transform().set_position(*edge);
        return;
    }
    // Uses the path's last corner rather than `pushed`, because the path may end before that
    // point.
    transform().set_position(_scratchPath.corners.back());
}
