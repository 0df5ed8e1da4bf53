#pragma once
// The booted game with a logged-in player (so the hero has its stats) and the battle HUD shown
// over no run: the HUD's own rules can be driven through the hero's coins, experience and level.
#include <gtest/gtest.h>

#include <string>

#include "battle/run/GameMgr.h"
#include "battle_ui/hud/UIGame.h"
#include "battle_ui/upgrade/EInGameUpgradeItem.h"
#include "core/app/Global.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Time.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"
#include "support/AppFixture.h"

namespace hud_test {

// Counts how often the object it sits on is shown.
class ShowCounter : public eng::Component {
public:
    int shown = 0;
    void OnEnable() override { ++shown; }
};

class HudTest : public app_test::AppTest {
protected:
    HudTest() {
        Global::AlreadyLogin = true;
        h.Step(2);  // the hero makes its stats once the player is logged in
        // The skill pick and the settlement only show here: their own rules stay out of these tests.
        Inert(panels().panel_uiingameupgrade);
        Inert(panels().panel_uisettlement);
        panels().panel_uigame->SetActive(true);
        h.Step();
    }
    ~HudTest() override { eng::Time::set_timeScale(1.f); }

    UIGame& hud() { return *UIGame::Instance(); }
    PersonController& hero() { return *GameMgr::Instance()->player1_controller; }
    GameMgr& game() { return *GameMgr::Instance(); }
    float fill() { return hud().expBar->fillAmount(); }
    // Switches off every component of the panel's object but its rect: showing it then only shows it.
    static void Inert(UIObject::Panel& panel) {
        for (const auto& c : panel->components())
            if (!dynamic_cast<eng::RectTransform*>(c.get())) c->set_enabled(false);
    }
    // The player takes a skill: the pick hides and the hero takes its carried-over experience.
    void TakeSkill() {
        panels().panel_uiingameupgrade->SetActive(false);
        EInGameUpgradeItem::eventSelectSkill.SendEvent();
    }
    // Runs until the bar has climbed to full and the level-up has run (or `seconds` pass).
    void RunUntilLevelUp(float seconds = 3.f) {
        for (float t = 0.f; t < seconds && !hud().IsInvoking("ShowUpgradeUI"); t += eng::Time::kFixedStep) h.Step();
    }
    // A probe on a panel object that counts its showings.
    ShowCounter& Probe(UIObject::Panel& panel) {
        ShowCounter* c = panel->GetComponent<ShowCounter>();
        return c ? *c : *panel->AddComponent<ShowCounter>();
    }
};

}  // namespace hud_test
