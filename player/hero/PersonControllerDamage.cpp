// The hero's damage intake, death, revive and the god-star windows.
#include <string>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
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
#include "player/hero/Person.h"
#include "player/hero/PersonController.h"
#include "player/hero/PvpVirtualPlayerDat.h"
#include "player/magic/MagicMgr.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"
#include "player/stats/TalentCtrl.h"

namespace {

// X - trunc(X / 100 * p), in single precision.
int LessPercent(int x, int percent) {
    return x - static_cast<int>(static_cast<float>(x) / 100.f * static_cast<float>(percent));
}

ChapterType RunKind() {
    GameMgr* gm = GameMgr::Instance();
    return gm ? gm->chapterType : ChapterType::Normal;
}

void ShowPanel(UIObject::Panel UIObject::*field) {
    UIMgr* ui = UIMgr::Instance();
    if (ui && ui->ui.*field) (ui->ui.*field)->SetActive(true);
}

}  // namespace

void PersonController::OnTriggerEnter(eng::Collider& other) {
    Property* p = property();
    if (!Global::AlreadyLogin || !p || p->hp() <= 0) return;
    const std::string& tag = other.tag();
    const eng::Vector3 at = transform().position();

    if (tag == "enemy_bullet") {
        int damage = 0;
        Enemy* source = nullptr;
        auto* movement = other.GetComponent<BulletMovement>();
        if (movement && movement->dat()) {
            damage = movement->dat()->attack;
            source = movement->dat()->source.get();
        } else if (auto* attack = other.GetComponent<EnemyAttack>()) {
            damage = attack->attack();
            source = attack->enemy.get();
        } else {
            return;
        }
        if (p->hurtRemove5) damage = LessPercent(damage, 5);
        if (p->hurtRemove10_bullet) damage = LessPercent(damage, 10);
        RemoveHp(damage);
        CalcHitBack(source);
        return;
    }
    if (tag == "enemy") {
        Enemy* enemy = other.GetComponentInParent<Enemy>();
        if (!enemy) return;
        int damage = enemy->attack();
        if (p->hurtRemove10_hit) damage = LessPercent(damage, 10);
        if (TalentCtrl::TalentLv(3) > 0) damage -= TalentCtrl::TalentLift(3);
        if (damage < 1) return;  // a touch that does no harm: no shake, no sound
        RemoveHp(damage);
        CalcHitBack(enemy);
        return;
    }
    if (tag == "player_bullet") {
        Bullet* bullet = other.GetComponent<Bullet>();
        PersonControllerBase* shooter = bullet ? bullet->source_person.get() : nullptr;
        if (!shooter || shooter == this) return;
        if (EffectManager* fx = EffectManager::Instance()) fx->Play("SparkExplosion", at + eng::Vector3(0.f, 2.f, 0.f));
        const int damage = bullet->attack();
        const bool crit = bullet->isCrit;
        RemoveHp(damage);
        if (p->hp() < 1) CreditKill(shooter);
        ShowText("-" + std::to_string(damage), crit ? HudColor::red : HudColor::white, crit ? 60 : 50);
        return;
    }
    if (tag == "player_knife") {
        PersonControllerBase* owner = other.GetComponentInParent<PersonControllerBase>();
        if (!owner || owner == this) return;
        if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("Beattackedbyknife");
        if (EffectManager* fx = EffectManager::Instance()) fx->Play("RoundHitBlue", at + eng::Vector3(0.f, 1.5f, 0.f));
        // Twice the striker's crit attack: the struck hero's own stats would let a weak
        // opponent's knife hit as hard as the hero itself.
        SkillMgr* sk = owner->mSkillMgr.get();
        const int damage = sk ? 2 * sk->CalcCritAtk() : 0;
        const bool crit = sk && sk->isCrit;
        RemoveHp(damage);
        if (p->hp() < 1) CreditKill(owner);
        ShowText("-" + std::to_string(damage), crit ? HudColor::red : HudColor::white, crit ? 60 : 50);
    }
}

void PersonController::CreditKill(PersonControllerBase* killer) {
    if (!killer || !killer->pvpVirtualDat) return;
    killer->pvpVirtualDat->kill += 1;
    UIRevive_Pvp::killerDat = killer->pvpVirtualDat;
}

void PersonController::RemoveHp(int p_hp) {
    Property* p = property();
    if (!p) return;
    if (p->hp() <= 0 || _god || _hurtGod || _reviveGod) {
        if (!IsInvoking("HurtGod")) Invoke("HurtGod", 0.5f);
        return;
    }
    if (eng::Random::Range(0, 100) < p->evadeProb) {
        ShowText("Miss", HudColor::yellow, 50);
        return;
    }
    if (eng::Camera* cam = eng::Camera::main()) eng::Tween::ShakeRotation(cam->transform(), {0.f, 0.f, 0.8f}, 0.5f);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("BodyHit");
    if (RunKind() != ChapterType::PVP) {
        _hurtGod = true;
        CancelInvoke("HurtGod");
        Invoke("HurtGod", 0.5f);
    }
    p->set_hp(p->hp() - p_hp);
    noInjury = false;
    if (hurtWarning) hurtWarning->SetActive(true);
    if (p->hp() > 0) return;

    if (mSkillMgr && mSkillMgr->twiceLift) {  // skill 45: a second life, no panel
        mSkillMgr->twiceLift = false;
        Revive();
        return;
    }
    set_sleep(true);
    if (mPerson) mPerson->PlayAnimation(PersonAnimation::death);
    CancelInvoke("DeathUI");
    Invoke("DeathUI", 2.f);
}

void PersonController::CalcHitBack(Enemy* p_enemy) {
    Property* p = property();
    if (!p || !p->hitBack || !p_enemy) return;
    eng::ObjectPtr<Enemy> enemy = p_enemy;
    enemy->set_hp(enemy->hp() - p->attack());
    if (enemy) enemy->EnableFrozen();
}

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

void PersonController::Revive() {
    StartCoroutine(ReviveRoutine());
    StartCoroutine(ReviveProtect());
}

eng::Routine PersonController::ReviveRoutine() {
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
    if (Property* p = property()) p->set_hp(p->hpLimit());
    set_sleep(false);
    co_await WaitForSecondsM::seconds_1_0_0;
    eng::Time::set_timeScale(1.f);
    if (mPerson) {
        mPerson->PlayAnimation(PersonAnimation::wait01);
        mPerson->AnimationSpeed(PersonAnimation::death, 1.f);
    }
}

eng::Routine PersonController::ReviveProtect() {
    _reviveGod = true;
    SetProtectVisual(true);
    co_await WaitForSecondsM::seconds_2_0_0;
    _reviveGod = false;
    SetProtectVisual(false);
}

void PersonController::Revive_Pvp(bool p_backInitRoom) {
    if (p_backInitRoom) {
        if (Level* room = CurrentLevel()) room->RemoveAllEnemy();
        if (EMiniMapMgr* map = EMiniMapMgr::Instance()) map->EnterInitRoom();
    }
    if (reviveUpgradeTimes > 0) {
        --reviveUpgradeTimes;
        ShowPanel(&UIObject::panel_uiingameupgrade);
    }
    Revive();
}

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
