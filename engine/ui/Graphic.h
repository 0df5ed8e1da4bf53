#pragma once
// Base of the UI components, and of the drawn ones (Image, Text).
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class Canvas;
class RectTransform;

// RGBA, each 0..1 (.r .g .b .a).
using Color = glm::vec4;

class UIBehaviour : public Component {
public:
    // The object's RectTransform, added when it has none.
    RectTransform& rectTransform() const;
    // The outermost canvas above this object, or null.
    Canvas* canvas() const;
};

// Something drawn. With raycastTarget set and the component enabled it also catches the pointer
// (a fully transparent graphic still does: that is how invisible tap areas are made).
// A subclass that overrides OnEnable or OnDisable calls these.
class Graphic : public UIBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& o) : UIBehaviour(o), color_(o.color_), raycastTarget_(o.raycastTarget_) {}
    Graphic& operator=(const Graphic&) = delete;

    const Color& color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool on);

    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

private:
    void Register();
    void Unregister();
    Color color_{1.f, 1.f, 1.f, 1.f};
    bool raycastTarget_ = true;
    ObjectPtr<RectTransform> registered_;  // the rect counting this graphic as a raycast target
};

// Clips its children to its rect: the pointer reaches them only inside it, and the window draws
// them only inside it (scroll views put one on their viewport).
class RectMask2D : public UIBehaviour {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D& o) : UIBehaviour(o) {}
    RectMask2D& operator=(const RectMask2D&) = delete;
    void OnEnable() override;
    void OnDisable() override;

private:
    ObjectPtr<RectTransform> registered_;
};

}  // namespace eng
