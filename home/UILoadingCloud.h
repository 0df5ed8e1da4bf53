#pragma once
// The cloud that covers the home page while the sea changes (panel_uiloadingcloud).
// Shown: the animator's "code" = 1, the cover clip. Its show event (Ani_ShowCallback):
// "code" = 0, the uncover clip; the home level raised by one if the return from the raid took
// it back (UIHome.seaLevelLowered), then eventUserExp, so the sea switches under the cloud. Its
// hide event (Ani_HideCallback) hides the panel, which raises eventUserExp once more.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

class UILoadingCloud : public eng::Component, public eng::AnimationEventReceiver {
public:
    static constexpr float kCoverSeconds = 0.8f;
    static constexpr float kUncoverSeconds = 0.8f;

    eng::ObjectPtr<eng::Animator> ani;
    eng::ObjectPtr<eng::Image> cloud;

    // The animator's states, parameter, transitions and the two events.
    static void SetUpAnimator(eng::Animator& p_ani);

    void Ani_ShowCallback();
    void Ani_HideCallback() { gameObject().SetActive(false); }
    bool OnAnimationEvent(std::string_view method) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};
