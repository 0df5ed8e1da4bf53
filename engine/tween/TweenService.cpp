/*
 * Keeps tweens as pooled records and steps them once per tween phase. Create puts a Waiting record
 * into active_; OnTweens gives the live ones a time step through Advance, which calls Start once
 * the delay is over, then Apply for the current value or Finish at the end of the last cycle.
 * Start has to come before Apply because it fills in the start and end values. A hash table keyed
 * by target address, with a linked list of records per key, serves kills and queries by target.
 * Ending a tween only marks it Dead and sets dirty_; Sweep recycles such records after the loop,
 * so indices stay valid while user calls make or kill tweens.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/platform/Guarded.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {
// In seconds. Thirty float steps of 1/60 can add up to slightly less than 0.5; this slack lets
// such a tween end on the thirtieth step instead of a frame later. Durations at or below it are
// treated as zero.
constexpr float kTimeEpsilon = 1e-5f;
constexpr int kCatmullRomSamples = 16;  // polyline points per curve segment
uint32_t g_nextSerial = 1;              // tells the services of successive engines apart

// Mixes the bits so that neighbouring inputs give unrelated outputs. Distinct inputs keep distinct
// outputs, and 0 stays 0.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// In [-1, 1), from a hash.
float Signed(uint32_t h) { return static_cast<float>(h >> 8) * (2.f / 16777216.f) - 1.f; }

// A pure function of the record's seed and t, so no state is kept between steps. Time is cut into
// n equal stretches with a random offset at each joint, and the result is blended linearly between
// two joints.
Vector3 ShakeOffset(const TweenRecord& r, float t) {
    // At least 2, since joints 0 and n are both zero and a single stretch would show no movement.
    const int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(r.vibrato) * r.duration)));
    const Vector3 strength(r.to);
    auto at = [&](int k) -> Vector3 {
        if (k <= 0 || k >= n) return Vector3(0.f);
        const uint32_t base = Hash(r.seed ^ (static_cast<uint32_t>(k) * 0x9e3779b1u));
        const Vector3 dir(Signed(Hash(base + 1)), Signed(Hash(base + 2)), Signed(Hash(base + 3)));
        return strength * dir * (1.f - static_cast<float>(k) / static_cast<float>(n));
    };
    // With vibrato 10 over 0.5 s, n is 5; t = 0.5 gives s = 2.5, so the result lies halfway
    // between joint 2 (faded to 0.6) and joint 3 (faded to 0.4). At t = 1, k is held at n - 1 and
    // f becomes 1, which lands on the zero joint.
    const float s = Mathf::Clamp01(t) * static_cast<float>(n);
    const int k = std::min(static_cast<int>(s), n - 1);
    const float f = s - static_cast<float>(k);
    const Vector3 o0 = at(k), o1 = at(k + 1);
    return o0 + (o1 - o0) * f;
}

// A sine of `swings` half waves under a linear fade. Vibrato 10 over 0.5 s gives 5 half waves:
// about 0.9 of the strength at t = 0.1, then -0.7 at t = 0.3. The fade factor is exactly 0 at t =
// 1, whatever rounding the sine has.
Vector3 PunchOffset(const TweenRecord& r, float t) {
    const int swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(r.vibrato) * r.duration)));
    t = Mathf::Clamp01(t);
    return Vector3(r.to) * (std::sin(Mathf::PI * static_cast<float>(swings) * t) * (1.f - t));
}

// Curve from p1 (t = 0) to p2 (t = 1); p0 and p3 only bend it. For evenly spaced values 0, 1, 2, 3
// the middle is 1.5.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

// Turns the path into a polyline plus running lengths, one length per polyline point. Start at 0
// with points at 3 and 7 gives lengths 0, 3, 7. A curved path yields 1 + 16 polyline points per
// given point, and the exact knot is stored at each curve's end so rounding cannot miss it.
void BuildPath(TweenRecord& r, const Vector3& start) {
    r.poly.clear();
    r.lengths.clear();
    r.poly.push_back(start);
    if (r.pathType == PathType::Linear) {
        r.poly.insert(r.poly.end(), r.points.begin(), r.points.end());
    } else {
        // Knots: the start, then the points; the ends are mirrored to shape the first and last curve.
        const size_t n = r.points.size() + 1;
        auto knot = [&](size_t i) -> const Vector3& { return i == 0 ? start : r.points[i - 1]; };
        for (size_t i = 0; i + 1 < n; ++i) {
            const Vector3& p1 = knot(i);
            const Vector3& p2 = knot(i + 1);
            // Mirroring example: a start at 0 and a next knot at 2 give p0 = -2, so the curve
            // leaves the start heading for the next knot.
            const Vector3 p0 = i == 0 ? 2.f * p1 - p2 : knot(i - 1);
            const Vector3 p3 = i + 2 >= n ? 2.f * p2 - p1 : knot(i + 2);
            for (int s = 1; s <= kCatmullRomSamples; ++s)
                r.poly.push_back(s == kCatmullRomSamples
                                     ? p2
                                     : CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / kCatmullRomSamples));
        }
    }
    float total = 0.f;
    r.lengths.push_back(0.f);
    for (size_t i = 1; i < r.poly.size(); ++i) {
        total += Vec3::Distance(r.poly[i - 1], r.poly[i]);
        r.lengths.push_back(total);
    }
}

// Position at fraction p of the path's length; `dir` gets the direction of travel there.
Vector3 PathPoint(const TweenRecord& r, float p, Vector3& dir) {
    dir = Vector3(0.f);
    const float total = r.lengths.back();
    // A path without length has no direction; `dir` stays zero, which Apply takes as a sign to
    // leave the rotation alone.
    if (r.poly.size() < 2 || total <= 0.f) return r.poly.back();
    const float s = Mathf::Clamp01(p) * total;
    // Finds the segment whose end lies beyond s, skipping those of zero length. With lengths 0, 3,
    // 7 and p = 0.5, s is 3.5, i is 2 and f is 0.125. At p = 1 the search runs off the end, so the
    // clamp below brings it back to the last segment.
    size_t i = static_cast<size_t>(std::upper_bound(r.lengths.begin(), r.lengths.end(), s) - r.lengths.begin());
    i = std::clamp<size_t>(i, 1, r.poly.size() - 1);
    // Travel direction: this segment, or the next one with a length when this one has none.
    for (size_t j = i; j < r.poly.size() && dir == Vector3(0.f); ++j) dir = Vec3::Normalize(r.poly[j] - r.poly[j - 1]);
    const float seg = r.lengths[i] - r.lengths[i - 1];
    const float f = seg > 0.f ? (s - r.lengths[i - 1]) / seg : 1.f;
    return r.poly[i - 1] + (r.poly[i] - r.poly[i - 1]) * f;
}

// SlotOf uses only the low bits of the hash. Those of an aligned pointer are mostly zero, so the
// higher bits are folded down first.
size_t HashKey(const void* p) {
    uint64_t x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    return static_cast<size_t>(x);
}

// Looks at the state alone; whether the target still exists is a separate question for Alive.
bool Live(const TweenRecord& r) { return r.state == TweenState::Waiting || r.state == TweenState::Running; }

bool UsesEase(TweenKind k) {
    return k != TweenKind::PunchPosition && k != TweenKind::PunchRotation && k != TweenKind::PunchScale &&
           k != TweenKind::ShakePosition && k != TweenKind::ShakeRotation && k != TweenKind::ShakeScale;
}
}  // namespace

// Serial 0 is skipped on wrap-around because a default-made Tween holds service 0 and must not
// match a service.
TweenService::TweenService() : serial_(g_nextSerial++) {
    if (g_nextSerial == 0) g_nextSerial = 1;
}

// The member is empty while its call runs, so a nested CallKept on the same member returns at once
// instead of recursing. Afterwards the call is put back for the next step, unless a new one was
// set meanwhile.
template <class Fn, class... Args>
void TweenService::CallKept(TweenRecord& r, Fn TweenRecord::*member, const Args&... args) {
    if (!(r.*member)) return;
    // Called from a local so that replacing or clearing the call from inside it is safe.
    Fn fn = std::move(r.*member);
    r.*member = nullptr;
    Guarded([&] { fn(args...); }, "A tween call");
    if (!(r.*member)) r.*member = std::move(fn);
}

size_t TweenService::activeCount() const {
    size_t n = 0;
    for (uint32_t i : active_) {
        const TweenRecord& r = records_[i];
        // A record whose target was destroyed keeps its old state until the next tween phase,
        // hence the extra Alive test.
        if ((r.state == TweenState::Waiting || r.state == TweenState::Running) && Alive(r)) ++n;
    }
    return n;
}

TweenRecord& TweenService::Create(TweenKind kind, Transform* transform, const Vector4& to, float duration) {
    if (!std::isfinite(duration) || duration < 0.f) {
        Log::Error("A tween's duration must be 0 or more, not ", duration, "; it runs with 0");
        duration = 0.f;
    }
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    TweenRecord& r = records_[index];
    // Reusing the buffers of an ended path tween keeps their capacity and saves allocations.
    if (kind == TweenKind::Path && !spareBuffers_.empty()) {
        PathBuffers& spare = spareBuffers_.back();
        r.points = std::move(spare.points);
        r.poly = std::move(spare.poly);
        r.lengths = std::move(spare.lengths);
        spareBuffers_.pop_back();
    }
    r.index = index;
    r.made = nextMade_++;
    r.state = TweenState::Waiting;
    r.kind = kind;
    r.to = to;
    r.duration = duration;
    Engine& e = Engine::Current();
    // OnTweens compares this with the current frame and passes a zero step on a match, which is
    // why time starts to run a frame later. A tween made while the engine is idle gets -1 instead
    // of a frame number.
    r.frame = e.phase() == FramePhase::Idle ? -1 : e.time().frameCount;
    if (transform) {
        r.transform = transform;
        r.life = &transform->gameObject();
        r.hasLife = true;
        // Needs r.index and r.made to be set already, since Link files the record by both.
        SetKey(r, transform);
    }
    // The seed moves on for tweens of any kind, so a shake's pattern depends on how many tweens
    // were made before it.
    nextSeed_ = Hash(nextSeed_ + 0x6d2b79f5u);
    r.seed = nextSeed_;
    active_.push_back(index);
    return r;
}

// Turns a handle into its record, or null. The generation rejects a handle whose slot was
// recycled, and the state test rejects a tween that has ended but is not swept yet.
TweenRecord* TweenService::Find(uint32_t service, uint32_t index, uint32_t generation) {
    if (service != serial_ || index >= records_.size()) return nullptr;
    TweenRecord& r = records_[index];
    if (r.generation != generation) return nullptr;
    if (r.state != TweenState::Waiting && r.state != TweenState::Running) return nullptr;
    return &r;
}

// Reads the target's current state into the start and end values. Runs once per tween, from
// Advance or from a completing Kill; false means the target is gone and the record is now Dead.
bool TweenService::Start(TweenRecord& r) {
    if (!Alive(r)) {
        r.state = TweenState::Dead;
        dirty_ = true;
        return false;
    }
    Transform* t = r.transform;
    const Vector3 to(r.to);
    float distance = 0.f;
    switch (r.kind) {
        case TweenKind::Move:
        case TweenKind::LocalMove: {
            const Vector3 cur = r.kind == TweenKind::Move ? t->position() : t->localPosition();
            Vector3 end = r.relative ? cur + to : to;
            // Axes outside the mask end where they began, so they add nothing to the distance.
            // From (1, 2, 3) with mask 1 and a relative 5, the end is (6, 2, 3) and the distance
            // 5.
            for (int i = 0; i < 3; ++i)
                if (!(r.axes & (1u << i))) end[i] = cur[i];
            r.a = Vector4(cur, 0.f);
            r.b = Vector4(end, 0.f);
            distance = Vec3::Distance(cur, end);
            break;
        }
        case TweenKind::Rotate:
        case TweenKind::LocalRotate: {
            const Quaternion cur = r.kind == TweenKind::Rotate ? t->rotation() : t->localRotation();
            if (r.rotateMode == RotateMode::Fast) {
                r.qa = cur;
                // Multiplying on the right makes a relative turn act about the target's own axes,
                // in world space too.
                r.qb = r.relative ? glm::normalize(cur * Quat::Euler(to)) : Quat::Euler(to);
                distance = Quat::Angle(r.qa, r.qb);
            } else {
                const Vector3 e = Quat::EulerAngles(cur);
                r.a = Vector4(e, 0.f);
                r.b = Vector4(r.relative ? e + to : to, 0.f);
                distance = Vec3::Distance(Vector3(r.a), Vector3(r.b));
            }
            break;
        }
        case TweenKind::Scale: {
            const Vector3 cur = t->localScale();
            r.a = Vector4(cur, 0.f);
            r.b = Vector4(r.relative ? cur + to : to, 0.f);
            distance = Vec3::Distance(cur, Vector3(r.b));
            break;
        }
        case TweenKind::PunchPosition:
        case TweenKind::ShakePosition: r.a = Vector4(t->localPosition(), 0.f); break;
        case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation: r.qa = t->localRotation(); break;
        case TweenKind::PunchScale:
        case TweenKind::ShakeScale: r.a = Vector4(t->localScale(), 0.f); break;
        case TweenKind::ValueFloat:
        case TweenKind::ValueVector3:
        case TweenKind::ValueVector4:
            r.a = r.from;
            r.b = r.relative ? r.from + r.to : r.to;
            // Counts all four components, so for a colour the alpha change adds to the distance.
            distance = glm::length(r.b - r.a);
            break;
        case TweenKind::Path:
            BuildPath(r, t->position());
            distance = r.lengths.back();
            break;
    }
    if (r.speedBased) {
        // Until this point the duration field holds the speed, and it is overwritten below; a
        // second run would misread seconds as speed. From 226 to 4000 at speed 1000 the duration
        // becomes 3.774 s. A distance of 0 gives a duration of 0.
        const float speed = r.duration;
        if (!(speed > 0.f) || !std::isfinite(speed)) {
            Log::Error("A speed-based tween needs a speed above 0, not ", speed, "; it ends at once");
            r.duration = 0.f;
        } else {
            r.duration = distance / speed;
        }
    }
    r.state = TweenState::Running;
    // While waiting, elapsed counted the delay; from here it counts time within the current cycle.
    r.elapsed = 0.f;
    r.cycle = 0;
    return true;
}

// Writes the value for fraction t of the current cycle. Value tweens run user code here, which may
// kill the tween, so callers check the state again afterwards.
void TweenService::Apply(TweenRecord& r, float t) {
    // Flipped before easing, so a backward cycle retraces the forward one exactly.
    if (r.loopType == LoopType::Yoyo && (r.cycle & 1)) t = 1.f - t;
    const float p = UsesEase(r.kind) ? Evaluate(r.ease, t) : t;
    Transform* tr = r.transform;
    const Vector4 v = r.a + (r.b - r.a) * p;
    switch (r.kind) {
        case TweenKind::Move:
        case TweenKind::LocalMove: {
            const bool world = r.kind == TweenKind::Move;
            Vector3 pos(v);
            // The other axes are read afresh at each step, not taken from the start values, or
            // this would undo movement made by other code since.
            if (r.axes != 7) {
                // One-axis moves leave the other axes to whoever else moves the target.
                Vector3 cur = world ? tr->position() : tr->localPosition();
                for (int i = 0; i < 3; ++i)
                    if (r.axes & (1u << i)) cur[i] = pos[i];
                pos = cur;
            }
            if (world)
                tr->set_position(pos);
            else
                tr->set_localPosition(pos);
            break;
        }
        case TweenKind::Rotate:
        case TweenKind::LocalRotate: {
            const Quaternion q = r.rotateMode == RotateMode::Fast ? glm::normalize(glm::slerp(r.qa, r.qb, p))
                                                                  : Quat::Euler(Vector3(v));
            if (r.kind == TweenKind::Rotate)
                tr->set_rotation(q);
            else
                tr->set_localRotation(q);
            break;
        }
        case TweenKind::Scale: tr->set_localScale(Vector3(v)); break;
        case TweenKind::PunchPosition: tr->set_localPosition(Vector3(r.a) + PunchOffset(r, p)); break;
        // The swing is applied on the right of the start rotation, so it turns about the target's
        // own axes. Using the stored start rather than the current rotation keeps offsets from
        // piling up.
        case TweenKind::PunchRotation: tr->set_localRotation(r.qa * Quat::Euler(PunchOffset(r, p))); break;
        case TweenKind::PunchScale: tr->set_localScale(Vector3(r.a) + PunchOffset(r, p)); break;
        case TweenKind::ShakePosition: tr->set_localPosition(Vector3(r.a) + ShakeOffset(r, p)); break;
        case TweenKind::ShakeRotation: tr->set_localRotation(r.qa * Quat::Euler(ShakeOffset(r, p))); break;
        case TweenKind::ShakeScale: tr->set_localScale(Vector3(r.a) + ShakeOffset(r, p)); break;
        case TweenKind::ValueFloat: CallKept(r, &TweenRecord::onFloat, v.x); break;
        case TweenKind::ValueVector3: CallKept(r, &TweenRecord::onVector3, Vector3(v)); break;
        case TweenKind::ValueVector4: CallKept(r, &TweenRecord::onVector4, v); break;
        case TweenKind::Path: {
            Vector3 dir;
            tr->set_position(PathPoint(r, p, dir));
            if (r.orientToPath && dir != Vector3(0.f)) tr->set_rotation(Quat::LookRotation(dir));
            break;
        }
    }
}

// Jumps to the end of the last cycle. A Yoyo tween with 2 loops gets cycle 1, which Apply flips,
// so it ends at its start value. An endless tween has no last cycle and finishes the one it is in.
void TweenService::Finish(TweenRecord& r) {
    if (r.loops > 0) r.cycle = r.loops - 1;
    r.elapsed = r.duration;
    Apply(r, 1.f);
    if (r.state != TweenState::Running) return;  // its step call killed it
    CallKept(r, &TweenRecord::onUpdate);
    if (r.state != TweenState::Running) return;
    // Marked Dead before the completion call, so inside it the handle already reads as inactive
    // and killing the tween again does nothing.
    r.state = TweenState::Dead;
    dirty_ = true;
    CallKept(r, &TweenRecord::onComplete);
}

// Moves one tween on by dt seconds, which may end its delay and begin its first cycle in the same
// step.
void TweenService::Advance(TweenRecord& r, float dt) {
    if (r.state == TweenState::Waiting) {
        r.elapsed += dt;
        if (r.elapsed + kTimeEpsilon < r.delay) return;
        // Time beyond the delay goes to the first cycle: a delay of 0.1 with steps of 0.03 starts
        // on the fourth step with 0.02 left over.
        dt = std::max(0.f, r.elapsed - r.delay);
        if (!Start(r)) return;
    }
    r.elapsed += dt;
    // Handled apart because the loop below would not end, and the division after it would fail,
    // with a duration of 0. A counted tween finishes at once, whatever its loop count; an endless
    // one applies its end value at each step.
    if (r.duration <= kTimeEpsilon) {
        if (r.loops > 0) {
            Finish(r);
            return;
        }
        r.elapsed = 0.f;
        Apply(r, 1.f);
    } else {
        // One long step can cross several cycles: duration 0.5 and elapsed 1.2 pass two cycles and
        // leave 0.2, so t is 0.4. Only this final position is applied, with a single update call.
        while (r.elapsed + kTimeEpsilon >= r.duration) {
            if (r.loops > 0 && r.cycle + 1 >= r.loops) {
                Finish(r);
                return;
            }
            r.elapsed = std::max(0.f, r.elapsed - r.duration);
            // Endless tweens keep just the parity that Yoyo needs, so the counter cannot overflow.
            r.cycle = r.loops > 0 ? r.cycle + 1 : (r.cycle ^ 1);
        }
        Apply(r, r.elapsed / r.duration);
    }
    if (r.state == TweenState::Running) CallKept(r, &TweenRecord::onUpdate);
}

void TweenService::Kill(TweenRecord& r, bool complete) {
    if (r.state != TweenState::Waiting && r.state != TweenState::Running) return;
    // A tween still in its delay has no start or end values yet, so it is started first. A
    // destroyed target skips all this and ends without a completion call.
    if (complete && Alive(r) && (r.state == TweenState::Running || Start(r))) {
        Finish(r);
        if (r.state == TweenState::Dead) return;
    }
    // The record stays in active_ and in its target's list until Sweep, as a loop over either may
    // be in progress.
    r.state = TweenState::Dead;
    dirty_ = true;
}

// ---- the target index ------------------------------------------------------------------------

size_t TweenService::SlotOf(const void* key) const {
    // Linear probing: returns the key's slot, or the empty slot where it would go. The mask works
    // because the size is 64 doubled some number of times, and the search ends because Link keeps
    // at least half the slots empty. The table must not be empty.
    const size_t mask = slots_.size() - 1;
    size_t i = HashKey(key) & mask;
    while (slots_[i].key && slots_[i].key != key) i = (i + 1) & mask;
    return i;
}

// Only the slots move. Lists are linked by record index, so they need no change.
void TweenService::GrowSlots() {
    std::vector<KeySlot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, KeySlot{});
    for (const KeySlot& s : old)
        if (s.key) slots_[SlotOf(s.key)] = s;
}

void TweenService::Link(TweenRecord& r) {
    // Grows before a slot reference is taken, since growing replaces the table. With 64 slots, 32
    // keys fit; the next Link doubles the table to 128.
    if ((keyCount_ + 1) * 2 > slots_.size()) GrowSlots();
    KeySlot& s = slots_[SlotOf(r.key)];
    if (!s.key) {
        s.key = r.key;
        s.head = s.tail = r.index;
        r.keyPrev = r.keyNext = kNoTweenRecord;
        ++keyCount_;
        return;
    }
    // Kept in order of making; a record filed late (SetTarget) walks back from the tail.
    uint32_t after = s.tail;
    while (after != kNoTweenRecord && records_[after].made > r.made) after = records_[after].keyPrev;
    // With records made as 3 and 7 in the list, filing 5 walks past 7 and goes in after 3.
    // KillTarget relies on this order.
    r.keyPrev = after;
    r.keyNext = after == kNoTweenRecord ? s.head : records_[after].keyNext;
    if (after == kNoTweenRecord)
        s.head = r.index;
    else
        records_[after].keyNext = r.index;
    if (r.keyNext == kNoTweenRecord)
        s.tail = r.index;
    else
        records_[r.keyNext].keyPrev = r.index;
}

// Finds its list through r.key, so it has to run before the key is changed or the record is reset.
// When the last record leaves, the slot is given up too.
void TweenService::Unlink(TweenRecord& r) {
    const size_t slot = SlotOf(r.key);
    KeySlot& s = slots_[slot];
    if (r.keyPrev != kNoTweenRecord)
        records_[r.keyPrev].keyNext = r.keyNext;
    else
        s.head = r.keyNext;
    if (r.keyNext != kNoTweenRecord)
        records_[r.keyNext].keyPrev = r.keyPrev;
    else
        s.tail = r.keyPrev;
    r.keyPrev = r.keyNext = kNoTweenRecord;
    if (s.head == kNoTweenRecord) EraseSlot(slot);
}

void TweenService::EraseSlot(size_t hole) {
    // Later keys of the same probe run move back into the hole, so no lookup stops early.
    const size_t mask = slots_.size() - 1;
    for (size_t j = (hole + 1) & mask; slots_[j].key; j = (j + 1) & mask) {
        const size_t home = HashKey(slots_[j].key) & mask;
        // A key may move only if the hole lies between its home slot and where it sits now. With
        // home 63, sitting in slot 0 of 64 and a hole at 63, both distances are 1, so it moves;
        // the mask makes the wrap-around come out right.
        if (((j - home) & mask) >= ((j - hole) & mask)) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = KeySlot{};
    --keyCount_;
}

void TweenService::SetKey(TweenRecord& r, const void* key) {
    if (r.key == key) return;
    if (r.key) Unlink(r);
    r.key = key;
    if (key) Link(r);
}

void TweenService::Collect(const void* key, std::vector<uint32_t>& out) const {
    if (!key || slots_.empty()) return;
    const KeySlot& s = slots_[SlotOf(key)];
    if (!s.key) return;
    for (uint32_t i = s.head; i != kNoTweenRecord; i = records_[i].keyNext)
        if (Live(records_[i])) out.push_back(i);
}

int TweenService::KillTarget(const void* key, const void* alsoKey, bool complete) {
    // The target's tweens are taken first: completion calls may make new tweens on the target,
    // and those are left alone. A completion call that kills again gets a buffer of its own.
    std::vector<uint32_t> hits = std::move(killScratch_);
    hits.clear();
    Collect(key, hits);
    const size_t first = hits.size();
    if (alsoKey != key) Collect(alsoKey, hits);
    // Each list is already in order of making, so sorting is needed only when both gave hits: 1, 4
    // and 2 become 1, 2, 4.
    if (first > 0 && hits.size() > first)
        std::sort(hits.begin(), hits.end(), [this](uint32_t a, uint32_t b) { return records_[a].made < records_[b].made; });
    int n = 0;
    for (uint32_t i : hits) {
        TweenRecord& r = records_[i];
        // Checked again because a completion call made earlier in this loop may have killed a
        // later tween or given it another target. Those are not counted.
        if (!Live(r) || !r.key || (r.key != key && r.key != alsoKey) || !Alive(r)) continue;
        Kill(r, complete);
        ++n;
    }
    hits.clear();
    // Keeps the larger buffer, as a nested kill may have left one of its own here.
    if (hits.capacity() >= killScratch_.capacity()) killScratch_ = std::move(hits);
    return n;
}

bool TweenService::IsTweening(const void* key, const void* alsoKey) const {
    if (slots_.empty()) return false;
    for (const void* k : {key, alsoKey}) {
        if (!k) continue;
        const KeySlot& s = slots_[SlotOf(k)];
        if (!s.key) continue;
        for (uint32_t i = s.head; i != kNoTweenRecord; i = records_[i].keyNext)
            if (Live(records_[i]) && Alive(records_[i])) return true;
    }
    return false;
}

// Goes by index and reads the size again at each turn, because calls made in the loop can add to
// active_. A tween added this way takes its start values in this same phase, with a zero step.
void TweenService::OnTweens() {
    const TimeState& time = Engine::Current().time();
    for (size_t i = 0; i < active_.size(); ++i) {  // tweens made by calls in this loop join it
        TweenRecord& r = records_[active_[i]];
        if (r.state != TweenState::Waiting && r.state != TweenState::Running) continue;
        if (!Alive(r)) {
            r.state = TweenState::Dead;
            dirty_ = true;
            continue;
        }
        const float dt = r.frame == time.frameCount ? 0.f : (r.unscaled ? time.unscaledDeltaTime : time.deltaTime);
        Advance(r, dt);
    }
    // Runs only after the loop, since it shifts the entries of active_ and recycles records.
    Sweep();
}

// Closes the gaps in place and keeps the order: 4, 9, 2 with 9 dead becomes 4, 2.
void TweenService::Sweep() {
    if (!dirty_) return;
    dirty_ = false;
    size_t w = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        TweenRecord& r = records_[index];
        if (r.state != TweenState::Dead) {
            active_[w++] = index;
            continue;
        }
        // Must come before the reset below, which wipes the key and the list links.
        if (r.key) Unlink(r);
        // Back to the pool; its path buffers go to the spares.
        const uint32_t generation = r.generation + 1;
        if (r.points.capacity() > 0 || r.poly.capacity() > 0) {
            r.points.clear();
            r.poly.clear();
            r.lengths.clear();
            spareBuffers_.push_back(PathBuffers{std::move(r.points), std::move(r.poly), std::move(r.lengths)});
        }
        // Resetting also releases the stored calls and whatever they captured.
        r = TweenRecord{};
        // The raised generation makes old handles to this slot read as inactive. 0 is skipped on
        // wrap-around because a default-made handle carries it.
        r.generation = generation == 0 ? 1 : generation;
        r.index = index;
        free_.push_back(index);
    }
    active_.resize(w);
}

}  // namespace eng
