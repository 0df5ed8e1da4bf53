#pragma once
// The player-level bar (one per place that shows the player level, such as the settlement's).
// It shows userLv and fills towards userExp / the level's ExpConfig exp, redrawn from 0 on every
// GameDataMgr.eventUserExp (and at once when it starts).
//
// UserExpAdd(n): hides settlementClose, adds n to userExp and clears expCache; below the level's
// exp it shows settlementClose again, raises eventUserExp and saves. Otherwise the bar heads for
// full, and the per-frame step (only while logged in) fills it at 1.0 per second of game time.
// A full bar (a target of 0.99 or more counts as full) with an ExpConfig row for the next level
// raises the level: userLv + 1, analytics 115 + level for levels 1 to 10 (level 8 first starts
// the home's protection on the server), expCache = userExp - the old level's exp (negative when
// 0.99 counted as full), userExp = 0, eventUserExp, then the level-up popup (UIUpgrade.Show),
// whose close feeds expCache back through UserExpAdd. Only the end of a chain saves.
#include "core/config/Configs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EGradeShow : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> settlementClose;  // may be empty
    eng::ObjectPtr<eng::Text> textLv;
    eng::ObjectPtr<eng::Image> bar;

    void UserExpAdd(int p_exp);
    int expCache() const { return _expCache; }
    float targetAmount() const { return _targetAmount; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    void LevelUp();

    float _targetAmount = 0.f;
    int _expCache = 0;
    const ExpConfig* _config = nullptr;
    bool _subscribed = false;
};
