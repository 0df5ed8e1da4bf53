#pragma once
// Material and renderer stand-ins: what game code sets on a model (textures by slot name,
// colour, visibility, a hit flash) and what the window reads to draw it. Headless they hold
// state only. A renderer is visible while it is enabled and its object is shown.
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

struct Material {
    std::string name;
    Vector4 color{1.f};  // (r, g, b, a)
    // Texture resource paths by slot ("_MainTex", ...).
    std::map<std::string, std::string, std::less<>> textures;

    void SetTexture(std::string_view slot, std::string path) { textures[std::string(slot)] = std::move(path); }
    // Empty when the slot holds no texture.
    const std::string& GetTexture(std::string_view slot) const;
    bool HasTexture(std::string_view slot) const { return textures.find(slot) != textures.end(); }

    bool operator==(const Material&) const = default;
};

class Renderer : public Component {
public:
    Material material;
    // While flashing the window draws the whole renderer in flashColor (a hit blink).
    bool flashing = false;
    Vector4 flashColor{1.f};

    bool visible() const { return isActiveAndEnabled(); }
};

// A flat picture in the world; `sprite` is its resource path.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;
};

}  // namespace eng
