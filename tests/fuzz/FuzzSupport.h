#pragma once
// What every fuzz target shares: one process-wide set-up made on the first input (a data folder
// and a copy of the game's resources of their own, a fixed seed, clock and language, no
// network, the log counted but not printed), files written where the game reads them, and the
// check that stops the run on a broken invariant.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace fuzz {

// The bytes of one input as text.
inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Pins the process down and makes an Engine with an empty scene; the same one for every input.
eng::Engine& Engine();
// Engine(), then the whole game as the app starts it: SetUpGame and the "Main" scene (the
// configuration tables, the managers, the canvas and its panels). Aborts when the shipped data
// does not load, since no input could then reach the decoders. In fuzz_game (FuzzGame.cpp).
eng::Engine& BootGame();

// Writes `bytes` into the copy of the resources at `path` (relative, with its extension).
void WriteResource(std::string_view path, std::string_view bytes);
// Writes `bytes` as <data folder>/name, or removes that file (nothing when it is absent).
void WriteDataFile(std::string_view name, std::string_view bytes);
void RemoveDataFile(std::string_view name);
// Reads <data folder>/name into `bytes`; false when it does not read.
bool ReadDataFile(std::string_view name, std::string& bytes);

// Error lines logged since the last call.
int TakeErrorCount();

// Reports the broken invariant with the input's size and aborts, so that libFuzzer keeps the
// input as a crash.
[[noreturn]] void Fail(const char* what, const std::string& detail = {});
inline void Check(bool ok, const char* what, const std::string& detail = {}) {
    if (!ok) Fail(what, detail);
}

}  // namespace fuzz
