#pragma once
// The drone a kill may summon with the drone skill (template "Partner/UAV"), placed where the
// enemy died. The dying enemy sets `personSource`; the drone's attack turns are its own.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PersonControllerBase;

class UAV : public eng::Component {
public:
    eng::ObjectPtr<PersonControllerBase> personSource;  // the hero whose kill summoned it
};
