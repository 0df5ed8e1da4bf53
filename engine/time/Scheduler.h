#pragma once
// The Engine's routine runner and delayed-call scheduler. Game code reaches them through
// Component (StartCoroutine, Invoke, ...); only the Engine drives them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace eng {

class Component;

struct RoutineEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    RoutineEntry* parent = nullptr;  // routine waiting for this one to end
    RoutineEntry* child = nullptr;   // routine this one waits for
    RoutineEntry* ownerNext = nullptr;  // the owner's next live routine
    bool running = false;
    bool stopped = false;
    bool dead = false;
};

class RoutineRunner {
public:
    explicit RoutineRunner(const TimeState& time) : time_(time) {}
    ~RoutineRunner();

    // Starts a routine owned by `owner` and runs it to its first wait.
    Coroutine Start(Component& owner, Routine routine);
    // Starts `child` for the routine behind `parent`; false when the child ended at once.
    bool StartChild(Routine::Handle parent, Routine child);
    void Stop(uint64_t id);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait has ended; endOfFrame selects the end-of-frame waits.
    void Tick(bool endOfFrame);
    // Drops finished entries (called once a frame, outside any routine).
    void Compact();
    void Clear();

    const TimeState& time() const { return time_; }
    bool inEndPhase() const { return inEndPhase_; }
    // A routine began waiting for the end of the frame.
    void NoteEndOfFrameWait() { ++endOfFrameWaits_; }
    size_t liveCount() const;

private:
    bool Ready(const RoutineEntry& e, bool endOfFrame) const;
    RoutineEntry* Create(Component& owner, Routine::Handle h);
    void Resume(RoutineEntry* e);
    void Finish(RoutineEntry* e);
    void StopEntry(RoutineEntry* e);

    const TimeState& time_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;  // in order of id
    std::vector<std::unique_ptr<RoutineEntry>> spare_;    // compacted entries, reused by Create
    uint64_t nextId_ = 1;
    bool inEndPhase_ = false;
    size_t endOfFrameWaits_ = 0;  // at least the routines waiting for the end of the frame
};

class InvokeScheduler {
public:
    explicit InvokeScheduler(const TimeState& time) : time_(time) {}

    // False (and an error is logged) when the method is not registered on the component.
    bool Schedule(Component& owner, std::string_view method, float delay, float period);
    void Cancel(const Component& owner, std::string_view method);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view method) const;
    // Fires every call that is due, earliest first; calls planned while firing wait for the next frame.
    void Tick();
    void Clear();

    static constexpr uint32_t kNoEntry = UINT32_MAX;

private:
    struct Entry {
        Component* owner;
        int method;      // index into the owner's registered methods
        double due;
        double period;   // < 0: once
        uint64_t seq;
        uint32_t prev;   // the owner's other pending calls (slot indices)
        uint32_t next;
        bool cancelled;  // no longer pending; the slot is freed at the end of the next Tick
        bool used;       // false: the slot is on the free list
    };
    // A call in the queue of due times: the earliest (then the first planned) on top. A call
    // cancelled or fired leaves its item behind, which is passed over when it comes up (its
    // slot's seq no longer matches or the slot is cancelled).
    struct Queued {
        double due;
        uint64_t seq;
        uint32_t slot;
    };
    static bool Later(const Queued& a, const Queued& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    void Drop(uint32_t slot);
    void Enqueue(uint32_t slot);

    const TimeState& time_;
    std::vector<Entry> slots_;
    std::vector<uint32_t> free_;
    std::vector<Queued> queue_;     // a heap by Later
    std::vector<uint32_t> dropped_;  // cancelled slots, freed at the end of the next Tick
    std::vector<uint32_t> due_;      // reused every frame
    size_t live_ = 0;                // calls pending
    uint64_t nextSeq_ = 1;
};

}  // namespace eng
