/*
 * Looks up a skin's tint by name in a table parsed from a JSON text resource. Find fills a
 * function-local map through Load when the map is empty, then searches it. Returned pointers stay
 * valid because a filled map is not loaded or changed again.
 */
#include "player/hero/SkinTextures.h"

#include <map>
#include <string>

#include "engine/codec/Json.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"

namespace {

std::map<std::string, eng::Vector4, std::less<>> Load() {
    std::map<std::string, eng::Vector4, std::less<>> out;
    const auto text = eng::Resources::LoadText("Texture/textures");
    if (!text) {
        eng::Log::Error("SkinTextures: Texture/textures cannot be read");
        return out;
    }
    auto json = eng::ParseJson(*text);
    if (!json.ok() || !json->contains("textures") || !(*json)["textures"].is_object()) {
        eng::Log::Error("SkinTextures: Texture/textures is not a texture list");
        return out;
    }
    // A malformed entry is logged and skipped alone, so the other skins keep their tints. Alpha is
    // not part of the list and is set to 1.
    for (const auto& [name, rgb] : (*json)["textures"].items()) {
        if (!rgb.is_array() || rgb.size() != 3 || !rgb[0].is_number() || !rgb[1].is_number() || !rgb[2].is_number()) {
            eng::Log::Error("SkinTextures: texture ", name, " needs [r, g, b]");
            continue;
        }
        out.emplace(name, eng::Vector4(rgb[0].get<float>(), rgb[1].get<float>(), rgb[2].get<float>(), 1.f));
    }
    return out;
}

}  // namespace

const eng::Vector4* SkinTextures::Find(std::string_view name) {
    static std::map<std::string, eng::Vector4, std::less<>> textures;
    if (textures.empty()) textures = Load();  // a list that could not be read is tried again
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : &it->second;
}
