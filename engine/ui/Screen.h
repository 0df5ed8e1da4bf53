#pragma once
// The size of the screen in pixels. Headless it stays at the portrait phone default; the window
// sets it whenever its drawable size changes. Screen points have their origin at the bottom-left
// corner, x to the right and y up.
namespace eng {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // Sizes below one pixel are refused with an error and change nothing.
    static void SetResolution(int width, int height);
};

}  // namespace eng
