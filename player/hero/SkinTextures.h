#pragma once
// The hero skin textures, "Texture/" + name: the list in the text resource "Texture/textures"
// ({"textures": {name: [r, g, b]}}), each with the tint the window draws the body in.
// Read on first use (again while it could not be read).
#include <string_view>

#include "engine/scene/Math.h"

class SkinTextures {
public:
    // The texture's tint, or null when there is no such texture.
    static const eng::Vector4* Find(std::string_view name);
};
