#pragma once
// The social SDK wrapper, on its own object under the app root.
// Waking: an initialised SDK is activated at once; otherwise it is initialised, and when that
// completes it is activated if it now reports itself initialised, else one warning line says
// the initialisation failed (later app events are still handed to the SDK).
// LogAppEvent(name): the log line "打点：" + name, then one app event of that name.
// SendRegistrationEvent: the predefined registration app event, once per install (mark
// kRegistrationMark).
// Share: the share-link dialog with the store page address (setting "storeUrl", see
// SdkSettings.h) as the link, word 452 as the title and word 453 as the description. When it
// completes:
//   1. cancelled or an error text: the log line "ShareLink Error: " + the error; nothing else;
//   2. a post id: the id is logged; nothing else;
//   3. otherwise "ShareLink success!" is logged; while today's share prize is unpaid it is
//      cleared, 10 diamonds are added and shown in the reward popup, the record is saved
//      without the save toast; in both cases analytics 38 goes out once per install.
#include <string_view>

#include "engine/platform/SocialService.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class SocialMgr : public eng::Component {
public:
    static constexpr int kSharePrizeDiamonds = 10;
    static constexpr int kShareTitleWord = 452;
    static constexpr int kShareDescriptionWord = 453;
    // No analytics event name holds a '#', so this mark never meets theirs.
    static constexpr std::string_view kRegistrationMark = "registered#social";

    static SocialMgr* Instance() { return _instance.get(); }

    // The wrapper holds no data of its own: these work with or without the object.
    static void LogAppEvent(std::string_view name);
    static void SendRegistrationEvent();
    static void Share();
    static void ShareCallback(const eng::ShareResult& result);

    void Awake() override;

private:
    void OnInitComplete();

    static inline eng::ObjectPtr<SocialMgr> _instance;
};
