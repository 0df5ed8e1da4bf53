#pragma once
// The angel's offer: a free choice between a random skill of the angel pool (skill01) and a heal
// of hpLimit / 5 (skill02, also at full health). Opening: both animators "show" true, one draw,
// its name and icon on the skill choice. A choice closes the panel 0.51 s later, its animator
// "show" false and the chosen object growing to 1.5 in 0.5 s; the skill comes with
// SkillSource::Other and its tip on the banner, the heal with RecoverHp's feedback and word 321
// on the banner. One choice per opening; an empty pool leaves only the heal. No time-scale change.
#include <array>

#include "core/config/Configs.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIAngel : public eng::Component {
public:
    static constexpr float kCloseDelay = 0.51f;

    eng::ObjectPtr<eng::Text> skillName_1;
    eng::ObjectPtr<eng::Image> skillIcon_1;
    eng::ObjectPtr<eng::GameObject> skill01;
    eng::ObjectPtr<eng::GameObject> skill02;
    std::array<eng::ObjectPtr<eng::Animator>, 2> ani;
    eng::ObjectPtr<eng::Text> skillName_2;  // the heal's label, set by the panel's look only

    const SkillConfig* offer() const { return _skillConfig; }

    void BtSkill01Callback();
    void BtSkill02Callback();
    void Close();

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();

    const SkillConfig* _skillConfig = nullptr;
    bool _chosen = false;
};
