#pragma once
// The home level-up panel (panel_uiupgradehome). Show(bar), in order:
//   1. shown; the bar remembered; the close hint hidden and shown after 1 s of game time;
//   2. title = word 592 with homeLv, lv = homeLv;
//   3. the new level's ExpConfig energy paid at once: "+" energy, energyBall + energy;
//   4. the unlocked items: the children of unlockGoodsParent removed, one copy of the item
//      template per HomeEditorItemConfig row (table order) whose unlockLv is the new level,
//      its "Image_icon" showing "Image/" + the row's icon; none hides the unlocked title.
// A tap anywhere closes it once the hint shows, and hands the bar's carried experience back
// (bar.HomeExpAdd(bar.expCache)), which ends the chain or fills the bar for the next level.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class EHomeGradeShow;

class UIUpgrade_home : public eng::Component {
public:
    static UIUpgrade_home* Instance() { return _instance.get(); }

    static constexpr int kTitleWord = 592;
    static constexpr float kCloseDelay = 1.f;

    eng::ObjectPtr<eng::Text> title, lv, rewardCount;
    eng::ObjectPtr<eng::GameObject> objClose;
    eng::ObjectPtr<eng::GameObject> unlockGoodsTemplate;  // one unlocked item, with a child "Image_icon"
    eng::ObjectPtr<eng::GameObject> objUnlockGoods_title;
    eng::ObjectPtr<eng::GameObject> unlockGoodsParent;

    void Show(EHomeGradeShow* p_eGrade);
    void ShowClose();
    void BtCloseCallback();

    void Awake() override;
    void Start() override;

private:
    void BuildTree();

    eng::ObjectPtr<EHomeGradeShow> _eGrade;
    static inline eng::ObjectPtr<UIUpgrade_home> _instance;
};
