/*
 * Drives a computer-run opponent through the floor's rooms. Init places it and starts two
 * coroutines: Positioning looks for a spot with a clear shot while the player is in the same room,
 * and RoomTravel clears rooms on a timer and steps toward the signal tower. They steer the rest
 * through two flags: `_canHitTarget` lets Update attack, and `_isAttacking` holds travel back. Its
 * stats start as a plain Property and are replaced at game start by a copy of the hero's, so the
 * listener has to move along with them.
 */
#include "player/pvp/VirtualPersonController.h"

#include <cmath>
#include <memory>

#include "battle/bars/HeroHPBar.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/pvp/SignalTower.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/upgrade/EInGameUpgradeItem.h"
#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "player/hero/AttackCycle.h"
#include "player/hero/Person.h"
#include "player/hero/PersonController.h"
#include "player/hero/PvpVirtualPlayerDat.h"
#include "player/magic/MagicMgr.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

VirtualPersonController::VirtualPersonController() = default;
VirtualPersonController::~VirtualPersonController() = default;

// ---------------------------------------------------------------- rooms

void VirtualPersonController::set_currentMapItem(EMiniMapItem* value) {
    // Leaves the old level before joining the new one, so this class keeps the opponent in one
    // level's list at a time. Null only leaves.
    if (EMiniMapItem* old = __currentMapItem.get())
        if (Level* level = old->levelDat.get()) level->RemovePerson(this);
    __currentMapItem = value;
    if (value)
        if (Level* level = value->levelDat.get()) level->AddPerson(this);
}

// Null while it has no room, or when its room has no level; callers test for both at once.
Level* VirtualPersonController::CurrentLevel() const {
    EMiniMapItem* item = __currentMapItem.get();
    return item ? item->levelDat.get() : nullptr;
}

void VirtualPersonController::Init(EMiniMapItem* p_initMapItem) {
    // Switched off before the jump below, so that the agent does not contest the new position.
    // Positioning turns it on again once the player is in the same room.
    SetAgent(false);
    _initMapItem = p_initMapItem;
    set_currentMapItem(p_initMapItem);
    // Shown before the coroutines are started, since they do not outlive a hidden object.
    gameObject().SetActive(true);
    if (Level* level = CurrentLevel())
        if (eng::GameObject* marker = level->heroPoint.get()) transform().set_position(marker->transform().position());
    // Starts as able to shoot, so Update is not held back before Positioning has made its first
    // judgement.
    _canHitTarget = true;
    _isAttacking = false;
    // Routines end when the object is hidden; a placement of a shown opponent replaces them.
    if (_positioning) StopCoroutine(_positioning);
    if (_travel) StopCoroutine(_travel);
    _positioning = StartCoroutine(Positioning());
    _travel = StartCoroutine(RoomTravel());
}

void VirtualPersonController::SetAgent(bool on) {
    // Touches the agent only on a real change, so calling this every frame, as Positioning does
    // while apart from the player, costs nothing.
    if (agent && agent->enabled() != on) agent->set_enabled(on);
}

// ---------------------------------------------------------------- lifecycle

void VirtualPersonController::Awake() {
    // Makes the methods callable by name; the strings must equal those given to Invoke and
    // CancelInvoke, as in EventEnterRoom.
    RegisterInvoke("HurtGod", &VirtualPersonController::HurtGod);
    RegisterInvoke("DeathUI", &VirtualPersonController::DeathUI);
    RegisterInvoke("ResetAttackSpeedScale", &VirtualPersonController::ResetAttackSpeedScale);
    if (hpbar) hpbar->Show(&transform(), 4.f, 1.f);
}

void VirtualPersonController::OnEnable() { _godStar = StartCoroutine(GodStar()); }

void VirtualPersonController::OnDisable() {
    if (_godStar) StopCoroutine(_godStar);
    _godStar = {};
    // These two handles are dropped because their routines end with the hidden object; Init then
    // finds nothing old to stop.
    _positioning = {};
    _travel = {};
    // GodStar may be cut off inside its two protected seconds, and the flag would otherwise stay
    // up.
    _god = false;
}

void VirtualPersonController::Start() {
    // Provisional stats, so that the handlers have an object to work on until the game-start event
    // brings the copy.
    _property = std::make_shared<Property>();
    _property->countTasks = false;
    ListenTo(_property.get());
    // Set before the listeners are added: `true` asks for a call at once, and EventGameStart
    // returns early until this flag is up.
    _started = true;
    // Called by hand, because the listener hears only later changes and the cool-downs and the bar
    // need their first values now.
    EventProperty();
    GameMgr::eventStartGame.AddListener(this, &VirtualPersonController::EventGameStart, true);
    GameMgr::eventEnterRoom.AddListener(this, &VirtualPersonController::EventEnterRoom, true);
    EInGameUpgradeItem::eventSelectSkill.AddListener(this, &VirtualPersonController::EventSkillSelect);
}

void VirtualPersonController::ListenTo(Property* p) {
    if (_listened == p) return;
    // At most one Property is heard at a time. The old one is released before it is replaced,
    // otherwise its changes would still reach this object.
    if (_listened) _listened->eventProperty.RemoveListener(this, &VirtualPersonController::EventProperty);
    _listened = p;
    if (p) p->eventProperty.AddListener(this, &VirtualPersonController::EventProperty);
}

// ---------------------------------------------------------------- event handlers

void VirtualPersonController::EventProperty() {
    Property* p = property();
    if (!p) return;
    // One attack cycle lasts 1 / attackSpeed, split one to four: speed 1 gives 0.2 and 0.8, speed
    // 2 gives 0.1 and 0.4. A speed of zero or less keeps the previous values and avoids the
    // division.
    if (p->attackSpeed > 0.f) {
        fireCD_ft = 0.2f / p->attackSpeed;
        fireCD_bt = 0.8f / p->attackSpeed;
    }
    p->SetHpBar(hpbar.get());
}

void VirtualPersonController::EventGameStart() {
    // The code below dereferences `_property`, which exists only after Start.
    if (!_started) return;
    // 1. the free skills of its deaths
    reviveUpgradeTimes = 3;
    // 2. a copy of the hero's stats, rebuilt with its record; it hears the copy from now on
    PersonController* hero = GameMgr::PlayerHero();
    if (hero && hero->property()) {
        // Unhooked first, because the assignment may free the old Property while `_listened` still
        // points to it.
        ListenTo(nullptr);
        _property = std::shared_ptr<Property>(hero->property()->Clone());
    }
    // Without a hero, or without its stats, this is still the Property made before, and the rest
    // of the set-up runs on that.
    Property& p = *_property;
    // Set again, since `p` may now be the copy and not the object that Start prepared.
    p.countTasks = false;
    ListenTo(&p);
    p.CalcProperty(pvpVirtualDat);
    EventProperty();
    // 3. its strength figure, a little off the formula
    if (pvpVirtualDat) pvpVirtualDat->fightValue = Global::GetFightValue(p.hpLimit(), p.attack()) + eng::Random::Range(-20, 20);
    // 4. the run's counters and full health
    set_lv(1);
    reviveTimes = 1;
    _reviveGod = _hurtGod = _god = false;
    set_exp(0);
    _coin = 0;
    p.set_hp(0);
    p.set_hp(p.hpLimit());
    if (hpbar) hpbar->SetInitHpLimit(p.hpLimit());
    // 5. its model and weapon
    CreateRoleSkin();
}

void VirtualPersonController::CreateRoleSkin() {
    // The old model goes first, so a repeated game start does not leave two. The early returns
    // below leave mPerson null, which its users test for.
    if (mPerson) eng::Destroy(&mPerson->gameObject());
    mPerson = nullptr;
    if (!pvpVirtualDat) return;
    const RoleSkinConfig* row = ConfigLoadMgr::skinConfigMgr.GetData(pvpVirtualDat->skinID);
    if (!row) {
        eng::Log::Error("VirtualPersonController: no RoleSkinConfig row ", pvpVirtualDat->skinID);
        return;
    }
    eng::GameObject* model = eng::Resources::Instantiate("Person/" + std::string(row->model), &transform());
    mPerson = model ? model->GetComponent<Person>() : nullptr;
    if (!mPerson) {
        eng::Log::Error("VirtualPersonController: Person/", row->model, " carries no Person");
        return;
    }
    mPerson->SetSkin(row->id);
    mPerson->RandomWeapon();
    Property& p = *_property;
    p.set_weapon(mPerson->weapon.useZhuangBei);
    // The weapon just set enters the stats, so they are worked out again and health is filled to
    // the limit that results; the fill in EventGameStart came before this weapon.
    p.CalcProperty(pvpVirtualDat);
    p.set_hp(p.hpLimit());
    p.RefreshBanner();
}

void VirtualPersonController::EventEnterRoom() {
    Property* p = property();
    // Drops a reset still pending from the previous room. Without this, entering a second room
    // after 2 s would end its 3 s of double speed after only 1 s.
    CancelInvoke("ResetAttackSpeedScale");
    if (p && p->enterRoomAddSpeed) {
        attackSpeedScale = 2.f;
        Invoke("ResetAttackSpeedScale", 3.f);
    } else {
        attackSpeedScale = 1.f;
    }
}

void VirtualPersonController::EventSkillSelect() {
    if (_expCache > 0 && _exp == 0) set_exp(_expCache);
}

// ---------------------------------------------------------------- positioning

eng::Routine VirtualPersonController::Positioning() {
    for (;;) {
        // Each pass begins with this wait, so every `continue` below gives up at least a frame and
        // the loop cannot spin.
        co_await eng::WaitForEndOfFrame{};
        EMiniMapMgr* floors = EMiniMapMgr::Instance();
        EMiniMapItem* mine = currentMapItem();
        // The player's current room is also this opponent's room: the fighting branch.
        if (mine && floors && floors->miniMapItem() == mine) {
            if (agent && !agent->enabled()) {
                // The agent is still off from the last placement, so the opponent stands for a
                // second before it may walk.
                co_await WaitForSecondsM::seconds_1_0_0;
                SetAgent(true);
            }
            PersonController* hero = GameMgr::PlayerHero();
            // Depends only on the hero being alive, not on a clear shot, so RoomTravel also waits
            // while the opponent is still looking for a position.
            _isAttacking = hero && hero->property() && hero->property()->hp() > 0;
            _canHitTarget = CanShootTarget(transform().position());
            Property* p = property();
            if (!agent) continue;
            // Stands still once it can shoot, and also when it is dead or has no stats. The two
            // flags are updated before this, so they stay current even without an agent.
            if (_canHitTarget || !p || p->hp() <= 0) {
                agent->isStopped = true;
                continue;
            }
            agent->isStopped = false;
            // The last goal goes in as the first candidate and is kept while it still offers a
            // shot, so the opponent does not change its mind every frame.
            _moveToPos = GetMoveToPos(_moveToPos);
            if (agent->SetDestination(_moveToPos)) {
                eng::Vector3 to = _moveToPos - transform().position();
                // The height is dropped so that it turns only about the vertical axis; the length
                // test skips a goal underfoot, which gives no direction to look in.
                to.y = 0.f;
                if (eng::Vec3::SqrMagnitude(to) > 1e-6f) transform().set_rotation(eng::Quat::LookRotation(to));
                if (mPerson) mPerson->PlayAnimation(PersonAnimation::running);
            }
            continue;
        }
        // Apart from the player nothing blocks Update, and lowering `_isAttacking` releases the
        // wait in RoomTravel.
        _canHitTarget = true;
        _isAttacking = false;
        SetAgent(false);
        SignalTower* tower = SignalTower::Instance();
        // From here on only the tower's room matters; elsewhere the opponent stays where it was
        // placed.
        if (!mine || !tower || tower->miniMapItem() != mine) continue;
        co_await WaitForSecondsM::seconds_1_0_0;
        // Still away from the hero in the tower's room after the wait.
        floors = EMiniMapMgr::Instance();
        tower = SignalTower::Instance();
        if (!tower || currentMapItem() != tower->miniMapItem() || (floors && floors->miniMapItem() == currentMapItem()))
            continue;
        // While nothing changes this comes round about once a second, so the opponent keeps
        // appearing at new spots on the ring.
        RandomSignalTowerTargetPos();
        transform().set_position(_targetPos_signalTower);
    }
}

bool VirtualPersonController::CanShootTarget(const eng::Vector3& origin) {
    Level* room = CurrentLevel();
    PersonControllerBase* target = room ? room->targetPerson(this) : nullptr;
    // Nobody to shoot counts as clear, so the opponent holds its place and does not search for a
    // position.
    if (!target) return true;
    const eng::Vector3 d = target->transform().position() - origin;
    // At zero distance there is no direction to normalise, so the answer is no.
    if (eng::Vec3::SqrMagnitude(d) <= 0.f) return false;
    // Only the start is raised by 0.5, while the direction comes from the unraised points; on
    // level ground the ray therefore runs parallel to the floor at that height.
    auto hit = eng::Physics::Raycast(origin + eng::Vector3(0.f, 0.5f, 0.f), eng::Vec3::Normalize(d), kRayLength);
    // The ray has to meet a "Player" object other than this one; a wall in between makes the
    // result false.
    return hit && hit->tag() == "Player" && &hit->gameObject() != &gameObject();
}

eng::Vector3 VirtualPersonController::GetMoveToPos(const eng::Vector3& p_pos) {
    if (CanShootTarget(p_pos) && agent && agent->pathStatus() != eng::NavMeshPathStatus::Invalid) return p_pos;
    Level* room = CurrentLevel();
    if (!room || !agent) return p_pos;
    const eng::Vector3 centre = room->transform().position();
    // Tries random points in a disc round the room's centre and stops at the first that works. The
    // last corner of the path is judged, not the point itself, since that corner is where the path
    // really leads.
    for (t_findTimes = 0; t_findTimes < kFindTimes; ++t_findTimes) {
        const glm::vec2 c = eng::Random::insideUnitCircle();
        const eng::Vector3 point(centre.x + kSearchRadius * c.x, 0.f, centre.z + kSearchRadius * c.y);
        agent->CalculatePath(point, _path);
        if (!_path.corners.empty() && CanShootTarget(_path.corners.back())) return _path.corners.back();
    }
    // No try worked: the old goal is returned, and the caller searches again on its next pass.
    return p_pos;
}

void VirtualPersonController::RandomSignalTowerTargetPos() {
    SignalTower* tower = SignalTower::Instance();
    if (!tower) return;
    // Uniform over the ring's area, as a disc draw of radius 3 kept only beyond 2 would give,
    // without redrawing.
    const float inner = kTowerRingInner * kTowerRingInner, outer = kTowerRingOuter * kTowerRingOuter;
    // The draw is over squared radii and the root is taken after it: between 4 and 9, a draw of
    // 6.25 gives r = 2.5. Drawing r directly would crowd the points toward the inner edge.
    const float r = std::sqrt(eng::Random::Range(inner, outer));
    const float a = eng::Random::Range(0.f, 2.f * eng::Mathf::PI);
    const eng::Vector3 at = tower->transform().position();
    _targetPos_signalTower = eng::Vector3(at.x + r * std::cos(a), at.y, at.z + r * std::sin(a));
}

// ---------------------------------------------------------------- room travel

eng::Routine VirtualPersonController::RoomTravel() {
    for (;;) {
        co_await eng::WaitForSeconds(eng::Random::Range(3.5f, 4.f));
        Level* room = CurrentLevel();
        if (!room) continue;
        if (!room->pass) {
            // Stands for the time a fight would take. Together with the first wait, an uncleared
            // room holds the opponent for 11.5 to 24 s.
            co_await eng::WaitForSeconds(eng::Random::Range(8.f, 20.f));
            // Cleared in its name unless somebody cleared it meanwhile (no second experience).
            if (Level* still = CurrentLevel(); still && !still->pass) still->PassLevel_virtualPerson();
        }
        // Keeps it in the room while a living hero is there; Positioning lowers the flag when the
        // hero dies or the two are in different rooms.
        if (_isAttacking) co_await eng::WaitWhile([this] { return _isAttacking; });
        SignalTower* tower = SignalTower::Instance();
        EMiniMapItem* towerRoom = tower ? tower->miniMapItem() : nullptr;
        // Moves one room per round, and not at all once it is in the tower's room.
        if (towerRoom && currentMapItem() && currentMapItem() != towerRoom) MoveToSignalTower();
    }
}

void VirtualPersonController::MoveToSignalTower() {
    SignalTower* tower = SignalTower::Instance();
    EMiniMapItem* towerRoom = tower ? tower->miniMapItem() : nullptr;
    EMiniMapItem* mine = currentMapItem();
    if (!towerRoom || !mine) return;
    const eng::Vector3 t = towerRoom->transform().localPosition();
    const eng::Vector3 m = mine->transform().localPosition();
    const float dx = t.x - m.x;
    const float dz = t.y - m.y;  // the map's vertical axis
    // The horizontal way goes first only if its gap is at least as large and the draw agrees: dx
    // 3, dz 1 tries it first half the time, dx 1, dz 3 never. The other axis is tried only when
    // the first has no link that way; if both fail, it stays until the next round.
    if (std::fabs(dx) >= std::fabs(dz) && eng::Random::Range(0, 100) < 50) {
        if (!MoveToXDirection(dx)) MoveToZDirection(dz);
    } else {
        if (!MoveToZDirection(dz)) MoveToXDirection(dx);
    }
}

bool VirtualPersonController::MoveToXDirection(float d) {
    EMiniMapItem* mine = currentMapItem();
    if (!mine) return false;
    // A gap of 0 passes both tests, left before right, so a sideways step can lead round a missing
    // vertical link.
    if (d <= 0.f && mine->link.left) {
        EMiniMapItem* to = mine->link.left.get();
        // Going left means arriving at the right-hand point of the next room; the other three
        // directions mirror this.
        MoveTo(to, to->levelDat ? to->levelDat->heroPoints.pointRight : nullptr);
        return true;
    }
    if (d >= 0.f && mine->link.right) {
        EMiniMapItem* to = mine->link.right.get();
        MoveTo(to, to->levelDat ? to->levelDat->heroPoints.pointLeft : nullptr);
        return true;
    }
    return false;
}

bool VirtualPersonController::MoveToZDirection(float d) {
    EMiniMapItem* mine = currentMapItem();
    if (!mine) return false;
    // Positive is up here, matching the sign of dz in MoveToSignalTower, and a gap of 0 tries up
    // before down.
    if (d >= 0.f && mine->link.up) {
        EMiniMapItem* to = mine->link.up.get();
        MoveTo(to, to->levelDat ? to->levelDat->heroPoints.pointDown : nullptr);
        return true;
    }
    if (d <= 0.f && mine->link.down) {
        EMiniMapItem* to = mine->link.down.get();
        MoveTo(to, to->levelDat ? to->levelDat->heroPoints.pointUp : nullptr);
        return true;
    }
    return false;
}

void VirtualPersonController::MoveTo(EMiniMapItem* item, const eng::ObjectPtr<eng::GameObject>& point) {
    SetAgent(false);  // placed at once: no walk between rooms
    // The room changes before the position is chosen, because CurrentLevel in the fallback has to
    // answer for the new room.
    set_currentMapItem(item);
    // Three choices in order: the entry point on the side it came from, the level's general hero
    // point, and the place of the map item when the level offers neither.
    if (point) {
        transform().set_position(point->transform().position());
    } else if (Level* level = CurrentLevel(); level && level->heroPoint) {
        transform().set_position(level->heroPoint->transform().position());
    } else if (item) {
        transform().set_position(item->WorldPosition());
    }
}

// ---------------------------------------------------------------- frame

void VirtualPersonController::Update() {
    Property* p = property();
    // A dead opponent does not attack, and its cool-downs stand still as well.
    if (!p || p->hp() <= 0) return;
    if (!_canHitTarget) return;  // walking to a firing position
    UpdateAttack();
}

void VirtualPersonController::UpdateAttack() {
    const float dt = eng::Time::deltaTime();
    Level* room = CurrentLevel();
    PersonControllerBase* other = room ? room->targetPerson(this) : nullptr;
    eng::Transform* target = other ? &other->transform() : nullptr;
    // Knife within 2, ranged beyond; the switch back to ranged starts no back cool-down.
    if (target) _yuanCheng_attack = eng::Vec3::Distance(transform().position(), target->position()) > kKnifeRange;
    // Runs even without a target, which is then null; the range mode keeps its last value in that
    // case.
    attack_cycle::Step(*this, target, _yuanCheng_attack, dt);
}

// ---------------------------------------------------------------- god star, revive protection

void VirtualPersonController::SetProtectVisual(bool on) {
    if (magicInstance) magicInstance->set_protect(on);
}

eng::Routine VirtualPersonController::GodStar() {
    co_await WaitForSecondsM::seconds_0_1_0;
    for (;;) {
        // With the skill this is a 12 s cycle, 2 s protected and 10 s not. Without it the loop
        // looks again every half second, so a skill gained during the run is soon noticed.
        if (mSkillMgr && mSkillMgr->god) {
            _god = true;
            SetProtectVisual(true);
            co_await WaitForSecondsM::seconds_2_0_0;
            _god = false;
            SetProtectVisual(false);
            co_await eng::WaitForSeconds(10.f);
        } else {
            co_await WaitForSecondsM::seconds_0_5_0;
        }
    }
}

eng::Routine VirtualPersonController::ReviveProtect() {
    // Kept apart from `_god`, so that the end of one protection does not lower the flag of the
    // other.
    _reviveGod = true;
    SetProtectVisual(true);
    co_await WaitForSecondsM::seconds_2_0_0;
    _reviveGod = false;
    SetProtectVisual(false);
}
