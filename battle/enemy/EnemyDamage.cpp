// The damage side of Enemy: hits by tag, frost, burn and poison, the base Death, drops and the
// room hero's death skills.
#include <algorithm>
#include <string>

#include "battle/bars/HPBar.h"
#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/projectiles/Bullet.h"
#include "battle/pickups/GoldJump.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/hud/UIHudTextMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/effects/EffectManager.h"
#include "core/save/GameDataMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "player/hero/PersonController.h"
#include "player/hero/PersonControllerBase.h"
#include "player/hero/WeaponMgr.h"
#include "player/magic/LightingMgr.h"
#include "player/magic/MagicBullet.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

namespace {

const eng::Vector4& kRed = HudColor::red;
const eng::Vector4& kWhite = HudColor::white;
const eng::Vector4& kYellow = HudColor::yellow;
const eng::Vector4& kMagenta = HudColor::magenta;
const eng::Vector4 kFrost{0.f, 0.5f, 1.f, 1.f};

// Caps the neighbours that lose hp to a chain; the line drawing is handed the whole neighbour
// list.
constexpr int kChainCount = 4;
constexpr float kBurnTick = 1.f / 7.f;
// 21 ticks at 1/7 s apart make a burn of about 3 s.
constexpr int kBurnTicks = 21;

// Does nothing while there is no effect manager, so hit and death code can call it without a
// check; PlaySound works the same way for audio.
void PlayEffect(const char* name, const eng::Vector3& at) {
    if (EffectManager* fx = EffectManager::Instance()) fx->Play(name, at);
}
void PlaySound(std::string_view name) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(name);
}

}  // namespace

// ---- hits ----

int Enemy::AngerAttack() const {
    // Basis of magic, burn and poison damage. Without a hero or skill manager it is 0, so those
    // effects still run but take no hp.
    PersonControllerBase* hero = RoomHero();
    return hero && hero->mSkillMgr ? hero->mSkillMgr->CalcAngerAtk() : 0;
}

// Display only: callers change hp themselves. The minus sign is always added, so pass the loss as
// a positive number.
void Enemy::ShowDamage(int amount, const eng::Vector4& color, int size) {
    if (UIHudTextMgr* texts = UIHudTextMgr::Instance())
        texts->CreateText(transform().position() + eng::Vector3(0.f, 4.f, 0.f), "-" + std::to_string(amount), color,
                          size);
}

// Falls back to the enemy's own room when the hero has no current room item or that item has no
// level. The list is returned by value, so callers can kill enemies while looping over it even
// though Death removes them from the room.
std::vector<Enemy*> Enemy::Neighbours() {
    EMiniMapItem* room = CurrentRoomItem();
    Level* level = room && room->levelDat ? room->levelDat.get() : _levelRef.get();
    return level ? level->DistanceEnemys(this) : std::vector<Enemy*>{};
}

void Enemy::ChainLightning(int damage) {
    const std::vector<Enemy*> near = Neighbours();
    if (LightingMgr* lines = LightingMgr::Instance()) lines->Line(&transform(), near);
    // A quarter of the triggering damage, truncated: 50 gives 12. Neighbours lose it through
    // set_hp and not through Hit, so a chain does not start further chains from them.
    const int share = Percent(damage, 25);
    const size_t n = std::min<size_t>(near.size(), kChainCount);
    for (size_t i = 0; i < n; ++i) {
        Enemy* e = near[i];
        e->set_hp(e->hp() - share);
        e->ShowDamage(share, kYellow, 50);
    }
}

void Enemy::Hit(eng::Collider& other) {
    // Contacts that arrive after the killing one stop here, before any sound, knock-back or damage
    // number.
    if (_hp < 1) return;
    const eng::Vector3 pos = transform().position();
    PersonControllerBase* hero = RoomHero();
    SkillMgr* skills = hero ? hero->mSkillMgr.get() : nullptr;
    const std::string& tag = other.tag();

    if (tag == MagicBullet::kTag) {
        MagicBullet* magic = other.GetComponentInParent<MagicBullet>();
        if (!magic) return;
        PlayEffect("SparkExplosion", pos + eng::Vector3(0.f, 2.f, 0.f));
        const int a = AngerAttack();
        // With an anger attack of 50, poison takes 30 and the other elements take 37 (37.5
        // truncated).
        const int d = Percent(a, magic->mType == MagicType::Venom ? 60 : 75);
        // Damage lands before the element. If it kills, the death sequence runs inside this call,
        // and a burn or poison started afterwards finds hp at 0 or below and ends without a tick.
        set_hp(_hp - d);
        switch (magic->mType) {
            case MagicType::Fire:
                ShowDamage(d, kRed, 50);
                EnableBurn();
                break;
            case MagicType::Ice:
                ShowDamage(d, kFrost, 50);
                EnableFrozen();
                break;
            case MagicType::Thunder:
                ShowDamage(d, kYellow, 50);
                ChainLightning(d);
                break;
            case MagicType::Venom:
                ShowDamage(d, kMagenta, 50);
                EnableVenom();
                break;
        }
        return;
    }

    const bool knife = tag == "player_knife";
    if (tag != "player_bullet" && !knife) return;
    // A bullet contact without a Bullet component is dropped before any feedback. A knife needs no
    // component, since its damage comes from the hero's skills.
    Bullet* bullet = knife ? nullptr : other.GetComponentInParent<Bullet>();
    if (!knife && !bullet) return;

    if (!hitAudio.empty()) PlaySound(hitAudio);
    if (knife) {
        PlaySound("Beattackedbyknife");
        PlayEffect("RoundHitBlue", pos + eng::Vector3(0.f, 1.5f, 0.f));
        // Knives push along the hero's facing with force 2, bullets along their flight with force
        // 1: at the default stiffnessDis that is 0.4 against 0.2 units.
        Stiffness(hero ? hero->transform().forward() : eng::Vec3::zero, 2.f);
    } else {
        PlayEffect("SparkExplosion", pos + eng::Vector3(0.f, 2.f, 0.f));
        Stiffness(bullet->transform().forward(), 1.f);
    }

    const bool boss = InBossRoom();
    // Execution is for bullets only and needs hp strictly below 30 per cent of the maximum: with
    // hpMax 200, 59 qualifies and 60 does not. The random roll stands last, so it is drawn only
    // when all other conditions hold. Returning here also skips the bullet's elements.
    if (!knife && !boss && hero && hero->property() && hero->property()->killHp30 &&
        static_cast<float>(_hpMax) / 100.f * 30.f > static_cast<float>(_hp) && eng::Random::Range(0, 100) <= 59) {
        set_hp(0);
        return;
    }
    // Only an enemy at full health can be headshot, so the first damage of any kind rules it out.
    // CalcHeadshot stands last and is asked only when the rest holds.
    if (canShotHead && !boss && _hp >= _hpMax && skills && skills->CalcHeadshot()) {
        set_hp(0);
        if (_hpBar) _hpBar->HeadShot();
        return;
    }

    if (knife) {
        const int d = skills ? 2 * skills->CalcCritAtk() : 0;
        // Read after CalcCritAtk, so that a flag set by that call belongs to this swing. It picks
        // only colour and size; d is already final.
        const bool crit = skills && skills->isCrit;
        set_hp(_hp - d);
        ShowDamage(d, crit ? kRed : kWhite, crit ? 60 : 50);
        return;
    }
    const int d = bullet->attack();
    set_hp(_hp - d);
    ShowDamage(d, bullet->isCrit ? kRed : kWhite, bullet->isCrit ? 60 : 50);
    if (bullet->frozen) EnableFrozen();
    if (bullet->ignition) EnableBurn();
    if (bullet->venom) EnableVenom();
    // Runs even when the hit has just killed this enemy, and d is the full bullet damage, not cut
    // to the hp that was left.
    if (bullet->lighting) ChainLightning(d);
}

// ---- status effects ----

eng::GameObject* Enemy::StatusEffect(eng::ObjectPtr<eng::GameObject>& slot, const char* path) {
    // The effect object is made on first use as a child of the enemy and kept in the slot; later
    // effects of the same kind only reactivate and replay it.
    if (!slot) {
        eng::GameObject* fx = eng::Resources::Instantiate(path, &transform());
        if (!fx) return nullptr;
        fx->transform().set_localPosition(eng::Vector3(0.f, 0.5f, 0.f));
        if (auto* particle = fx->GetComponent<eng::ParticleEffect>()) {
            particle->loop = true;
            particle->playOnAwake = true;
        }
        slot = fx;
    }
    slot->SetActive(true);
    if (auto* particle = slot->GetComponent<eng::ParticleEffect>()) particle->Play();
    return slot.get();
}

void Enemy::EnableFrozen() {
    if (_frozen || !gameObject().activeInHierarchy()) return;
    StartCoroutine(Frozen());
}

eng::Routine Enemy::Frozen() {
    StatusEffect(_frozenEffect, "Effect/MagicDust_blue");
    _frozen = true;
    moveSpeedScale = 0.f;
    co_await eng::WaitForSeconds(1.f);
    // Writes 1 and not the earlier value, so a scale that a kind had raised before the frost does
    // not come back. _frozen stays set for 2 s more, which is the time the enemy walks but cannot
    // be frozen again.
    moveSpeedScale = 1.f;
    co_await eng::WaitForSeconds(2.f);
    if (_frozenEffect) _frozenEffect->SetActive(false);
    _frozen = false;
}

void Enemy::EnableBurn() {
    // Must be read before the refill. While a burn runs, refilling the count is enough, because
    // the live routine checks it on each pass: a hit with 5 ticks left makes it 21 again.
    const bool idle = _burnTime <= 0;
    _burnTime = kBurnTicks;
    if (idle && gameObject().activeInHierarchy()) StartCoroutine(Burn());
}

eng::Routine Enemy::Burn() {
    // Fixed for the whole routine: an anger attack of 200 gives 30 a tick, 630 over 21 ticks.
    const int tick = Percent(AngerAttack(), 15);
    // Covers a new burn during the wait after the last tick: the count is already 0, so EnableBurn
    // starts a second routine, but the first is still alive. The second leaves, and the first
    // wakes to a full count and burns on with its old tick damage.
    if (_burn) co_return;
    StatusEffect(_burnEffect, "Effect/MagicDust_red");
    _burn = true;
    while (_burnTime > 0 && _hp > 0) {
        --_burnTime;
        set_hp(_hp - tick);
        ShowDamage(tick, kRed, 50);
        co_await eng::WaitForSeconds(kBurnTick);
    }
    if (_burnEffect) _burnEffect->SetActive(false);
    _burn = false;
}

void Enemy::EnableVenom() {
    if (_venom || !gameObject().activeInHierarchy()) return;
    StartCoroutine(Venom());
}

eng::Routine Enemy::Venom() {
    if (_venom) co_return;
    const int tick = Percent(AngerAttack(), 30);
    _venom = true;
    StatusEffect(_venomEffect, "Effect/MagicDust_purple");
    for (;;) {
        // Poison has no tick count, so death is the loop's only exit. The check precedes the
        // damage, so an enemy killed by something else during the wait takes no further tick. The
        // first tick comes at once, without a wait.
        if (_hp <= 0) {
            _venom = false;
            co_return;
        }
        set_hp(_hp - tick);
        ShowDamage(tick, kMagenta, 50);
        co_await eng::WaitForSeconds(1.f);
    }
}

// ---- death ----

void Enemy::Death() {
    set_moveEnd(true);
    if (GameDataMgr* data = GameDataMgr::Instance()) data->DoTasks(TaskType::KillEnemy, 1);
    if (Level* level = _levelRef.get()) {
        level->RemoveEnemy(this);
        // Cleared only when this enemy is the cached target, so the death of another one leaves
        // the current target alone.
        if (level->cachedTargetEnemy() == this) level->ClearTargetEnemy();
    }
    if (ani) {
        if (ani->HasClip("death"))
            ani->Play("death");
        else
            ani->gameObject().SetActive(false);
    }
    if (_hpBar) _hpBar->ClearBar();
    if (agent) agent->set_enabled(false);
    if (auto* box = GetComponent<eng::BoxCollider>()) box->set_enabled(false);

    GameMgr* run = GameMgr::Instance();
    // Home raids give no drops at all, while the death skills below still run there.
    if (run && run->chapterType != ChapterType::Home) {
        const eng::Vector3 at = transform().position();
        if (PersonController* player = run->player1_controller.get()) {
            player->TriggerDropEquip(at);
            player->TriggerDropMaterial(at);
        }
        // The drop routines live on this enemy and end when it is removed 2 s later. With waits of
        // up to 0.1 s, about 20 coins are sure to fit in that time.
        StartCoroutine(DropCoin());
        if (dropPill) StartCoroutine(DropPill());
        DropHomeItem();
    }
    DeathSkills();
}

eng::Routine Enemy::DropCoin() {
    PlaySound("DropExp");
    const int coins = _configRow ? _configRow->coin : 0;
    for (int i = 0; i < coins; ++i) {
        // Coins become children of the room, or have no parent when there is none; pills are
        // always made without a parent.
        eng::Transform* room = _levelRef ? &_levelRef->transform() : nullptr;
        eng::Resources::Instantiate("Other/Coin", transform().position(), eng::Quat::identity, room);
        co_await eng::WaitForSeconds(eng::Random::Range(0.01f, 0.1f));
    }
}

eng::Routine Enemy::DropPill() {
    PlaySound("DropExp");
    for (int i = 0; i < 4; ++i) {
        eng::Resources::Instantiate("Other/pill", transform().position(), eng::Quat::identity);
        co_await eng::WaitForSeconds(eng::Random::Range(0.01f, 0.1f));
    }
}

void Enemy::DropHomeItem() {
    GameMgr* run = GameMgr::Instance();
    GameDataMgr* data = GameDataMgr::Instance();
    if (!run || !data || !_configRow) return;
    const auto& canDrop = run->homeEnemy_canDrop;
    if (std::find(canDrop.begin(), canDrop.end(), _configRow->id) == canDrop.end()) return;
    // Only rolls of 99.8 and above go on, about 1 kill in 500 among the listed enemies.
    if (eng::Random::Range(0.f, 100.f) < 99.8f) return;

    const HomeEditorItemConfig* item = nullptr;
    // There is no break, so the last matching row wins; the goods search below stops at its first
    // match.
    for (const HomeEditorItemConfig& row : ConfigLoadMgr::homeEditorConfigMgr.list)
        if (row.inGameID == _configRow->id) item = &row;
    if (!item) {
        eng::Log::Error("Enemy.DropHomeItem: no home item for enemy '", _configRow->id, "'");
        return;
    }
    int goodsId = 0;
    for (const GoodsConfig& goods : ConfigLoadMgr::goodsConfigMgr.list)
        if (goods.kind == 1 && goods.shiftID == item->id) {
            goodsId = goods.id;
            break;
        }
    const ExpConfig* level = ConfigLoadMgr::expConfigMgr.GetData(data->gameData.homeLv());
    if (!level) {
        eng::Log::Error("Enemy.DropHomeItem: no ExpConfig row for home level ", data->gameData.homeLv());
        return;
    }
    // Counts what the player holds from three tallies. The run's own is keyed by goods id, the two
    // from the save data by item id. With a limit of 5, counts of 2, 1 and 2 already block the
    // drop.
    const auto picked = run->getHomeEles.find(goodsId);
    const int held = data->HomeItemCountInMap(item->id) + data->HomeEditItemCount(item->id) +
                     (picked == run->getHomeEles.end() ? 0 : picked->second);
    if (held >= level->editItemLimit) return;
    PlaySound("DropExp");
    if (eng::GameObject* g = eng::Resources::Instantiate("Other/HomeEle", transform().position(), eng::Quat::identity))
        if (GoldJump* pickup = g->GetComponent<GoldJump>()) pickup->set_homeEleID(goodsId);
}

void Enemy::DeathSkills() {
    PersonControllerBase* hero = RoomHero();
    SkillMgr* skills = hero ? hero->mSkillMgr.get() : nullptr;
    if (!skills) return;
    const eng::Vector3 at = transform().position();
    if (skills->deathBomb) {
        PlayEffect("SwordSpinYellow", at);
        const int loss = Percent(_hpMax, 20);
        // Each write can kill a neighbour, whose own death skills then run inside this loop before
        // the next neighbour is reached. The cascade ends because an enemy's death sequence runs
        // only once.
        for (Enemy* e : Neighbours()) e->set_hp(e->hp() - loss);
    }
    if (skills->deathRay_of_light) {
        WeaponMgr* weapons = WeaponMgr::Instance();
        const std::string path = weapons ? weapons->ray_of_light : std::string();
        if (path.empty()) {
            // Logs without returning, so the frost skill below still gets its turn.
            eng::Log::Error("Enemy: no light-ray template for the death ray");
        } else {
            // Six rays at 0, 60 and so on to 300 degrees, a full circle starting 1 unit above the
            // enemy's position.
            for (int i = 0; i < 6; ++i) {
                eng::GameObject* g = eng::Resources::Instantiate(path, at + eng::Vector3(0.f, 1.f, 0.f),
                                                                 eng::Quat::Euler(0.f, 60.f * static_cast<float>(i), 0.f));
                Bullet* ray = g ? g->GetComponent<Bullet>() : nullptr;
                if (!ray) continue;
                ray->source_person = hero;
                ray->pierce = true;
                ray->noAudio = true;
                // Ray damage comes from the dead enemy's maximum hp, not from the hero's attack:
                // hpMax 250 gives 50.
                ray->set_attack(Percent(_hpMax, 20));
                ray->speed = 7.f;
            }
        }
    }
    if (skills->deathRay_of_frost) {
        PlayEffect("FrostDeath", at);
        // Goes through EnableFrozen, so neighbours still within an earlier frost's 3 s are
        // unaffected.
        for (Enemy* e : Neighbours()) e->EnableFrozen();
    }
}
