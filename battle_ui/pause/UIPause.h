#pragma once
// The pause panel of every run but ranked play (panel_uipause, opened by the HUD's pause button).
//
// Opening: time scale 0; every skill slot hidden; slot i shown with the icon of the i-th skill
// the hero took this run (SkillMgr.getSkill, in order; skills past the last slot are not shown);
// the sound toggle set from AudioMgr.AudioSwitch (on = effects off) without calling its handler,
// so it always shows the switch as it is now. Hiding: time scale 1.
// Buttons: continue hides the panel; Home returns to the main menu (Global.ReturnMain) without a
// settlement, so nothing of the run is credited; the toggle stores its state in AudioMgr.AudioSwitch
// (on 1, off 0) and leaves the music switch alone.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

class UIPause : public eng::Component {
public:
    static constexpr size_t kSlotCount = 28;  // the most skills a hero holds

    eng::ObjectPtr<eng::GameObject> btHome;
    eng::ObjectPtr<eng::GameObject> btContinue;
    eng::ObjectPtr<eng::Toggle> btSound;
    // Each image sits in its slot object (its parent), shown and hidden with it.
    std::array<eng::ObjectPtr<eng::Image>, kSlotCount> skills;

    void BtHomeCallback();
    void BtContinueCallback();
    void BtSouncCallback(bool p_value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
};
