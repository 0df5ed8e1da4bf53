#pragma once
// The main menu. Built so far: its new-equipment mark, hidden when the menu first wakes and
// shown by the save manager when a piece of equipment is gained.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIMain : public eng::Component {
public:
    static UIMain* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> tip_newEquip;  // made under the menu when not linked

    void Awake() override;

private:
    static inline eng::ObjectPtr<UIMain> _instance;
};
