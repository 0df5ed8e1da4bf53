// The hero's damage intake, death, revive and the god-star windows.
#include <optional>
#include <string>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/pvp/SignalTower.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/hud/UIHudTextMgr.h"
#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/effects/EffectManager.h"
#include "core/events/WaitForSecondsM.h"
#include "core/ui/UIMgr.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "online/UIRevive_Pvp.h"
#include "player/hero/ActorHits.h"
#include "player/hero/Person.h"
#include "player/hero/PersonController.h"
#include "player/hero/PvpVirtualPlayerDat.h"
#include "player/magic/MagicMgr.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"
#include "player/stats/TalentCtrl.h"

namespace {

// Without a run manager the run counts as Normal, so RemoveHp grants the hurt window and DeathUI
// takes its default branch.
ChapterType RunKind() {
    GameMgr* gm = GameMgr::Instance();
    return gm ? gm->chapterType : ChapterType::Normal;
}

// The panel is chosen by a pointer to a UIObject member, so the null checks on the manager and the
// panel sit in one place. If either is null nothing is shown and the caller simply goes on.
void ShowPanel(UIObject::Panel UIObject::*field) {
    UIMgr* ui = UIMgr::Instance();
    if (ui && ui->ui.*field) (ui->ui.*field)->SetActive(true);
}

}  // namespace

// An enemy hit is looked for first, and a hit by another actor only when there was none, so one
// contact costs hp at most once. The hp test at the top also keeps a hero who is already down from
// being credited as a kill a second time.
void PersonController::OnTriggerEnter(eng::Collider& other) {
    Property* p = property();
    if (!Global::AlreadyLogin || !p || p->hp() <= 0) return;
    const eng::Vector3 at = transform().position();

    if (const std::optional<EnemyHit> hit = ReadEnemyHit(*p, other)) {
        RemoveHp(hit->damage);
        CalcHitBack(hit->source);
        return;
    }
    if (const std::optional<ActorHit> hit = ReadActorHit(*this, other, at)) {
        RemoveHp(hit->damage);
        // Read after RemoveHp, so it sees the hp left by this hit. A second life does not hide the
        // kill, since ReviveRoutine gives the hp back only after its waits.
        if (p->hp() < 1) CreditKill(hit->attacker);
        ShowText("-" + std::to_string(hit->damage), hit->crit ? HudColor::red : HudColor::white, hit->crit ? 60 : 50);
    }
}

// An attacker without a ranked record earns nothing, and killerDat then keeps its earlier value.
// The record is stored as a plain pointer, so it has to outlive its use by the ranked revive
// panel.
void PersonController::CreditKill(PersonControllerBase* killer) {
    if (!killer || !killer->pvpVirtualDat) return;
    killer->pvpVirtualDat->kill += 1;
    UIRevive_Pvp::killerDat = killer->pvpVirtualDat;
}

void PersonController::RemoveHp(int p_hp) {
    Property* p = property();
    if (!p) return;
    // A blocked hit schedules HurtGod only when no call is pending, so a stream of hits cannot
    // keep pushing the end of the window back.
    if (p->hp() <= 0 || _god || _hurtGod || _reviveGod) {
        if (!IsInvoking("HurtGod")) Invoke("HurtGod", 0.5f);
        return;
    }
    // The draw is out of 100, so evadeProb acts as a percentage. An evaded hit leaves before the
    // hurt window opens and leaves noInjury as it was.
    if (eng::Random::Range(0, 100) < p->evadeProb) {
        ShowText("Miss", HudColor::yellow, 50);
        return;
    }
    if (eng::Camera* cam = eng::Camera::main()) eng::Tween::ShakeRotation(cam->transform(), {0.f, 0.f, 0.8f}, 0.5f);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("BodyHit");
    // Outside ranked runs a hit that lands blocks further ones until HurtGod is called 0.5 s
    // later: after a hit at 0 s, one at 0.3 s costs nothing. The pending call is cancelled first
    // so that an older one cannot cut the new window short. In ranked runs _hurtGod is not raised
    // here, so hits can land back to back.
    if (RunKind() != ChapterType::PVP) {
        _hurtGod = true;
        CancelInvoke("HurtGod");
        Invoke("HurtGod", 0.5f);
    }
    p->set_hp(p->hp() - p_hp);
    noInjury = false;
    if (hurtWarning) hurtWarning->SetActive(true);
    if (p->hp() > 0) return;

    // The flag is spent before reviving, so the next death goes on to the panel. Until
    // ReviveRoutine refills hp, the hp test at the top of this method turns further hits away.
    if (mSkillMgr && mSkillMgr->twiceLift) {  // skill 45: a second life, no panel
        mSkillMgr->twiceLift = false;
        Revive();
        return;
    }
    // The sleep lasts until ReviveRoutine lifts it. The panel waits 2 s so the death animation can
    // be seen.
    set_sleep(true);
    if (mPerson) mPerson->PlayAnimation(PersonAnimation::death);
    CancelInvoke("DeathUI");
    Invoke("DeathUI", 2.f);
}

// Strikes back with the hero's full attack when the hitBack stat is on. OnTriggerEnter calls it
// after RemoveHp whatever came of the hit, so an evaded or blocked hit is answered too.
void PersonController::CalcHitBack(Enemy* p_enemy) {
    Property* p = property();
    if (!p || !p->hitBack || !p_enemy) return;
    // Held as an ObjectPtr and tested again after set_hp, because losing hp may be the end of the
    // enemy and a raw pointer would not show that.
    eng::ObjectPtr<Enemy> enemy = p_enemy;
    enemy->set_hp(enemy->hp() - p->attack());
    if (enemy) enemy->EnableFrozen();
}

// Runs 2 s after a death that no second life caught. Only a ranked run counts the death and opens
// its own panel; Home also sets reviveTimes to 0 before the common panel opens.
void PersonController::DeathUI() {
    switch (RunKind()) {
        case ChapterType::PVP:
            if (pvpVirtualDat) pvpVirtualDat->death += 1;
            ShowPanel(&UIObject::panel_uirevive_pvp);
            break;
        case ChapterType::Home:
            reviveTimes = 0;
            ShowPanel(&UIObject::panel_uirevive);
            break;
        default: ShowPanel(&UIObject::panel_uirevive); break;
    }
}

// Both routines start together, so the protection is timed from this call and not from the moment
// hp returns.
void PersonController::Revive() {
    StartCoroutine(ReviveRoutine());
    StartCoroutine(ReviveProtect());
}

eng::Routine PersonController::ReviveRoutine() {
    // An open upgrade panel holds the revival back; Revive_Pvp may have opened it just before.
    // With no UI manager the wait ends at once.
    co_await eng::WaitUntil([] {
        UIMgr* ui = UIMgr::Instance();
        return !ui || !UIObject::IsShown(ui->ui.panel_uiingameupgrade);
    });
    co_await WaitForSecondsM::seconds_0_5_0;
    if (mPerson) {
        mPerson->AnimationSpeed(PersonAnimation::death, -0.1f);  // the fall runs backwards
        mPerson->PlayAnimation(PersonAnimation::death);
    }
    co_await WaitForSecondsM::seconds_0_2_0;
    // hp is refilled before the sleep ends, so the hero does not wake with 0 hp.
    if (Property* p = property()) p->set_hp(p->hpLimit());
    set_sleep(false);
    co_await WaitForSecondsM::seconds_1_0_0;
    eng::Time::set_timeScale(1.f);
    if (mPerson) {
        mPerson->PlayAnimation(PersonAnimation::wait01);
        // Back to forward speed, or the next death would play in reverse.
        mPerson->AnimationSpeed(PersonAnimation::death, 1.f);
    }
}

// Uses its own flag beside _god and _hurtGod, so the end of one window does not clear the others;
// RemoveHp blocks while one of the three is up.
eng::Routine PersonController::ReviveProtect() {
    _reviveGod = true;
    SetProtectVisual(true);
    co_await WaitForSecondsM::seconds_2_0_0;
    _reviveGod = false;
    SetProtectVisual(false);
}

// Going back to the first room clears the enemies of the current room and takes the hero out of
// the tower's range before the map moves. The upgrade panel must be shown before Revive, whose
// routine waits for it to close.
void PersonController::Revive_Pvp(bool p_backInitRoom) {
    if (p_backInitRoom) {
        if (Level* room = CurrentLevel()) room->RemoveAllEnemy();
        if (SignalTower* tower = SignalTower::Instance()) tower->ExitRange(gameObject().GetInstanceID());
        if (EMiniMapMgr* map = EMiniMapMgr::Instance()) map->EnterInitRoom();
    }
    if (reviveUpgradeTimes > 0) {
        --reviveUpgradeTimes;
        ShowPanel(&UIObject::panel_uiingameupgrade);
    }
    Revive();
}

// Loops without an end of its own and reads the skill flag anew each round, so the skill may be
// gained or lost during a run. With the skill, 2 s of protection and a 10 s pause make a 12 s
// cycle; without it the flag is polled at the short wait below.
eng::Routine PersonController::GodStar() {
    co_await WaitForSecondsM::seconds_0_1_0;
    for (;;) {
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
