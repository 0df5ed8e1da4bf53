#include "engine/platform/AttributionService.h"

#include "engine/platform/SdkSupport.h"

namespace eng {

void AttributionService::Start(std::string_view developerKey, std::string_view receiverName) {
    developerKey_ = std::string(developerKey);
    receiverName_ = std::string(receiverName);
    started_ = true;
}

void AttributionService::RequestConversionData(std::string_view receiverName) {
    receiverName_ = std::string(receiverName);
    ++conversionDataRequests_;
}

void AttributionService::RecordEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    nlohmann::json extra = nlohmann::json::object();
    extra["values"] = nlohmann::json::object();
    for (const auto& [k, v] : values) extra["values"][k] = v;
    AppendSdkEvent("attribution", name, std::move(extra));
}

}  // namespace eng
