#pragma once
// The worn pets: one PartnerDat per pet worn in the two pet slots (slot 4 first). The hero
// creates the pets of a run from this list.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "player/pets/PartnerDat.h"

class PartnerMgr : public eng::Component {
public:
    static PartnerMgr* Instance() { return _instance.get(); }

    std::vector<PartnerDat> partners;

    void Awake() override { _instance = this; }

private:
    static inline eng::ObjectPtr<PartnerMgr> _instance;
};
