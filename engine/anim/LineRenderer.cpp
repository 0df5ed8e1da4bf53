/*
 * Stores polyline points and works out where lines, beams and bolts lie in the world. Point access
 * by index goes through Check, which logs a bad index and lets the caller fall back instead of
 * touching the vector. A bolt also remembers the last position of each end, refreshed by its
 * setters and LateUpdate, and answers from that once the object is gone.
 */
#include "engine/anim/LineRenderer.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

// ---- LineRenderer ----------------------------------------------------------------------------

bool LineRenderer::Check(int index, const char* what) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error("LineRenderer on '", name(), "' cannot ", what, " point ", index, ": it has ", positionCount());
    return false;
}

void LineRenderer::set_positionCount(int count) {
    // Tested before the cast, which would turn -1 into a huge size.
    if (count < 0) {
        Log::Error("LineRenderer on '", name(), "': a point count cannot be ", count);
        return;
    }
    points_.resize(static_cast<size_t>(count), Vector3(0.f));
}

void LineRenderer::SetPosition(int index, const Vector3& point) {
    if (Check(index, "set")) points_[static_cast<size_t>(index)] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return Check(index, "read") ? points_[static_cast<size_t>(index)] : Vector3(0.f);
}

// The span must not view this line's own points, as positions() would give: assign needs a source
// outside the vector it fills.
void LineRenderer::SetPositions(std::span<const Vector3> points) { points_.assign(points.begin(), points.end()); }

Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    // In local space a refused index gives the object's own position, because the zero fallback is
    // transformed too.
    return useWorldSpace ? p : transform().TransformPoint(p);
}

// ---- LaserLine -------------------------------------------------------------------------------

Vector3 LaserLine::worldStart() const { return transform().TransformPoint(startPos); }
Vector3 LaserLine::worldEnd() const { return transform().TransformPoint(endPos); }

// ---- LightningLine ---------------------------------------------------------------------------

void LightningLine::set_start(Transform* t) {
    start_ = t ? &t->gameObject() : nullptr;
    // Recorded at once, so this end has a place even if the object goes before the next
    // LateUpdate.
    if (t) lastStart_ = t->position();
}

void LightningLine::set_target(Transform* t) {
    target_ = t ? &t->gameObject() : nullptr;
    if (t) lastTarget_ = t->position();
}

Transform* LightningLine::start() const { return start_ ? &start_->transform() : nullptr; }
Transform* LightningLine::target() const { return target_ ? &target_->transform() : nullptr; }

Vector3 LightningLine::startPosition() const { return start_ ? start_->transform().position() : lastStart_; }
Vector3 LightningLine::targetPosition() const { return target_ ? target_->transform().position() : lastTarget_; }

void LightningLine::LateUpdate() {
    // With the object gone this writes the old value back, so the end stays put.
    lastStart_ = startPosition();
    lastTarget_ = targetPosition();
}

}  // namespace eng
