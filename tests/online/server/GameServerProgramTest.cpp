// The program skarvel-gameserver: it answers on the port it prints, stops on SIGTERM, and a
// save made before a restart is returned by login after it.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/codec/Json.h"
#include "engine/platform/Http.h"
#include "engine/platform/HttpLib.h"
#include "server/PackedSave.h"

// Runs the server as a separate process and talks to it over HTTP, with a database file that
// outlives the process. A small wrapper spawns it, gathers its stdout from a pipe to learn the
// port, and ends it with SIGTERM. The test makes an account and saves in a first run, then logs in
// during a second run on the same file. WaitForPort() has to come before a request, and Stop()
// before the log is judged, as it collects the rest of the output.
extern char** environ;

namespace {

// One run of the program with its stdout on a pipe.
class Program {
public:
    explicit Program(const std::string& db) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string exe = SKARVEL_GAMESERVER_EXE;
        // Port 0 lets the system pick a free port, so runs side by side do not collide; the real
        // one is read from the output.
        std::string a1 = "--port", a2 = "0", a3 = "--db", a4 = db;
        char* argv[] = {exe.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
        if (posix_spawn(&_pid, exe.c_str(), &actions, nullptr, argv, environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the write end. While one stays open, read() never
        // reports the end of the stream, and the loop in Stop() would not finish.
        close(fds[1]);
        _out = fds[0];
    }
    ~Program() {
        // Also covers a test that ends early at an ASSERT. After an explicit Stop() this does
        // nothing, as _pid is already -1.
        Stop();
        if (_out >= 0) close(_out);
    }

    // The port from the "listening on 127.0.0.1:<port>" line; 0 if it does not come in 10 s.
    int WaitForPort() {
        const std::string marker = "listening on 127.0.0.1:";
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            // The whole text is searched again after a read, since the line may arrive in pieces.
            // The newline is awaited too, or "80" might be taken for a port that goes on with more
            // digits.
            if (auto at = _text.find(marker); at != std::string::npos) {
                const auto end = _text.find('\n', at);
                if (end != std::string::npos) return std::stoi(_text.substr(at + marker.size(), end));
            }
            // The output has ended, so the program is gone and waiting out the ten seconds would
            // be pointless.
            if (!Read(100)) break;
        }
        return 0;
    }
    // Stops the program and returns its exit status (or -1).
    int Stop() {
        if (_pid <= 0) return -1;
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        // What the program wrote before it ended is still in the pipe, so it is read until the
        // stream closes.
        while (Read(100)) {
        }
        // A program killed by the signal, instead of leaving by itself, gives -1 and not 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& output() const { return _text; }

private:
    bool Read(int ms) {
        pollfd p{_out, POLLIN, 0};
        // True means that the stream may still deliver, not that something was read; a wait
        // without data must not look like the end.
        if (poll(&p, 1, ms) <= 0) return true;
        char buf[512];
        const ssize_t n = read(_out, buf, sizeof buf);
        if (n <= 0) return false;
        _text.append(buf, static_cast<size_t>(n));
        return true;
    }

    pid_t _pid = -1;
    int _out = -1;
    std::string _text;
};

nlohmann::json Get(int port, const std::string& target) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(5, 0);
    auto res = client.Get(target.c_str());
    // A failure gives a null value, whose "code" equals no string, so the caller's comparison
    // fails.
    if (!res || res->status != 200) return nullptr;
    auto json = eng::ParseJson(res->body);
    return json ? *json : nullptr;
}

std::string Q(const std::string& value) { return eng::Http::EscapeQueryValue(value); }

TEST(GameServerProgramTest, AnswersOnItsPortAndKeepsSavesAcrossARestart) {
    // The process ID keeps the databases of parallel runs apart.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("skarvel-gameserver-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string db = (dir / "store.sqlite").string();
    // The space and the ampersand would break the query if they were not escaped, so the login
    // also proves that the value came through whole.
    const std::string password = "pass word&1";
    {
        Program server(db);
        const int port = server.WaitForPort();
        ASSERT_GT(port, 0) << server.output();
        EXPECT_EQ(Get(port, "/rank_service/getVersion?platform=Android&version=1")["code"], "0");
        const auto made = Get(port, "/rank_service/createRole?account=a%40b.cc&nickName=Ann&password=" + Q(password) +
                                        "&platform=Android&data=" + Q(gameserver::PackRecord({{"coin", 1}})));
        ASSERT_EQ(made["code"], "0");
        ASSERT_EQ(Get(port, "/rank_service/savePlayer?account=a%40b.cc&platform=Android&data=" +
                                Q(gameserver::PackRecord({{"coin", 654}})))["code"],
                  "0");
        EXPECT_EQ(server.Stop(), 0);
        EXPECT_NE(server.output().find("GET /rank_service/savePlayer 200"), std::string::npos) << server.output();
        EXPECT_EQ(server.output().find("pass"), std::string::npos) << "no query value reaches the log";
        EXPECT_EQ(server.output().find('?'), std::string::npos);
    }
    {
        Program server(db);
        const int port = server.WaitForPort();
        ASSERT_GT(port, 0) << server.output();
        const auto login =
            Get(port, "/rank_service/login?account=a%40b.cc&password=" + Q(password) + "&platform=Android");
        ASSERT_EQ(login["code"], "0");
        auto record = gameserver::UnpackRecord(login["data"].get<std::string>());
        ASSERT_TRUE(record);
        // 654 is from the later save; 1 would mean that just the creation had been kept.
        EXPECT_EQ((*record)["coin"], 654);
        // Neither packed record contained a playerId, so the server added it.
        EXPECT_TRUE((*record)["playerId"].is_number_integer());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
