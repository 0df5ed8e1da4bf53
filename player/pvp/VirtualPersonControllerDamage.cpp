// A ranked opponent's damage intake, death, respawn and revive.
#include <optional>
#include <string>

#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletMovement.h"
#include "battle/projectiles/EnemyAttack.h"
#include "battle/pvp/SignalTower.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/hud/UIHudTextMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/effects/EffectManager.h"
#include "core/save/GameDataMgr.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "player/hero/ActorHits.h"
#include "player/hero/Person.h"
#include "player/hero/PvpVirtualPlayerDat.h"
#include "player/pvp/VirtualPersonController.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"
#include "player/stats/TalentCtrl.h"

namespace {

bool RankedRun() {
    GameMgr* gm = GameMgr::Instance();
    return gm && gm->chapterType == ChapterType::PVP;
}

}  // namespace

// A dead opponent ignores contacts while it waits for DeathUI. An enemy's hit is tried first, and
// once found the collider is not read as an actor's.
void VirtualPersonController::OnTriggerEnter(eng::Collider& other) {
    Property* p = property();
    if (!p || p->hp() <= 0) return;
    const eng::Vector3 at = transform().position();

    if (const std::optional<EnemyHit> hit = ReadEnemyHit(*p, other)) {
        RemoveHp(hit->damage);
        CalcHitBack(hit->source);
        return;
    }
    if (const std::optional<ActorHit> hit = ReadActorHit(*this, other, at)) {
        RemoveHp(hit->damage);
        // RemoveHp must run first, since the kill is judged by the health it leaves. If twiceLift
        // saved the opponent, Revive has already refilled the health and nobody is credited.
        if (p->hp() < 1) CreditKill(hit->attacker);
        ShowText("-" + std::to_string(hit->damage), hit->crit ? HudColor::red : HudColor::white, hit->crit ? 60 : 50);
    }
}

void VirtualPersonController::CreditKill(PersonControllerBase* killer) {
    // The revive panel's killer is the hero's business: an opponent's death leaves it alone.
    if (killer && killer->pvpVirtualDat) killer->pvpVirtualDat->kill += 1;
}

void VirtualPersonController::ShowText(const std::string& text, const eng::Vector4& colour, int size) {
    if (UIHudTextMgr* hud = UIHudTextMgr::Instance())
        hud->CreateText(transform().position() + eng::Vector3(0.f, 4.f, 0.f), text, colour, size);
}

void VirtualPersonController::RemoveHp(int p_hp) {
    Property* p = property();
    if (!p) return;
    // A hit in a protected state costs nothing. The pending check makes sure a HurtGod call is on
    // its way, so _hurtGod cannot stay set, and repeated hits do not push that call back.
    if (p->hp() <= 0 || _god || _hurtGod || _reviveGod) {
        if (!IsInvoking("HurtGod")) Invoke("HurtGod", 0.5f);
        return;
    }
    // The roll gives 0 to 99, so an evadeProb of 15 dodges on 0 to 14. A dodge returns before the
    // hurt window opens.
    if (eng::Random::Range(0, 100) < p->evadeProb) {
        ShowText("Miss", HudColor::yellow, 50);
        return;
    }
    // Outside ranked runs a hit that lands opens 0.5 s in which further hits are ignored, counted
    // from this hit. Ranked runs open no such window.
    if (!RankedRun()) {
        _hurtGod = true;
        CancelInvoke("HurtGod");
        Invoke("HurtGod", 0.5f);
    }
    p->set_hp(p->hp() - p_hp);
    noInjury = false;
    if (p->hp() > 0) return;

    if (mSkillMgr && mSkillMgr->twiceLift) {  // skill 45: a second life at once
        // Cleared before Revive, so one take saves the opponent once. The return skips the death
        // animation and DeathUI.
        mSkillMgr->twiceLift = false;
        Revive();
        return;
    }
    if (mPerson) mPerson->PlayAnimation(PersonAnimation::death);
    CancelInvoke("DeathUI");
    Invoke("DeathUI", 2.f);
}

void VirtualPersonController::CalcHitBack(Enemy* p_enemy) {
    Property* p = property();
    if (!p || !p->hitBack || !p_enemy) return;
    // Held as an ObjectPtr and tested again after set_hp, in case the loss destroyed the enemy.
    // That loss is this actor's attack, not the damage it received.
    eng::ObjectPtr<Enemy> enemy = p_enemy;
    enemy->set_hp(enemy->hp() - p->attack());
    if (enemy) enemy->EnableFrozen();
}

void VirtualPersonController::DeathUI() {
    // 1. its coins, under its room: they fly to the room's person when the room is cleared
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("DropExp");
    // Position and room are read before step 4 can move the opponent, so the coins drop where it
    // died.
    _coinPos = transform().position();
    Level* room = CurrentLevel();
    for (int i = 0; i < kDeathCoins; ++i)
        eng::Resources::Instantiate("Other/Coin", _coinPos, eng::Quat::identity, room ? &room->transform() : nullptr);
    // 2. the death
    if (pvpVirtualDat) pvpVirtualDat->death += 1;
    // 3. a free skill while any is left
    if (reviveUpgradeTimes > 0 && mSkillMgr) {
        --reviveUpgradeTimes;
        mSkillMgr->AddSkill(mSkillMgr->RandomSkill_Upgrade(), SkillSource::Other);
    }
    // 4. usually (always at the lowest dans) a respawn in its start room
    GameDataMgr* data = GameDataMgr::Instance();
    const int dan = data ? data->gameData.pvp_dan() : 0;
    // The roll is below 80 in 80 of 100 cases. Without a GameDataMgr dan is 0, which makes the
    // respawn certain.
    if (eng::Random::Range(0, 100) < kRespawnPercent || dan <= 1) {
        if (SignalTower* tower = SignalTower::Instance()) tower->ExitRange(gameObject().GetInstanceID());
        gameObject().SetActive(false);
        Init(_initMapItem.get());
    }
    // 5. back on its feet
    Revive();
}

// Shared by the second life in RemoveHp and by DeathUI. DeathUI calls it last, so the protection
// coroutine starts after the object was switched off and placed again, not before.
void VirtualPersonController::Revive() {
    if (Property* p = property()) p->set_hp(p->hpLimit());
    if (mPerson) mPerson->PlayAnimation(PersonAnimation::wait01);
    StartCoroutine(ReviveProtect());
}
