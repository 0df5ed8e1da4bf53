// The hero's shots: the volley of one ranged attack, each bullet's attack, and the missiles.
#include "battle/enemy/Enemy.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletTriggerEffect.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "player/hero/Person.h"
#include "player/hero/PersonController.h"
#include "player/hero/WeaponMgr.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

namespace {

// Attack x factor, truncated, in single precision.
int Scaled(int attack, float factor) { return static_cast<int>(static_cast<float>(attack) * factor); }

}  // namespace

void PersonController::Shoot() {
    if (!mPerson || !mSkillMgr) return;
    const WeaponDat* weapon = mPerson->weaponDat();
    if (!weapon) return;
    Person::WeaponPosition* place = mPerson->weapon.GetWeapon();
    const eng::Transform& launch = place && place->launchPos ? place->launchPos->transform() : transform();
    const eng::Vector3 lp = launch.position();
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(weapon->muzzleParticle, lp, launch.rotation());

    const eng::Vector3 rot = transform().eulerAngles();
    const eng::Vector3 right = transform().right();
    const eng::Vector3 forward = transform().forward();
    auto fire = [&](const eng::Vector3& at, float turn, BulletDirType type) {
        StartCoroutine(Continuous_CreateBullet(at, rot + eng::Vector3(0.f, turn, 0.f), type));
    };
    const SkillMgr& sk = *mSkillMgr;

    // forward fan
    const BulletDirType fwd = BulletDirType::forwardArrow;
    switch (sk.forward_arrow) {
        case 0: fire(lp, 0.f, fwd); break;
        case 1:
            for (float x : {-0.3f, 0.3f}) fire(lp + right * x, 0.f, fwd);
            break;
        case 2:
            for (float x : {0.f, -0.6f, 0.6f}) fire(lp + right * x, 0.f, fwd);
            break;
        default:
            for (float x : {-0.3f, 0.3f, -0.9f, 0.9f}) fire(lp + right * x, 0.f, fwd);
            break;
    }
    // back fan (none above 3)
    const BulletDirType back = BulletDirType::backArrow;
    switch (sk.back_arrow) {
        case 1: fire(lp, 180.f, back); break;
        case 2:
            for (float x : {-0.5f, 0.5f}) fire(lp + right * x, 180.f, back);
            break;
        case 3:
            for (float x : {0.f, -1.f, 1.f}) fire(lp + right * x, 180.f, back);
            break;
        default: break;
    }
    // side fan
    const BulletDirType side = BulletDirType::sideArrow;
    if (sk.side_arrow == 1) {
        fire(lp, -90.f, side);
        fire(lp, 90.f, side);
    } else if (sk.side_arrow >= 2) {
        for (float turn : {-90.f, 90.f})
            for (float z : {-0.5f, 0.5f}) fire(lp + forward * z, turn, side);
    }
    // oblique fan
    const BulletDirType oblique = BulletDirType::obliqueArrow;
    if (sk.oblique_arrow == 1) {
        for (float turn : {-45.f, 45.f}) fire(lp, turn, oblique);
    } else if (sk.oblique_arrow >= 2) {
        for (float turn : {-30.f, 30.f, -60.f, 60.f}) fire(lp, turn, oblique);
    }
}

eng::Routine PersonController::Continuous_CreateBullet(eng::Vector3 position, eng::Vector3 euler, BulletDirType dirType) {
    CreateBullet(position, euler, dirType, false);
    for (int fired = 0; mSkillMgr && fired < mSkillMgr->continuous_fire; ++fired) {
        co_await WaitForSecondsM::seconds_0_1_0;
        CreateBullet(position, euler, dirType, true);  // the pose captured when the volley fired
    }
}

void PersonController::CreateBullet(const eng::Vector3& position, const eng::Vector3& euler, BulletDirType p_dirType,
                                    bool p_continuousArrow) {
    if (!mPerson || !mSkillMgr) return;
    const WeaponDat* weapon = mPerson->weaponDat();
    if (!weapon) return;
    eng::GameObject* obj = eng::Resources::Instantiate(weapon->projectileParticle, position, eng::Quat::Euler(euler));
    Bullet* b = obj ? obj->GetComponent<Bullet>() : nullptr;
    if (!b) {
        if (obj) eng::Log::Error("PersonController: ", weapon->projectileParticle, " carries no Bullet");
        return;
    }
    SkillMgr& sk = *mSkillMgr;
    b->source_person = this;
    b->set_attack(sk.CalcCritAtk());
    b->isCrit = sk.isCrit;
    b->frozen = sk.frozen;
    b->ignition = sk.ignition;
    b->pierce = sk.pierce;
    b->shiftShoot = sk.shiftShoot;
    b->ray_of_light = sk.ray_of_light;
    b->lighting = sk.lightning;
    b->venom = sk.venom;
    b->rebound = sk.rebound;
    b->RefreshEffect();
    BulletTriggerEffect effect;
    effect.hitAudio = "etfx_explosion_bullet";
    effect.hitEffect = weapon->impactParticle;
    b->triggerEffect = effect;

    switch (mPerson->weapon.useZhuangBei) {
        case ZhuangBei::TanShePao: {
            b->set_attack(Scaled(b->attack(), 0.8f));
            b->goHome = true;
            b->homeTarget = &gameObject();
            GameMgr* gm = GameMgr::Instance();
            PersonController* hero = gm ? gm->player1_controller.get() : this;
            if (hero && hero->property()) b->hurtAdd40_bulletBack = hero->property()->hurtAdd40_bulletBack;
            break;
        }
        case ZhuangBei::JuJiQiang:
            b->set_attack(Scaled(b->attack(), 1.45f));
            b->pierce = true;
            break;
        case ZhuangBei::ChongFengQiang: b->set_attack(Scaled(b->attack(), 0.8f)); break;
        case ZhuangBei::BuQiang: break;
    }
    if (p_dirType == BulletDirType::forwardArrow)
        for (int i = 0; i < sk.forward_arrow; ++i) b->set_attack(b->attack() - Scaled(b->attack(), 0.25f));
    if (p_continuousArrow) b->set_attack(b->attack() - Scaled(b->attack(), 0.1f));
}

void PersonController::CalcMissileDat() {
    _missiles.clear();
    if (mSkillMgr) {
        if (mSkillMgr->missile_fire) _missiles.push_back(1);
        if (mSkillMgr->missile_lighting) _missiles.push_back(2);
        if (mSkillMgr->missile_frost) _missiles.push_back(3);
        if (mSkillMgr->missile_venom) _missiles.push_back(4);
    }
    _missileCD = _missiles.empty() ? 0.f : static_cast<float>(8 / static_cast<int>(_missiles.size()));
}

void PersonController::UpdateMissiles() {
    if (_missileCD == 0.f || _missiles.empty()) return;
    _missileTimer += eng::Engine::Current().time().deltaTime;
    if (_missileTimer < _missileCD) return;
    Level* room = CurrentLevel();
    Enemy* enemy = room ? room->RandomEnemy() : nullptr;
    if (!enemy) return;  // the timer runs on: the missile leaves once an enemy is there
    _missileTimer = 0.f;
    const int type = eng::Random::Pick(_missiles);
    WeaponMgr* weapons = WeaponMgr::Instance();
    if (!weapons || !mSkillMgr) return;
    const eng::Vector3 from = transform().position() + eng::Vector3(0.f, 2.f, 0.f);
    eng::GameObject* obj = eng::Resources::Instantiate(weapons->Missile(type), from, eng::Quat::identity);
    Bullet* b = obj ? obj->GetComponent<Bullet>() : nullptr;
    if (!b) return;
    b->set_attack(mSkillMgr->CalcCritAtk());
    b->source_person = this;
    b->ignition = type == 1;
    b->lighting = type == 2;
    b->frozen = type == 3;
    b->venom = type == 4;
    b->isCrit = mSkillMgr->isCrit;
    b->RefreshEffect();
    BulletTriggerEffect effect;
    effect.hitAudio = "etfx_explosion_bullet";
    effect.hitEffect = "SpikyExplosionFire";
    effect.desEffect = "SpikyExplosionFire";
    effect.desEffect2 = "BoomTrail_effect";
    effect.desAudio = "etfx_explosion_bullet";
    b->triggerEffect = effect;
    b->MovementType1(from, enemy->transform().position());
}
