#pragma once
// Where the benchmark programs find the game's data: resources/ under the working directory,
// or the folder SKARVEL_RESOURCES names.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/config/ConfigLoadMgr.h"
#include "engine/platform/Paths.h"

namespace bench {

inline void UseResources() {
    const char* res = std::getenv("SKARVEL_RESOURCES");
    eng::Paths::SetResourcesDir(res ? res : "resources");
}

// Points at the data and loads the tables; false, with the benchmark skipped, when they do not.
inline bool LoadTables(benchmark::State& state) {
    UseResources();
    if (ConfigLoadMgr::LoadLocalConfig()) return true;
    state.SkipWithError("the configuration tables did not load (set SKARVEL_RESOURCES)");
    return false;
}

}  // namespace bench
