#pragma once
// The hero panel. Built so far: showing it remembers the selected hero, and leaving it
// (BtBackCallback, also run by the return to the login state) selects that hero again.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class UIHero : public eng::Component {
public:
    static UIHero* Instance() { return _instance.get(); }

    int heroIdCache = 0;  // the last owned hero shown; what leaving the panel returns to

    // GameData.roleID = heroIdCache; hides the panel. Does not save.
    void BtBackCallback();

    void OnEnable() override;
    void Start() override { _instance = this; }

private:
    static inline eng::ObjectPtr<UIHero> _instance;
};
