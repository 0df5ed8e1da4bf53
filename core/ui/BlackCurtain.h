#pragma once
// The look of the UI root's black curtain: follows the bool "show" of the curtain's animator,
// fading its picture in or out in real time (so it also moves while the game is paused), and
// catches taps while it is not fully clear.
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

class BlackCurtain : public eng::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;

    eng::ObjectPtr<eng::Animator> animator;
    eng::ObjectPtr<eng::Image> image;

    // The curtain's opacity, 0 clear to 1 black.
    float alpha() const { return _alpha; }

    void Awake() override;
    void LateUpdate() override;

    // Adds the curtain's animator states and parameter to an animator.
    static void SetUpAnimator(eng::Animator& animator);

private:
    float _alpha = 0.f;
};
