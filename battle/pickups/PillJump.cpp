/*
 * Drives a healing pill with GoldJump's helpers and constants but no tie to a room: within this
 * class only the end of the hop schedules ToPlayer. That raises _follow, and Update then chases
 * the hero and heals once.
 */
#include "battle/pickups/PillJump.h"

#include "battle/pickups/GoldJump.h"
#include "battle/projectiles/ProjectileRules.h"
#include "battle/run/GameMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "player/hero/PersonController.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"
#include "player/stats/TalentCtrl.h"

namespace {
constexpr int kCureTalent = 2;

}  // namespace

int PillJump::HealOf(const PersonController& hero) {
    const Property* stats = hero.property();
    int h = stats ? projectile::Share(stats->hpLimit(), 10.f) : 0;
    // Only the health share is scaled, and the result is cut to a whole number: an h of 33 becomes
    // 39. Talent and skill bonuses come afterwards, and count even without stats, when h starts at
    // 0.
    if (stats && stats->hpAdd20_redHeart) h = static_cast<int>(static_cast<float>(h) * 1.2f);
    if (TalentCtrl::TalentLv(kCureTalent) >= 1) h += TalentCtrl::TalentLift(kCureTalent);
    const SkillMgr* skills = hero.mSkillMgr;
    return h + (skills ? skills->reHpAdd : 0);
}

void PillJump::Awake() { RegisterInvoke("ToPlayer", &PillJump::ToPlayer); }

void PillJump::Start() {
    pickup::Spin(coin.get());
    pickup::Hop(transform()).OnComplete([this] { JumpEnd(); });
}

void PillJump::JumpEnd() { EventLevelEnd(); }

void PillJump::EventLevelEnd() {
    if (IsInvoking("ToPlayer")) return;
    Invoke("ToPlayer", pickup::FlyDelay());
}

void PillJump::ToPlayer() { _follow = true; }

void PillJump::Update() {
    if (!_follow || _taken) return;
    PersonController* hero = GameMgr::PlayerHero();
    if (!hero) return;
    eng::Transform& t = transform();
    const eng::Vector3 goal = hero->transform().position();
    if (eng::Vec3::Distance(t.position(), goal) > GoldJump::kReachDistance) {
        t.set_position(eng::Vec3::MoveTowards(t.position(), goal, GoldJump::kFlySpeed * eng::Time::deltaTime()));
        return;
    }
    _taken = true;
    eng::Destroy(&gameObject());
    projectile::PlaySound("GetGoods", 1.f);
    // Worked out on arrival, so stats, talent or skills gained while the pill was waiting count
    // too.
    hero->RecoverHp(HealOf(*hero), true);
}
