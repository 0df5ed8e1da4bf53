#pragma once
// The marker that stands on the hero's current auto-target. The room's target choice sets and
// clears `target`. Each frame it stands on the target; without one it moves once to
// (0, -100, 0) and then stays put. Shake punches its first child when the target is hurt.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class AttackTarget : public eng::Component {
public:
    static AttackTarget* Instance() { return _instance.get(); }
    static constexpr float kParkHeight = -100.f;

    eng::ObjectPtr<eng::GameObject> target;

    // The first child back to its local origin, then punched by (1, 1, 1) over 0.2 s.
    void Shake();

    void Awake() override { _instance = this; }
    void Start() override { _instance = this; }
    void Update() override;

private:
    static inline eng::ObjectPtr<AttackTarget> _instance;
};
