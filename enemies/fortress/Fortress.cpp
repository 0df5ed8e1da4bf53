/*
 * Drives a boss whose body, soldiers and tentacles each run an endless coroutine of their own,
 * while their lasers advance once a frame. The attack routines set a laser's length and launch
 * fields, and UpdateLaser turns those into a drawn beam and a scaled collider. Contacts work the
 * other way: OnTriggerEnter applies the hit, compares the life with two limits and starts the
 * break-up routines. What those routines hide then steers the body's choice between shield attacks
 * and the main laser.
 */
#include "enemies/fortress/Fortress.h"

#include <algorithm>

#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "core/audio/AudioMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "core/world/TriggerEventListener.h"
#include "enemies/heavy/HeavyWeaponGunners.h"
#include "engine/anim/Animation.h"
#include "engine/anim/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "player/hero/PersonControllerBase.h"
#include "player/hero/WeaponMgr.h"

namespace {

using W = WaitForSecondsM;

constexpr const char* kBlast = "SpikyExplosionFire_big";
constexpr const char* kLaserSound = "etfx_shoot_laser";

void PlaySound(const char* name) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(name);
}

// An empty name means no effect. MuzzleFlash returns one when there is no WeaponMgr, so a
// soldier's shot still leaves, just without a flash.
void Effect(std::string_view name, const eng::Vector3& at, const eng::Quaternion& rotation = eng::Quat::identity) {
    if (name.empty()) return;
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(name, at, rotation);
}

// The soldiers' muzzle flash: the effect named like the hero rifle's muzzle template.
std::string MuzzleFlash() {
    WeaponMgr* weapons = WeaponMgr::Instance();
    return weapons ? weapons->buQiang.muzzleParticle : std::string();
}

void PlayOn(const eng::ObjectPtr<eng::Animation>& part, std::string_view clip) {
    if (part && part->HasClip(clip)) part->Play(clip);
}

void HurtBy(const eng::ObjectPtr<eng::GameObject>& collider, Enemy* e) {
    if (collider)
        if (auto* hurt = collider->GetComponent<EnemyAttack>()) hurt->Init(e);
}

}  // namespace

bool Fortress::PartActive(const eng::ObjectPtr<eng::Animation>& part) {
    return part && part->gameObject().activeSelf();
}

void Fortress::SetLaserOf(Laser& l, int p_value) {
    switch (p_value) {
        case 0:
            K::Show(l.warningLine.get(), false);
            l.length = 0.f;
            l.launch = true;
            break;
        case 1:
            l.length = kLaserLength;
            l.launch = false;
            break;
        // The leading :: picks the free function; inside the class the plain name would find the
        // one-argument member.
        case 2: ::SetLaser(l.line.get(), l.collider.get(), 0.f, true); break;
        default: break;
    }
}

// Returns whether the length changed, so the caller redraws only moving beams. A full stretch
// takes 15 / 75 = 0.2 s: with dt 0.04 each step adds 3, five steps lead from 0 to 15 and the sixth
// returns false.
bool Fortress::StepLaser(Laser& l, float dt) {
    if (l.launch) {
        if (l.length >= kLaserLength) return false;
        l.length += kLaserRate * dt;
        return true;
    }
    // The retreat is clamped, so 2 units left at dt 0.04 become 0 and not -1. That last step still
    // returns true, which gets the zero length drawn once.
    if (l.length <= 0.f) return false;
    l.length = std::max(l.length - kLaserRate * dt, 0.f);
    return true;
}

void Fortress::UpdateLaser() {
    const float dt = eng::Time::deltaTime();
    if (StepLaser(laser, dt)) ::SetLaser(laser.line.get(), laser.collider.get(), laser.length);
    for (Laser& l : laser_tentacles)
        if (StepLaser(l, dt)) ::SetLaser(l.line.get(), l.collider.get(), l.length);
}

void Fortress::Start() {
    K::StartUp(
        *this, KindRow(kName),
        [&] {
            K::FillRecord(*_bulletDat_soldiers002, *this, 0, 7.5f, "BulletExplosionFire", "etfx_explosion_bullet");
            K::FillRecord(*_bulletDat_soldiers001, *this, 0, 5.f, "BulletExplosionFire", "etfx_explosion_bullet");
            K::FillRecord(*_bulletDat_fortress, *this, 0, 4.5f, "SpikyExplosionFire", "etfx_explosion_bullet");
        },
        [&] {
            ::SetLaser(laser.line.get(), laser.collider.get(), 0.f, true);
            HurtBy(laser.collider, this);
            for (Laser& l : laser_tentacles) {
                ::SetLaser(l.line.get(), l.collider.get(), 0.f, true);
                HurtBy(l.collider, this);
            }
            HurtBy(shieldLeft_collider_atk, this);
            HurtBy(shieldRight_collider_atk, this);
        },
        [&] {
            StartCoroutine(Logic_soldiers002());
            StartCoroutine(Logic_soldiers001_left());
            StartCoroutine(Logic_soldiers001_right());
            StartCoroutine(Logic_fortress());
            StartCoroutine(Logic_tentacles());
        });
    // These contacts only raise a counter, which OnTriggerEnter reads when it must choose a
    // shield. The lambda holds a bare this, so the collider object must not outlive the Fortress.
    if (shieldLeft_collider_hp)
        TriggerEventListener::Get(*shieldLeft_collider_hp)->mTriggerEnter = [this](eng::Collider&) {
            ++t_shieldLeft_hitCount;
        };
    if (shieldRight_collider_hp)
        TriggerEventListener::Get(*shieldRight_collider_hp)->mTriggerEnter = [this](eng::Collider&) {
            ++t_shieldRight_hitCount;
        };
}

// Closes a fifth of the remaining turn per call: with a still hero about a third of it (0.8^5 =
// 0.33) is left after five frames.
void Fortress::TurnSoldier(eng::ObjectPtr<eng::Animation>& part, eng::Quaternion& lookToRot) {
    if (!PartActive(part)) return;
    PersonControllerBase* hero = K::Hero(*this);
    if (!hero) return;
    eng::Transform& t = part->transform();
    const eng::Vector3 to = K::HeroPosition(*hero) - t.position();
    // A hero right at the soldier's position gives a zero vector, which normalize cannot give a
    // direction. The limit is a squared length, so it stands for a distance of 0.00001.
    if (glm::dot(to, to) < 1e-10f) return;
    lookToRot = eng::Quat::LookRotation(glm::normalize(to));
    t.set_localRotation(eng::Quat::Slerp(t.localRotation(), lookToRot, 0.2f));
}

void Fortress::Update() {
    BaseUpdate();
    UpdateLaser();
    TurnSoldier(ani_soldiers001_left, _lookToRot_left);
    TurnSoldier(ani_soldiers001_right, _lookToRot_right);
}

// Hit runs first so that the tests below see the life left after this contact. With hpMax 1000, a
// life of 499 breaks both shields, 500 to 749 at most one per contact, and 750 none.
void Fortress::OnTriggerEnter(eng::Collider& other) {
    Hit(other);
    // DestroyFortress hides the knapsack before its first wait, and that flag keeps later contacts
    // with the dead body from starting it again.
    if (hp() <= 0 && ani_knapsack && ani_knapsack->gameObject().activeSelf()) StartCoroutine(DestroyFortress());
    const float h = static_cast<float>(hp());
    const float m = static_cast<float>(hpMax());
    if (m * 0.5f > h) {
        if (K::Shown(shieldLeft_collider_hp.get())) StartCoroutine(DestroyShieldLeft());
        if (K::Shown(shieldRight_collider_hp.get())) StartCoroutine(DestroyShieldRight());
    } else if (h < m * 0.75f) {
        // The choice is made anew at each contact, so the second shield can follow the first
        // within this band. Counts of 5 left and 3 right break the left one; after two more
        // contacts on the right, 5 < 5 fails and the right one breaks too.
        if (t_shieldRight_hitCount < t_shieldLeft_hitCount) {
            if (K::Shown(shieldLeft_collider_hp.get())) StartCoroutine(DestroyShieldLeft());
        } else if (K::Shown(shieldRight_collider_hp.get())) {
            StartCoroutine(DestroyShieldRight());
        }
    }
}

void Fortress::Shells(const std::vector<eng::ObjectPtr<eng::GameObject>>& muzzles) {
    for (const auto& m : muzzles) {
        if (!m) continue;
        const eng::Transform& t = m->transform();
        Effect("PE_ConfettiDirectionalRainbow", t.position(), t.rotation());
        K::Fire(bullet_shell, t.position(), t.rotation(), _bulletDat_fortress);
    }
}

// The loop has no exit, so life is tested again after the waits: the boss may die during one, and
// the routine then runs on without playing clips or firing.
eng::Routine Fortress::Logic_fortress() {
    K::Play(*this, "start");
    co_await W::seconds_2_0_0;
    for (;;) {
        if (K::Alive(*this)) K::CrossFade(*this, "wait");
        co_await GameWait(3.f);
        if (shieldLeftActive() || shieldRightActive()) {
            if (eng::Random::Range(1, 3) == 2) {
                if (K::Alive(*this)) K::Play(*this, "attack01");
                co_await W::seconds_2_0_0;
            } else {
                if (K::Alive(*this)) K::Play(*this, "attack02");
                co_await W::seconds_0_6_0;
                if (K::Alive(*this)) {
                    // Each shield is tested again here because it may have been hidden during the
                    // 0.6 s wind-up.
                    if (shieldLeftActive()) Shells(lanchPoints_shieldLeft);
                    if (shieldRightActive()) Shells(lanchPoints_shieldRight);
                }
                co_await W::seconds_1_0_0;
            }
            continue;
        }
        if (K::Alive(*this)) {
            K::Play(*this, "attack03");
            K::Show(laser.warningLine.get(), true);
        }
        co_await W::seconds_1_0_0;
        if (K::Alive(*this)) {
            K::Show(laser.warningLine.get(), false);
            PlaySound(kLaserSound);
            SetLaser(0);
            if (eng::Camera* cam = eng::Camera::main())
                eng::Tween::ShakeRotation(cam->transform(), eng::Vector3(0.f, 0.f, 0.8f), 2.f);
        }
        co_await W::seconds_2_0_0;
        if (K::Alive(*this)) {
            // Setting exactly kLaserLength drops any overshoot, so the retreat takes about 0.2 s
            // and ends within the 0.3 s wait below.
            laser.length = kLaserLength;
            laser.launch = false;
            K::Play(*this, "attack03_to_wait");
        }
        co_await W::seconds_0_3_0;
    }
}

// Both parameters are references kept across the waits, so they must name objects that live as
// long as the routine; the two callers pass members. Each continue leads back through GameWait, so
// an inactive soldier or an unset muzzle cannot spin the loop without a pause.
eng::Routine Fortress::Soldier(eng::ObjectPtr<eng::Animation>& part, eng::ObjectPtr<eng::GameObject>& muzzle) {
    PlayOn(part, "start");
    co_await W::seconds_1_0_0;
    for (;;) {
        if (PartActive(part)) PlayOn(part, "wait");
        co_await GameWait(1.5f);
        if (!PartActive(part)) continue;
        PlayOn(part, "shoot");
        co_await W::seconds_0_1_0;
        if (!muzzle) continue;
        const eng::Transform& t = muzzle->transform();
        Effect(MuzzleFlash(), t.position(), t.rotation());
        K::Fire(bullet_ball, t.position(), t.rotation(), _bulletDat_soldiers001);
    }
}

eng::Routine Fortress::Logic_soldiers001_left() { return Soldier(ani_soldiers001_left, lanchPoint_soldier_left); }
eng::Routine Fortress::Logic_soldiers001_right() { return Soldier(ani_soldiers001_right, lanchPoint_soldier_right); }

eng::Routine Fortress::Logic_soldiers002() {
    PlayOn(ani_soldiers002, "start");
    co_await W::seconds_1_0_0;
    for (;;) {
        if (soldiers002Active()) PlayOn(ani_soldiers002, "wait");
        co_await GameWait(eng::Random::Range(0.1f, 3.f));
        if (!soldiers002Active()) continue;
        PlayOn(ani_soldiers002, "attack01");
        co_await W::seconds_0_1_0;
        const std::string flash = MuzzleFlash();
        for (const auto& barrel : lanchPoints_soldier02) {
            if (!barrel) continue;
            const eng::Transform& t = barrel->transform();
            Effect(flash, t.position(), t.rotation());
            K::Fire(bullet_ball, t.position(), t.rotation(), _bulletDat_soldiers002);
        }
    }
}

eng::Routine Fortress::Logic_tentacles() {
    for (const auto& t : ani_tentacles) PlayOn(t, "start");
    co_await W::seconds_0_8_0;
    for (;;) {
        for (const auto& t : ani_tentacles) PlayOn(t, "wait");
        co_await GameWait(3.f);
        // A turn is three waits of 0.5 s: wind-up, beam and retreat. The retreat needs only about
        // 0.2 s, so one beam is gone before the next tentacle starts.
        for (size_t n = 0; n < ani_tentacles.size(); ++n) {
            PlayOn(ani_tentacles[n], "attack01");
            if (n > 0) PlayOn(ani_tentacles[n - 1], "wait");
            co_await W::seconds_0_5_0;
            PlaySound(kLaserSound);
            SetLaserOf(laser_tentacles[n], 0);
            co_await W::seconds_0_5_0;
            laser_tentacles[n].launch = false;
            laser_tentacles[n].length = kLaserLength;
            co_await W::seconds_0_5_0;
        }
        PlayOn(ani_tentacles[3], "wait");
    }
}

// Hiding the hit collider before the first wait also marks the shield as breaking, since
// OnTriggerEnter starts a break only while that collider shows. The attack collider is hidden but
// not destroyed, so its position can still centre the blasts, which land within 4 units of it.
eng::Routine Fortress::BreakShield(eng::ObjectPtr<eng::GameObject>& shield, eng::ObjectPtr<eng::GameObject>& hp,
                                   eng::ObjectPtr<eng::GameObject>& atk) {
    K::Show(hp.get(), false);
    K::Show(atk.get(), false);
    for (int i = 0; i < 10; ++i) {
        const eng::Vector3 at = atk ? atk->transform().position() : transform().position();
        Effect(kBlast, at + eng::Random::insideUnitSphere() * 4.f);
        co_await W::seconds_0_1_0;
    }
    K::Show(shield.get(), false);
}

eng::Routine Fortress::DestroyShieldLeft() {
    return BreakShield(shieldLeft, shieldLeft_collider_hp, shieldLeft_collider_atk);
}
eng::Routine Fortress::DestroyShieldRight() {
    return BreakShield(shieldRight, shieldRight_collider_hp, shieldRight_collider_atk);
}

eng::Routine Fortress::DestroyFortress() {
    ++knapsackBlowUps;
    if (ani_knapsack) ani_knapsack->gameObject().SetActive(false);
    for (int i = 0; i < 20; ++i) {
        Effect(kBlast, transform().position() + eng::Random::insideUnitSphere() * 6.f);
        co_await GameWait(0.05f);
    }
}

// A main beam standing at full length stays cleared afterwards, because StepLaser reports no
// change for it.
void Fortress::Death() {
    Enemy::Death();
    SetLaser(2);
}
