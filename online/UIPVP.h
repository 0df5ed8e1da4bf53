#pragma once
// The ranked page of the main menu (page 4). So far only what the tutorial points at: the
// intro button. The page's screen comes with the ranked-page part of the game.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIPVP : public eng::Component {
public:
    static UIPVP* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> btIntro;

    void Awake() override { _instance = this; }

private:
    static inline eng::ObjectPtr<UIPVP> _instance;
};
