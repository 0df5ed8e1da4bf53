/*
 * Makes tweens as records held by the TweenService and gives callers small handles to them. A
 * factory creates a record, fills in what its kind needs and returns the handle. Every later call
 * on the handle looks the record up again and does nothing when there is none, so chained settings
 * need no checks by the caller. Delay, relative and speed-based take effect only while the tween
 * is still waiting; the other settings have no such limit. Static kills and queries find tweens by
 * their target instead of by handle.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace eng {
namespace {
TweenService& Service() { return Engine::Current().Service<TweenService>(); }
// Null when there is no Engine or it has no tween service. Kills, queries and settings use this
// one, so they can be called without either; only the factories go through Service().
TweenService* FindService() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindService<TweenService>() : nullptr;
}

// These kinds carry a strength in the record's `to` rather than an end value, and the relative and
// speed-based settings refuse them.
bool IsPunchOrShake(TweenKind k) {
    switch (k) {
        case TweenKind::PunchPosition:
        case TweenKind::PunchRotation:
        case TweenKind::PunchScale:
        case TweenKind::ShakePosition:
        case TweenKind::ShakeRotation:
        case TweenKind::ShakeScale: return true;
        default: return false;
    }
}
bool IsValue(TweenKind k) {
    return k == TweenKind::ValueFloat || k == TweenKind::ValueVector3 || k == TweenKind::ValueVector4;
}
}  // namespace

// Looked up anew at each call, since the handle keeps only service, index and generation, not a
// pointer. Null means there is nothing to act on, and callers must check for it.
TweenRecord* Tween::Record() const {
    if (service_ == 0) return nullptr;
    TweenService* s = FindService();
    return s ? s->Find(service_, index_, generation_) : nullptr;
}

// ---- making tweens ---------------------------------------------------------------------------

namespace {
// `to` is widened with w = 0 so that all kinds share one record layout. Depending on the kind it
// holds a position, Euler angles, a scale or a strength.
TweenRecord& Make(TweenKind kind, Transform* t, const Vector3& to, float d) {
    return Service().Create(kind, t, Vector4(to, 0.f), d);
}
// The bit mask tells which component of `to` is meant; the other two are only filler. MoveY to 5
// stores (0, 5, 0) with axes = 1 << 1 = 2.
Tween AxisMove(TweenKind kind, Transform& t, int axis, float to, float d) {
    Vector3 v(0.f);
    v[axis] = to;
    TweenRecord& r = Make(kind, &t, v, d);
    r.axes = static_cast<uint8_t>(1u << axis);
    return Service().Handle(r);
}
Tween Turn(TweenKind kind, Transform& t, const Vector3& euler, float d, RotateMode mode) {
    TweenRecord& r = Make(kind, &t, euler, d);
    r.rotateMode = mode;
    return Service().Handle(r);
}
Tween Vibrating(TweenKind kind, Transform& t, const Vector3& strength, float d, int vibrato) {
    TweenRecord& r = Make(kind, &t, strength, d);
    // A vibrato that is too low is logged and raised to 1; the tween is still made.
    if (vibrato < 1) {
        Log::Error("A punch or shake needs a vibrato of 1 or more, not ", vibrato);
        vibrato = 1;
    }
    r.vibrato = vibrato;
    return Service().Handle(r);
}
}  // namespace

Tween Tween::Move(Transform& t, const Vector3& to, float d) { return Service().Handle(Make(TweenKind::Move, &t, to, d)); }
Tween Tween::LocalMove(Transform& t, const Vector3& to, float d) {
    return Service().Handle(Make(TweenKind::LocalMove, &t, to, d));
}
Tween Tween::MoveX(Transform& t, float to, float d) { return AxisMove(TweenKind::Move, t, 0, to, d); }
Tween Tween::MoveY(Transform& t, float to, float d) { return AxisMove(TweenKind::Move, t, 1, to, d); }
Tween Tween::MoveZ(Transform& t, float to, float d) { return AxisMove(TweenKind::Move, t, 2, to, d); }
Tween Tween::LocalMoveX(Transform& t, float to, float d) { return AxisMove(TweenKind::LocalMove, t, 0, to, d); }
Tween Tween::LocalMoveY(Transform& t, float to, float d) { return AxisMove(TweenKind::LocalMove, t, 1, to, d); }
Tween Tween::LocalMoveZ(Transform& t, float to, float d) { return AxisMove(TweenKind::LocalMove, t, 2, to, d); }

Tween Tween::Rotate(Transform& t, const Vector3& euler, float d, RotateMode mode) {
    return Turn(TweenKind::Rotate, t, euler, d, mode);
}
Tween Tween::LocalRotate(Transform& t, const Vector3& euler, float d, RotateMode mode) {
    return Turn(TweenKind::LocalRotate, t, euler, d, mode);
}

Tween Tween::Scale(Transform& t, const Vector3& to, float d) { return Service().Handle(Make(TweenKind::Scale, &t, to, d)); }
Tween Tween::Scale(Transform& t, float to, float d) { return Scale(t, Vector3(to), d); }

Tween Tween::PunchPosition(Transform& t, const Vector3& s, float d, int v) {
    return Vibrating(TweenKind::PunchPosition, t, s, d, v);
}
Tween Tween::PunchRotation(Transform& t, const Vector3& s, float d, int v) {
    return Vibrating(TweenKind::PunchRotation, t, s, d, v);
}
Tween Tween::PunchScale(Transform& t, const Vector3& s, float d, int v) {
    return Vibrating(TweenKind::PunchScale, t, s, d, v);
}
Tween Tween::ShakePosition(Transform& t, const Vector3& s, float d, int v) {
    return Vibrating(TweenKind::ShakePosition, t, s, d, v);
}
Tween Tween::ShakePosition(Transform& t, float s, float d, int v) { return ShakePosition(t, Vector3(s), d, v); }
Tween Tween::ShakeRotation(Transform& t, const Vector3& s, float d, int v) {
    return Vibrating(TweenKind::ShakeRotation, t, s, d, v);
}
Tween Tween::ShakeRotation(Transform& t, float s, float d, int v) { return ShakeRotation(t, Vector3(s), d, v); }
Tween Tween::ShakeScale(Transform& t, const Vector3& s, float d, int v) {
    return Vibrating(TweenKind::ShakeScale, t, s, d, v);
}
Tween Tween::ShakeScale(Transform& t, float s, float d, int v) { return ShakeScale(t, Vector3(s), d, v); }

// Value tweens have no transform and know their start at once, so `from` is set here. A float
// travels in x, and only the callback that matches the kind is filled in.
Tween Tween::Value(float from, float to, float d, std::function<void(float)> onStep) {
    TweenRecord& r = Service().Create(TweenKind::ValueFloat, nullptr, Vector4(to, 0.f, 0.f, 0.f), d);
    r.from = Vector4(from, 0.f, 0.f, 0.f);
    r.onFloat = std::move(onStep);
    return Service().Handle(r);
}

Tween Tween::Value(const Vector3& from, const Vector3& to, float d, std::function<void(const Vector3&)> onStep) {
    TweenRecord& r = Service().Create(TweenKind::ValueVector3, nullptr, Vector4(to, 0.f), d);
    r.from = Vector4(from, 0.f);
    r.onVector3 = std::move(onStep);
    return Service().Handle(r);
}

Tween Tween::Value(const Vector4& from, const Vector4& to, float d, std::function<void(const Vector4&)> onStep) {
    TweenRecord& r = Service().Create(TweenKind::ValueVector4, nullptr, to, d);
    r.from = from;
    r.onVector4 = std::move(onStep);
    return Service().Handle(r);
}

Tween Tween::Path(Transform& t, const std::vector<Vector3>& points, float d, PathType type) {
    return MakePath(t, points, d, type);
}

Tween Tween::Path(Transform& t, std::initializer_list<Vector3> points, float d, PathType type) {
    // The span points into the initializer list, which lasts only for the call; MakePath copies
    // the points before returning.
    return MakePath(t, std::span<const Vector3>(points.begin(), points.size()), d, type);
}

Tween Tween::MakePath(Transform& t, std::span<const Vector3> points, float d, PathType type) {
    // Checked before Create, so no record is left behind for a path without points.
    if (points.empty()) {
        Log::Error("A path tween on '", t.gameObject().name(), "' needs at least one point");
        return {};
    }
    TweenRecord& r = Make(TweenKind::Path, &t, Vector3(0.f), d);
    r.pathType = type;
    r.points.assign(points.begin(), points.end());  // into the pooled buffer
    return Service().Handle(r);
}

// ---- killing and queries ---------------------------------------------------------------------

int Tween::Kill(const Transform& target, bool complete) {
    TweenService* s = FindService();
    return s ? s->KillTarget(&target, nullptr, complete) : 0;
}

int Tween::Kill(const Object& target, bool complete) {
    TweenService* s = FindService();
    if (!s) return 0;
    // Transform tweens are tied to the Transform, not to its GameObject. For a GameObject the
    // transform is therefore passed as a second key, so that both its own tweens and those of its
    // transform are killed. IsTweening does the same.
    const auto* g = dynamic_cast<const GameObject*>(&target);
    return s->KillTarget(&target, g ? &g->transform() : nullptr, complete);
}

bool Tween::IsTweening(const Transform& target) {
    TweenService* s = FindService();
    return s && s->IsTweening(&target, nullptr);
}

bool Tween::IsTweening(const Object& target) {
    TweenService* s = FindService();
    if (!s) return false;
    const auto* g = dynamic_cast<const GameObject*>(&target);
    return s->IsTweening(&target, g ? &g->transform() : nullptr);
}

void Tween::Kill(bool complete) {
    // A record was just found through the service, so FindService() cannot be null here.
    if (TweenRecord* r = Record()) FindService()->Kill(*r, complete);
}

// A record alone is not enough: when the tween is bound to an object's life and that reference now
// reads null, it counts as inactive although the record is still there.
bool Tween::IsActive() const {
    TweenRecord* r = Record();
    return r && (!r->hasLife || r->life.get() != nullptr);
}

// ---- settings --------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = Record()) r->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* r = Record()) {
        // The finite test also turns away NaN, which the comparison with 0 would let through. A
        // refused value leaves the earlier delay in place; a valid one that comes after the wait
        // is ignored without a message.
        if (!std::isfinite(seconds) || seconds < 0.f) {
            Log::Error("A tween's delay must be 0 or more, not ", seconds);
        } else if (r->state == TweenState::Waiting) {
            r->delay = seconds;
        }
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Record()) {
        // Any negative count becomes -1 and 0 becomes 1, so -3 is stored as -1 and 4 stays 4. The
        // record never holds 0 loops.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenRecord* r = Record()) r->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = Record()) {
        // Only switching it on is an error for these kinds; passing false is accepted for all of
        // them.
        if (relative && (IsPunchOrShake(r->kind) || r->kind == TweenKind::Path))
            Log::Error("Punches, shakes and paths cannot be relative");
        else if (r->state == TweenState::Waiting)
            r->relative = relative;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenRecord* r = Record()) {
        // Paths are allowed here, unlike in SetRelative.
        if (speedBased && IsPunchOrShake(r->kind))
            Log::Error("Punches and shakes cannot be speed-based");
        else if (r->state == TweenState::Waiting)
            r->speedBased = speedBased;
    }
    return *this;
}

Tween& Tween::SetOrientToPath(bool orient) {
    if (TweenRecord* r = Record()) {
        // Other kinds are refused even when `orient` is false.
        if (r->kind != TweenKind::Path)
            Log::Error("Only a path tween can face along its path");
        else
            r->orientToPath = orient;
    }
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (TweenRecord* r = Record()) {
        if (!IsValue(r->kind)) {
            Log::Error("Only a value tween takes a target; a transform tween belongs to its transform");
        } else {
            // The new key lets Kill and IsTweening find the tween by this object. hasLife is
            // needed beside the reference because a null `life` alone could not tell a tween that
            // never had a target from one whose target is gone.
            FindService()->SetKey(*r, &target);
            r->life = const_cast<Object*>(&target);
            r->hasLife = true;
        }
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    // There is one function per tween: a second call replaces the first, and an empty function
    // removes it. OnComplete works the same way.
    if (TweenRecord* r = Record()) r->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenRecord* r = Record()) r->onComplete = std::move(fn);
    return *this;
}

}  // namespace eng
