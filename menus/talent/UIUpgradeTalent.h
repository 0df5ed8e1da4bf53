#pragma once
// The talent result popup: the talent's icon ("Goods/" + its icon), name, "lv" word and new
// level, and its effect before and after the level. The close hint shows 1 s after opening;
// a tap anywhere closes the popup once the hint is up. Registered at start-up; hides itself.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIUpgradeTalent : public eng::Component {
public:
    static constexpr float kCloseDelay = 1.f;
    static constexpr int kWordLv = 174;

    static UIUpgradeTalent* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::Image> icon;
    eng::ObjectPtr<eng::Text> title, lv, propertyName, property01, property02;
    eng::ObjectPtr<eng::GameObject> objClose;

    void Show(int p_talentId);
    void ShowClose();
    void SelfClickCallback();

    void Awake() override;
    void Start() override;

private:
    static inline eng::ObjectPtr<UIUpgradeTalent> _instance;
};
