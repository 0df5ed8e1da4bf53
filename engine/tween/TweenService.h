#pragma once
// The engine service that owns and steps every tween. Game code uses the Tween handle; this
// header is for the engine and for tests that look at the pool.
//
// Records live in a pool and are reused, so a running tween allocates nothing per frame.
// A killed or finished record goes back to the pool at the end of the tween phase, never while
// one of its calls may still be running. Records are indexed by target (the transform, or the
// object given to SetTarget), so killing or asking about one target's tweens costs only as much
// as that target has.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"

namespace eng {

enum class TweenKind : uint8_t {
    Move, LocalMove, Rotate, LocalRotate, Scale,
    PunchPosition, PunchRotation, PunchScale,
    ShakePosition, ShakeRotation, ShakeScale,
    ValueFloat, ValueVector3, ValueVector4,
    Path,
};

enum class TweenState : uint8_t { Free, Waiting, Running, Dead };

constexpr uint32_t kNoTweenRecord = 0xffffffffu;

struct TweenRecord {
    uint32_t generation = 1;
    uint32_t index = 0;  // place in the pool
    uint32_t keyPrev = kNoTweenRecord, keyNext = kNoTweenRecord;  // the target's list, in order of linking
    uint64_t made = 0;   // order of making
    TweenState state = TweenState::Free;
    TweenKind kind = TweenKind::Move;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    PathType pathType = PathType::Linear;
    uint8_t axes = 7;  // bit i set: axis i changes (one-axis moves)
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    bool orientToPath = false;
    bool delayDone = false;
    bool hasLife = false;
    int loops = 1;  // < 0: for ever
    int cycle = 0;  // for endless loops only its parity is kept
    int vibrato = 10;
    int64_t frame = 0;      // frame it was made in: its time does not run in that frame
    float delay = 0.f;
    float duration = 0.f;   // a speed until a speed-based tween starts
    float elapsed = 0.f;    // in the delay, then in the current cycle
    uint32_t seed = 0;      // shakes
    Transform* transform = nullptr;
    ObjectPtr<Object> life;    // the tween ends when this dies (if hasLife)
    const void* key = nullptr; // for Kill and IsTweening; set through TweenService::SetKey
    Vector4 to{0.f};           // end value (or offset) as given; strength for punches and shakes
    Vector4 from{0.f};         // start value given (value tweens)
    Vector4 a{0.f}, b{0.f};    // start and end values in use
    Quaternion qa{1.f, 0.f, 0.f, 0.f}, qb{1.f, 0.f, 0.f, 0.f};
    std::vector<Vector3> points;  // path points as given
    std::vector<Vector3> poly;    // the path as a polyline, from the start position
    std::vector<float> lengths;   // distance along `poly` at each of its points
    std::function<void(float)> onFloat;
    std::function<void(const Vector3&)> onVector3;
    std::function<void(const Vector4&)> onVector4;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

class TweenService : public EngineService {
public:
    TweenService();

    void OnTweens() override;

    // Tweens made and not yet ended or killed.
    size_t activeCount() const;
    // Records in the pool, in use or free.
    size_t poolSize() const { return records_.size(); }

    // Used by Tween.
    TweenRecord& Create(TweenKind kind, Transform* transform, const Vector4& to, float duration);
    Tween Handle(const TweenRecord& r) const { return Tween(serial_, r.index, r.generation); }
    TweenRecord* Find(uint32_t service, uint32_t index, uint32_t generation);
    void Kill(TweenRecord& r, bool complete);
    int KillTarget(const void* key, const void* alsoKey, bool complete);
    bool IsTweening(const void* key, const void* alsoKey) const;
    bool Start(TweenRecord& r);
    // Files the record under a new target (or none, for null).
    void SetKey(TweenRecord& r, const void* key);

private:
    void Advance(TweenRecord& r, float dt);
    void Apply(TweenRecord& r, float t);
    void Finish(TweenRecord& r);
    float EndT(const TweenRecord& r) const;
    bool Alive(const TweenRecord& r) const { return !r.hasLife || r.life.get() != nullptr; }
    void Sweep();
    template <class Fn, class... Args>
    void CallKept(TweenRecord& r, Fn TweenRecord::*member, const Args&... args);

    // Target -> its records, an open-addressed table of list heads that only grows, so filing
    // and unfiling records allocates nothing once it has room for the targets seen at once.
    struct KeySlot {
        const void* key = nullptr;
        uint32_t head = kNoTweenRecord, tail = kNoTweenRecord;
    };
    size_t SlotOf(const void* key) const;  // the key's slot, or the empty slot where it would go
    void Link(TweenRecord& r);
    void Unlink(TweenRecord& r);
    void EraseSlot(size_t slot);
    void GrowSlots();
    void Collect(const void* key, std::vector<uint32_t>& out) const;

    uint32_t serial_;
    uint64_t nextMade_ = 1;
    std::vector<KeySlot> slots_;       // size a power of two, at most half full
    size_t keyCount_ = 0;
    std::vector<uint32_t> killScratch_;
    uint32_t nextSeed_ = 0x9e3779b9u;
    std::deque<TweenRecord> records_;  // a deque keeps records in place as it grows
    std::vector<uint32_t> active_;     // in order of making
    std::vector<uint32_t> free_;
    // Path buffers of ended path tweens, handed to the next path tween whatever record it gets.
    struct PathBuffers {
        std::vector<Vector3> points, poly;
        std::vector<float> lengths;
    };
    std::vector<PathBuffers> spareBuffers_;
    bool dirty_ = false;               // some record in active_ is dead
};

}  // namespace eng
