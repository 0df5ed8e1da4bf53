#pragma once
// Sits on a panel object whose panel class comes with a later part of the game: like every
// panel that the UI root activates once at start-up, the panel hides itself when it first
// starts, so the screen under it stays in view. The panel's own class replaces it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class PanelStandIn : public eng::Component {
public:
    void Start() override { gameObject().SetActive(false); }
};
