#pragma once
// Shared bits of the platform tests: readable values in failure messages, a scratch folder
// per test, and environment variables restored on scope exit.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <unistd.h>

#include "engine/platform/DateTime.h"

namespace eng {
inline void PrintTo(const DateTime& t, std::ostream* os) { *os << t.ToIso8601(); }
inline void PrintTo(const TimeSpan& t, std::ostream* os) { *os << t.Ticks() << " ticks"; }
}  // namespace eng

namespace platform_test {

class ScratchDir {
public:
    ScratchDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("skarvel-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets (or with nullopt unsets) an environment variable until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace platform_test
