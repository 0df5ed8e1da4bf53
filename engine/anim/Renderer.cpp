/*
 * Finds a slot's texture path; misses share one static empty string, so the returned reference
 * stays valid.
 */
#include "engine/anim/Renderer.h"

namespace eng {

const std::string& Material::GetTexture(std::string_view slot) const {
    static const std::string none;
    auto it = textures.find(slot);
    return it == textures.end() ? none : it->second;
}

}  // namespace eng
