/*
 * Appends SDK events to a shared log file as single JSON lines and reads the log back as objects.
 * The file is opened and closed on each append, so no handle or state is kept between calls.
 */
#include "engine/platform/SdkSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/codec/Json.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace eng {

std::filesystem::path SdkEventLogPath() { return Paths::DataDir() / "sdk_events.jsonl"; }

void AppendSdkEvent(std::string_view service, std::string_view event, nlohmann::json extra) {
    nlohmann::json line = nlohmann::json::object();
    line["time"] = Clock::UtcNow().ToIso8601();
    line["service"] = std::string(service);
    line["event"] = std::string(event);
    // Copied last, so a "time", "service" or "event" key in extra replaces the value set above. An
    // extra that is not an object is ignored.
    if (extra.is_object())
        for (auto& [k, v] : extra.items()) line[k] = v;
    // Ill-formed UTF-8 from a caller becomes U+FFFD instead of losing the line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // dump escapes newlines inside strings, so this one is the only line break and the reader can
    // split on it.
    text.push_back('\n');

    const std::filesystem::path path = SdkEventLogPath();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        Log::Error("cannot open the SDK event log ", path.string(), ": ", std::strerror(errno));
        return;
    }
    std::string_view rest = text;
    // write may take only part of the text: if 80 of 120 bytes go out, the next pass sends the
    // other 40.
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("cannot write the SDK event log ", path.string(), ": ", std::strerror(errno));
            break;
        }
        rest.remove_prefix(static_cast<size_t>(n));
    }
    ::close(fd);
}

std::vector<nlohmann::json> ReadSdkEventLog() {
    std::vector<nlohmann::json> out;
    const std::filesystem::path path = SdkEventLogPath();
    if (!Paths::Exists(path)) return out;
    Result<std::string> text = Paths::ReadFile(path);
    if (!text) {
        Log::Error("cannot read the SDK event log: ", text.error());
        return out;
    }
    std::string_view rest = *text;
    while (!rest.empty()) {
        // A last line without a newline ends at the end of the text; the second min keeps the step
        // past the newline from overrunning it.
        const size_t end = std::min(rest.find('\n'), rest.size());
        if (Result<nlohmann::json> j = ParseJson(rest.substr(0, end)); j && j->is_object()) out.push_back(std::move(*j));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return out;
}

}  // namespace eng
