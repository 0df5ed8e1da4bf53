#pragma once
// The one door for analytics: events are named by their index in a fixed table of 234 names.
// SendEvent(index, repeat), in this order:
//   1. the video events 16 to 26 go to AttributionMgr.SendEvent(name, repeat), which keeps its
//      own once-per-install mark;
//   2. when `repeat` is false the event goes out once per install: a preference key named
//      after the event marks it sent, and a marked event stops here;
//   3. 2 s of scaled time later the name reaches the social SDK (SocialMgr.LogAppEvent), in
//      send order; events still waiting are lost if the app ends.
// Play time: from waking, every scaled second adds 1 to GameData.activeTime_every (seconds
// played today); the count reaching 600 sends event 27, reaching 1800 event 28, once per install
// each. Nothing is counted while the time scale is 0.
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

class SDKEventMgr : public eng::Component {
public:
    static constexpr int kEventCount = 234;
    static constexpr int kFirstAttributionEvent = 16;
    static constexpr int kLastAttributionEvent = 26;
    static constexpr float kSendDelay = 2.f;  // scaled seconds
    static constexpr int kPlayTimeEvent600 = 27;
    static constexpr int kPlayTimeEvent1800 = 28;

    static SDKEventMgr* Instance() { return _instance.get(); }

    // The name at `index`; "" for an index outside the table or a slot nothing sends.
    static std::string_view EventName(int index);

    void SendEvent(int index, bool repeat);

    void Awake() override;

private:
    eng::Routine SendLater(std::string name);
    eng::Routine CountPlayTime();

    static inline eng::ObjectPtr<SDKEventMgr> _instance;
};
