#pragma once
// The grandmaster's offer: a random skill of the robot pool for watching a rewarded video.
// Opening: one draw, its tip word and icon, "show" false. Get: a video; on success the skill
// (SkillSource::Other), its tip on the banner, "show" false, analytics 97 once and 98 every
// time, and the panel closes 0.01 s later; a declined or missing video leaves the offer open.
// Back closes it. An empty pool offers nothing: only going back is possible. No time-scale change.
#include "core/config/Configs.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIGrandmaster : public eng::Component {
public:
    static constexpr float kCloseDelay = 0.01f;

    eng::ObjectPtr<eng::Image> skillIcon;
    eng::ObjectPtr<eng::Text> tip;
    eng::ObjectPtr<eng::Animator> ani;
    eng::ObjectPtr<eng::GameObject> btGet;
    eng::ObjectPtr<eng::GameObject> btBack;

    const SkillConfig* offer() const { return _config; }

    void BtGetCallback();
    void BtBackCallback();
    void Close();

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();
    void VideoFinished(bool ok);

    const SkillConfig* _config = nullptr;
    bool _taken = false;
};
