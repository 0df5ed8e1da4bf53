#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>

namespace eng {
namespace {
struct LogState {
    bool enabled = true;
    LogLevel minLevel = LogLevel::Info;
    Log::Sink sink;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

bool Log::Accepts(LogLevel level) {
    const LogState& s = State();
    return s.enabled && level >= s.minLevel;
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (!s.enabled || level < s.minLevel) return;
    if (s.sink) {
        s.sink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool on) { State().enabled = on; }
bool Log::enabled() { return State().enabled; }
void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

LogCapture::LogCapture() : wasEnabled_(Log::enabled()) {
    Log::SetEnabled(true);
    Log::SetSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) ++errors_;
        text_.append(line);
        text_.push_back('\n');
    });
}

LogCapture::~LogCapture() {
    Log::SetSink({});
    Log::SetEnabled(wasEnabled_);
}

}  // namespace eng
