/*
 * Runs one cover-and-uncover round each time the panel is activated, steered by the animator's int
 * parameter "code". Activation sets it to 1, the cover clip's event sets it back to 0, and the
 * uncover clip's event deactivates the object. The level change sits in the first of these events,
 * when the picture is opaque, while LateUpdate turns the current clip's progress into the
 * picture's alpha.
 */
#include "home/UILoadingCloud.h"

#include <algorithm>

#include "core/save/GameDataMgr.h"
#include "core/ui/UiWidgets.h"
#include "home/UIHome.h"

void UILoadingCloud::SetUpAnimator(eng::Animator& p_ani) {
    using Mode = eng::AnimatorCondition::Mode;
    p_ani.AddState("cloud_idle", 0.f);
    p_ani.AddState("cloud_show", kCoverSeconds);
    p_ani.AddState("cloud_hide", kUncoverSeconds);
    p_ani.AddParameter("code", eng::AnimatorParameterType::Int, 0.f);
    p_ani.AddTransition("cloud_idle", "cloud_show", {{"code", Mode::Equals, 1.f}});
    // No transition leaves cloud_hide, so the next showing relies on the animator's reset on
    // showing to get back to the start.
    p_ani.AddTransition("cloud_show", "cloud_hide", {{"code", Mode::Equals, 0.f}});
    p_ani.AddEvent("cloud_show", kCoverSeconds, "Ani_ShowCallback");
    p_ani.AddEvent("cloud_hide", kUncoverSeconds, "Ani_HideCallback");
}

void UILoadingCloud::Awake() {
    cloud = widgets::Picture(*widgets::Fill(transform(), "Cloud"), {0.95f, 0.97f, 1.f, 0.f}, true, "Image/home_cloud");
    // The panel's registration puts the animator before this component, so that the animator's
    // own reset on showing comes before the cover's "code".
    ani = GetComponent<eng::Animator>();
    if (!ani) ani = gameObject().AddComponent<eng::Animator>();
    SetUpAnimator(*ani);
}

void UILoadingCloud::OnEnable() {
    UIHome::RaiseAboveMainMenu(transform());
    if (ani) ani->SetInteger("code", 1);
}

void UILoadingCloud::OnDisable() { GameDataMgr::eventUserExp.SendEvent(); }

bool UILoadingCloud::OnAnimationEvent(std::string_view method) {
    if (method == "Ani_ShowCallback") Ani_ShowCallback();
    else if (method == "Ani_HideCallback") Ani_HideCallback();
    else return false;
    return true;
}

void UILoadingCloud::Ani_ShowCallback() {
    if (ani) ani->SetInteger("code", 0);
    UIHome* home = UIHome::Instance();
    if (home) home->seaCloudWaiting = false;
    if (home && home->seaLevelLowered) {
        // Cleared along with the raise, so a later cover does not add the level a second time.
        // Both come before the event below, whose listeners then read the raised level.
        home->seaLevelLowered = false;
        if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->gameData.set_homeLv(mgr->gameData.homeLv() + 1);
    }
    GameDataMgr::eventUserExp.SendEvent();
}

// The cloud's cover thickens over the cover clip and thins over the uncover clip.
void UILoadingCloud::LateUpdate() {
    if (!ani || !cloud) return;
    const eng::AnimatorStateInfo state = ani->currentStateInfo();
    // Outside the two clips the cloud is fully clear. 0.2 s into the 0.8 s cover, normalizedTime
    // is 0.25 and so is alpha; at the same point of the uncover clip alpha is 0.75. The min holds
    // the end value if the time runs past 1.
    float alpha = 0.f;
    if (state.name == "cloud_show") alpha = std::min(state.normalizedTime, 1.f);
    else if (state.name == "cloud_hide") alpha = 1.f - std::min(state.normalizedTime, 1.f);
    eng::Color c = cloud->color();
    c.a = alpha;
    cloud->set_color(c);
}
