#pragma once
// Reading back what SDL's disk audio driver wrote: the device's 32-bit float samples.
#include <filesystem>

namespace window_test {

// The largest sample magnitude in the file (0 when it is missing or empty).
float CapturedPeak(const std::filesystem::path& raw);

}  // namespace window_test
