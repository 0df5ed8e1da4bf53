#include "engine/scene/Resources.h"

#include <cstdio>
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
    BuildScope scope;
    GameObject* g = it->second();
    if (!g) {
        Log::Error("Instantiate: the template at '", path, "' built nothing");
        return nullptr;
    }
    if (parent) g->transform().SetParent(parent, false);
    if (pos) g->transform().set_position(*pos);
    if (rot) g->transform().set_rotation(*rot);
    return g;
}

std::optional<std::filesystem::path> Locate(std::string_view path) {
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    const std::filesystem::path base = Paths::ResourcesDir() / std::filesystem::path(std::string(path));
    for (const char* ext : {".xml", ".txt", ".json", ""}) {
        std::filesystem::path p = base;
        p += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}
}  // namespace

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
// resource is missing or cannot be read whole.
template <class Alloc>
bool ReadWhole(std::string_view path, Alloc&& alloc) {
    auto p = Locate(path);
    if (!p) return false;
    std::FILE* f = std::fopen(p->c_str(), "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        const size_t n = static_cast<size_t>(size);
        ok = std::fread(alloc(n), 1, n, f) == n;
    }
    std::fclose(f);
    return ok;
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

std::optional<Resources::TextBuffer> Resources::LoadTextBuffer(std::string_view path) {
    TextBuffer text;
    if (!ReadWhole(path, [&](size_t n) {
            text.bytes = std::make_unique_for_overwrite<char[]>(n + 1);
            text.bytes[n] = '\0';
            text.size = n;
            return text.bytes.get();
        }))
        return std::nullopt;
    return text;
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

}  // namespace eng
