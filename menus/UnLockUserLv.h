#pragma once
// Gates by level. UnLockBt_UserLv: once userLv reaches unlockLv the button's grey-out is
// switched off (never on again by this component). UnLockUI_UserLv: a lock overlay with word 627
// (home level) or 486 (player level) naming unlockLv, shown exactly while the compared level is
// below it. Both follow GameDataMgr.eventUserExp, at once when they start.
#include "core/ui/GraySprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class UnLockBt_UserLv : public eng::Component {
public:
    eng::ObjectPtr<GraySprite> gray;  // the grey-out on the same object when not set
    int unlockLv = 1;

    void EventUserExp();
    void Start() override;
    void OnDestroy() override;
};

class UnLockUI_UserLv : public eng::Component {
public:
    static constexpr int kHomeWord = 627;
    static constexpr int kUserWord = 486;

    bool homeLv = false;
    eng::ObjectPtr<eng::Text> text_unLock;
    int unlockLv = 1;

    void EventUserExp();
    void Start() override;
    void OnDestroy() override;
};
