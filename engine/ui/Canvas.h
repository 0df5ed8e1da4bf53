#pragma once
// The root of a UI tree, laid over the whole screen. Its rect is the reference resolution
// (portrait phone, 1080 x 1920 by default) with the pivot at the centre, so canvas space has its
// origin at the centre of the screen area the canvas covers. The canvas keeps its aspect: it is
// scaled uniformly to fit the screen (scaleFactor screen pixels per canvas unit) and centred,
// leaving bars on the sides or at the top and bottom when the screen's aspect differs.
//
// Canvases draw in sorting order, then in the order they were enabled; a canvas inside
// another is part of the outer one's tree.
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Camera;

class Canvas : public UIBehaviour {
public:
    static constexpr float kDefaultWidth = 1080.f;
    static constexpr float kDefaultHeight = 1920.f;

    // The canvas's camera, kept for the code that converts points with it.
    ObjectPtr<Camera> worldCamera;

    const Vector2& referenceResolution() const { return reference_; }
    // Sizes below one unit are refused with an error.
    void set_referenceResolution(const Vector2& size);
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order);

    // No other canvas above it.
    bool isRootCanvas() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    Vector2 ScreenToCanvasPoint(const Vector2& screenPoint) const;
    Vector2 CanvasToScreenPoint(const Vector2& canvasPoint) const;

    // Enabled canvases in draw order (nested ones included; see isRootCanvas).
    static const std::vector<Canvas*>& allCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyRect();
    Vector2 reference_{kDefaultWidth, kDefaultHeight};
    int sortingOrder_ = 0;
};

}  // namespace eng
