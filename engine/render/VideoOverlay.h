#pragma once
// The window's picture of a rewarded video. While the advertising stand-in has a video on
// screen, a dark cover lies over the whole game with a line saying a video is playing and two
// buttons: "close" ends the video without its reward, "watched" ends it with the reward.
//
// The pointer is the overlay's alone while it is up. A press that the overlay takes is followed
// to its release, even past the video's end; a release over a button presses it when its press
// began on the overlay (the press that opened the video cannot answer it by accident). The
// window releases the game's pointer when the overlay opens, so no press is left held.
#include <cstdint>

#include <imgui.h>

#include "engine/ui/RectTransform.h"

namespace eng {

class AdService;
class UiFonts;

// A real video's length: in the window a video nobody answers ends by itself after this long.
inline constexpr float kWindowVideoSeconds = 30.f;

struct VideoOverlayButtons {
    Rect close;
    Rect watched;
};

// The two buttons in screen pixels (origin bottom left, as the pointer reads) of a drawable
// `width` x `height` pixels.
VideoOverlayButtons VideoOverlayLayout(int width, int height);

class VideoOverlay {
public:
    // Who pressed: the mouse, or a finger by its id.
    struct Pointer {
        bool mouse = true;
        int64_t finger = 0;
        bool operator==(const Pointer&) const = default;
    };

    // True while `ads` has a video on screen.
    static bool Up(const AdService* ads);
    // True while the overlay takes pointer events: it is up, or it follows a press of its own.
    bool TakesPointer(const AdService* ads) const { return Up(ads) || held_; }
    // A press or release at a screen point; a release over a button ends the video with its
    // outcome.
    void Press(const Pointer& who);
    void Release(AdService* ads, const Pointer& who, const Vector2& screen, int width, int height);

    void Draw(ImDrawList& list, const UiFonts& fonts, int width, int height) const;

private:
    bool held_ = false;
    Pointer who_;
};

}  // namespace eng
