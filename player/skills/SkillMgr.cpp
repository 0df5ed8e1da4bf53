/*
 * Gives a battle actor its skills for one run. AttachTo ties the component to its actor, and Start
 * subscribes it to the run start, which clears the previous run's skills, fills the draw pools
 * from the skill config and grants the innate skill. AddSkill then turns an id into a flag, a
 * counter or a direct stat change, records it and trims the pools, so that a pool holds no more
 * copies of a skill than may still be taken. The calculators at the end read those flags together
 * with the actor's stats to work out attack, healing and experience.
 */
#include "player/skills/SkillMgr.h"

#include <algorithm>
#include <string_view>

#include "battle/floor/EMiniMapMgr.h"
#include "battle/run/ChapterType.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/hud/UIHudTextMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/effects/EffectManager.h"
#include "core/save/GameDataMgr.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "player/hero/PersonController.h"
#include "player/hero/PersonControllerBase.h"
#include "player/magic/MagicMgr.h"
#include "player/pets/Partner.h"
#include "player/stats/Property.h"

namespace {

// trunc(value / 100 * percent) in single precision.
int Share(int value, float percent) { return static_cast<int>(static_cast<float>(value) / 100.f * percent); }

// Whether the comma-separated codes hold `code` as a whole entry ("10" is not "1").
bool HasCode(std::string_view codes, std::string_view code) {
    size_t start = 0;
    // The bound includes size() so that a trailing comma or an empty list ends with one empty
    // entry instead of reading past the text. For "0, 5" the entries are "0" and " 5", the latter
    // trimmed to "5".
    while (start <= codes.size()) {
        size_t end = codes.find(',', start);
        std::string_view entry = codes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
        if (entry == code) return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}

// Copies act as draw weight: with three copies of one skill and one of another, Draw picks the
// first 3 times in 4. A count of zero or less adds nothing.
void AddCopies(std::vector<int>& pool, int id, int count) {
    for (int i = 0; i < count; ++i) pool.push_back(id);
}

// Keeps at most `keep` copies of `id`, those nearest the end.
void TrimPool(std::vector<int>& pool, int id, int keep) {
    int seen = 0;
    // Walking from the end means an erase shifts only entries already visited. With {7, 3, 7, 7},
    // id 7 and keep 2, the last two 7s are counted, the first is the third seen and goes, leaving
    // {3, 7, 7}.
    for (size_t i = pool.size(); i-- > 0;) {
        if (pool[i] != id) continue;
        if (++seen > keep) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

void SkillMgr::Start() {
    // Skills act on the actor's stats, so the run start is heard after the actor's own: once
    // the actor has its stats, it has subscribed its run-start handler.
    if (!personCtrl || personCtrl->property()) {
        GameMgr::eventStartGame.AddListener(this, &SkillMgr::EventGameStart);
        return;
    }
    StartCoroutine(SubscribeWhenReady());
}

eng::Routine SkillMgr::SubscribeWhenReady() {
    // The wait also ends when the actor is gone, so the coroutine cannot hang on a destroyed
    // personCtrl.
    co_await eng::WaitUntil([this] { return !personCtrl || personCtrl->property() != nullptr; });
    GameMgr::eventStartGame.AddListener(this, &SkillMgr::EventGameStart);
}

// Can be called again for the same actor: the linked or existing component and an existing
// magicInstance are reused. The magic object is created under the actor's parent, beside the
// actor, and follows it through target.
SkillMgr* SkillMgr::AttachTo(PersonControllerBase& actor) {
    SkillMgr* skills = actor.mSkillMgr.get();
    if (!skills) skills = actor.GetComponent<SkillMgr>();
    if (!skills) skills = actor.gameObject().AddComponent<SkillMgr>();
    skills->personCtrl = &actor;
    actor.mSkillMgr = skills;
    if (!actor.magicInstance) {
        MagicMgr* magic = MagicMgr::Create(actor.transform().parent());
        magic->target = &actor.gameObject();
        magic->gameObject().set_name(actor.gameObject().name() + "_Magic");
        actor.magicInstance = magic;
    }
    return skills;
}

// Uniform over the copies, not over the ids. The drawn copy stays in the pool until AddSkill trims
// it; an empty pool gives kNoSkill.
int SkillMgr::Draw(const std::vector<int>& pool) {
    if (pool.empty()) return kNoSkill;
    return pool[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(pool.size())))];
}

std::string SkillMgr::GetSprite(int p_skillId) {
    const SkillConfig* row = ConfigLoadMgr::skillConfigMgr.GetData(p_skillId);
    if (!row) {
        eng::Log::Error("SkillMgr.GetSprite: no SkillConfig row ", p_skillId);
        return "";
    }
    return "Skill/" + std::string(row->icon);
}

Property* SkillMgr::actorProperty() const { return personCtrl ? personCtrl->property() : nullptr; }

// ---- run start ----

void SkillMgr::ResetSkillState() {
    // Only what lives in this class and in physics is undone. Gains written into the Property,
    // such as attack or critProb, are not, which is why the actor's own run-start handler has to
    // renew the stats before this one runs.
    clever = headshot = anger = bloodsucking = shiftShoot = pierce = false;
    frozen = ignition = ray_of_light = lightning = venom = false;
    frozen_partner = ignition_partner = lightning_partner = venom_partner = false;
    god = deathBomb = deathRay_of_light = deathRay_of_frost = rebound = twiceLift = false;
    missile_fire = missile_lighting = missile_frost = missile_venom = enable_UAV = enable_Dog = false;
    reHpAdd = 0;
    continuous_fire = back_arrow = forward_arrow = side_arrow = oblique_arrow = 0;
    bulletSlow = 1.f;
    isCrit = false;
    // The ignore setting belongs to the layer pair, not to an actor, so what skills 43 and 44
    // switched off would otherwise last into the next run.
    eng::Physics::IgnoreLayerCollision(kLayerSkillWalker, kLayerWaterWall, false);
    eng::Physics::IgnoreLayerCollision(kLayerSkillWalker, kLayerWater, false);
    RebuildPlayerMissiles();
}

void SkillMgr::EventGameStart() {
    // 1. and 2.
    ResetSkillState();
    _skillPool_upgrade.clear();
    _skillPool_angel.clear();
    _skillPool_robot.clear();
    _skillPool_blackMarketer.clear();
    _skillPool_lottery.clear();
    getSkill.clear();
    getSkillCount.clear();
    if (personCtrl && personCtrl->magicInstance) personCtrl->magicInstance->ClearMagic();

    // 3.
    if (!EMiniMapMgr::Instance()) return;

    // 4.
    BuildPools();

    // 5. every actor takes the player's selected hero's innate skill
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const RoleConfig* role = ConfigLoadMgr::roleConfigMgr.GetData(mgr->gameData.roleID());
    if (!role) {
        eng::Log::Error("SkillMgr: no RoleConfig row ", mgr->gameData.roleID());
        return;
    }
    // A skillID of 0 means no innate skill. This has to follow BuildPools: the skill counts toward
    // the cap and its copies are trimmed, and filling the pools afterwards would put them back.
    if (role->skillID != 0) AddSkill(role->skillID, SkillSource::Other);
}

void SkillMgr::BuildPools() {
    GameMgr* game = GameMgr::Instance();
    const int chapter = game ? game->currentChapter() : 1;
    const ChapterType kind = game ? game->chapterType : ChapterType::Normal;
    for (const SkillConfig& row : ConfigLoadMgr::skillConfigMgr.list) {
        // Without a GameMgr the chapter counts as 1 and the kind as Normal. A row may enter
        // several pools, one for each site code it carries.
        if (chapter < row.unlock) continue;
        const std::string_view site = row.site;
        // The upgrade pool alone depends on the run kind: a Teach run also asks for code 5, a PVP
        // run for pvpUnlock 1. A row with only code 0 is therefore left out of a Teach run.
        if (HasCode(site, "0") && (HasCode(site, "5") || kind != ChapterType::Teach))
            if (kind != ChapterType::PVP || row.pvpUnlock == 1) AddCopies(_skillPool_upgrade, row.id, row.getLimit);
        if (HasCode(site, "1")) AddCopies(_skillPool_angel, row.id, row.getLimit);
        if (HasCode(site, "3")) AddCopies(_skillPool_blackMarketer, row.id, row.getLimit);
        if (HasCode(site, "4")) AddCopies(_skillPool_lottery, row.id, row.getLimit);
        if (HasCode(site, "2")) AddCopies(_skillPool_robot, row.id, row.getLimit);
    }
}

// ---- taking a skill ----

void SkillMgr::AddSkill(int p_id, SkillSource /*p_source*/) {
    // At the cap the call does nothing at all: no task progress, no effect, no record.
    if (static_cast<int>(getSkill.size()) >= kSkillCap) return;
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->DoTasks(TaskType::GetSkill, 1);
    ApplySkill(p_id);
    getSkill.push_back(p_id);
    getSkillCount[p_id] += 1;
    TrimPools(p_id);
}

void SkillMgr::TrimPools(int p_id) {
    const SkillConfig* row = ConfigLoadMgr::skillConfigMgr.GetData(p_id);
    if (!row) {
        eng::Log::Error("SkillMgr.AddSkill: skill ", p_id, " has no SkillConfig row to trim the pools by");
        return;
    }
    auto it = getSkillCount.find(p_id);
    const int taken = it == getSkillCount.end() ? 0 : it->second;
    // With a getLimit of 3 and one taken, 2 copies stay in a pool that held 3. The floor at 0
    // covers a skill taken more often than its limit, since the pools are not consulted when a
    // skill is added.
    const int keep = std::max(0, row->getLimit - taken);
    TrimPool(_skillPool_angel, p_id, keep);
    TrimPool(_skillPool_blackMarketer, p_id, keep);
    TrimPool(_skillPool_lottery, p_id, keep);
    TrimPool(_skillPool_robot, p_id, keep);
    TrimPool(_skillPool_upgrade, p_id, keep);
}

void SkillMgr::PlayEnchant() const {
    EffectManager* fx = EffectManager::Instance();
    if (fx && personCtrl) fx->Play(kEnchantEffect, personCtrl->transform().position());
}

void SkillMgr::RaiseHpLimit(int percent) {
    Property* p = actorProperty();
    if (!p) return;
    // The gain is a share of the current limit, so takes compound: 1000 with 20 percent becomes
    // 1200, and 30 percent after that adds 360. The limit is raised before the heal so that the
    // heal has room for the whole gain.
    const int gain = Share(p->hpLimit(), static_cast<float>(percent));
    p->set_hpLimit(p->hpLimit() + gain);
    p->RefreshBanner();
    personCtrl->RecoverHp(gain, false);
    if (UIHudTextMgr* texts = UIHudTextMgr::Instance())
        texts->CreateText(personCtrl->transform().position() + eng::Vector3(0.f, 4.f, 0.f),
                          "MaxHP+" + std::to_string(gain), HudColor::green, 60);
}

// Acts on player1_controller whichever actor owns this component. Callers change the missile flags
// first, so the rebuild sees the new state.
void SkillMgr::RebuildPlayerMissiles() {
    GameMgr* game = GameMgr::Instance();
    if (game && game->player1_controller) game->player1_controller->CalcMissileDat();
}

void SkillMgr::ApplySkill(int p_id) {
    // May be null: stat skills then change nothing, while flags and counters are still set. Taking
    // a flag skill twice has no further effect, whereas counters add up and stat gains compound.
    Property* p = actorProperty();
    switch (p_id) {
        case 1: clever = true; break;
        case 2: headshot = true; break;
        case 3: anger = true; break;
        case 4: bloodsucking = true; break;
        case 5: shiftShoot = true; break;
        case 6: pierce = true; break;
        case 7:
        case 48:
            PlayEnchant();
            if (p) {
                p->critProb += 5;
                p->critRatio *= p_id == 7 ? 1.1f : 1.2f;
            }
            break;
        case 8: frozen = true; break;
        case 9: ignition = true; break;
        case 10: ray_of_light = true; break;
        case 11: lightning = true; break;
        case 12: venom = true; break;
        case 13: reHpAdd += 50; break;
        case 14: god = true; break;
        case 15: deathBomb = true; break;
        case 16: deathRay_of_light = true; break;
        case 17: deathRay_of_frost = true; break;
        case 18:
        case 47:
        case 50:
            if (p_id != 50) PlayEnchant();
            // The share is truncated: an attack of 200 gains 30 from skill 47 and 60 from 18 or
            // 50, while 33 gains 9 from the latter two, not 9.9.
            if (p) p->set_attack(p->attack() + Share(p->attack(), p_id == 47 ? 15.f : 30.f));
            break;
        case 19: RaiseHpLimit(20); break;
        case 49: RaiseHpLimit(30); break;
        case 20:
        case 46:
            PlayEnchant();
            if (p) {
                p->attackSpeed *= p_id == 20 ? 1.1f : 1.05f;
                // attackSpeed is a plain field, so writing it notifies nobody; listeners that
                // derive their fire rate from it need this event.
                p->eventProperty.SendEvent();
            }
            break;
        case 21: continuous_fire += 1; break;
        case 22: rebound = true; break;
        case 23: back_arrow += 1; break;
        case 24: forward_arrow += 1; break;
        case 25: side_arrow += 1; break;
        case 26: oblique_arrow += 1; break;
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
            if (personCtrl && personCtrl->magicInstance) personCtrl->magicInstance->ShowMagic(p_id);
            break;
        // Assigned rather than multiplied, so a second take leaves it at 0.75.
        case 36: bulletSlow = 0.75f; break;
        case 37: enable_UAV = true; break;
        case 38: enable_Dog = true; break;
        case 39:
        case 40:
        case 42:
            // Box colliders on, attack +30 %, crit +10 and x1.5: on the pets of the player's hero,
            // and only when the player's hero takes them (an opponent's take leaves the player's
            // pets alone). Each pet holds its own copy of its record, so only this run changes.
            if (PersonController* hero = GameMgr::PlayerHero(); hero && personCtrl.get() == hero) {
                for (const auto& pet : hero->partners()) {
                    if (!pet) continue;
                    if (p_id == 39) {
                        if (pet->mCollider) pet->mCollider->set_enabled(true);
                    } else if (p_id == 40) {
                        pet->dat.atk += Share(pet->dat.atk, 30.f);
                    } else {
                        pet->dat.critProb += 10;
                        pet->dat.critRatio *= 1.5f;
                    }
                }
            }
            break;
        case 43: eng::Physics::IgnoreLayerCollision(kLayerSkillWalker, kLayerWaterWall, true); break;
        case 44: eng::Physics::IgnoreLayerCollision(kLayerSkillWalker, kLayerWater, true); break;
        // Spent by the actor's damage code at the moment of death, so it has to be taken again to
        // work again.
        case 45: twiceLift = true; break;
        case 51:
            if (p) p->evadeProb += 15;
            break;
        case 52:
            missile_fire = true;
            RebuildPlayerMissiles();
            break;
        case 53:
            missile_lighting = true;
            RebuildPlayerMissiles();
            break;
        case 54:
            missile_frost = true;
            RebuildPlayerMissiles();
            break;
        case 55:
            missile_venom = true;
            RebuildPlayerMissiles();
            break;
        case 56: venom_partner = true; break;
        case 57: lightning_partner = true; break;
        case 58: frozen_partner = true; break;
        case 59: ignition_partner = true; break;
        default: break;  // 41 and unknown ids: no effect, still recorded
    }
}

// ---- calculators ----

int SkillMgr::CalcAngerAtk() const {
    Property* p = actorProperty();
    if (!p) return 0;
    const int atk = p->attack();
    const int missing = p->hpLimit() - p->hp();
    if (!anger || missing <= 0) return atk;
    // The limit is rounded down to whole hundreds before dividing. With limit 1250, health 650 and
    // attack 100, missing is 600 and h is 1200, giving 1.5 times the attack, 150. Limits below 100
    // round to 0, and the next line then returns the plain attack instead of dividing by zero.
    const int h = p->hpLimit() / 100 * 100;
    if (h <= 0) return atk;
    return static_cast<int>((static_cast<float>(missing) / static_cast<float>(h) + 1.f) * static_cast<float>(atk));
}

int SkillMgr::CalcCritAtk() {
    isCrit = false;
    const int a = CalcAngerAtk();
    const int r = eng::Random::Range(0, 100);
    Property* p = actorProperty();
    if (p && r < p->critProb) {
        isCrit = true;
        return static_cast<int>(p->critRatio * static_cast<float>(a));
    }
    return a;
}

bool SkillMgr::CalcHeadshot() const { return headshot && eng::Random::Range(0, 100) < 20; }

int SkillMgr::CalcBloodsucking(int /*p_hp*/) const {
    Property* p = actorProperty();
    if (!bloodsucking || !p) return 0;
    // The heal depends on the actor's own limit, not on the damage dealt: a limit of 1250 gives
    // 25.
    return Share(p->hpLimit(), 2.f);
}

// 110 percent of the amount, truncated: 50 becomes 55, but 5 stays 5.
int SkillMgr::CalcExp(int p_exp) const { return clever ? Share(p_exp, 110.f) : p_exp; }
