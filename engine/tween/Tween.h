#pragma once
// Tweens: timed changes of a transform or of a value, stepped by the TweenService in the
// tween phase of every frame (after LateUpdate).
//
//   Tween::LocalMove(t, {0, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Land(); });
//   Tween::Value(226.f, 4000.f, 0.5f, [this](float v) { SetMask(v); }).SetTarget(*this);
//
// Timing: a tween made during a frame takes its start values in that frame's tween phase
// (after its delay, if it has one) and its time runs from the next frame, so a 0.5 s tween made
// in an Update ends 30 frames later at 1/60 s, like a 0.5 s routine wait. Tweens run on scaled
// game time (stopped at time scale 0) unless SetUnscaled.
//
// Targets: a transform tween lives as long as the transform's object; a value tween lives as
// long as the object given to SetTarget (or for ever without one). When the target is destroyed
// the tween ends silently, without its completion call. Tweens do not belong to whoever made
// them: one that is not killed keeps running after its maker is gone.
//
// A Tween is a small handle; it reads as inactive once the tween has ended or was killed.
// Setters act on a live tween only; delay, relative and speed-based settings count only when set
// in the frame the tween is made (before it starts).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

class Object;
class Transform;
struct TweenRecord;

enum class LoopType : uint8_t {
    Restart,  // every cycle runs from the start value to the end value
    Yoyo,     // cycles alternate forwards and backwards
};

enum class RotateMode : uint8_t {
    Fast,       // the shortest way to the end rotation
    Beyond360,  // Euler angles are interpolated as numbers: 0 to 360 is a whole turn, 2160 six
};

enum class PathType : uint8_t {
    Linear,      // straight segments between the points
    CatmullRom,  // a smooth curve through the points
};

class Tween {
public:
    Tween() = default;

    // Position, world or local space; the X/Y/Z forms change that axis only, leaving the others
    // free for other code to move.
    static Tween Move(Transform& target, const Vector3& to, float duration);
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween MoveZ(Transform& target, float to, float duration);
    static Tween LocalMove(Transform& target, const Vector3& to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalMoveZ(Transform& target, float to, float duration);

    // Rotation to Euler angles (degrees), world or local space.
    static Tween Rotate(Transform& target, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& target, const Vector3& euler, float duration,
                             RotateMode mode = RotateMode::Fast);

    // Local scale.
    static Tween Scale(Transform& target, const Vector3& to, float duration);
    static Tween Scale(Transform& target, float to, float duration);

    // Punch: swings away from the start value by up to `strength` (local position, local Euler
    // angles in degrees, or local scale) and back, fading out, `vibrato` swings per second;
    // ends exactly at the start value. Punches and shakes keep their own curve: no ease.
    static Tween PunchPosition(Transform& target, const Vector3& strength, float duration, int vibrato = 10);
    static Tween PunchRotation(Transform& target, const Vector3& strength, float duration, int vibrato = 10);
    static Tween PunchScale(Transform& target, const Vector3& strength, float duration, int vibrato = 10);
    // Shake: jumps between random offsets of up to `strength` on each axis, fading out,
    // `vibrato` shakes per second; ends exactly at the start value. Shakes draw from the tween
    // service's own generator, never from the game's Random, so they change no game roll.
    static Tween ShakePosition(Transform& target, const Vector3& strength, float duration, int vibrato = 10);
    static Tween ShakePosition(Transform& target, float strength, float duration, int vibrato = 10);
    static Tween ShakeRotation(Transform& target, const Vector3& strength, float duration, int vibrato = 10);
    static Tween ShakeRotation(Transform& target, float strength, float duration, int vibrato = 10);
    static Tween ShakeScale(Transform& target, const Vector3& strength, float duration, int vibrato = 10);
    static Tween ShakeScale(Transform& target, float strength, float duration, int vibrato = 10);

    // A value from `from` to `to`, handed to `onStep` at every step (one made during a frame
    // hands over its start value in that frame). Colours are (r, g, b, a).
    static Tween Value(float from, float to, float duration, std::function<void(float)> onStep);
    static Tween Value(const Vector3& from, const Vector3& to, float duration,
                       std::function<void(const Vector3&)> onStep);
    static Tween Value(const Vector4& from, const Vector4& to, float duration,
                       std::function<void(const Vector4&)> onStep);

    // World position along a path from where the target is when the tween starts through every
    // point in order. An empty path is refused with an error (the handle is inactive).
    static Tween Path(Transform& target, const std::vector<Vector3>& points, float duration,
                      PathType type = PathType::Linear);
    // The same from a braced list of points, copied straight into the tween's own buffer.
    static Tween Path(Transform& target, std::initializer_list<Vector3> points, float duration,
                      PathType type = PathType::Linear);

    // Kills every tween on the target (for an object: its tweens and those of its transform);
    // with `complete` each jumps to its end and makes its completion call. Returns how many.
    static int Kill(const Transform& target, bool complete = false);
    static int Kill(const Object& target, bool complete = false);
    static bool IsTweening(const Transform& target);
    static bool IsTweening(const Object& target);

    Tween& SetEase(Ease ease);
    // Seconds before the tween starts and takes its start values.
    Tween& SetDelay(float seconds);
    // Number of cycles (0 or 1 plays once; -1 or any negative loops for ever).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled time: runs on at time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    // The end value is an offset from the start value (for moves, rotations, scales, values).
    Tween& SetRelative(bool relative = true);
    // The duration given is a speed (units, degrees or value per second); the duration becomes
    // distance / speed when the tween starts. Moves, rotations, scales, values and paths.
    Tween& SetSpeedBased(bool speedBased = true);
    // Paths only: the target faces along the path as it goes.
    Tween& SetOrientToPath(bool orient = true);
    // Value tweens only: the object the tween belongs to, for Kill and IsTweening; the tween
    // ends when the object is destroyed, so its step call never reaches a dead object.
    Tween& SetTarget(const Object& target);
    // After every step, the last one included.
    Tween& OnUpdate(std::function<void()> fn);
    // Once, when the last cycle ends or on Kill(true); never for a destroyed target.
    Tween& OnComplete(std::function<void()> fn);

    // Ends the tween where it is, or with `complete` at its end with its completion call.
    void Kill(bool complete = false);
    // Made and not yet ended or killed (also while waiting for its delay).
    bool IsActive() const;

private:
    static Tween MakePath(Transform& target, std::span<const Vector3> points, float duration, PathType type);

    friend class TweenService;
    Tween(uint32_t service, uint32_t index, uint32_t generation)
        : service_(service), index_(index), generation_(generation) {}
    TweenRecord* Record() const;

    uint32_t service_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
