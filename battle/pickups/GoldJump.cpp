/*
 * Carries dropped goods from their hop to the credit at the hero, and holds the spin, hop and
 * delay helpers that pills use as well. The end of the hop and the room's levelEnd both arrive at
 * EventLevelEnd, which schedules ToPlayer by name. ToPlayer only raises _follow; from then on
 * Update does the chasing and, on arrival, sets _taken, destroys the object and may call Credit. A
 * pickup without a room stays where its hop ends, since both the scheduling and the chase need
 * one.
 */
#include "battle/pickups/GoldJump.h"

#include <cmath>
#include <string>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/projectiles/ProjectileRules.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/anim/Renderer.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "player/hero/PersonController.h"

namespace pickup {

void Spin(eng::GameObject* model) {
    if (!model) return;
    // Beyond360 is needed because a target of 360 degrees is the same orientation as 0 and would
    // otherwise give no turn. Each restart is seamless for the same reason.
    eng::Tween::LocalRotate(model->transform(), eng::Vector3(0.f, 360.f, 0.f), 7.f, eng::RotateMode::Beyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
}

eng::Tween Hop(eng::Transform& t) {
    const glm::vec2 d = eng::Random::insideUnitCircle();
    // The circle's y becomes world z and the height is kept: a draw of (0.5, -0.5) moves the goods
    // by (0.6, 0, -0.6).
    const eng::Vector3 to = t.position() + eng::Vector3(GoldJump::kHopRadius * d.x, 0.f, GoldJump::kHopRadius * d.y);
    return eng::Tween::Move(t, to, GoldJump::kHopTime).SetEase(eng::Ease::Linear);
}

float FlyDelay() {
    // Float draws include the top; the delay stays below it.
    const float d = eng::Random::Range(0.f, GoldJump::kMaxFlyDelay);
    return d < GoldJump::kMaxFlyDelay ? d : std::nextafter(GoldJump::kMaxFlyDelay, 0.f);
}

}  // namespace pickup

namespace {

// The next planned entry (index + 1) of a drop plan, or nothing.
const int* NextPlanned(const std::vector<int>& plan, int index) {
    // The index is that of the last entry already credited, so -1 yields the first one and, in a
    // plan of three, 2 yields null.
    const int next = index + 1;
    return next >= 0 && next < static_cast<int>(plan.size()) ? &plan[static_cast<size_t>(next)] : nullptr;
}
}  // namespace

void GoldJump::Awake() { RegisterInvoke("ToPlayer", &GoldJump::ToPlayer); }

void GoldJump::set_homeEleID(int value) {
    _homeEleID = value;
    const GoodsConfig* row = ConfigLoadMgr::goodsConfigMgr.GetData(value);
    if (eng::SpriteRenderer* pic = icon.get(); pic && row) pic->sprite = "Image/" + std::string(row->icon);
}

void GoldJump::Start() {
    _levelRef = GetComponentInParent<Level>();
    if (!_levelRef)
        if (EMiniMapMgr* floor = EMiniMapMgr::Instance())
            if (EMiniMapItem* item = floor->miniMapItem()) _levelRef = static_cast<Level*>(item->levelDat);

    const PersonController* hero = GameMgr::PlayerHero();
    eng::SpriteRenderer* pic = icon.get();
    switch (type) {
        case ResourceType::Materail:
            if (const int* id = hero ? NextPlanned(hero->willMaterials, hero->getMaterialIndex) : nullptr)
                if (const GoodsConfig* row = ConfigLoadMgr::goodsConfigMgr.GetData(*id); row && pic)
                    pic->sprite = "Goods/" + std::string(row->icon);
            break;
        case ResourceType::Equip:
            if (const int* id = hero ? NextPlanned(hero->willEquips, hero->getEquipIndex) : nullptr)
                if (const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(*id); row && pic)
                    pic->sprite = "Equip/" + std::string(row->icon);
            break;
        case ResourceType::Coin:
            pickup::Spin(coin.get());
            break;
        case ResourceType::HomeEle:
            break;
    }

    pickup::Hop(transform()).OnComplete([this] { JumpEnd(); });
    if (Level* room = _levelRef.get()) room->levelEnd.AddListener(this, &GoldJump::EventLevelEnd);
}

void GoldJump::JumpEnd() { EventLevelEnd(); }

void GoldJump::EventLevelEnd() {
    const Level* room = _levelRef.get();
    // If the room passes during the hop, levelEnd schedules the flight first and the hop's end
    // finds it pending. Should the delay already have run out, a second ToPlayer merely sets the
    // same flag again.
    if (!room || !room->pass || IsInvoking("ToPlayer")) return;
    Invoke("ToPlayer", pickup::FlyDelay());
}

void GoldJump::ToPlayer() { _follow = true; }

void GoldJump::Update() {
    if (!_follow || _taken) return;
    const Level* room = _levelRef.get();
    PersonControllerBase* hero = room ? room->personController() : nullptr;
    if (!hero) return;
    eng::Transform& t = transform();
    const eng::Vector3 goal = hero->transform().position();
    if (eng::Vec3::Distance(t.position(), goal) > kReachDistance) {
        // Moving and taking fall in separate frames: from 1.2 away with a frame of 0.02 s the step
        // is 0.4, and the goods are taken at the next Update if the hero is still within reach.
        t.set_position(eng::Vec3::MoveTowards(t.position(), goal, kFlySpeed * eng::Time::deltaTime()));
        return;
    }
    // Set at once so that a further Update cannot credit the same goods twice.
    _taken = true;
    eng::Destroy(&gameObject());
    projectile::PlaySound("GetGoods", 1.f);
    if (fake || hero != static_cast<PersonControllerBase*>(GameMgr::PlayerHero())) return;
    Credit();
}

void GoldJump::Credit() {
    PersonController* hero = GameMgr::PlayerHero();
    GameMgr* run = GameMgr::Instance();
    if (!hero || !run) return;
    switch (type) {
        case ResourceType::Coin:
            hero->set_coin(hero->coin() + run->coinValue());
            break;
        case ResourceType::Equip:
            // Advancing the index makes NextPlanned return the following entry to pickups that
            // start later.
            hero->getEquipIndex += 1;
            break;
        case ResourceType::Materail:
            hero->getMaterialIndex += 1;
            break;
        case ResourceType::HomeEle:
            run->getHomeEles[_homeEleID] += 1;
            break;
    }
}

void GoldJump::OnDestroy() {
    if (Level* room = _levelRef.get()) room->levelEnd.RemoveListener(this, &GoldJump::EventLevelEnd);
}
