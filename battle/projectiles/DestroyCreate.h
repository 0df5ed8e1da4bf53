#pragma once
// Spawners that act once, when their object is destroyed: DestroyCreate places a copy of `obj`
// at the object's position on the floor (height 0), unturned, and shows it. A destruction that
// comes from a scene swap (or the end of the app) spawns nothing: the copy would land in the
// next scene. The ring variants are in DestroyCreateRings.h.
#include <string>

#include "engine/scene/Component.h"

class DestroyCreate : public eng::Component {
public:
    std::string obj;  // object template; empty spawns nothing

    void OnDestroy() override;

    // True while the object goes through a Destroy call, not a scene swap or the app's end.
    static bool DestroyedInPlay();
};
