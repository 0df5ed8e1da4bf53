/*
 * Starts the attribution SDK in Awake and passes game events to it. SendEvent checks and sets a
 * stored mark, then leaves the recording to the RecordLater coroutine, while login and
 * registration events skip that delay.
 */
#include "online/AttributionMgr.h"

#include "engine/platform/AttributionService.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "online/SdkSettings.h"

void AttributionMgr::Awake() {
    _instance = this;
    eng::AttributionService& sdk = eng::AttributionService::Get();
    const std::string key = SdkSettings::AttributionDeveloperKey();
    if (key.empty()) return;
    sdk.SetDeveloperKey(key);
    sdk.SetAppId(kAppId);
    sdk.Start(key, gameObject().name());
    sdk.RequestConversionData(gameObject().name());
}

void AttributionMgr::SendEvent(std::string_view name, bool repeat) {
    if (!repeat) {
        const std::string mark = std::string(kMarkPrefix) + std::string(name);
        if (eng::PlayerPrefs::HasKey(mark)) return;
        // The mark is set before the delay, so a second request made during the wait is already
        // dropped.
        eng::PlayerPrefs::SetInt(mark, 1);
    }
    // The coroutine gets its own copy of the name, because the caller's view may be gone when it
    // resumes.
    StartCoroutine(RecordLater(std::string(name)));
}

eng::Routine AttributionMgr::RecordLater(std::string name) {
    co_await eng::WaitForSeconds(kSendDelay);
    eng::AttributionService::Get().RecordEvent(name);
}

void AttributionMgr::SendLoginEvent() { eng::AttributionService::Get().RecordLoginEvent(); }

void AttributionMgr::SendRegistrationEvent() {
    if (eng::PlayerPrefs::HasKey(kRegistrationMark)) return;
    eng::PlayerPrefs::SetInt(kRegistrationMark, 1);
    eng::AttributionService::Get().RecordRegistrationEvent();
}
