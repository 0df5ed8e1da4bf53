#include "engine/platform/ActivityBridge.h"

#include <array>

#include "engine/platform/Log.h"

namespace eng {
namespace {
constexpr std::array<std::string_view, 2> kMethods = {"SetSplash", "HideSplash"};

std::vector<ActivityCall>& Calls() {
    static std::vector<ActivityCall> calls;
    return calls;
}
}  // namespace

void ActivityBridge::CallActivityMethod(std::string_view method, const std::vector<std::string>& args) {
    bool known = false;
    for (std::string_view m : kMethods) known = known || m == method;
    if (!known) throw ActivityMethodError("the activity has no method '" + std::string(method) + "'");
    // Argument values stay out of the log; only their number is shown.
    Log::Info("Activity call ", method, " (", args.size(), " arguments)");
    Calls().push_back({std::string(method), args});
}

const std::vector<ActivityCall>& ActivityBridge::calls() { return Calls(); }

void ActivityBridge::ClearCalls() { Calls().clear(); }

}  // namespace eng
