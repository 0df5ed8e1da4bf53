#pragma once
// The worn pets: one PartnerDat per pet worn in the two pet slots (slot 4 first), rebuilt at
// every change of the worn equipment (GameDataMgr.eventUseEquip, heard from Start with the
// call-now flag). The hero creates the pets of a run from this list.
//
// Rebuild (EventUseEquipCallback): the list is cleared; for slots 4 then 5, each slot that holds
// a piece: its EquipConfig row and the EquipUpgradeConfig row of its level give a record with
// critRatio 1.5, the kind name of GetPartnerName and atk = GetEquipProperty(row, upgrade, 1);
// then the row's perks (its `skill` text, split at commas, "0" skipped): 20 adds
// trunc(atk / 100 x 10) to atk, 19 adds 20 to critProb, others are ignored. A slot whose rows
// are missing gives no record (logged).
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "player/pets/PartnerDat.h"

class PartnerMgr : public eng::Component {
public:
    static constexpr int kPetSlots[] = {4, 5};
    static constexpr int kPerkAttack = 20;  // atk + 10 %
    static constexpr int kPerkCrit = 19;    // critProb + 20
    // The pet equipment ids of each kind.
    static constexpr int partner01[] = {2085, 2086, 2087, 2088, 2089, 2090};
    static constexpr int partner02[] = {2079, 2080, 2081, 2082, 2083, 2084};
    static constexpr int partner03[] = {2073, 2074, 2075, 2076, 2077, 2078};
    static constexpr int partner04[] = {2091, 2092, 2093, 2094, 2095, 2096};

    static PartnerMgr* Instance() { return _instance.get(); }

    std::vector<PartnerDat> partners;

    // "Partner01".."Partner04" by the list that holds the id; "" for an id in none.
    static std::string GetPartnerName(int p_equipId);
    void EventUseEquipCallback();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline eng::ObjectPtr<PartnerMgr> _instance;
    bool _listening = false;
};
