#pragma once
// One rival boat slot of the home page's sea map.
//
// Init(page, home): keeps both; _protectTime = homeGuardTime / 1000 (whole seconds); the
// nickname; the boat sprite "Image/" + the ExpConfig homeIcon of the rival's level at native
// size; the shadow scaled by UIHome::GetTargetTagSize of that icon.
// First start: the button selects the slot (UIHome::SeletOtherBoat); the animator stops and
// starts again after a random 0-3 s of game time, so the boats do not bob in step.
// Each showing: the protection mark and its text hide, then the countdown runs while shown:
// the text shows "{0}:{1}:{2}" while _protectTime > 0; 1 s of real time; _protectTime - 1; the
// mark and text show exactly while _protectTime > 0.
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeInfo.h"

class UIHome;

class EHomeOtherItem : public eng::Component {
public:
    static constexpr float kMaxAniDelay = 3.f;

    eng::ObjectPtr<eng::Animator> ani;
    eng::ObjectPtr<eng::GameObject> bt;
    eng::ObjectPtr<eng::Image> icon;
    eng::ObjectPtr<eng::GameObject> shadow, objProtect, selectedTagParent;
    eng::ObjectPtr<eng::Text> nickname, textProtectTime;

    void Init(UIHome* p_uiHome, const HomeInfo& p_info);
    const HomeInfo* homeInfo() const { return _homeInfo ? &*_homeInfo : nullptr; }
    int protectTime() const { return _protectTime; }

    void Start() override;
    void OnEnable() override;

private:
    void BtCallback();
    eng::Routine RestartAni();
    eng::Routine ProtectCountdown();

    eng::ObjectPtr<UIHome> _uiHome;
    std::optional<HomeInfo> _homeInfo;
    int _protectTime = 0;
    bool _started = false;
    bool _aniRestarted = false;
};
