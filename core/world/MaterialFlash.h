#pragma once
// Makes a model blink once when it is hit: 0.1 s after `flash` is set the body and its parts
// take the flash material, 0.1 s later their own materials again, and 0.1 s after that the
// blink ends (about 0.3 s in all). A new hit during a blink restarts the count, not the timer.
#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class MaterialFlash : public eng::Component {
public:
    eng::ObjectPtr<eng::Renderer> mesh;                 // the main body
    std::vector<eng::ObjectPtr<eng::Renderer>> mesh_other;  // further body parts
    eng::Material flashM;                              // the flash material
    eng::Material _normalM;                            // the body's own material (kept at start)
    std::vector<eng::Material> _normalM_other;         // each part's own material, by index
    float _cd = 0.1f;
    float _timer = 0.f;
    int _count = 0;

    bool flash() const { return _flash; }
    // True starts a blink (the step count goes back to 0); false ends it and puts the own
    // materials back.
    void set_flash(bool value);

    void Start() override;
    void Update() override;

private:
    void ShowFlash(bool on);
    bool _flash = false;
};
