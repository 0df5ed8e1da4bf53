/*
 * Works out a hero's combat stats from the weapon type, talents, save data and config tables, and
 * shows health on the overhead bar. CalcProperty discards the old values and adds health and
 * attack amounts first, then equipment perks, whose percentages apply to the sums reached so far.
 * A stat changed from outside, such as by a skill, is therefore lost at the next rebuild and has
 * to be applied after it; set_weapon triggers such a rebuild by itself. Unreadable config entries
 * are logged and skipped, so the remaining sources still count.
 */
#include "player/stats/Property.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "battle/bars/HeroHPBar.h"
#include "battle/run/ChapterType.h"
#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/platform/Log.h"
#include "player/hero/PvpVirtualPlayerDat.h"
#include "player/stats/TalentCtrl.h"

namespace {

// trunc(value / 100 * percent) in single precision.
int Share(int value, float percent) { return static_cast<int>(static_cast<float>(value) / 100.f * percent); }

// The entries of a ";"-separated list.
std::vector<std::string_view> SplitList(std::string_view text, char sep) {
    // The views point into the given text, so it must outlive them. Empty pieces are kept: "5;6;"
    // gives "5", "6" and "", and an empty text gives one empty entry.
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// Succeeds when the whole text, apart from outer spaces, is one number that fits an int; "12a" and
// "+5" fail. On failure out may already have been written, as with "12a", so callers use it just
// after a true result.
bool ParseInt(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The entry at 1-based `star` of a dan list, or nothing (logged).
bool DanEntry(std::string_view list, int star, int dan, const char* field, int& out) {
    std::vector<std::string_view> entries = SplitList(list, ';');
    // The range check comes first and short-circuits, so the index is formed for an existing
    // entry. With the list "100;200;300", star 2 reads entries[1], which is 200.
    if (star < 1 || star > static_cast<int>(entries.size()) ||
        !ParseInt(entries[static_cast<size_t>(star - 1)], out)) {
        eng::Log::Error("Property.CalcProperty: DanConfig ", dan, " has no ", field, " entry for star ", star);
        return false;
    }
    return true;
}

float WeaponAttackSpeed(ZhuangBei weapon) {
    switch (weapon) {
        case ZhuangBei::BuQiang: return 3.5f;
        case ZhuangBei::ChongFengQiang: return 5.f;
        case ZhuangBei::JuJiQiang: return 2.f;
        case ZhuangBei::TanShePao: return 1.5f;
    }
    // Reached by a weapon value outside the four cases, since an enum can hold other numbers.
    return Property::kStartAttackSpeed;
}

}  // namespace

// Current health is left alone even when it exceeds the new maximum; the next set_hp clamps it.
void Property::set_hpLimit(int value) {
    _hpLimit = value;
    RefreshBanner();
}

// The task check runs before the clamp and sees the old health. Filling up from 0 therefore counts
// nothing, and neither does overshooting: 1200 against a maximum of 1000 stores 1000 without a
// task step.
void Property::set_hp(int value) {
    if (value == _hpLimit && _hp != 0 && countTasks)
        if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->DoTasks(TaskType::ReturnHpLimit, 1);
    _hp = value < 0 ? 0 : (value > _hpLimit ? _hpLimit : value);
    RefreshBanner();
}

// The rebuild passes no participant record, so the base values become those of the selected hero.
// For a ranked opponent, set the weapon first and call CalcProperty with the record afterwards.
void Property::set_weapon(ZhuangBei value) {
    _weapon = value;
    CalcProperty(nullptr);
}

void Property::SetHpBar(HeroHPBar* p_bar) {
    _hpbar = p_bar;
    RefreshBanner();
}

void Property::RefreshBanner() {
    HeroHPBar* bar = _hpbar.get();
    if (!bar) return;
    bar->RefreshLength(_hpLimit);
    // A zero maximum (the start of a rebuild) shows an empty bar instead of dividing by zero.
    float ratio = _hpLimit > 0 ? static_cast<float>(_hp) / static_cast<float>(_hpLimit) : 0.f;
    bar->Refresh(ratio, _hp);
}

// The lift is a percentage. At talent level 3 it is 9, so 250 gains trunc(2.5 * 9) = 22 and
// becomes 272.
int Property::CalcTalent6(int p_value) {
    if (TalentCtrl::TalentLv(6) <= 0) return p_value;
    return p_value + Share(p_value, static_cast<float>(TalentCtrl::TalentLift(6)));
}

// A new perk flag has to be added here, in ApplyEquipPerk and in Clone; left out here, it would
// stay on after the equipment is taken off.
void Property::ResetFlags() {
    enterRoomAddSpeed = killHp30 = hurtRemove5 = hurtRemove10_bullet = hurtRemove10_hit = false;
    hurtAdd40_bulletBack = hpAdd20_redHeart = hitBack = venenation_all = coinAdd10 = false;
    rangeFire = rangeThunder = false;
}

// Numeric perks stack when repeated, while flag perks just stay on. Perk 1 taken twice on attack
// 1050 adds 52, then 55 from the new 1102, ending at 1157.
void Property::ApplyEquipPerk(int perk) {
    switch (perk) {
        case 1: _attack += Share(_attack, 5.f); break;
        case 2: enterRoomAddSpeed = true; break;
        case 3: killHp30 = true; break;
        // Half of the current ratio is added, so the start value 1.5 becomes 2.25, and a second
        // such perk makes it 3.375.
        case 4: critRatio += critRatio / 100.f * 50.f; break;
        case 5: hurtAdd40_bulletBack = true; break;
        case 6: evadeProb += 7; break;
        case 7: hurtRemove10_bullet = true; break;
        case 8: hurtRemove10_hit = true; break;
        case 9: hurtRemove5 = true; break;
        case 10: hpAdd20_redHeart = true; break;
        case 11: hitBack = true; break;
        case 12: venenation_all = true; break;
        case 13: rangeFire = true; break;
        case 14: rangeThunder = true; break;
        case 15: coinAdd10 = true; break;
        case 16: attackSpeed += attackSpeed / 100.f * 5.f; break;
        case 17: set_hpLimit(_hpLimit + Share(_hpLimit, 5.f)); break;
        case 18: critProb += 5; break;
        default: break;  // pet perks and unknown numbers: read elsewhere or nowhere
    }
}

void Property::CalcProperty(const PvpVirtualPlayerDat* p_virtualPlayerDat) {
    // 1. reset
    set_hpLimit(0);
    ResetFlags();
    _attack = 0;
    critRatio = kStartCritRatio;
    critProb = 0;
    evadeProb = 0;
    attackSpeed = kStartAttackSpeed;

    // 2. ranked bonus
    GameMgr* game = GameMgr::Instance();
    // Added this early, the bonus is part of the sum that perk 17 takes its 5 percent from; talent
    // 6 does not raise it.
    if (game && game->chapterType == ChapterType::PVP) _hpLimit += kRankedHpBonus;

    // 3. weapon type
    attackSpeed = WeaponAttackSpeed(_weapon);

    // 4. talents
    if (TalentCtrl::TalentLv(0) > 0) _hpLimit += TalentCtrl::TalentLift(0);
    // The level check is needed because the lift formulas of talents 0 and 1 do not give 0 at
    // level 0: talent 1 would still add 25.
    if (TalentCtrl::TalentLv(1) > 0) _attack += TalentCtrl::TalentLift(1);
    // Must follow the weapon step, which overwrites the speed. At level 3 the lift is 6 percent,
    // so 3.5 becomes 3.71.
    if (TalentCtrl::TalentLv(4) > 0)
        attackSpeed += attackSpeed / 100.f * static_cast<float>(TalentCtrl::TalentLift(4));

    GameDataMgr* dataMgr = GameDataMgr::Instance();
    GameData* data = dataMgr ? &dataMgr->gameData : nullptr;

    // 5. base values
    if (p_virtualPlayerDat) {
        // The record replaces just the hero's base values; talents and worn equipment are read
        // from the save data either way.
        const DanConfig* dan = ConfigLoadMgr::danConfigMgr.GetData(p_virtualPlayerDat->dan);
        if (!dan) {
            eng::Log::Error("Property.CalcProperty: no DanConfig row ", p_virtualPlayerDat->dan);
        } else {
            int value = 0;
            // Each list is checked separately, so a bad health entry does not cost the attack
            // entry, or the reverse.
            if (DanEntry(dan->virtualHp, p_virtualPlayerDat->star, dan->id, "virtualHp", value)) _hpLimit += value;
            if (DanEntry(dan->virtualAttack, p_virtualPlayerDat->star, dan->id, "virtualAttack", value))
                _attack += value;
        }
    } else if (data) {
        _hpLimit += data->roleHp();
        _attack += data->roleAttack();
    }

    // 6. and 7. equipment values, then perks, each over the worn slots in order
    struct Worn {
        const EquipConfig* config;
        const EquipUpgradeConfig* upgrade;
    };
    // Collecting the slots first gives both passes below the same set: a slot lacking either row
    // is logged once and contributes neither values nor perks.
    std::vector<Worn> worn;
    if (data) {
        for (const auto& slot : data->equipUsed) {
            if (!slot) continue;
            const EquipConfig* config = ConfigLoadMgr::equipConfigMgr.GetData(slot->equipId);
            const EquipUpgradeConfig* upgrade = ConfigLoadMgr::equipUpgradeConfigMgr.GetData(slot->lv);
            if (!config || !upgrade) {
                eng::Log::Error("Property.CalcProperty: worn equipment ", slot->equipId, " level ", slot->lv,
                                config ? " has no EquipUpgradeConfig row" : " has no EquipConfig row");
                continue;
            }
            worn.push_back({config, upgrade});
        }
    }
    // Values of all slots go in before the first perk, so a percentage perk on the first slot also
    // covers what the last slot adds.
    for (const Worn& w : worn) {
        switch (w.config->kind) {
            case 1:
            case 3: _attack += CalcTalent6(GameDataMgr::GetEquipProperty(*w.config, *w.upgrade, 1)); break;
            case 2: _hpLimit += CalcTalent6(GameDataMgr::GetEquipProperty(*w.config, *w.upgrade, 1)); break;
            case 4: {
                int v = CalcTalent6(GameDataMgr::GetEquipProperty(*w.config, *w.upgrade, 2));
                // A pet with another petPlus adds no value here, though its perks still run in the
                // next pass.
                if (w.config->petPlus == 2) _hpLimit += v;
                else if (w.config->petPlus == 1) _attack += v;
                break;
            }
            default: break;
        }
    }
    for (const Worn& w : worn) {
        for (std::string_view entry : SplitList(w.config->skill, ',')) {
            int perk = 0;
            // "0" and an empty entry both mean no perk and are passed over without a log line.
            if (entry == "0" || entry.empty()) continue;
            if (!ParseInt(entry, perk)) {
                eng::Log::Error("Property.CalcProperty: EquipConfig ", w.config->id, " has an unreadable perk '",
                                entry, "'");
                continue;
            }
            ApplyEquipPerk(perk);
        }
    }
    // Most steps write _hpLimit directly, without touching the bar, so it needs this refresh to
    // show the final maximum.
    RefreshBanner();

    // 8. records, only while the main menu is up
    UIMgr* ui = UIMgr::Instance();
    // The new highs are written to the loaded save data; this method does not call Save itself.
    if (data && ui && UIObject::IsShown(ui->ui.panel_uimain)) {
        if (_hpLimit > data->userMaxHp) {
            data->userMaxHp = _hpLimit;
            eng::Log::Info("MaxHP:", data->userMaxHp);
        }
        if (_attack > data->userMaxAttack) {
            data->userMaxAttack = _attack;
            eng::Log::Info("MaxAttack:", data->userMaxAttack);
        }
    }

    // 9.
    eventProperty.SendEvent();
}

// Fields are copied by hand, so a new stat must be added here too. Calling set_weapon on the copy
// rebuilds it and discards the copied values. Its health starts at 0, so the first fill to the
// maximum counts no task, although countTasks is true in the copy.
std::unique_ptr<Property> Property::Clone() const {
    auto p = std::make_unique<Property>();
    p->_hpLimit = _hpLimit;
    p->_attack = _attack;
    p->critProb = critProb;
    p->evadeProb = evadeProb;
    p->critRatio = critRatio;
    p->attackSpeed = attackSpeed;
    p->enterRoomAddSpeed = enterRoomAddSpeed;
    p->killHp30 = killHp30;
    p->hurtRemove5 = hurtRemove5;
    p->hurtRemove10_bullet = hurtRemove10_bullet;
    p->hurtRemove10_hit = hurtRemove10_hit;
    p->hurtAdd40_bulletBack = hurtAdd40_bulletBack;
    p->hpAdd20_redHeart = hpAdd20_redHeart;
    p->hitBack = hitBack;
    p->venenation_all = venenation_all;
    p->coinAdd10 = coinAdd10;
    p->rangeFire = rangeFire;
    p->rangeThunder = rangeThunder;
    return p;
}
