#pragma once
// The hero shown in the main menu. Once the player is logged in it hears GameDataMgr.eventRole
// with the immediate call; each change of hero or skin destroys the model it shows and
// instantiates "Person/" + the worn skin's model at the holder, unturned, under the holder,
// with that skin, playing `waitUI`.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

class Person;

class HeroModelShow : public eng::Component {
public:
    eng::ObjectPtr<Person> mPerson;

    void EventRoleID();

    void Start() override { StartCoroutine(StartUp()); }
    void OnDestroy() override;

private:
    eng::Routine StartUp();
    bool _subscribed = false;
};
