#pragma once
// The one door for analytics: events are named by their index in a fixed table of 234 names.
// A non-repeating event goes out once per install (a preference key named after the event
// marks it sent); every event reaches the social SDK as an app event 2 seconds later.
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

class SDKEventMgr : public eng::Component {
public:
    static constexpr int kEventCount = 234;

    static SDKEventMgr* Instance() { return _instance.get(); }

    // The name at `index`; "" for an index outside the table or a slot nothing sends.
    static std::string_view EventName(int index);

    void SendEvent(int index, bool repeat);

    void Awake() override { _instance = this; }

private:
    eng::Routine SendLater(std::string name);

    static inline eng::ObjectPtr<SDKEventMgr> _instance;
};
