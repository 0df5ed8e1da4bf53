#pragma once
// Greys out the image on the same object while enabled; disabled, the image draws normally
// again. Screens read the enabled flag as the greyed state.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

class GraySprite : public eng::Component {
public:
    eng::UIMaterial _grayMaterial = eng::UIMaterial::Gray;
    eng::ObjectPtr<eng::Image> _image;  // the image on the same object when not set

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
