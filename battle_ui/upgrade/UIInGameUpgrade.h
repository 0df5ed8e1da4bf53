#pragma once
// The level-up skill pick: three reels (EInGameUpgradeItem), one to take.
//
// Opening (the panel shown), in order: both refresh buttons hidden; the title only while the
// hero's hp is above 0 (a ranked revive opens it over a dead hero); "SkillSelect01"; time
// scale 0 except in ranked play; the level text (word 298); every reel spins; once the third
// reel stops, one refresh button shows: diamonds (10) in ranked play, a video otherwise. So a
// pick is refreshed at most once per opening, and not at all once a reel has been taken.
// With an empty level-up pool there is nothing to offer: the pick closes at once as if taken
// (time scale 1, eventSelectSkill), so play never stops on it.
// Hiding the pick sets time scale 1 when it is 0 (a pick planned by the HUD may open during
// the return to the main menu).
#include <array>

#include "battle_ui/upgrade/EInGameUpgradeItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class UIInGameUpgrade : public eng::Component {
public:
    static constexpr int kRefreshDiamonds = 10;

    eng::ObjectPtr<eng::GameObject> title;
    eng::ObjectPtr<eng::GameObject> btRefresh_video;
    eng::ObjectPtr<eng::GameObject> btRefresh_diamond;
    eng::ObjectPtr<eng::Text> lv;
    std::array<eng::ObjectPtr<EInGameUpgradeItem>, 3> skillItems;

    void BtRefresh_videoCallback();
    void BtRefresh_diamondCallback();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildTree();
    void RollAll();
    bool AnyTaken() const;
    eng::Routine ShowRefreshButton();
};
