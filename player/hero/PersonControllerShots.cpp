// The hero's shots: the volley of one ranged attack (HeroVolley) and the missiles.
#include "battle/enemy/Enemy.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletTriggerEffect.h"
#include "battle/projectiles/ShotPool.h"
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

void PersonController::Shoot() { hero_volley::Shoot(*this, mPerson, "PersonController"); }

// Rebuilds the list of missile types from the skill flags; it has to run again after one of those
// flags changes. The numbers 1 to 4 are the ones WeaponMgr::Missile and the element flags in
// UpdateMissiles expect.
void PersonController::CalcMissileDat() {
    _missiles.clear();
    if (mSkillMgr) {
        if (mSkillMgr->missile_fire) _missiles.push_back(1);
        if (mSkillMgr->missile_lighting) _missiles.push_back(2);
        if (mSkillMgr->missile_frost) _missiles.push_back(3);
        if (mSkillMgr->missile_venom) _missiles.push_back(4);
    }
    // The division is in whole numbers: one type gives 8 s, two give 4 s, and three or four both
    // give 2 s. An empty list gives 0, which UpdateMissiles takes as switched off and which also
    // avoids dividing by zero.
    _missileCD = _missiles.empty() ? 0.f : static_cast<float>(8 / static_cast<int>(_missiles.size()));
}

void PersonController::UpdateMissiles() {
    if (_missileCD == 0.f || _missiles.empty()) return;
    _missileTimer += eng::Engine::Current().time().deltaTime;
    if (_missileTimer < _missileCD) return;
    Level* room = CurrentLevel();
    Enemy* enemy = room ? room->RandomEnemy() : nullptr;
    if (!enemy) return;  // the timer runs on: the missile leaves once an enemy is there
    // The timer restarts before the template and bullet checks, so a launch that fails there costs
    // a full cooldown instead of being retried every frame.
    _missileTimer = 0.f;
    const int type = eng::Random::Pick(_missiles);
    WeaponMgr* weapons = WeaponMgr::Instance();
    if (!weapons || !mSkillMgr) return;
    const eng::Vector3 from = transform().position() + eng::Vector3(0.f, 2.f, 0.f);
    eng::GameObject* obj = ShotPool::Take(weapons->Missile(type), from, eng::Quat::identity);
    Bullet* b = obj ? obj->GetComponent<Bullet>() : nullptr;
    if (!b) return;
    b->set_attack(mSkillMgr->CalcCritAtk());
    b->source_person = this;
    // Each element flag is written, false ones included, because a pooled bullet may still carry
    // the element of its last flight. RefreshEffect comes after them so that it sees the final
    // values.
    b->ignition = type == 1;
    b->lighting = type == 2;
    b->frozen = type == 3;
    b->venom = type == 4;
    b->isCrit = mSkillMgr->isCrit;
    b->RefreshEffect();
    BulletTriggerEffect& effect = b->FreshTriggerEffect();
    effect.hitAudio = "etfx_explosion_bullet";
    effect.hitEffect = "SpikyExplosionFire";
    effect.desEffect = "SpikyExplosionFire";
    effect.desEffect2 = "BoomTrail_effect";
    effect.desAudio = "etfx_explosion_bullet";
    // Only the enemy's position at launch is handed over, not the enemy itself.
    b->MovementType1(from, enemy->transform().position());
}
