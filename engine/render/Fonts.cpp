/*
 * Fills the ImGui font atlas from the first usable system fonts. A Latin font is added first, then
 * a CJK font is merged into it with glyphs picked from a common set and the game's text files, and
 * the atlas is built last. If the Latin font or the build fails, ImGui's built-in font takes over.
 */
#include "engine/render/Fonts.h"

#include <filesystem>
#include <system_error>

#include <imgui.h>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace eng {
namespace {

constexpr const char* kLatinFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// Debian's CJK font packages, most compact first.
constexpr const char* kCjkFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/arphic/uming.ttc",
};

// Latin with its extensions, Greek, Cyrillic, punctuation, currency, arrows, maths, boxes, shapes.
constexpr ImWchar kLatinRanges[] = {
    0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x1E00, 0x1EFF, 0x2000, 0x206F, 0x20A0, 0x20CF,
    0x2100, 0x22FF, 0x2460, 0x24FF, 0x2500, 0x27BF, 0,
};

// Returns the first path that is a regular file, so the order of the array is the order of
// preference. With the error code overload, a path that cannot be examined counts as absent
// instead of throwing.
const char* FirstExisting(const char* const* paths, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(paths[i], ec)) return paths[i];
    }
    return nullptr;
}

// The common simplified Chinese characters, plus every character the game's own text files use,
// so rarer characters in the tables still draw.
void AddGameText(ImFontGlyphRangesBuilder& b) {
    std::error_code ec;
    const std::filesystem::path dir = Paths::ResourcesDir();
    // A missing folder or a failed step ends the walk without an exception, and the characters
    // found so far are kept.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        const std::string ext = p.extension().string();
        if (ext != ".xml" && ext != ".txt" && ext != ".json") continue;
        // Files over 8 MiB are skipped. On failure file_size returns the largest possible value,
        // so an unreadable size is skipped too. The increment then overwrites ec, so one bad file
        // does not end the walk.
        if (!it->is_regular_file(ec) || it->file_size(ec) > (8u << 20)) continue;
        auto text = Paths::ReadFile(p);
        if (text) b.AddText(text->data(), text->data() + text->size());
    }
}

}  // namespace

void UiFonts::Load(float pixelSize) {
    ImGuiIO& io = ImGui::GetIO();
    // Frees the fonts of an earlier Load, which is why font_ is reset below before anything else
    // can use it.
    io.Fonts->Clear();
    pixelSize_ = pixelSize;
    font_ = nullptr;
    description_.clear();

    const char* latin = FirstExisting(kLatinFonts, std::size(kLatinFonts));
    if (latin) {
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        cfg.OversampleV = 1;
        font_ = io.Fonts->AddFontFromFileTTF(latin, pixelSize, &cfg, kLatinRanges);
    }
    // Also reached when the file exists but ImGui returned no font. This path returns without
    // trying a CJK font.
    if (!font_) {
        Log::Warning("window: DejaVu Sans not found (install fonts-dejavu-core); using the built-in font");
        ImFontConfig cfg;
        cfg.SizePixels = pixelSize;
        font_ = io.Fonts->AddFontDefault(&cfg);
        pixelSize_ = cfg.SizePixels;
        description_ = "built-in font";
        io.Fonts->Build();
        return;
    }
    description_ = latin;

    if (const char* cjk = FirstExisting(kCjkFonts, std::size(kCjkFonts))) {
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
        AddGameText(builder);
        // BuildRanges appends and ends the list with a zero. Left uncleared, a second Load would
        // stop at the old zero and miss the new ranges.
        cjkRanges_.clear();
        builder.BuildRanges(&cjkRanges_);
        ImFontConfig cfg;
        // Merging puts these glyphs into the font added just before, so font_ alone draws both
        // scripts. The Latin font must therefore come first.
        cfg.MergeMode = true;
        // No oversampling here, because thousands of glyphs would make the atlas texture much
        // larger.
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        if (io.Fonts->AddFontFromFileTTF(cjk, pixelSize, &cfg, cjkRanges_.Data)) {
            description_ += " + ";
            description_ += cjk;
        }
    } else {
        Log::Warning("window: no CJK font found (install fonts-wqy-microhei); Chinese text shows as boxes");
    }
    if (!io.Fonts->Build()) {
        Log::Warning("window: the font atlas could not be built; using the built-in font");
        // Clear destroys the font that font_ points to, so font_ is replaced at once.
        io.Fonts->Clear();
        font_ = io.Fonts->AddFontDefault();
        description_ = "built-in font";
        io.Fonts->Build();
    }
}

}  // namespace eng
