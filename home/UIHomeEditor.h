#pragma once
// The home layout editor (panel_uihomeeditor). So far only what the tutorial uses: the edit
// area, the shop and back buttons, and the teaching mask over the editor, which the editor hides
// when it opens while no tutorial overlay is shown. The editor itself comes with the home.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIHomeEditor : public eng::Component {
public:
    static UIHomeEditor* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> objEdit, btShop, btBack, teachMask;

    void Awake() override { _instance = this; }
    void OnEnable() override;

private:
    static inline eng::ObjectPtr<UIHomeEditor> _instance;
};
