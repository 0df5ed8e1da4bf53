#pragma once
// Gives a button the standard click sound: every click plays "Button_Click_Small" at volume 1.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"

class ButtonAudioPlay : public eng::Component {
public:
    eng::ObjectPtr<eng::Button> bt;  // the button on the same object when not set

    void Start() override;

private:
    void OnClick();
};
