/*
 * Builds the shared state lazily: whichever helper first calls Get() creates a temporary folder
 * named after the process id, copies the resources into it, fixes the platform settings and then
 * constructs the engine. The file helpers resolve their names against that one Process, and the
 * log sink counts errors in it until TakeErrorCount collects them. A normal exit destroys the
 * engine and deletes the folder through RemoveRoot; Fail aborts, which skips exit handlers, so the
 * folder then stays on disk.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/time/Engine.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

struct Process {
    fs::path root;       // removed at exit
    fs::path resources;  // a copy of the shipped resources
    fs::path data;       // the player's data folder
    int errors = 0;
    std::unique_ptr<eng::Engine> engine;
};

// Never deleted, so the log sink can still count through it while RemoveRoot tears the engine
// down.
Process* state = nullptr;

void RemoveRoot() {
    if (!state) return;
    // The engine goes first, so no component's teardown sees the folders gone.
    state->engine.reset();
    std::error_code ec;
    fs::remove_all(state->root, ec);
}

Process& Get() {
    if (state) return *state;
    state = new Process;
    // In memory where the system has such a folder: the store's writes sync every file.
    std::error_code shm;
    const fs::path base = fs::is_directory("/dev/shm", shm) ? fs::path("/dev/shm") : fs::temp_directory_path();
    state->root = base / ("skarvel-fuzz-" + std::to_string(::getpid()));
    state->resources = state->root / "resources";
    state->data = state->root / "data";
    std::error_code ec;
    // A folder left by an earlier process with the same id would make the copy below fail, since
    // it does not overwrite existing files.
    fs::remove_all(state->root, ec);
    // Creates the root as well, which the copy needs: it makes only the last folder of its target
    // path.
    fs::create_directories(state->data);
    fs::copy(SKARVEL_SOURCE_RESOURCES, state->resources, fs::copy_options::recursive, ec);
    if (ec) Fail("the resources could not be copied", ec.message());
    std::atexit(RemoveRoot);

    eng::Paths::SetResourcesDir(state->resources);
    eng::Paths::SetDataDir(state->data);
    eng::PlayerPrefs::ResetForTests();
    eng::Random::InitState(1234);
    eng::Device::SetSystemLanguage(eng::SystemLanguage::English);
    // No request leaves the process: a handler under test is called with its reply directly.
    eng::Device::SetInternetReachability(eng::NetworkReachability::NotReachable);
    eng::Clock::SetLocalOffset(eng::TimeSpan::FromHours(8));
    // With the offset above, local time is 17:30 on the same day.
    eng::Clock::SetUtcNow(eng::DateTime(2026, 3, 2, 9, 30, 0, eng::DateTimeKind::Utc));
    // Lines are formatted as usual but only counted: printing them would dwarf the decoding.
    eng::Log::SetEnabled(true);
    eng::Log::SetSink([](eng::LogLevel level, std::string_view) {
        if (level == eng::LogLevel::Error) ++state->errors;
    });
    // Built last, so its constructor already runs with the fixed folders, seed, clock and log
    // sink.
    state->engine = std::make_unique<eng::Engine>();
    return *state;
}

}  // namespace

eng::Engine& Engine() { return *Get().engine; }

void WriteResource(std::string_view path, std::string_view bytes) {
    const fs::path file = Get().resources / fs::path(std::string(path));
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) Fail("a resource could not be written", file.string());
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is tested first so that the file is closed after a short write too, and a failure to
    // flush buffered bytes is caught.
    if (std::fclose(f) != 0 || !ok) Fail("a resource could not be written", file.string());
}

void WriteDataFile(std::string_view name, std::string_view bytes) {
    const fs::path file = Get().data / fs::path(std::string(name));
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) Fail("a data file could not be written", file.string());
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok) Fail("a data file could not be written", file.string());
}

void RemoveDataFile(std::string_view name) {
    std::error_code ec;
    fs::remove(Get().data / fs::path(std::string(name)), ec);
}

bool ReadDataFile(std::string_view name, std::string& bytes) {
    auto read = eng::Paths::ReadFile(Get().data / fs::path(std::string(name)));
    if (!read) return false;
    bytes = std::move(*read);
    return true;
}

int TakeErrorCount() {
    Process& p = Get();
    // Reading resets the count: after three logged errors this gives 3, and an immediate second
    // call gives 0.
    const int n = p.errors;
    p.errors = 0;
    return n;
}

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz invariant broken: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::abort();
}

}  // namespace fuzz
