// The volley both hero actors fire (the player's hero and ranked opponents): the skills' four fans
// from the weapon's launch point, each shot followed by its continuous-fire repeats 0.1 s apart,
// and each bullet's attack by weapon, fan and repeat.
#include "player/hero/HeroVolley.h"

#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletTriggerEffect.h"
#include "battle/projectiles/ShotPool.h"
#include "battle/run/GameMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "player/hero/Person.h"
#include "player/hero/PersonController.h"
#include "player/hero/WeaponMgr.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

namespace hero_volley {
namespace {

// Attack x factor, truncated, in single precision.
int Scaled(int attack, float factor) { return static_cast<int>(static_cast<float>(attack) * factor); }

void CreateBullet(PersonControllerBase& shooter, const eng::ObjectPtr<Person>& person, const char* who,
                  const eng::Vector3& position, const eng::Vector3& euler, BulletDirType p_dirType, bool p_continuousArrow);
eng::Routine Continuous(PersonControllerBase& shooter, eng::ObjectPtr<Person> person, const char* who,
                        eng::Vector3 position, eng::Vector3 euler, BulletDirType dirType);

}  // namespace

// Reads the pose once for the whole volley, then starts one coroutine per arrow. The four fans are
// chosen independently, so they add up: forward 2, back 1, side 1 and oblique 0 start 3 + 1 + 2 =
// 6 shots. Without a person, a skill manager or weapon data nothing is fired.
void Shoot(PersonControllerBase& shooter, const eng::ObjectPtr<Person>& person, const char* who) {
    if (!person || !shooter.mSkillMgr) return;
    const WeaponDat* weapon = person->weaponDat();
    if (!weapon) return;
    Person::WeaponPosition* place = person->weapon.GetWeapon();
    // A weapon place without a launch point falls back to the shooter's own position.
    const eng::Transform& launch = place && place->launchPos ? place->launchPos->transform() : shooter.transform();
    const eng::Vector3 lp = launch.position();
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(weapon->muzzleParticle, lp, launch.rotation());

    // The directions come from the shooter and not from the launch point, so a tilted weapon model
    // does not bend the fans.
    const eng::Vector3 rot = shooter.transform().eulerAngles();
    const eng::Vector3 right = shooter.transform().right();
    const eng::Vector3 forward = shooter.transform().forward();
    // `turn` is in degrees and is added to the shooter's heading about the y axis: 180 flies
    // straight back, -90 and 90 to the sides.
    auto fire = [&](const eng::Vector3& at, float turn, BulletDirType type) {
        shooter.StartCoroutine(Continuous(shooter, person, who, at, rot + eng::Vector3(0.f, turn, 0.f), type));
    };
    const SkillMgr& sk = *shooter.mSkillMgr;

    // forward fan
    const BulletDirType fwd = BulletDirType::forwardArrow;
    // The counter means extra arrows, so 0 still fires one. Neighbours always lie 0.6 apart: two
    // at -0.3 and 0.3, three from -0.6 to 0.6, four from -0.9 to 0.9.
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
    // Here the counter is the number of arrows itself, so 0 fires none; two or three fly 1 apart.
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
    // From 2 on each side gets a pair, shifted along the heading and so across its own line of
    // flight; the two fly in parallel 1 apart, four shots in all.
    if (sk.side_arrow == 1) {
        fire(lp, -90.f, side);
        fire(lp, 90.f, side);
    } else if (sk.side_arrow >= 2) {
        for (float turn : {-90.f, 90.f})
            for (float z : {-0.5f, 0.5f}) fire(lp + forward * z, turn, side);
    }
    // oblique fan
    const BulletDirType oblique = BulletDirType::obliqueArrow;
    // From 2 on the 45 degree pair is replaced, not joined, by pairs at 30 and 60 degrees.
    if (sk.oblique_arrow == 1) {
        for (float turn : {-45.f, 45.f}) fire(lp, turn, oblique);
    } else if (sk.oblique_arrow >= 2) {
        for (float turn : {-30.f, 30.f, -60.f, 60.f}) fire(lp, turn, oblique);
    }
}

namespace {

// Runs on the shooter, so it ends with it; the person is held by a checked reference.
eng::Routine Continuous(PersonControllerBase& shooter, eng::ObjectPtr<Person> person, const char* who,
                        eng::Vector3 position, eng::Vector3 euler, BulletDirType dirType) {
    CreateBullet(shooter, person, who, position, euler, dirType, false);
    // The counter is read again after each wait, so a change to it during the volley affects the
    // repeats still to come. With continuous_fire 2 one arrow yields three bullets: the first,
    // then two more 0.1 s apart.
    for (int fired = 0; shooter.mSkillMgr && fired < shooter.mSkillMgr->continuous_fire; ++fired) {
        co_await WaitForSecondsM::seconds_0_1_0;
        CreateBullet(shooter, person, who, position, euler, dirType, true);  // the pose captured when the volley fired
    }
}

void CreateBullet(PersonControllerBase& shooter, const eng::ObjectPtr<Person>& person, const char* who,
                  const eng::Vector3& position, const eng::Vector3& euler, BulletDirType p_dirType, bool p_continuousArrow) {
    // Checked again for each bullet, because a repeat comes after a wait in which the person or
    // the skill manager may have gone.
    if (!person || !shooter.mSkillMgr) return;
    const WeaponDat* weapon = person->weaponDat();
    if (!weapon) return;
    eng::GameObject* obj = ShotPool::Take(weapon->projectileParticle, position, eng::Quat::Euler(euler));
    Bullet* b = obj ? obj->GetComponent<Bullet>() : nullptr;
    if (!b) {
        if (obj) eng::Log::Error(who, ": ", weapon->projectileParticle, " carries no Bullet");
        return;
    }
    SkillMgr& sk = *shooter.mSkillMgr;
    b->source_person = &shooter;
    // The attack is calculated first and isCrit read straight after it, so both belong to this
    // bullet. Repeats calculate their own and may differ from the first shot.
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
    BulletTriggerEffect& effect = b->FreshTriggerEffect();
    effect.hitAudio = "etfx_explosion_bullet";
    effect.hitEffect = weapon->impactParticle;

    // The weapon's factor comes before the arrow and repeat cuts. Each step truncates to a whole
    // number, so a different order can give a different attack: 101 becomes 80 at 0.8 and 146 at
    // 1.45.
    switch (person->weapon.useZhuangBei) {
        case ZhuangBei::TanShePao: {
            b->set_attack(Scaled(b->attack(), 0.8f));
            b->goHome = true;
            b->homeTarget = &shooter.gameObject();
            // The returning shot's perk is the player's hero's, for an opponent's shots as well.
            PersonControllerBase* hero = GameMgr::PlayerHero();
            if (!hero && !GameMgr::Instance()) hero = &shooter;  // a hero firing outside a run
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
    // Each extra arrow takes a truncated quarter of what is left, not of the full attack: with
    // forward_arrow 2, 100 drops to 100 - 25 = 75 and then to 75 - 18 = 57. The other three fans
    // skip this cut.
    if (p_dirType == BulletDirType::forwardArrow)
        for (int i = 0; i < sk.forward_arrow; ++i) b->set_attack(b->attack() - Scaled(b->attack(), 0.25f));
    // Taken last, from the attack already reduced: 57 becomes 57 - 5 = 52. Each repeat starts from
    // its own calculation, so the cut does not grow from one repeat to the next.
    if (p_continuousArrow) b->set_attack(b->attack() - Scaled(b->attack(), 0.1f));
}

}  // namespace
}  // namespace hero_volley
