#include "engine/time/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {
// Frame times are sums of 1/60 steps; this keeps a 0.05 s wait at exactly three frames.
constexpr double kTimeEpsilon = 1e-5;

RoutineRunner& Runner() { return Engine::Current().routines(); }

void BeginWait(Routine::Handle h, RoutineWait::Kind kind) {
    const RoutineRunner& r = Runner();
    RoutineWait& w = h.promise().wait;
    w = RoutineWait{};
    w.kind = kind;
    w.frame = r.time().frameCount;
    w.beganInEndPhase = r.inEndPhase();
}
}  // namespace

// ---- routine frames ------------------------------------------------------------------------

namespace {
// Frames are rounded up to 64 bytes; up to 4 KiB they are kept on a free list per size.
// Under the address sanitizer every frame is its own allocation, so a use after the end shows.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 64;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
struct FreeFrame {
    FreeFrame* next;
};
thread_local FreeFrame* g_freeFrames[kFrameClasses] = {};  // plain pointers: nothing to tear down
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = std::max<std::size_t>(1, (size + kFrameGrain - 1) / kFrameGrain);
    if (!kPoolFrames || cls >= kFrameClasses) return ::operator new(size);
    if (FreeFrame* f = g_freeFrames[cls]) {
        g_freeFrames[cls] = f->next;
        return f;
    }
    return ::operator new(cls * kFrameGrain);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    const std::size_t cls = std::max<std::size_t>(1, (size + kFrameGrain - 1) / kFrameGrain);
    if (!kPoolFrames || cls >= kFrameClasses) {
        ::operator delete(p);
        return;
    }
    auto* f = static_cast<FreeFrame*>(p);
    f->next = g_freeFrames[cls];
    g_freeFrames[cls] = f;
}

// ---- awaitables ---------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

bool Routine::await_suspend(Handle parent) {
    return Runner().StartChild(parent, std::move(*this));
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Kind::Scaled);
    h.promise().wait.until = Runner().time().time + seconds_;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Kind::Realtime);
    h.promise().wait.until = Runner().time().unscaledTime + seconds_;
}

void NextFrame::await_suspend(Routine::Handle h) const { BeginWait(h, RoutineWait::Kind::NextFrame); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Kind::EndOfFrame);
    Runner().NoteEndOfFrameWait();
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Kind::Until);
    h.promise().wait.predicate = &pred_;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Kind::While);
    h.promise().wait.predicate = &pred_;
}

// ---- routine runner -----------------------------------------------------------------------

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Clear() {
    for (auto& e : entries_) {
        if (e->handle) e->handle.destroy();
        e->handle = {};
    }
    entries_.clear();
    spare_.clear();
}

size_t RoutineRunner::liveCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

RoutineEntry* RoutineRunner::Create(Component& owner, Routine::Handle h) {
    std::unique_ptr<RoutineEntry> e;
    if (spare_.empty()) {
        e = std::make_unique<RoutineEntry>();
    } else {
        e = std::move(spare_.back());
        spare_.pop_back();
        *e = RoutineEntry{};
    }
    e->id = nextId_++;
    e->owner = &owner;
    e->handle = h;
    h.promise().entry = e.get();
    ++owner.routineCount_;
    // Appended to the owner's list, so StopAll meets them in order of starting.
    RoutineEntry** link = &owner.firstRoutine_;
    while (*link) link = &(*link)->ownerNext;
    *link = e.get();
    entries_.push_back(std::move(e));
    return entries_.back().get();
}

Coroutine RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    RoutineEntry* e = Create(owner, h);
    const uint64_t id = e->id;
    Resume(e);
    return Coroutine{id};
}

bool RoutineRunner::StartChild(Routine::Handle parentHandle, Routine child) {
    RoutineEntry* parent = parentHandle.promise().entry;
    Routine::Handle h = child.Release();
    if (!h || !parent) {
        if (h) h.destroy();
        return false;
    }
    RoutineEntry* e = Create(*parent->owner, h);
    e->parent = parent;
    parent->child = e;
    BeginWait(parentHandle, RoutineWait::Kind::Child);
    Resume(e);
    // Ended at once: the parent goes on without suspending.
    if (e->dead) {
        parent->child = nullptr;
        return false;
    }
    return true;
}

bool RoutineRunner::Ready(const RoutineEntry& e, bool endOfFrame) const {
    const RoutineWait& w = e.handle.promise().wait;
    if (endOfFrame) {
        return w.kind == RoutineWait::Kind::EndOfFrame && (w.frame < time_.frameCount || !w.beganInEndPhase);
    }
    if (w.frame >= time_.frameCount) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Scaled: return time_.time + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Realtime: return time_.unscaledTime + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Until: return (*w.predicate)();
        case RoutineWait::Kind::While: return !(*w.predicate)();
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::EndOfFrame:
        case RoutineWait::Kind::Child: return false;
    }
    return false;
}

void RoutineRunner::Resume(RoutineEntry* e) {
    e->running = true;
    e->handle.resume();
    e->running = false;
    if (e->stopped || e->handle.done()) Finish(e);
}

void RoutineRunner::Finish(RoutineEntry* e) {
    if (e->dead) return;
    e->dead = true;
    if (e->child) StopEntry(e->child);
    e->handle.destroy();
    e->handle = {};
    --e->owner->routineCount_;
    for (RoutineEntry** link = &e->owner->firstRoutine_; *link; link = &(*link)->ownerNext)
        if (*link == e) {
            *link = e->ownerNext;
            break;
        }
    e->ownerNext = nullptr;
    RoutineEntry* parent = e->parent;
    e->parent = nullptr;
    if (parent && !parent->dead && parent->child == e) {
        parent->child = nullptr;
        if (!parent->stopped && !parent->running) Resume(parent);
    }
}

void RoutineRunner::StopEntry(RoutineEntry* e) {
    if (e->dead || e->stopped) return;
    e->stopped = true;
    e->parent = nullptr;  // a stopped child does not wake its parent
    if (e->child) StopEntry(e->child);
    if (!e->running) Finish(e);
}

void RoutineRunner::Stop(uint64_t id) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const std::unique_ptr<RoutineEntry>& e, uint64_t v) { return e->id < v; });
    if (it != entries_.end() && (*it)->id == id) StopEntry(it->get());
}

void RoutineRunner::StopAll(const Component& owner) {
    // Stopping one routine may end others of the list (its child), so the walk starts over
    // after each; only routines stopped while running (the caller's own) stay in the list.
    for (RoutineEntry* e = owner.firstRoutine_; e;) {
        if (!e->stopped && !e->dead) {
            StopEntry(e);
            e = owner.firstRoutine_;
        } else {
            e = e->ownerNext;
        }
    }
}

void RoutineRunner::Tick(bool endOfFrame) {
    // The end-of-frame pass is skipped when no routine can be waiting for it. The count is
    // rebuilt by the pass: waits begun during it, and waits it found and left for later.
    if (endOfFrame) {
        if (endOfFrameWaits_ == 0) return;
        endOfFrameWaits_ = 0;
    }
    inEndPhase_ = endOfFrame;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = entries_[i].get();
        if (e->dead || e->stopped || e->running) continue;
        if (endOfFrame && e->handle.promise().wait.kind != RoutineWait::Kind::EndOfFrame) continue;
        bool ready;
        try {
            ready = Ready(*e, endOfFrame);
        } catch (const std::exception& ex) {
            Log::Error("Routine wait condition failed: ", ex.what());
            StopEntry(e);
            continue;
        }
        if (ready)
            Resume(e);
        else if (endOfFrame)
            ++endOfFrameWaits_;
    }
    inEndPhase_ = false;
}

void RoutineRunner::Compact() {
    size_t w = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->dead)
            spare_.push_back(std::move(entries_[i]));
        else
            entries_[w++] = std::move(entries_[i]);
    }
    entries_.resize(w);
}

// ---- delayed calls ------------------------------------------------------------------------

bool InvokeScheduler::Schedule(Component& owner, std::string_view method, float delay, float period) {
    const int idx = owner.FindInvoke(method);
    if (idx < 0) {
        Log::Error("Trying to invoke method ", owner.name(), ".", method, " which is not registered");
        return false;
    }
    uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    slots_[slot] = Entry{&owner, idx, time_.time + std::max(0.f, delay), period, nextSeq_++,
                         kNoEntry, owner.firstInvoke_, false, true};
    if (owner.firstInvoke_ != kNoEntry) slots_[owner.firstInvoke_].prev = slot;
    owner.firstInvoke_ = slot;
    ++owner.invokeCount_;
    ++live_;
    Enqueue(slot);
    return true;
}

void InvokeScheduler::Enqueue(uint32_t slot) {
    const Entry& e = slots_[slot];
    queue_.push_back(Queued{e.due, e.seq, slot});
    std::push_heap(queue_.begin(), queue_.end(), &Later);
}

// Takes the call out of its owner's pending list; the slot stays until the end of Tick so a
// call planned while firing never lands in a slot that is still queued to fire.
void InvokeScheduler::Drop(uint32_t slot) {
    Entry& e = slots_[slot];
    e.cancelled = true;
    dropped_.push_back(slot);
    --live_;
    if (e.prev != kNoEntry)
        slots_[e.prev].next = e.next;
    else
        e.owner->firstInvoke_ = e.next;
    if (e.next != kNoEntry) slots_[e.next].prev = e.prev;
    e.prev = e.next = kNoEntry;
    --e.owner->invokeCount_;
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view method) {
    if (owner.invokeCount_ == 0) return;
    const int idx = owner.FindInvoke(method);
    for (uint32_t s = owner.firstInvoke_; s != kNoEntry;) {
        const uint32_t next = slots_[s].next;
        if (slots_[s].method == idx) Drop(s);
        s = next;
    }
}

void InvokeScheduler::CancelAll(const Component& owner) {
    while (owner.firstInvoke_ != kNoEntry) Drop(owner.firstInvoke_);
}

bool InvokeScheduler::IsPending(const Component& owner, std::string_view method) const {
    if (owner.invokeCount_ == 0) return false;
    const int idx = owner.FindInvoke(method);
    for (uint32_t s = owner.firstInvoke_; s != kNoEntry; s = slots_[s].next)
        if (slots_[s].method == idx) return true;
    return false;
}

// Called once every component is gone, so no owner is left to unlink.
void InvokeScheduler::Clear() {
    slots_.clear();
    free_.clear();
    queue_.clear();
    dropped_.clear();
    live_ = 0;
}

void InvokeScheduler::Tick() {
    // Every call due now, earliest first (then in the order planned), taken before any fires:
    // calls planned while firing wait for the next frame.
    due_.clear();
    while (!queue_.empty() && time_.time + kTimeEpsilon >= queue_.front().due) {
        std::pop_heap(queue_.begin(), queue_.end(), &Later);
        const Queued q = queue_.back();
        queue_.pop_back();
        const Entry& e = slots_[q.slot];
        if (e.used && !e.cancelled && e.seq == q.seq) due_.push_back(q.slot);
    }
    for (uint32_t i : due_) {
        // Calls planned while firing take free slots only, never one queued here.
        Entry& e = slots_[i];
        if (e.cancelled) continue;
        Component* owner = e.owner;
        const int method = e.method;
        if (e.period >= 0.0) {
            e.due += e.period > 0.0 ? e.period : Time::kFixedStep;
            Enqueue(i);
        } else {
            Drop(i);
        }
        owner->invokables_[static_cast<size_t>(method)]->fn();
    }
    for (uint32_t i : dropped_) {
        Entry& e = slots_[i];
        if (e.used && e.cancelled) {
            e.used = false;
            free_.push_back(i);
        }
    }
    dropped_.clear();
    // Items of cancelled calls wait in the queue until their time; once they outnumber the
    // pending calls the queue is made again from the pending calls alone.
    if (queue_.size() > 2 * live_ + 64) {
        queue_.clear();
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].used && !slots_[i].cancelled) queue_.push_back(Queued{slots_[i].due, slots_[i].seq, i});
        std::make_heap(queue_.begin(), queue_.end(), &Later);
    }
}

}  // namespace eng
