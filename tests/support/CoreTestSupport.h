#pragma once
// Shared bits of the framework tests: a scratch resources folder with configuration files
// written by the test, and the table holder emptied afterwards.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "core/config/ConfigLoadMgr.h"
#include "engine/platform/Paths.h"

namespace core_test {

class ConfigDir {
public:
    ConfigDir() {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("skarvel-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Config");
        eng::Paths::SetResourcesDir(root_);
        ConfigLoadMgr::Reset();
    }
    ~ConfigDir() {
        ConfigLoadMgr::Reset();
        eng::Paths::SetResourcesDir({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ConfigDir(const ConfigDir&) = delete;
    ConfigDir& operator=(const ConfigDir&) = delete;

    // Writes Config/<table>.xml.
    void Write(std::string_view table, std::string_view text) const {
        std::ofstream(root_ / "Config" / (std::string(table) + ".xml"), std::ios::binary) << text;
    }
    // Copies the shipped tables in, to break one of them.
    void CopyShipped() const {
        std::filesystem::copy(std::filesystem::path(SKARVEL_SOURCE_RESOURCES) / "Config", root_ / "Config",
                              std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }
    std::filesystem::path file(std::string_view table) const { return root_ / "Config" / (std::string(table) + ".xml"); }

private:
    std::filesystem::path root_;
};

}  // namespace core_test
