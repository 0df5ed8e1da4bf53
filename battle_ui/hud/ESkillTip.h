#pragma once
// The skill banner: one line telling what a gained skill or blessing does. Tips queue up and
// show one at a time; Tip only appends, and a banner starts on a later frame.
//
// Each frame, while tips wait and the banner is hidden, the banner routine takes the oldest:
//   1. sets it on textTip and shows textTip;
//   2. local x 0 (y kept), scale 0, growing to 1 in 0.2 s;
//   3. waits 2 s;
//   4. moves to local x -1500 in 0.5 s;
//   5. waits 0.6 s;
//   6. hides textTip (the next tip starts on the next frame).
// All of it in game time: at time scale 0 a banner stays where it is.
//
// A run start (GameMgr.eventStartGame) empties the queue, stops the routine with its tweens and
// hides the banner, so nothing of the last run touches the next run's first banner.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class ESkillTip : public eng::Component {
public:
    static ESkillTip* Instance() { return _instance.get(); }

    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kOutX = -1500.f;
    static constexpr float kOutSeconds = 0.5f;

    eng::ObjectPtr<eng::Text> textTip;  // made under the banner object when not set

    void Tip(const std::string& p_tip);
    // The waiting tips, oldest first.
    const std::vector<std::string>& tips() const { return _tips; }
    bool showing() const { return textTip && textTip->gameObject().activeSelf(); }

    void EventStartGame();

    // Builds the banner's object under the canvas.
    static eng::GameObject* Build(eng::Transform& canvas);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    eng::Routine ShowTip();

    std::vector<std::string> _tips;
    eng::Coroutine _routine;
    static inline eng::ObjectPtr<ESkillTip> _instance;
};
