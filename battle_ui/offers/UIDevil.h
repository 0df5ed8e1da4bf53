#pragma once
// The devil's offer: a random skill of the black-marketer pool for a fifth of the hero's
// maximum HP. Opening: price = trunc(hpLimit / 10 x 2) in single precision, one draw, word 325
// with the price and the skill's name, the skill's icon, "show" false. Accept: hpLimit - price,
// a gray "MaxHP-" text 4 above the hero, hp down to the new maximum when above it, the skill
// (SkillSource::Devil), its tip on the banner, and the panel closes 0.001 s later. Refuse
// closes it. An empty pool offers nothing: only refusing is possible. No time-scale change.
#include "core/config/Configs.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIDevil : public eng::Component {
public:
    static constexpr float kCloseDelay = 0.001f;

    eng::ObjectPtr<eng::Text> textTip;
    eng::ObjectPtr<eng::GameObject> btCannel;
    eng::ObjectPtr<eng::GameObject> btAffirm;
    eng::ObjectPtr<eng::Image> skillIcon;
    eng::ObjectPtr<eng::Animator> ani;

    int price() const { return _price; }
    const SkillConfig* offer() const { return _config; }

    // hpLimit / 10 x 2 in single precision, truncated.
    static int Price(int hpLimit);

    void BtAffirmCallback();
    void BtCannelCallback();
    void Close();

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();

    const SkillConfig* _config = nullptr;
    int _price = 0;
    bool _taken = false;
};
