#pragma once
// The booted app with a view of what reached the attribution and social stand-ins: the SDK
// event log read back from a mark set when the test begins.
#include <string>
#include <vector>

#include "engine/platform/SdkSupport.h"
#include "support/AppFixture.h"

namespace online_test {

struct Sent {
    std::string service;  // "attribution" or "social"
    std::string event;
    friend bool operator==(const Sent&, const Sent&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Sent& s) { return os << s.service << ":" << s.event; }

class SdkEventsTest : public app_test::AppTest {
protected:
    SdkEventsTest() { Mark(); }

    // Forgets what was sent so far.
    void Mark() { _from = eng::ReadSdkEventLog().size(); }
    // What was sent since the mark, oldest first; `service` empty gives both.
    std::vector<Sent> SentSinceMark(const std::string& service = "") const {
        std::vector<Sent> out;
        const std::vector<nlohmann::json> lines = eng::ReadSdkEventLog();
        for (size_t i = _from; i < lines.size(); ++i) {
            Sent s{lines[i].value("service", ""), lines[i].value("event", "")};
            if (service.empty() || s.service == service) out.push_back(std::move(s));
        }
        return out;
    }
    std::vector<std::string> Events(const std::string& service) const {
        std::vector<std::string> out;
        for (const Sent& s : SentSinceMark(service)) out.push_back(s.event);
        return out;
    }

private:
    size_t _from = 0;
};

}  // namespace online_test
