#pragma once
// Base component of a pet object: its owner, the room it fights in and its values. The hero
// creates one per worn pet at each run start ("Partner/" + partnerName) and moves them along
// at each room change.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "player/pets/PartnerDat.h"

class EMiniMapItem;
class PersonControllerBase;

class Partner : public eng::Component {
public:
    const PartnerDat* dat = nullptr;  // owned by PartnerMgr
    eng::ObjectPtr<PersonControllerBase> personCtrl;
    eng::ObjectPtr<EMiniMapItem> miniMap;

    void SetPersonCtrl(PersonControllerBase* p_person) { personCtrl = p_person; }
    void SetEnterLevel(EMiniMapItem* p_map) { miniMap = p_map; }
};
