#pragma once
// Clock texts of the countdowns the panels show.
#include <string>

// `v` with a leading "0" below 10 ("07", "12", "123"), for hours, minutes and seconds.
inline std::string TwoDigits(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }
