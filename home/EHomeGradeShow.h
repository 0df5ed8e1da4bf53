#pragma once
// The home-level bar (the raid settlement's). It shows homeLv and fills towards homeExp / the
// level's ExpConfig homeExp (at most 1), redrawn from 0 on every GameDataMgr.eventUserExp (and
// at once when it starts).
//
// HomeExpAdd(n), in order: settlementClose hidden; the target fill as it stood before; homeExp
// + n and expCache = 0; below the level's homeExp settlementClose shows again and eventUserExp
// redraws every bar, otherwise the target becomes a full bar and settlementClose stays hidden
// until the level-up panel closes.
// Each frame while logged in the fill grows by the frame time (a full bar in 1 s) and stops
// exactly at the target. Reaching a target of 0.99 or more with a row for the next level is a
// level-up: homeLv + 1 (no event of its own); a sea-change level (HomeBg::bgChangeLv) sets
// UIHome.newSeaAni; analytics 172, 173, 174 once per install at levels 5, 6, 16; expCache =
// homeExp - the left level's homeExp (negative when 0.99 counted as full), homeExp = 0;
// eventUserExp; the level-up panel (UIUpgrade_home.Show), whose close feeds expCache back
// through HomeExpAdd. At the last level the bar stays full. Nothing here saves: the
// settlement's save stores the level, the experience and the energy balls.
#include "core/config/Configs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EHomeGradeShow : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> settlementClose;  // may be empty
    eng::ObjectPtr<eng::Text> textLv;
    eng::ObjectPtr<eng::Image> bar;

    void HomeExpAdd(int p_exp);
    void EventExp();
    int expCache() const { return _expCache; }
    float targetAmount() const { return _targetAmount; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // min(homeExp / the row's homeExp, 1); 0, logged, without a usable row.
    float Fraction() const;
    void LevelUp();

    float _targetAmount = 0.f;
    int _expCache = 0;
    const ExpConfig* _config = nullptr;
    bool _subscribed = false;
};
