#pragma once
// The ranked revive panel (panel_uirevive_pvp). What the battle hands it: the record of the
// participant whose bullet or knife struck the player's hero down, shown by the panel.
#include "engine/scene/Component.h"

struct PvpVirtualPlayerDat;

class UIRevive_Pvp : public eng::Component {
public:
    // Owned by the run manager; null until the hero is first struck down by another actor.
    static inline PvpVirtualPlayerDat* killerDat = nullptr;
};
