#pragma once
// Calls into the Android activity by method name. The desktop and the tests have no activity:
// a known method is logged and recorded, an unknown one fails as it would on the phone.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Raised to the caller when the activity has no such method.
class ActivityMethodError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ActivityCall {
    std::string method;
    std::vector<std::string> args;
};

class ActivityBridge {
public:
    // Known methods: "SetSplash" and "HideSplash". Anything else throws ActivityMethodError.
    static void CallActivityMethod(std::string_view method, const std::vector<std::string>& args = {});

    // Every call that succeeded, in order (for tests).
    static const std::vector<ActivityCall>& calls();
    static void ClearCalls();
};

}  // namespace eng
