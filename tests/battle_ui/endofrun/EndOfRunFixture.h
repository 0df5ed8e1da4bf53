#pragma once
// The booted game with a logged-in player whose hero has just had a run start (its offer pools
// built from the skill table), without a floor: the end-of-room and end-of-run panels are
// opened directly, as the HUD, the room characters and the hero's death would.
#include <string>

#include <functional>

#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/save/GameDataMgr.h"
#include "engine/time/Time.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"
#include "support/AppFixture.h"
#include "engine/platform/AdService.h"
#include "player/skills/SkillMgr.h"

namespace endofrun_test {

class EndOfRunTest : public app_test::AppTest {
protected:
    EndOfRunTest() {
        Global::AlreadyLogin = true;
        h.Step(2);  // the hero makes its stats once the player is logged in
        panels().panel_uigame->SetActive(true);
        GameMgr::eventStartGame.SendEvent();
        h.Step();
        eng::AdService::Get().rewardedVideo.delaySeconds = 0.5f;
    }

    ~EndOfRunTest() override { eng::Time::set_timeScale(1.f); }

    PersonController& hero() { return *GameMgr::Instance()->player1_controller; }
    GameMgr& game() { return *GameMgr::Instance(); }
    SkillMgr& skills() { return *hero().mSkillMgr; }
    Property& stats() { return *hero().property(); }
    void Open(UIObject::Panel& panel) {
        panel->SetActive(true);
        h.Step();
    }
    bool Shown(const UIObject::Panel& panel) { return UIObject::IsShown(panel); }
    void Video(eng::RewardedVideoOutcome outcome) { eng::AdService::Get().rewardedVideo.outcome = outcome; }
    // Steps until the predicate holds, at most `seconds` of frames.
    bool StepUntil(const std::function<bool()>& done, float seconds = 10.f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (done()) return true;
            h.Step();
        }
        return done();
    }
};

}  // namespace endofrun_test
