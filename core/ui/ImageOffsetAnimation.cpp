/*
 * Advances the offset each frame and drops any excess at the wrap: 1.03 becomes 0.
 */
#include "core/ui/ImageOffsetAnimation.h"

#include "engine/time/Time.h"

void ImageOffsetAnimation::Update() {
    offsetV += speed * eng::Time::deltaTime();
    if (offsetV >= 1.f) offsetV = 0.f;
    _offset = direction == OffsetDirection::x ? eng::Vector2(offsetV, 0.f) : eng::Vector2(0.f, offsetV);
}
