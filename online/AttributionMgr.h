#pragma once
// The install-attribution SDK wrapper, on its own object under the app root.
// Waking: sets the developer key (setting "attributionDevKey", see SdkSettings.h) and the
// application id, starts the SDK with the key and this object's name as the receiver of its
// replies, and asks for the conversion data. Without a valid key the SDK is not started (the
// settings reader has logged why); events are then still handed to it.
// SendEvent(name, repeat): when `repeat` is false the event goes out once per install, marked in
// the preference store under kMarkPrefix + name (apart from the analytics marks, which are the
// bare names); the event is recorded by its bare name, without values, 2 s of scaled time later,
// in send order. Events still waiting are lost if the app ends.
// SendLoginEvent records the predefined login event at once, every time; SendRegistrationEvent
// the predefined registration event at once, once per install (mark kRegistrationMark).
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

class AttributionMgr : public eng::Component {
public:
    static constexpr const char* kAppId = "com.tolvenor.skarvel";
    // No analytics event name holds a '#', so these marks never meet theirs.
    static constexpr std::string_view kMarkPrefix = "attribution#";
    static constexpr std::string_view kRegistrationMark = "registered#attribution";
    static constexpr float kSendDelay = 2.f;  // scaled seconds

    static AttributionMgr* Instance() { return _instance.get(); }

    void SendEvent(std::string_view name, bool repeat);
    static void SendLoginEvent();
    static void SendRegistrationEvent();

    void Awake() override;

private:
    eng::Routine RecordLater(std::string name);

    static inline eng::ObjectPtr<AttributionMgr> _instance;
};
