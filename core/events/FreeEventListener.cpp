/*
 * Keeps the listener list and sends the event to it. The AddListener forms pack their callable
 * into an Entry with its identity and pass it to Add, and the RemoveListener forms describe the
 * same identity to Remove. Adding, removing and sending each begin by dropping entries whose owner
 * has died.
 */
#include "core/events/FreeEventListener.h"

#include <algorithm>

#include "engine/platform/Log.h"

void FreeEventListener::AddListener(void (*fn)(), bool init) {
    if (!fn) return NullListener();
    using F = void (*)();
    auto e = std::make_shared<Entry>();
    e->kind = &typeid(F);
    e->id = std::make_shared<F>(fn);
    e->same = &SameFunction;
    e->call = fn;
    Add(std::move(e), init);
}

void FreeEventListener::RemoveListener(void (*fn)()) {
    using F = void (*)();
    // The address of the parameter serves as the probe, which is read only during this call.
    Remove(nullptr, &typeid(F), &fn, &SameFunction);
}

void FreeEventListener::Add(EntryPtr entry, bool init) {
    DropDead();
    _listeners.push_back(entry);
    // Only the new listener is called: the others already show the current state.
    if (init) entry->call();
}

void FreeEventListener::Remove(const void* owner, const std::type_info* kind, const void* probe,
                               bool (*same)(const void*, const void*)) {
    DropDead();
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
        const Entry& e = **it;
        // The kind is compared before same(), which casts both untyped pointers to the type that
        // kind stands for.
        if (e.owner == owner && *e.kind == *kind && same(e.id.get(), probe)) {
            // A reverse iterator's base() is one past its element, hence the step forward first.
            _listeners.erase(std::next(it).base());
            return;
        }
    }
}

void FreeEventListener::SendEvent() {
    DropDead();
    if (_listeners.empty()) return;
    // A copy: listeners may change the list, or destroy this event's owner, while it runs.
    const std::vector<EntryPtr> snapshot = _listeners;
    for (const EntryPtr& e : snapshot) {
        // Checked again for each entry, because an earlier listener may have destroyed this one's
        // owner.
        if (e->alive()) e->call();
    }
}

int FreeEventListener::listenerCount() const {
    return static_cast<int>(std::count_if(_listeners.begin(), _listeners.end(), [](const EntryPtr& e) { return e->alive(); }));
}

void FreeEventListener::DropDead() {
    std::erase_if(_listeners, [](const EntryPtr& e) { return !e->alive(); });
}

void FreeEventListener::NullListener() {
    eng::Log::Error("FreeEventListener: a listener needs an object and a method; nothing was added");
}
