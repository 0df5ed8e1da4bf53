#pragma once
// The sea-map overview (panel_uihomemap): a small chart of the sea with the own boat's mark;
// its only action is btBack, which closes it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIHomeMap : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> selfBoat, icon, btBack;

    void BtBackCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();
};
