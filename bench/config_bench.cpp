// Start-up's table load: ConfigLoadMgr::LoadLocalConfig over the 27 files in resources/Config,
// beside its floor, BM_BareConfigParse: pugixml reading and parsing the same files with nothing
// else done. Run from the repository root, or with SKARVEL_RESOURCES pointing at resources/.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchData.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/platform/Paths.h"

namespace {

using bench::UseResources;

void BM_LoadLocalConfig(benchmark::State& state) {
    UseResources();
    for (auto _ : state) {
        if (!ConfigLoadMgr::LoadLocalConfig()) {
            state.SkipWithError("the configuration tables did not load (set SKARVEL_RESOURCES)");
            return;
        }
    }
    state.counters["words"] = static_cast<double>(ConfigLoadMgr::stringConfigMgr.list.size());
}
BENCHMARK(BM_LoadLocalConfig)->Unit(benchmark::kMicrosecond);

void BM_BareConfigParse(benchmark::State& state) {
    UseResources();
    std::vector<std::string> files;
    ConfigLoadMgr::ForEachTable([&](auto& table) {
        using Row = typename std::remove_reference_t<decltype(table)>::RowType;
        files.push_back((eng::Paths::ResourcesDir() / "Config" / (std::string(Row::kTableName) + ".xml")).string());
        return true;
    });
    for (auto _ : state) {
        for (const std::string& f : files) {
            pugi::xml_document doc;
            if (!doc.load_file(f.c_str())) {
                state.SkipWithError(("cannot parse " + f).c_str());
                return;
            }
            benchmark::DoNotOptimize(doc.first_child());
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_BareConfigParse)->Unit(benchmark::kMicrosecond);

}  // namespace
