/*
 * Stores callbacks by event kind and invokes those that match the event that came in.
 */
#include "engine/ui/EventTrigger.h"

namespace eng {

// Returns the first match only, while Run calls every match, so duplicates pushed straight into
// triggers still run.
UIEvent<BaseEventData&>& EventTrigger::Entries(EventTriggerType type) {
    for (auto& t : triggers)
        if (t.eventID == type) return t.callback;
    triggers.push_back({type, {}});
    return triggers.back().callback;
}

// The size is read again each round, so an entry of the same kind added by a callback runs in this
// pass too.
void EventTrigger::Run(EventTriggerType type, BaseEventData& e) {
    // By index: a callback may add entries.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

}  // namespace eng
