#pragma once
// One logger for the whole program. The game switches it off on a device; tests capture it.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);

    template <class... Args>
    static void Info(const Args&... args) { Emit(LogLevel::Info, args...); }
    template <class... Args>
    static void Warning(const Args&... args) { Emit(LogLevel::Warning, args...); }
    template <class... Args>
    static void Error(const Args&... args) { Emit(LogLevel::Error, args...); }

    // Off: nothing reaches the sink (the game turns the log off on a device).
    static void SetEnabled(bool on);
    static bool enabled();
    // Lines below this level are dropped.
    static void SetMinLevel(LogLevel level);
    // Replaces the output (stderr by default); an empty sink restores stderr.
    static void SetSink(Sink sink);

private:
    template <class... Args>
    static void Emit(LogLevel level, const Args&... args) {
        if (!Accepts(level)) return;
        std::ostringstream s;
        (s << ... << args);
        Write(level, s.str());
    }
    static bool Accepts(LogLevel level);
};

// Collects log lines while alive; used by tests to read what was reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& text() const { return text_; }
    bool Contains(std::string_view s) const { return text_.find(s) != std::string::npos; }
    int errors() const { return errors_; }
    void Clear() { text_.clear(); errors_ = 0; }

private:
    std::string text_;
    int errors_ = 0;
    bool wasEnabled_;
};

}  // namespace eng
