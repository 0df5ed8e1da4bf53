#pragma once
// The dog a kill may summon with the dog skill (template "Partner/Dog"), placed where the enemy
// died. The dying enemy sets `personSource`; the dog's attack turns are its own.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PersonControllerBase;

class Dog : public eng::Component {
public:
    eng::ObjectPtr<PersonControllerBase> personSource;  // the hero whose kill summoned it
};
