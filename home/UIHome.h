#pragma once
// The home page of the main menu (page 3). So far only its sea-change flag: set when the home
// level reaches a sea-change level, read by the return to the main menu after a raid, cleared
// by the page when it plays its cloud; and the editor button the tutorial points at.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIHome : public eng::Component {
public:
    static UIHome* Instance() { return _instance.get(); }

    bool newSeaAni = false;
    eng::ObjectPtr<eng::GameObject> btCtrl;  // opens the home editor

    void Awake() override { _instance = this; }

private:
    static inline eng::ObjectPtr<UIHome> _instance;
};
