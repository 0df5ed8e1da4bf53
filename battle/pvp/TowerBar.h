#pragma once
// The capture point's progress bar over the tower, on the canvas. When it starts it becomes
// Instance, takes the UI root's rectangle and camera and hides itself. Each frame it stands at
// the UI point of its target's position plus (0, height, 0); without a target it parks at
// local (0, 3100, 0) unless already at 3000 or above.
//   SetColor(id)  the blue fill (the hero's colour) when id is the hero's, else the red one;
//   Refresh(r)    both fills to r;  Show(t, h, r)  target, height, Refresh(r);
//   SetTip        the text under the bar;  Hide  hides the bar;  ClearBar  hides barObj.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

class TowerBar : public eng::Component {
public:
    static TowerBar* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> barObj;
    eng::ObjectPtr<eng::Image> bar_blue;
    eng::ObjectPtr<eng::Image> bar_red;
    eng::ObjectPtr<eng::Text> textTip;

    void Show(eng::Transform* p_target, float p_height, float p_ratio);
    void Refresh(float p_ratio);
    void SetColor(int p_id);
    void SetTip(const std::string& p_text);
    void Hide();
    void ClearBar();

    eng::Transform* target() const;
    float height() const { return _height; }

    // The bar's objects under `parent` (the HUD), with the component on them.
    static TowerBar* Build(eng::Transform& parent);

    void Awake() override { _instance = this; }
    void Start() override;
    void LateUpdate() override;

private:
    eng::ObjectPtr<eng::RectTransform> _canvasRectTransform;
    eng::ObjectPtr<eng::Camera> _canvasCamera;
    eng::ObjectPtr<eng::GameObject> _target;
    float _height = 0.f;
    static inline eng::ObjectPtr<TowerBar> _instance;
};
