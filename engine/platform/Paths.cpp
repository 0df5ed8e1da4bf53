#include "engine/platform/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace eng {
namespace {
struct PathSettings {
    fs::path resourcesDir;
    fs::path dataDir;
    fs::path failedDataDir;  // reported once, not on every call
};
PathSettings& Settings() {
    static PathSettings s;
    return s;
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0' ? v : nullptr;
}

const fs::path& ExecutableDir() {
    static const fs::path dir = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::current_path(ec) : exe.parent_path();
    }();
    return dir;
}

bool IsDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

std::string ErrnoText(const char* what, const fs::path& p, int err) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(err);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}
}  // namespace

fs::path Paths::ResourcesDir() {
    const PathSettings& s = Settings();
    if (!s.resourcesDir.empty()) return s.resourcesDir;
    if (const char* env = Env("SKARVEL_RESOURCES")) return fs::path(env);
    fs::path dir = ExecutableDir();
    for (int up = 0; up <= 4 && !dir.empty(); ++up) {
        if (IsDir(dir / "resources")) return dir / "resources";
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
#ifdef SKARVEL_SOURCE_RESOURCES
    return fs::path(SKARVEL_SOURCE_RESOURCES);
#else
    return ExecutableDir() / "resources";
#endif
}

fs::path Paths::DataDir() {
    PathSettings& s = Settings();
    fs::path dir;
    if (!s.dataDir.empty()) {
        dir = s.dataDir;
    } else if (const char* env = Env("SKARVEL_DATA_DIR")) {
        dir = env;
    } else if (const char* xdg = Env("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
        dir = fs::path(xdg) / "skarvel";
    } else if (const char* home = Env("HOME")) {
        dir = fs::path(home) / ".local" / "share" / "skarvel";
    } else {
        std::error_code ec;
        const fs::path temp = fs::temp_directory_path(ec);
        dir = (ec ? fs::path("/tmp") : temp) / "skarvel";
        Log::Warning("HOME is not set; keeping player data in ", dir.string());
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec && dir != s.failedDataDir) {
            s.failedDataDir = dir;
            Log::Error("cannot create the data folder ", dir.string(), ": ", ec.message());
        }
    }
    return dir;
}

void Paths::SetResourcesDir(const fs::path& dir) { Settings().resourcesDir = dir; }

void Paths::SetDataDir(const fs::path& dir) { Settings().dataDir = dir; }

Result<std::string> Paths::ReadFile(const fs::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return Result<std::string>::Fail(ErrnoText("cannot open", path, errno));
    std::string bytes;
    char buffer[64 * 1024];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed) return Result<std::string>::Fail(ErrnoText("cannot read", path, err));
    return bytes;
}

Result<bool> Paths::WriteFileAtomic(const fs::path& path, std::string_view bytes, unsigned mode) {
    static std::atomic<unsigned> counter{0};
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    int fd = -1;
    fs::path temp;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = path;
        temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Result<bool>::Fail(ErrnoText("cannot create a temp file for", path, errno));

    auto fail = [&](const char* what) {
        const int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Result<bool>::Fail(ErrnoText(what, path, err));
    };
    if (!WriteAll(fd, bytes)) return fail("cannot write");
    if (::fsync(fd) != 0) return fail("cannot sync");
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot close");
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace");

    // Make the rename itself durable; a folder that cannot be synced is no error.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool Paths::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace eng
