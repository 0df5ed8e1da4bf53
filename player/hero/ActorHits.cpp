/*
 * Turns a collider touching an actor into hit data, choosing the case by the collider's tag.
 * ReadEnemyHit covers enemy bullets and bodies and takes off the victim's reductions; ReadActorHit
 * covers other actors' bullets and knives and also plays the hit effects. An empty result means
 * the contact does not count.
 */
#include "player/hero/ActorHits.h"

#include "battle/enemy/Enemy.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "core/audio/AudioMgr.h"
#include "core/effects/EffectManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonControllerBase.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"
#include "player/stats/TalentCtrl.h"

namespace {

// X - trunc(X / 100 * p), in single precision.
int LessPercent(int x, int percent) {
    // The part taken off is rounded down, so small hits lose nothing: 19 less 5 percent stays 19,
    // while 250 loses 12 and gives 238.
    return x - static_cast<int>(static_cast<float>(x) / 100.f * static_cast<float>(percent));
}

}  // namespace

std::optional<EnemyHit> ReadEnemyHit(const Property& p, eng::Collider& other) {
    if (other.CompareTag("enemy_bullet")) {
        EnemyHit hit;
        auto* movement = other.GetComponent<BulletMovement>();
        // A movement component without data is passed over, and the damage is then looked for in
        // an EnemyAttack.
        if (movement && movement->dat()) {
            hit.damage = movement->dat()->attack;
            hit.source = movement->dat()->source.get();
        } else if (auto* attack = other.GetComponent<EnemyAttack>()) {
            hit.damage = attack->attack();
            hit.source = attack->enemy.get();
        } else {
            return std::nullopt;
        }
        // The two reductions apply in turn, not as a sum: 1000 becomes 950, then 855.
        if (p.hurtRemove5) hit.damage = LessPercent(hit.damage, 5);
        if (p.hurtRemove10_bullet) hit.damage = LessPercent(hit.damage, 10);
        return hit;
    }
    if (other.CompareTag("enemy")) {
        Enemy* enemy = other.GetComponentInParent<Enemy>();
        if (!enemy) return std::nullopt;
        int damage = enemy->attack();
        if (p.hurtRemove10_hit) damage = LessPercent(damage, 10);
        // The talent takes off a flat amount after the percentage: an attack of 50 falls to 45,
        // and a lift of 45 or more cancels the touch.
        if (TalentCtrl::TalentLv(3) > 0) damage -= TalentCtrl::TalentLift(3);
        if (damage < 1) return std::nullopt;  // a touch that does no harm: no shake, no sound
        return EnemyHit{enemy, damage};
    }
    return std::nullopt;
}

std::optional<ActorHit> ReadActorHit(const PersonControllerBase& self, eng::Collider& other, const eng::Vector3& at) {
    if (other.CompareTag("player_bullet")) {
        Bullet* bullet = other.GetComponent<Bullet>();
        PersonControllerBase* shooter = bullet ? bullet->source_person.get() : nullptr;
        // The actor's own bullets and those without a shooter end here, before any effect plays.
        if (!shooter || shooter == &self) return std::nullopt;
        if (EffectManager* fx = EffectManager::Instance()) fx->Play("SparkExplosion", at + eng::Vector3(0.f, 2.f, 0.f));
        return ActorHit{shooter, bullet->attack(), bullet->isCrit};
    }
    if (other.CompareTag("player_knife")) {
        PersonControllerBase* owner = other.GetComponentInParent<PersonControllerBase>();
        if (!owner || owner == &self) return std::nullopt;
        if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("Beattackedbyknife");
        if (EffectManager* fx = EffectManager::Instance()) fx->Play("RoundHitBlue", at + eng::Vector3(0.f, 1.5f, 0.f));
        SkillMgr* sk = owner->mSkillMgr.get();
        // Braces evaluate left to right, so isCrit is read after CalcCritAtk has run. An owner
        // without a SkillMgr still gives a hit, with damage 0.
        return ActorHit{owner, sk ? 2 * sk->CalcCritAtk() : 0, sk && sk->isCrit};
    }
    return std::nullopt;
}
