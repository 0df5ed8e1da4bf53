#pragma once
// Turns an invisible probe into an aim warning. The probe races along its forward direction at
// 50 units/s; at each wall or obstacle it notes where it is (in the line's space) and bounces,
// until its bounces are spent: then it is destroyed and the line shows the whole path at once:
// the start point and every wall contact, p_bounces + 1 segments. The line stays empty while
// the probe travels.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {
class LineRenderer;
}

class WarningLineSet : public eng::Component {
public:
    static constexpr float kProbeSpeed = 50.f;

    // The probe's WarningLineSet (added when it has none), started with Init.
    static WarningLineSet* Create(eng::GameObject* p_obj, eng::LineRenderer* p_line, int p_bounces);
    void Init(eng::LineRenderer* p_line, int p_bounces);

    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    const std::vector<eng::Vector3>& posPool() const { return _posPool; }

private:
    eng::Vector3 InLineSpace(const eng::Vector3& world) const;

    eng::ObjectPtr<eng::LineRenderer> _line;
    int _bounces = 0;
    std::vector<eng::Vector3> _posPool;
    bool _done = false;
};
