#pragma once
// Stand-in for the install-attribution SDK. Events are appended to the SDK event log in the
// data folder (see SdkSupport.h); the set-up calls are recorded. The developer key is kept for
// the SDK only and never written to the log or the event file.
#include <map>
#include <string>
#include <string_view>

#include "engine/time/Engine.h"

namespace eng {

class AttributionService final : public EngineService {
public:
    // Names of the predefined events in the event log.
    static constexpr std::string_view kLoginEvent = "login";
    static constexpr std::string_view kRegistrationEvent = "registration";

    static AttributionService& Get() { return Engine::Current().Service<AttributionService>(); }

    void SetDeveloperKey(std::string_view key) { developerKey_ = std::string(key); }
    void SetAppId(std::string_view appId) { appId_ = std::string(appId); }
    // `receiverName` names the scene object that would receive the SDK's replies.
    void Start(std::string_view developerKey, std::string_view receiverName);
    void RequestConversionData(std::string_view receiverName);
    void RecordEvent(std::string_view name, const std::map<std::string, std::string>& values = {});
    void RecordLoginEvent() { RecordEvent(kLoginEvent); }
    void RecordRegistrationEvent() { RecordEvent(kRegistrationEvent); }

    // What was called.
    const std::string& developerKey() const { return developerKey_; }
    const std::string& appId() const { return appId_; }
    bool started() const { return started_; }
    const std::string& receiverName() const { return receiverName_; }
    int conversionDataRequests() const { return conversionDataRequests_; }

private:
    std::string developerKey_;
    std::string appId_;
    bool started_ = false;
    std::string receiverName_;
    int conversionDataRequests_ = 0;
};

}  // namespace eng
