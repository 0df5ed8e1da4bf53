#pragma once
// A picture: a sprite named by resource path ("Skill/Fire", "Image/bg_self"), tinted by its
// colour, optionally filled only in part (bars, cooldown rings) and optionally drawn grey.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Tiled, Filled };
// Horizontal fills from the left (origin 0) or the right (origin 1); vertical from the bottom
// (0) or the top (1); radial fills turn about the centre (360), a corner (90) or an edge (180).
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class UIMaterial { Default, Gray };

class Image : public Graphic {
public:
    // The sprite's resource path; empty for none (drawn as a plain rectangle of the colour).
    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string path) { sprite_ = std::move(path); }

    ImageType type() const { return type_; }
    void set_type(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool on) { fillClockwise_ = on; }
    // 0..1; values outside are clamped, NaN is refused with an error.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float amount);

    UIMaterial material() const { return material_; }
    void set_material(UIMaterial m) { material_ = m; }

    // Sizes the rect to the sprite's native size (see Sprites).
    void SetNativeSize();

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.f;
    UIMaterial material_ = UIMaterial::Default;
};

// Native sprite sizes. A size set here wins; else the optional manifest, the text resource
// "UI/SpriteSizes" (a JSON object of path -> [width, height]), read on the first lookup; else
// 100 x 100.
class Sprites {
public:
    static constexpr float kDefaultSize = 100.f;
    static Vector2 NativeSize(std::string_view path);
    static void SetNativeSize(std::string path, const Vector2& size);
    // Adds the sizes of a manifest text; a malformed text or entry is reported and skipped.
    static bool LoadManifest(std::string_view json);
};

}  // namespace eng
