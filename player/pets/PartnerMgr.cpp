/*
 * Joins the worn pieces in the save data with their config rows and keeps the result as a list of
 * records. The list is derived: each equipment event clears it and builds it again, so a change
 * written into a record lasts only until the next event. Start begins listening and OnDestroy ends
 * it.
 */
#include "player/pets/PartnerMgr.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "engine/platform/Log.h"

namespace {

bool Holds(std::span<const int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The row's perks on the record, entry by entry.
void ApplyPerks(const EquipConfig& row, PartnerDat& dat) {
    std::string_view rest = row.skill;
    while (true) {
        const size_t comma = rest.find(',');
        // Without a further comma the count is npos and substr takes the whole rest, so the last
        // entry is handled before the loop ends. Empty text gives one empty entry, which is
        // skipped.
        const std::string_view entry = Trim(rest.substr(0, comma));
        if (!entry.empty() && entry != "0") {
            int perk = 0;
            const auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), perk);
            // Both tests are needed: ec reports text without a leading number or one too large for
            // int, and end reports leftovers as in "20x".
            if (ec != std::errc() || end != entry.data() + entry.size()) {
                eng::Log::Error("PartnerMgr: EquipConfig ", row.id, " has a perk that is no number: ", entry);
            } else if (perk == PartnerMgr::kPerkAttack) {
                // Works on the attack reached so far, so a repeated perk compounds: 105 gains 10,
                // then 115 gains 11, giving 126.
                dat.atk += static_cast<int>(static_cast<float>(dat.atk) / 100.f * 10.f);
            } else if (perk == PartnerMgr::kPerkCrit) {
                dat.critProb += 20;
            }
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace

std::string PartnerMgr::GetPartnerName(int p_equipId) {
    if (Holds(partner01, p_equipId)) return "Partner01";
    if (Holds(partner02, p_equipId)) return "Partner02";
    if (Holds(partner03, p_equipId)) return "Partner03";
    if (Holds(partner04, p_equipId)) return "Partner04";
    return "";
}

void PartnerMgr::Awake() { _instance = this; }

void PartnerMgr::Start() {
    _instance = this;
    _listening = true;
    GameDataMgr::eventUseEquip.AddListener(this, &PartnerMgr::EventUseEquipCallback, true);
}

void PartnerMgr::OnDestroy() {
    // Before Start has run there is no listener to take away.
    if (_listening) GameDataMgr::eventUseEquip.RemoveListener(this, &PartnerMgr::EventUseEquipCallback);
    // A later instance may have taken the slot, and it must keep it.
    if (_instance.get() == this) _instance = nullptr;
}

void PartnerMgr::EventUseEquipCallback() {
    partners.clear();
    GameDataMgr* data = GameDataMgr::Instance();
    if (!data) return;
    for (const int slot : kPetSlots) {
        const auto& worn = data->gameData.equipUsed[static_cast<size_t>(slot)];
        if (!worn) continue;
        const EquipConfig* row = ConfigLoadMgr::equipConfigMgr.GetData(worn->equipId);
        const EquipUpgradeConfig* upgrade = ConfigLoadMgr::equipUpgradeConfigMgr.GetData(worn->lv);
        if (!row || !upgrade) {
            eng::Log::Error("PartnerMgr: no ", row ? "EquipUpgradeConfig row for level " : "EquipConfig row ",
                            row ? worn->lv : worn->equipId, " (pet slot ", slot, ")");
            continue;
        }
        PartnerDat dat;
        dat.critRatio = PartnerDat::kCritRatio;
        dat.partnerName = GetPartnerName(worn->equipId);
        // Set before the perks, because the attack perk is a share of this value.
        dat.atk = GameDataMgr::GetEquipProperty(*row, *upgrade, 1);
        ApplyPerks(*row, dat);
        partners.push_back(std::move(dat));
    }
}
