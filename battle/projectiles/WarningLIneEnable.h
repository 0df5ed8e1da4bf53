#pragma once
// Grows a warning line to its full length in 1 s: each time the object is shown its local scale
// becomes (1, 1, 0), and the z scale then grows by the frame time until it reaches 1.
#include "engine/scene/Component.h"

class WarningLIneEnable : public eng::Component {
public:
    void OnEnable() override;
    void Update() override;
};
