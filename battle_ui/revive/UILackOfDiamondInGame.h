#pragma once
// The in-battle lack-of-diamond panel: a note and a close button. The diamond checks open it
// instead of the toast while the HUD is up; the revive countdown waits while it is shown.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UILackOfDiamondInGame : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> btClose;

    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
};
