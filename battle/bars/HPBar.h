#pragma once
// An enemy's overhead bar in the UI layer, made by HpBarMgr::CreateHpBar.
//   Start     notes half the screen size, hides the headshot mark, takes the UI root's rectangle
//             and camera.
//   Show      shows the bar for a target at a height; the trail starts at the ratio.
//   Refresh   sets the front fill and the trail's target (the ratio is not clamped; a ratio
//             that is not a number, as 0/0, is ignored) and the HP text when there is one.
//   LateUpdate places the bar over the target (parks it without one) and drains the trail.
//   HeadShot  shows the mark, shakes its scale for 0.4 s, waits 0.7 s, fades it out in 0.5 s.
//   Hide      hides the bar; ClearBar hides barObj (a dead enemy's bar).
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
class Text;
class RectTransform;
class Camera;
class Transform;
}  // namespace eng

class HPBar : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> barObj;
    eng::ObjectPtr<eng::Image> bar_up;     // current HP
    eng::ObjectPtr<eng::Image> bar_down;   // trailing HP
    eng::ObjectPtr<eng::Text> textHp;      // may be absent
    eng::ObjectPtr<eng::Text> textLv;      // the enemy's level, written by the enemy
    eng::ObjectPtr<eng::Image> headshot;   // may be absent

    void Show(eng::Transform* t, float height, float ratio);
    void Refresh(float p_ratio, int p_hp);
    // Starts the headshot routine.
    void HeadShot();
    void Hide();
    void ClearBar();
    void AlphaValueChange(float alpha);

    // The followed transform, or null (also once its object is gone).
    eng::Transform* target() const;
    float targetRatio() const { return _targetRatio; }

    void Start() override;
    void LateUpdate() override;

private:
    eng::Routine HeadShotRoutine();

    eng::ObjectPtr<eng::RectTransform> _canvasRectTransform;
    eng::ObjectPtr<eng::Camera> _canvasCamera;
    eng::ObjectPtr<eng::GameObject> _target;  // the followed object (its transform)
    float _targetRatio = 1.f;
    int _maxX = 0, _maxY = 0;
    float _height = 0.f;
};
