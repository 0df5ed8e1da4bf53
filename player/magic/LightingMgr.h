#pragma once
// The chain-lightning visual of lightning hits and thunder magic.
//
// Line(start, enemies): for each enemy in order, while there is at least one line: the effect
// "LightningLinger" 1 unit above the start and 1 unit above that enemy; the first line from
// the start to that enemy, switched on. So the first line ends on the last enemy of the list
// and every enemy gets its linger effect. The line stays on and follows its two ends.
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class LightningLine;
}
class Enemy;

class LightingMgr : public eng::Component {
public:
    static constexpr const char* kLingerEffect = "LightningLinger";

    static LightingMgr* Instance() { return _instance.get(); }

    std::vector<eng::ObjectPtr<eng::LightningLine>> lightings;

    void Line(eng::Transform* p_initPoint, std::span<Enemy* const> p_enemys);

    // All lines hidden.
    void Start() override;

    // Builds the manager with its one jagged line (the scene's set-up).
    static LightingMgr* Create(eng::Transform* parent);

private:
    static inline eng::ObjectPtr<LightingMgr> _instance;
};
