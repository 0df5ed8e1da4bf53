/*
 * Keeps a process-wide table of factories by path and turns them into placed objects, and reads
 * text files from the resources folder. The path overloads of Instantiate go through Build, the
 * ones taking a live object through the engine's Clone. Both text loaders share ReadWhole and
 * differ only in the storage they hand it, while Exists uses Locate, which tries the same
 * extensions in the same order.
 */
#include "engine/scene/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {
// Created on the first call, so registration works even from another file's static initialiser.
// std::less<> lets find take a string_view without building a string.
std::map<std::string, Resources::Factory, std::less<>>& Templates() {
    static std::map<std::string, Resources::Factory, std::less<>> t;
    return t;
}

GameObject* Build(std::string_view path, Transform* parent, const Vector3* pos, const Quaternion* rot) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Error("Instantiate: no template at '", path, "'");
        return nullptr;
    }
    // The scope must be open before the factory runs and lasts until return, so it also covers
    // parenting and placing.
    BuildScope scope;
    GameObject* g = it->second();
    if (!g) {
        Log::Error("Instantiate: the template at '", path, "' built nothing");
        return nullptr;
    }
    // The parent comes first because the world setters below convert through it: under an
    // unrotated, unscaled parent at (10, 0, 0), position (12, 0, 0) is stored as local (2, 0, 0).
    if (parent) g->transform().SetParent(parent, false);
    if (pos) g->transform().set_position(*pos);
    if (rot) g->transform().set_rotation(*rot);
    return g;
}

// The extensions a text resource's path is tried with, in order.
constexpr std::array<const char*, 4> kTextExtensions{".xml", ".txt", ".json", ""};

// The file path of a resource without its extension, or none for a path that would leave the
// resources folder.
std::optional<std::string> BaseOf(std::string_view path) {
    // Any ".." is refused, even inside a name such as "a..b". A leading '/' is refused because
    // joining an absolute path would replace the resources folder.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    return (Paths::ResourcesDir() / std::filesystem::path(std::string(path))).string();
}

std::optional<std::filesystem::path> Locate(std::string_view path) {
    const std::optional<std::string> base = BaseOf(path);
    if (!base) return std::nullopt;
    for (const char* ext : kTextExtensions) {
        std::filesystem::path p = *base + ext;
        // With an error code the check does not throw; a failure just counts as no match.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}
}  // namespace

// Registering a path again replaces its factory.
void Resources::RegisterTemplate(std::string path, Factory factory) { Templates()[std::move(path)] = std::move(factory); }

void Resources::UnregisterTemplate(std::string_view path) {
    auto it = Templates().find(path);
    if (it != Templates().end()) Templates().erase(it);
}

bool Resources::HasTemplate(std::string_view path) { return Templates().find(path) != Templates().end(); }

GameObject* Resources::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
    return Build(path, parent, &position, &rotation);
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) { return Build(path, parent, nullptr, nullptr); }

GameObject* Resources::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
    BuildScope scope;
    GameObject* g = Engine::Current().Clone(original, parent);
    g->transform().set_position(position);
    g->transform().set_rotation(rotation);
    return g;
}

GameObject* Resources::Instantiate(const GameObject& original, Transform* parent) {
    return Engine::Current().Clone(original, parent);
}

namespace {
// Reads a resource in one piece into the storage that alloc(size) hands out; false when the
// resource is missing or cannot be read whole. The file Locate would find is opened straight
// away and checked on its descriptor: one system call per file fewer than locating it first,
// and no stream buffer in between.
template <class Alloc>
bool ReadWhole(std::string_view path, Alloc&& alloc) {
    const std::optional<std::string> base = BaseOf(path);
    if (!base) return false;
    for (const char* ext : kTextExtensions) {
        const std::string p = *base + ext;
        const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // Only a missing file moves on to the next extension; an unreadable .xml does not fall
            // back to a .txt beside it.
            if (errno == ENOENT || errno == ENOTDIR) continue;
            return false;  // there but unreadable
        }
        struct stat st {};
        // A directory can be opened read-only too, for instance when the bare path names a folder,
        // so the type is checked here.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            continue;
        }
        const size_t n = static_cast<size_t>(st.st_size);
        // Runs at most once per call, since every path from here returns. An empty file asks for 0
        // bytes and succeeds.
        char* out = alloc(n);
        size_t got = 0;
        while (got < n) {
            const ssize_t r = ::read(fd, out + got, n - got);
            if (r < 0 && errno == EINTR) continue;
            // End of file before n bytes means the file shrank after fstat; the short count then
            // makes the result false.
            if (r <= 0) break;
            got += static_cast<size_t>(r);
        }
        ::close(fd);
        return got == n;
    }
    return false;
}
}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::string text;
    if (!ReadWhole(path, [&](size_t n) {
            text.resize(n);
            return text.data();
        }))
        return std::nullopt;
    return text;
}

std::optional<Resources::TextBuffer> Resources::LoadTextBuffer(std::string_view path, size_t nulBytes) {
    TextBuffer text;
    if (nulBytes == 0) nulBytes = 1;
    if (!ReadWhole(path, [&](size_t n) {
            text.bytes = std::make_unique_for_overwrite<char[]>(n + nulBytes);
            // Only the tail is cleared: 5 bytes of text with nulBytes 2 take 7 bytes, with zeros
            // at 5 and 6.
            std::memset(text.bytes.get() + n, 0, nulBytes);
            text.size = n;
            return text.bytes.get();
        }))
        return std::nullopt;
    return text;
}

// Does not open the file, so true is no promise that LoadText can read it.
bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

}  // namespace eng
