#pragma once
// Where the game's data lives, and whole-file reads and crash-safe writes.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/codec/Result.h"

namespace eng {

class Paths {
public:
    // The read-only game data: the set folder, else $SKARVEL_RESOURCES, else resources/ next to
    // the executable or up to four folders above it, else the source tree's resources/.
    static std::filesystem::path ResourcesDir();
    // The player's writable folder: the set folder, else $SKARVEL_DATA_DIR, else
    // $XDG_DATA_HOME/skarvel, else $HOME/.local/share/skarvel. Created when first asked for.
    static std::filesystem::path DataDir();

    // An empty path goes back to the lookup above.
    static void SetResourcesDir(const std::filesystem::path& dir);
    static void SetDataDir(const std::filesystem::path& dir);

    static Result<std::string> ReadFile(const std::filesystem::path& path);
    // Writes a temp file in the same folder, syncs it to disk and renames it over `path`, so the
    // file holds either the old bytes or the new ones, whatever happens. `mode` (e.g. 0600 for
    // secrets) is masked by the umask like any new file.
    static Result<bool> WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                        unsigned mode = 0666);
    static bool Exists(const std::filesystem::path& path);
};

}  // namespace eng
