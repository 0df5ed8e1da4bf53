#pragma once
// A person's overhead bar (the hero and the ranked opponents), skinned with a blood-bar style.
//   SetSkin   the BloodBarConfig row: background "Image/" + icon_bg, front "Image/" + icon_fg,
//             both at their sprites' native size; an unknown id changes nothing.
//   Show      as the enemy bar: a target, a height, the trail starting at the ratio.
//   Refresh   clamps the ratio to [0, 1] (a ratio that is not a number changes nothing); the
//             trail starts from the front's previous fill, also when HP rises.
//   LateUpdate places the bar over its target while the target's object is shown, else parks it;
//             the trail drains while placed.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
class Text;
class RectTransform;
class Camera;
class Transform;
}  // namespace eng

class HeroHPBar : public eng::Component {
public:
    // A new bar ("UI/HeroHpBar") on the canvas just over the battle HUD (Panel_UIGame), under
    // the panels that cover a run (pause, revive, settlement, curtain, loading); null when the
    // canvas has no HUD or the template is missing.
    static HeroHPBar* CreateOverHud(eng::Transform& canvas);

    eng::ObjectPtr<eng::GameObject> barObj;
    eng::ObjectPtr<eng::Image> bar_bg;
    eng::ObjectPtr<eng::Image> bar_up;
    eng::ObjectPtr<eng::Image> bar_down;
    eng::ObjectPtr<eng::Text> textHp;  // may be absent

    void Show(eng::Transform* t, float height, float ratio);
    void Refresh(float p_ratio, int p_hp);
    void SetSkin(int p_skinId);
    void SetInitHpLimit(int p_hpLimit) { _initHpLimit = p_hpLimit; }
    void RefreshLength(int /*p_hpLimit*/) {}
    void Hide();
    void ClearBar();

    eng::Transform* target() const;
    float targetRatio() const { return _targetRatio; }

    void Start() override;
    void LateUpdate() override;

private:
    eng::ObjectPtr<eng::RectTransform> _canvasRectTransform;
    eng::ObjectPtr<eng::Camera> _canvasCamera;
    eng::ObjectPtr<eng::GameObject> _target;
    float _targetRatio = 1.f;
    int _maxX = 0, _maxY = 0;
    float _height = 0.f;
    int _initHpLimit = 0;
};
