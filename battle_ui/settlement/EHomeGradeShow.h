#pragma once
// The home-level bar of the raid settlement. It shows homeLv and the fill homeExp / the level's
// ExpConfig homeExp (at most 1), redrawn from 0 on every GameDataMgr.eventUserExp (and at once
// when it starts).
//
// HomeExpAdd(n): hides settlementClose; the target fill as it stood before; homeExp + n;
// expCache = 0; below the level's homeExp it shows settlementClose again and raises
// eventUserExp, otherwise the target becomes a full bar and settlementClose stays hidden.
// Nothing here saves: the settlement's save stores the experience.
//
// So far the bar credits the experience and sets its target; filling the bar frame by frame and
// the home level-up that a full bar brings come with the home level.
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
    int expCache() const { return _expCache; }
    float targetAmount() const { return _targetAmount; }

    void Start() override;
    void OnDestroy() override;

private:
    void EventExp();
    // min(homeExp / the row's homeExp, 1); 0, logged, without a usable row.
    float Fraction() const;

    float _targetAmount = 0.f;
    int _expCache = 0;
    const ExpConfig* _config = nullptr;
    bool _subscribed = false;
};
