#pragma once
// The skip-tutorial panel (panel_uiskipteachlevel, opened by the HUD's skip button during the
// tutorial run). Affirm: analytics 233 once per install, GameMgr.PassGame (the tutorial run
// counts as won: teachFinish set, settlement opened), the panel hides. Close: the panel hides.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UISkipTeachLevel : public eng::Component {
public:
    static constexpr int kSkipEvent = 233;

    eng::ObjectPtr<eng::GameObject> btAffirm, btClose;

    void BtAffirmCallback();
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void Start() override;
};
