/*
 * Drives an image's opacity from the animator's bool "show". SetUpAnimator declares the states and
 * that bool, Awake finds the two components, and LateUpdate reads the bool and moves the opacity
 * itself, by frame time rather than by the animator's state.
 */
#include "core/ui/BlackCurtain.h"

#include <algorithm>

#include "engine/time/Time.h"

void BlackCurtain::SetUpAnimator(eng::Animator& a) {
    a.AddState("Hidden", 0.f, true);
    a.AddState("Shown", kFadeSeconds, false);
    a.AddParameter("show", eng::AnimatorParameterType::Bool);
    a.AddTransition("Hidden", "Shown", {{"show", eng::AnimatorCondition::Mode::If, 0.f}});
    a.AddTransition("Shown", "Hidden", {{"show", eng::AnimatorCondition::Mode::IfNot, 0.f}});
}

void BlackCurtain::Awake() {
    if (!animator) animator = GetComponent<eng::Animator>();
    if (!image) image = GetComponent<eng::Image>();
}

void BlackCurtain::LateUpdate() {
    if (!animator || !image) return;
    const float target = animator->GetBool("show") ? 1.f : 0.f;
    const float step = eng::Time::unscaledDeltaTime() / kFadeSeconds;
    // The clamp stops at the target: with 0.3 s for a full fade, a 0.03 s frame moves 0.1, so 0.95
    // becomes 1 and not 1.05.
    _alpha = target > _alpha ? std::min(target, _alpha + step) : std::max(target, _alpha - step);
    eng::Color c = image->color();
    c.a = _alpha;
    image->set_color(c);
    image->set_raycastTarget(_alpha > 0.f);
}
