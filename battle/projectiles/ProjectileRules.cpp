/*
 * Answers the questions projectiles ask on contact and does their shared arithmetic. The functions
 * keep no state of their own: they read the colliders, the managers and the hero passed in or
 * found, and a missing manager or hero leads to no effect or to a neutral factor of 1.
 */
#include "battle/projectiles/ProjectileRules.h"

#include "battle/enemy/Enemy.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/run/GameMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/effects/EffectManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "player/hero/PersonController.h"
#include "player/skills/SkillMgr.h"

namespace projectile {

bool IsRoomSolid(const eng::Collision& c) { return c.collider && c.collider->isStatic; }

// The tags are tested first, so shots pass each other even without a shooter. The null test on the
// shooter matters: a wall has no Enemy above it, and that null would otherwise equal a null
// shooter and let the shot through.
bool PassesBy(const eng::Collider& other, const Enemy* shooter) {
    if (other.CompareTag("enemy_bullet") || other.CompareTag("player_bullet")) return true;
    return shooter && other.GetComponentInParent<Enemy>() == shooter;
}

const Enemy* FixedMoverShooter(const eng::Component& mover) {
    const EnemyAttack* atk = mover.GetComponent<EnemyAttack>();
    return atk ? atk->enemy.get() : nullptr;
}

void PlayEffect(std::string_view name, const eng::Vector3& position) {
    if (name.empty()) return;
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(name, position);
}

void PlaySound(std::string_view name, float volume) {
    if (name.empty()) return;
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(name, volume);
}

void PlayFixedMoverHit(const eng::Vector3& position) {
    PlayEffect("BulletExplosionFire", position);
    PlaySound("etfx_explosion_bullet");
}

void MirrorForward(eng::Transform& t, const eng::Collision& c) {
    const eng::Vector3 normal = c.GetContact(0).normal;
    // A normal shorter than 0.0001 gives no usable mirror plane, so the direction is kept.
    if (eng::Vec3::SqrMagnitude(normal) < 1e-8f) return;
    t.set_forward(eng::Vec3::Reflect(t.forward(), normal));
}

float BulletSlowOf(const PersonControllerBase* hero) {
    if (!hero) return 1.f;
    const SkillMgr* skills = hero->mSkillMgr;
    return skills ? skills->bulletSlow : 1.f;
}

float PlayerBulletSlow() {
    GameMgr* run = GameMgr::Instance();
    return run ? BulletSlowOf(run->player1_controller) : 1.f;
}

// The division is done in float, so values of x below 100 are not lost: Share(75, 50) is 0.75 * 50
// = 37.5, cut to 37.
int Share(int x, float p) { return static_cast<int>(static_cast<float>(x) / 100.f * p); }

void ArcPath(const eng::Vector3& from, const eng::Vector3& to, eng::Vector3 out[3]) {
    out[0] = from;
    // From (0, 0, 0) to (8, 0, 0) the distance is 8, so the middle point is (4, 4, 0).
    out[1] = (from + to) * 0.5f + eng::Vector3(0.f, eng::Vec3::Distance(from, to) * 0.5f, 0.f);
    out[2] = to;
}

}  // namespace projectile
