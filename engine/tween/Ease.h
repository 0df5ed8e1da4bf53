#pragma once
// Easing curves: map the linear progress t in [0, 1] of a tween to the eased progress.
// Every curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
#include <cstdint>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The ease of a tween that is not given one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1] first.
float Evaluate(Ease ease, float t);

}  // namespace eng
