#pragma once
// Line stand-ins. Headless they hold points, widths and colours only; the window draws them.
//   LineRenderer  a polyline through points in world space or in the object's local space;
//   LaserLine     a beam from a start to an end point in the object's local space;
//   LightningLine a jagged bolt from a start transform to a target transform that follows them.
// Colours are (r, g, b, a).
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class LineRenderer : public Component {
public:
    // Points are world positions; otherwise they are local to the object.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Vector4 color{1.f};

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows with points at the origin or drops the last ones. A negative count is refused.
    void set_positionCount(int count);
    // An index outside the points is refused with an error and changes nothing.
    void SetPosition(int index, const Vector3& point);
    Vector3 GetPosition(int index) const;
    // Sets the count and every point at once.
    void SetPositions(std::span<const Vector3> points);
    const std::vector<Vector3>& positions() const { return points_; }
    // The point in world space, whatever the line's space.
    Vector3 WorldPosition(int index) const;

private:
    bool Check(int index, const char* what) const;
    std::vector<Vector3> points_;
};

class LaserLine : public Component {
public:
    // Local to the object: the beam turns and moves with it.
    Vector3 startPos{0.f};
    Vector3 endPos{0.f, 0.f, 1.f};
    float lineWidth = 1.f;
    Vector4 color{1.f};

    void SetStartAndEndPoints(const Vector3& start, const Vector3& end) {
        startPos = start;
        endPos = end;
    }
    Vector3 worldStart() const;
    Vector3 worldEnd() const;
};

class LightningLine : public Component {
public:
    float width = 0.2f;
    Vector4 color{1.f};

    // The ends follow these transforms; one that is destroyed leaves its end where it was last
    // seen. Null clears that end (it stays where it is).
    void set_start(Transform* t);
    void set_target(Transform* t);
    Transform* start() const;
    Transform* target() const;
    Vector3 startPosition() const;
    Vector3 targetPosition() const;

    void LateUpdate() override;

private:
    ObjectPtr<GameObject> start_, target_;
    Vector3 lastStart_{0.f}, lastTarget_{0.f};
};

}  // namespace eng
