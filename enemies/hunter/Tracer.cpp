/*
 * Runs an elite enemy that drops in, chases the hero and attacks with missiles or a knife, chosen
 * by distance. Start registers the footprint callback, prepares the missile record and launches
 * two endless coroutines: Logic paces the drop and the attacks, RandomSpeed varies the walking
 * pace. Logic and Update share `shooting`: while it is set Update leaves the agent alone, and
 * Logic clears it after an attack only if the enemy still lives.
 */
#include "enemies/hunter/Tracer.h"

#include "battle/bars/HPBar.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/run/GameMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"
#include "player/hero/PersonController.h"

namespace {

using K = KindSkeleton;
using W = WaitForSecondsM;

void PlayEffect(std::string_view name, const eng::Vector3& at, const eng::Quaternion& rotation) {
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(name, at, rotation);
}
void PlaySound(std::string_view name) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(name);
}

void SetBox(Enemy& e, bool on) {
    if (auto* box = e.gameObject().GetComponent<eng::BoxCollider>()) box->set_enabled(on);
}

}  // namespace

void Tracer::Start() {
    // The repeating call finds its method by this string, so it is registered before Logic can
    // start and later invoke it by the same name.
    RegisterInvoke("Walk_footprint", &Tracer::Walk_footprint);
    K::StartUp(
        *this, KindRow(kName),
        [&] {
            K::FillRecord(*_bulletDat, *this, 1, 20.f, _bulletDat->hitEffect, _bulletDat->hitAudio);
            _bulletDat->desEffect = "SpikyExplosionFire_2";
            _bulletDat->desEffect2 = "BoomTrail_effect";
            _bulletDat->desAudio = "etfx_explosion_bullet";
        },
        [&] {
            K::SetClipSpeed(*this, "attack", 2.f);
            if (_hpBar && _hpBar->textLv) _hpBar->textLv->set_text(std::string(kTitle));
            if (AudioMgr* audio = AudioMgr::Instance())
                if (auto* source = gameObject().GetComponent<eng::AudioSource>())
                    if (audio->MusicSwitch() != 0) source->set_mute(true);
            K::Show(attakEffect.get(), false);
        },
        [&] {
            StartCoroutine(Logic());
            StartCoroutine(RandomSpeed());
        });
}

void Tracer::Update() {
    BaseUpdate();
    // During the drop `shooting` is still false, so destinations are already being set here; the
    // stopped agent is what holds it in place until the first attack ends.
    if (shooting || !K::Alive(*this)) return;
    PersonControllerBase* hero = K::Hero(*this);
    if (!hero || !agent) return;
    if (!agent->enabled()) agent->set_enabled(true);
    LookTo(K::HeroPosition(*hero));
    const PersonControllerBase* own = GameMgr::PlayerHero();
    agent->SetDestination(K::HeroPosition(own ? *own : *hero));
}

void Tracer::OnTriggerEnter(eng::Collider& other) { Hit(other); }

void Tracer::SetSpeed(float agentSpeed, float clipSpeed) {
    if (agent) agent->speed = agentSpeed;
    K::SetClipSpeed(*this, "running", clipSpeed);
}

void Tracer::PlayFootprint() {
    if (!IsInvoking("Walk_footprint")) InvokeRepeating("Walk_footprint", 0.f, 0.8f);
}

void Tracer::Walk_footprint() { PlayEffect("walk_footprint_tracer", transform().position(), transform().rotation()); }

void Tracer::Missile(eng::GameObject& point) {
    PersonControllerBase* hero = K::Hero(*this);
    if (!hero) return;
    if (ani) ani->Stop();
    K::Play(*this, "shoot");
    const eng::Vector3 at = point.transform().position();
    PlayEffect("PE_ConfettiDirectionalRainbow", at, point.transform().rotation());
    const eng::Vector3 target = K::HeroPosition(*hero);
    LookTo(target);
    // `_bulletDat` is one record rewritten for each missile, so both points have to be in place
    // before Fire receives it. The hero is looked up per call, so a later missile aims at where
    // the hero stands then.
    _bulletDat->launchPoint = at;
    _bulletDat->targetPoint = target;
    if (EffectManager* fx = EffectManager::Instance()) fx->Play("atkTarget_effect", target);
    PlaySound("MissileFire");
    K::Fire(bullet, at, transform().rotation(), _bulletDat);
}

eng::Routine Tracer::Logic() {
    // The drop: it cannot be hit until it lands.
    SetBox(*this, false);
    if (agent) agent->isStopped = true;
    if (ani) {
        eng::Transform& model = ani->transform();
        // Only the animated model is lifted; the object carrying the agent stays on the floor. The
        // model passes height 5 after 0.25 s and lands as the wait below ends, so kDropTime and
        // that wait have to stay equal.
        model.set_localPosition(eng::Vector3(0.f, kDropHeight, 0.f));
        eng::Tween::LocalMove(model, eng::Vector3(0.f), kDropTime).SetEase(eng::Ease::Linear);
    }
    co_await W::seconds_0_5_0;
    SetBox(*this, true);
    PlaySound("zhuizongzhe");
    PlayEffect("CartoonyBodySlam", transform().position(), transform().rotation());
    K::Play(*this, "aoao");
    co_await W::seconds_0_2_0;
    if (eng::Camera* cam = eng::Camera::main()) eng::Tween::ShakeRotation(cam->transform(), eng::Vector3(0.f, 0.f, 0.8f), 1.5f);
    co_await GameWait(1.8f);
    K::Play(*this, "wait");
    for (;;) {
        if (K::Alive(*this)) {
            shooting = true;
            set_moveEnd(true);
            if (agent) agent->isStopped = true;
            CancelInvoke("Walk_footprint");
            K::LookAtHero(*this);
        }
        co_await W::seconds_0_2_0;
        // Looked up again after the wait, because the hero may have left meanwhile. The distance
        // below includes height: a hero 3 across and 4 up is exactly 5 away and gets the knife.
        PersonControllerBase* hero = K::Hero(*this);
        if (!K::Alive(*this) || !hero) {
            co_await W::seconds_1_0_0;
        } else if (glm::distance(K::HeroPosition(*hero), transform().position()) > kKnifeReach) {
            // One life test for the whole attack: a Hunter killed mid-salvo fires the rest.
            salvoes = eng::Random::Range(0, 100) < 50 ? 1 : 2;
            // An empty muzzle slot fires nothing but still costs its 0.5 s. Three slots and two
            // salvoes take 3 s.
            for (int s = 0; s < salvoes; ++s)
                for (size_t i = 0; i < lanchPoints.size(); ++i) {
                    if (lanchPoints[i]) Missile(*lanchPoints[i]);
                    co_await W::seconds_0_5_0;
                }
            co_await W::seconds_1_0_0;
        } else {
            K::Show(attakEffect.get(), true);
            if (ani) ani->Stop();
            K::Play(*this, "attack");
            PlaySound("fightbyknife");
            K::LookAtHero(*this);
            co_await W::seconds_1_0_0;
        }
        // After a death `shooting` stays true, so Update cannot set the agent walking again.
        if (K::Alive(*this)) {
            shooting = false;
            if (agent) agent->isStopped = false;
            PlayFootprint();
            K::Play(*this, "running");
            K::Show(attakEffect.get(), false);
        }
        co_await GameWait(fireCD);
    }
}

eng::Routine Tracer::RandomSpeed() {
    for (;;) {
        co_await W::seconds_2_0_0;
        // The roll ignores `shooting`, so a sprint can fall within an attack, where the stopped
        // agent gains nothing from it.
        if (eng::Random::Range(0, 100) < 50) {
            SetSpeed(4.f, 2.f);
            co_await W::seconds_1_0_0;
        }
        SetSpeed(2.f, 1.f);
    }
}

void Tracer::Death() { Enemy::Death(); }
