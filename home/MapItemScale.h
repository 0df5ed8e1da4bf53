#pragma once
// Carries its own scale over to `item` when it starts, and takes scale one itself: the map's
// marks keep the size they were laid out at while the map around them is scaled down.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class MapItemScale : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> item;

    void Start() override;
};
