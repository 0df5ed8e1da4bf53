#pragma once
// Running the built game (or another program) from a window test.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace window_test {

struct RunResult {
    int exitCode = -1;
    bool timedOut = false;
    std::string output;  // stdout and stderr
};

// Runs a program without a shell, with extra environment entries ("NAME=value", overriding the
// inherited ones), its output to `logFile`, killing it after `timeout`.
RunResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                     std::chrono::seconds timeout, const std::filesystem::path& logFile);

// The built skarvel program (SKARVEL_EXE), or empty.
std::string SkarvelPath();

}  // namespace window_test
