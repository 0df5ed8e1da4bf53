#pragma once
// The player's level-up popup. Show(bar): shows the new userLv (word 340 as the title), pays the
// level's ExpConfig diamond reward at once and, after 1 s of game time, the close hint; a tap
// anywhere closes it once the hint shows, and hands the bar's left-over experience back
// (bar.UserExpAdd(bar.expCache)), which ends the chain or fills the bar for the next level.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class EGradeShow;

class UIUpgrade : public eng::Component {
public:
    static UIUpgrade* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::Text> title;
    eng::ObjectPtr<eng::Text> lv;
    eng::ObjectPtr<eng::Text> rewardCount;
    eng::ObjectPtr<eng::GameObject> objClose;

    void Show(EGradeShow* p_eGrade);
    void BtCloseCallback();

    void Awake() override;
    void Start() override;

private:
    void BuildTree();
    void ShowClose();

    eng::ObjectPtr<EGradeShow> _eGrade;
    static inline eng::ObjectPtr<UIUpgrade> _instance;
};
