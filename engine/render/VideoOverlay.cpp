/*
 * Lays out, draws and answers the cover shown during a rewarded video. Layout and drawing share
 * one scale, and the release test uses the same button rectangles as the drawing, so what is seen
 * is what can be pressed. A press is remembered with its pointer, and the matching release decides
 * the outcome passed to the ad service.
 */
#include "engine/render/VideoOverlay.h"

#include <algorithm>

#include "engine/platform/AdService.h"
#include "engine/render/Fonts.h"

namespace eng {
namespace {

// Laid out on a 540 x 960 portrait screen and scaled to fit the drawable.
constexpr float kButtonsAt = 0.45f;  // the buttons' middle, as a share of the height from the bottom
// The tighter side sets the scale: 1080 x 1920 gives 2, 1920 x 1080 gives 1.125. The floor keeps
// sizes above zero in a tiny window.
float Unit(int width, int height) { return std::max(std::min(width / 540.f, height / 960.f), 0.01f); }

constexpr const char* kPlaying = "A video is playing";
constexpr const char* kClose = "close";
constexpr const char* kWatched = "watched";

// A draw-list box (origin top left) of a screen rect (origin bottom left).
ImVec2 TopLeft(const Rect& r, int height) { return {r.x, static_cast<float>(height) - r.yMax()}; }
// Flipping y swaps the edges: at height 960 a rect from y 390 to 474 runs from 486 down to 570.
ImVec2 BottomRight(const Rect& r, int height) { return {r.xMax(), static_cast<float>(height) - r.y}; }

void CentredText(ImDrawList& list, ImFont* font, float size, ImVec2 centre, ImU32 colour, const char* text) {
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0.f, text);
    list.AddText(font, size, {centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f}, colour, text);
}

}  // namespace

// At 540 x 960 the buttons span x 60..250 and 290..480, centred as a pair, with their bottom at
// 390.
VideoOverlayButtons VideoOverlayLayout(int width, int height) {
    const float u = Unit(width, height);
    const float w = 190.f * u, h = 84.f * u, gap = 40.f * u;
    const float left = width * 0.5f - w - gap * 0.5f;
    const float bottom = height * kButtonsAt - h * 0.5f;
    return {Rect(left, bottom, w, h), Rect(left + w + gap, bottom, w, h)};
}

bool VideoOverlay::Up(const AdService* ads) { return ads && ads->rewardedVideoShowing(); }

void VideoOverlay::Press(const Pointer& who) {
    if (held_) return;  // one press at a time
    held_ = true;
    who_ = who;
}

void VideoOverlay::Release(AdService* ads, const Pointer& who, const Vector2& screen, int width, int height) {
    if (!held_ || who != who_) return;  // not a press this overlay took
    // Cleared before the video is checked; otherwise TakesPointer would stay true after a video
    // that ended during the press.
    held_ = false;
    if (!Up(ads)) return;  // the video ended while the press was held
    // Computed from the current size, so it follows a resize made during the press. A release
    // outside both buttons leaves the video running.
    const VideoOverlayButtons b = VideoOverlayLayout(width, height);
    if (b.close.Contains(screen))
        ads->FinishRewardedVideo(RewardedVideoOutcome::Skipped);
    else if (b.watched.Contains(screen))
        ads->FinishRewardedVideo(RewardedVideoOutcome::Watched);
}

void VideoOverlay::Draw(ImDrawList& list, const UiFonts& fonts, int width, int height) const {
    const float u = Unit(width, height);
    list.AddRectFilled({0.f, 0.f}, {static_cast<float>(width), static_cast<float>(height)}, IM_COL32(8, 9, 12, 235));
    ImFont* font = fonts.font();
    if (!font) return;
    // Measured from the top: 398 at 540 x 960, above the buttons' top edge at 486.
    const ImVec2 line{width * 0.5f, height * (1.f - kButtonsAt) - 130.f * u};
    CentredText(list, font, 40.f * u, line, IM_COL32(240, 240, 240, 255), kPlaying);

    const VideoOverlayButtons b = VideoOverlayLayout(width, height);
    const auto button = [&](const Rect& r, ImU32 fill, const char* label) {
        const ImVec2 tl = TopLeft(r, height), br = BottomRight(r, height);
        list.AddRectFilled(tl, br, fill, 12.f * u);
        list.AddRect(tl, br, IM_COL32(255, 255, 255, 200), 12.f * u, 0, std::max(1.f, 2.f * u));
        CentredText(list, font, 38.f * u, {(tl.x + br.x) * 0.5f, (tl.y + br.y) * 0.5f}, IM_COL32(255, 255, 255, 255),
                    label);
    };
    button(b.close, IM_COL32(92, 96, 106, 255), kClose);
    button(b.watched, IM_COL32(38, 140, 70, 255), kWatched);
}

}  // namespace eng
