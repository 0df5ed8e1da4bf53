/*
 * Runs a program as a child process with an adjusted environment, its output going to a log file,
 * and polls it until it exits or the timeout passes. The log is read back only once the child has
 * been reaped.
 */
#include "window/RunProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace window_test {

RunResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                     std::chrono::seconds timeout, const std::filesystem::path& logFile) {
    RunResult r;
    std::vector<std::string> envStore(extraEnv);
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool overridden = false;
        // Names match up to and including '=': an extra "AB=1" replaces an inherited "AB=2" but
        // keeps "ABC=3".
        for (const std::string& x : extraEnv)
            overridden |= entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
        if (!overridden) envStore.push_back(entry);
    }
    // These pointers borrow from args and envStore, so neither may change before the spawn.
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : envStore) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open: stderr copies the redirected stdout, so both share one file offset.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    // Returns the error number itself, and takes argv[0] as a path without searching PATH.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        r.output = std::string("cannot start ") + args[0] + ": " + std::strerror(rc);
        return r;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (true) {
        const pid_t w = waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait collects the child and leaves no
            // zombie.
            waitpid(pid, &status, 0);
            r.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal has no exit status, so exitCode keeps its initial value.
    if (!r.timedOut && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    std::ifstream log(logFile);
    std::stringstream text;
    text << log.rdbuf();
    r.output = text.str();
    return r;
}


std::string SkarvelPath() {
#ifdef SKARVEL_EXE
    return SKARVEL_EXE;
#else
    const char* env = std::getenv("SKARVEL_EXE");
    return env ? env : "";
#endif
}

}  // namespace window_test
