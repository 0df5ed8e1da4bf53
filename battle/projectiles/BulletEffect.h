#pragma once
// The element colours of a bullet: four child objects (red burn, blue frost, yellow lightning,
// purple poison), all hidden when the component is created and shown by Set.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class BulletEffect : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> red, blue, yellow, purple;

    void Awake() override;
    void Set(bool p_showRed, bool p_showBlue, bool p_showYellow, bool p_purple);
};
