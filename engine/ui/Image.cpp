/*
 * Checks and stores an image's fill amount and looks up native sprite sizes. The sizes live in the
 * UIRegistry, filled by explicit calls and by a JSON manifest that the first lookup loads.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/codec/Json.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace eng {

void Image::set_fillAmount(float amount) {
    // Tested apart because NaN compares false with both limits, so clamping can't be relied on to
    // remove it.
    if (std::isnan(amount)) {
        Log::Error("Image '", name(), "': fill amount is not a number; kept at ", fillAmount_);
        return;
    }
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    const Vector2 size = Sprites::NativeSize(sprite_);
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
    rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

Vector2 Sprites::NativeSize(std::string_view path) {
    UIRegistry& reg = UIRegistry::Get();
    if (!reg.manifestTried) {
        // Set before loading, so a missing or broken manifest is tried once and not again at each
        // lookup.
        reg.manifestTried = true;
        if (auto text = Resources::LoadText("UI/SpriteSizes")) LoadManifest(*text);
    }
    auto it = reg.spriteSizes.find(path);
    return it != reg.spriteSizes.end() ? it->second : Vector2(kDefaultSize);
}

void Sprites::SetNativeSize(std::string path, const Vector2& size) {
    // Written as a negated >= so that NaN fails too; isfinite then rules out infinity.
    if (!(size.x >= 0.f && size.y >= 0.f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Error("Sprites: size of '", path, "' must be finite and not negative");
        return;
    }
    UIRegistry::Get().spriteSizes[std::move(path)] = size;
}

bool Sprites::LoadManifest(std::string_view json) {
    auto doc = ParseJson(json);
    if (!doc) {
        Log::Error("Sprites: manifest is not valid JSON: ", doc.error());
        return false;
    }
    if (!doc->is_object()) {
        Log::Error("Sprites: manifest must be a JSON object of path -> [width, height]");
        return false;
    }
    bool allGood = true;
    UIRegistry& reg = UIRegistry::Get();
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        const auto& v = it.value();
        // The size test comes before v[0] and v[1] are touched. [64, 32] is taken as 64 by 32;
        // [64] is reported and skipped, and the entries after it are still read.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() || v[0].get<double>() < 0 ||
            v[1].get<double>() < 0) {
            Log::Error("Sprites: manifest entry '", it.key(), "' is not [width, height]; skipped");
            allGood = false;
            continue;
        }
        // try_emplace leaves an existing size alone, so one set earlier through SetNativeSize wins
        // over the manifest whatever the order of calls.
        reg.spriteSizes.try_emplace(it.key(), Vector2(v[0].get<float>(), v[1].get<float>()));
    }
    return allGood;
}

}  // namespace eng
