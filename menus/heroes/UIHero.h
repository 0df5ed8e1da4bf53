#pragma once
// The hero panel: one row per RoleConfig hero, the shown hero's name, stats, intro and skill,
// and the buttons back and skins. Previewing writes GameData.roleID itself (the hero model and
// the actor's stats follow), owned or not; leaving always returns to the last owned hero shown.
//
// Each showing: heroIdCache = roleID; the rows go and one row per hero is made (table order);
// the row of roleID is switched on and shown.
// ShowHero(row): an owned hero becomes heroIdCache; roleID = the hero; name, HP and attack of
// the record's selected hero, intro; the skill block (hidden for skillID 0); every row refreshed.
// BtBackCallback: roleID = heroIdCache, the panel hides; nothing is saved (UIMgr.ResetLogin runs
// it too, so the login state ends a preview).
// BtSkinCallback: the cosmetics panel on heroIdCache's hero.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

struct RoleConfig;
class EHeroItem;

class UIHero : public eng::Component {
public:
    static UIHero* Instance() { return _instance.get(); }

    // ---- scene links ----
    eng::ObjectPtr<eng::ToggleGroup> toggleGroup;
    const char* itemTemplate = "UI/EHeroItem";
    eng::ObjectPtr<eng::GameObject> itemP;
    eng::ObjectPtr<eng::Text> textHp, textAtk, textIntro, textName, textSkillName;
    eng::ObjectPtr<eng::Image> skillIcon;
    eng::ObjectPtr<eng::GameObject> btBack, btSkin;

    // ---- state ----
    const RoleConfig* config = nullptr;  // the hero shown
    int heroIdCache = 0;                 // the last owned hero shown; what leaving returns to
    std::vector<eng::ObjectPtr<EHeroItem>> items;

    void ShowHero(const RoleConfig& p_config);
    void BtBackCallback();
    void BtSkinCallback();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void BuildTree();
    static inline eng::ObjectPtr<UIHero> _instance;
};
