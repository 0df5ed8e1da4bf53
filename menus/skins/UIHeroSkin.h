#pragma once
// The cosmetics panel: three pages behind three toggles (skins, blood bars, footprints). Skins
// are listed for every hero, one row object per hero (row k holds hero k's skins in table
// order); selecting any skin previews it on its hero by writing roleID and the hero's worn skin
// itself. Leaving returns to the last owned hero and skin selected. Blood bars and footprints
// are selected only when owned.
//
// Start-up (once, when the panel table activates it): Instance; the skin-chip counter listens
// to eventSkinChip and runs at once; the back button and page toggles are bound; the blood-bar
// and footprint rows are built once (table order) and fitted to their widths; the panel hides.
// Show(hero): heroIdCache = the hero, skinIdCache = its worn skin; the skin page on, the hero's
// name; every hero's skin row rebuilt (and fitted); the bar and footprint rows refreshed (and
// fitted: fitting in a hidden panel would be lost, so it is done at build and at each opening).
// SelectSkin(skin): leaving another hero first resets that hero's worn skin when the hero or the
// skin is not owned (ResetUnlockRoleSkill); an owned skin of an owned hero becomes the cache;
// roleID = the skin's hero, which wears the skin (a preview when not owned); rows refreshed,
// the hero's name shown.
// BackCallback: ResetUnlockRoleSkill; roleID = heroIdCache wearing skinIdCache; hide; save;
// a shown hero panel is hidden and shown again, which rebuilds its rows. UIMgr.ResetLogin runs
// it when the panel is open, before it leaves the hero panel.
//
// Default skin of a hero: hero x 100, for every hero (the shipped skins and stored records use
// it: hero 3 wears 300, hero 15 wears 1500).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

struct RoleConfig;
struct RoleSkinConfig;
struct BloodBarConfig;
struct FootprintConfig;
class EHeroItem_skin;
class EHeroItem_bloodBar;
class EHeroItem_footprint;
class HorizontalLayoutGroupCustom;

class UIHeroSkin : public eng::Component {
public:
    static UIHeroSkin* Instance() { return _instance.get(); }

    static int DefaultSkin(int heroId) { return heroId * 100; }

    // ---- scene links ----
    const char* template_skin = "UI/EHeroItem_skin";
    const char* template_bar = "UI/EHeroItem_bloodBar";
    const char* template_footprint = "UI/EHeroItem_footprint";
    eng::ObjectPtr<eng::GameObject> btBack;
    eng::ObjectPtr<eng::GameObject> objSkin, objBar, objFootprint;
    eng::ObjectPtr<eng::Toggle> toggle_skin, toggle_bar, toggle_footprint;
    eng::ObjectPtr<eng::ToggleGroup> toggleGroup_skin, toggleGroup_bar, toggleGroup_footprint;
    std::vector<eng::ObjectPtr<HorizontalLayoutGroupCustom>> layoutHorizontals_skin;  // row k: hero k
    eng::ObjectPtr<HorizontalLayoutGroupCustom> layoutHorizontal_bar, layoutHorizontal_footprint;
    eng::ObjectPtr<eng::Text> textName, textSkinChips;

    // ---- state ----
    int heroIdCache = 0;
    int skinIdCache = 0;
    std::vector<eng::ObjectPtr<EHeroItem_skin>> items_skin;
    std::vector<eng::ObjectPtr<EHeroItem_bloodBar>> items_bloodBar;
    std::vector<eng::ObjectPtr<EHeroItem_footprint>> items_footprint;

    void Show(const RoleConfig& hero);
    void SelectSkin(const RoleSkinConfig& skin);
    void SelectBloodBar(const BloodBarConfig& bar);
    void SelectFootprint(const FootprintConfig& footprint);
    // The selected hero's worn skin goes back to its default when the hero or the skin is not owned.
    void ResetUnlockRoleSkill();
    void BackCallback();
    void ToggleSkinCallback(bool on);
    void ToggleBarCallback(bool on);
    void ToggleFootprintCallback(bool on);
    void EventSkinChipsCallback();

    void Awake() override;
    void Start() override;

private:
    void BuildTree();
    void FitRows();
    static void ShowPage(eng::GameObject* page, bool on);

    static inline eng::ObjectPtr<UIHeroSkin> _instance;
};
