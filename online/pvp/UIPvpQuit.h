#pragma once
// Leaving a ranked match (panel_uipvpquit), opened by the match's pause panel: home costs a star
// (PvpMgr::RemoveStar: saved, uploaded, the page's loss animation next) and returns to the main
// menu; close keeps the match and the pause panel. Time goes on behind it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIPvpQuit : public eng::Component {
public:
    static constexpr int kTitleWord = 3111, kTextWord = 3112, kHomeWord = 2132, kCloseWord = 3110;

    eng::ObjectPtr<eng::GameObject> btHome, btClose;

    void BtHomeCallback();
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
};
