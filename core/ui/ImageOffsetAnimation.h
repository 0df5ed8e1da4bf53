#pragma once
// A scrolling texture: every frame the offset grows by `speed` x the frame's game time and
// wraps to 0 on reaching 1; the image's texture is shifted by it along x or y.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

enum class OffsetDirection { x = 0, y = 1 };

class ImageOffsetAnimation : public eng::Component {
public:
    OffsetDirection direction = OffsetDirection::x;
    eng::ObjectPtr<eng::Image> mImage;
    float speed = 5.f;  // texture widths per second
    float offsetV = 0.f;

    // The texture offset of the image's material: (offsetV, 0) or (0, offsetV).
    const eng::Vector2& mainTextureOffset() const { return _offset; }

    void Update() override;

private:
    eng::Vector2 _offset{0.f};
};
