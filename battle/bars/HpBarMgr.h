#pragma once
// The factory of enemy bars: its object (under the UI root) is the parent of every enemy bar.
// When its object is enabled every left-over child bar is destroyed; bars otherwise live until
// their enemy is destroyed (which destroys the bar) or the factory is re-enabled.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class HPBar;
namespace eng {
class Transform;
}

class HpBarMgr : public eng::Component {
public:
    static HpBarMgr* Instance() { return _instance.get(); }

    // The enemy bar's object template.
    std::string hpBarTemplate = "UI/EnemyHpBar";

    // A new bar under the factory, shown for the target at that height and ratio; null (logged)
    // when the template is missing.
    HPBar* CreateHpBar(eng::Transform* t_target, int p_heigth, float p_ratio);

    // The factory's object under `parent` (the UI root), for the scene set-up.
    static HpBarMgr* Create(eng::Transform* parent);

    void Awake() override;
    void OnEnable() override;

private:
    static inline eng::ObjectPtr<HpBarMgr> _instance;
};
