// skarvel-gameserver: the local game server. Serves the game's endpoints on 127.0.0.1 until
// SIGINT or SIGTERM. The store is a SQLite file under the player's data folder unless --db
// names another (":memory:" keeps nothing). Prints "listening on 127.0.0.1:<port>" once
// ready, then one line per request (path and status only).
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include <pthread.h>

#include "engine/codec/Text.h"
#include "engine/platform/Paths.h"
#include "server/Server.h"
#include "server/Service.h"
#include "server/Store.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: skarvel-gameserver [--port N] [--db FILE]\n"
                 "  --port N    port on 127.0.0.1 (default 8083; 0 picks a free one)\n"
                 "  --db FILE   the SQLite store (default gameserver.sqlite in the data folder;\n"
                 "              :memory: keeps nothing)\n");
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8083;
    std::string db;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            auto v = eng::ParseInt(argv[++i]);
            if (!v || *v < 0 || *v > 65535) {
                std::fprintf(stderr, "skarvel-gameserver: --port needs a number from 0 to 65535\n");
                return 2;
            }
            port = static_cast<int>(*v);
        } else if (a == "--db" && i + 1 < argc) {
            db = argv[++i];
            if (db.empty()) {
                std::fprintf(stderr, "skarvel-gameserver: --db needs a file name\n");
                return 2;
            }
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "skarvel-gameserver: unknown argument '%s'\n", a.c_str());
            Usage();
            return 2;
        }
    }

    // The signals are taken by a waiting thread, not by a handler, so stopping is ordinary code.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        if (db.empty()) db = (eng::Paths::DataDir() / "gameserver.sqlite").string();
        gameserver::Store store(db);
        gameserver::Service service(store);
        gameserver::Server::Options options;
        options.port = port;
        gameserver::Server server(service, options);
        std::fprintf(stdout, "listening on 127.0.0.1:%d\n", server.port());
        std::fflush(stdout);
        server.Start();
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
        std::fprintf(stdout, "stopped\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skarvel-gameserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
