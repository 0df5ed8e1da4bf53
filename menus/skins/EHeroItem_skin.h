#pragma once
// A skin row of the cosmetics panel (one row object per hero holds that hero's skins).
// Owned: the skin is in hadRoleSkins. Selected: the skin is its hero's worn skin and both the
// skin and the hero are owned. Set switches on the row of the hero's worn skin and, for the
// panel's cached hero, selects it. A tap selects the skin unless it is already worn by the
// cached hero. A skin of a hero not owned cannot be bought (PleaseUnlockHero).
// Copies come from the template "UI/EHeroItem_skin".
#include "menus/skins/ECosmeticItem.h"

struct RoleSkinConfig;

class EHeroItem_skin : public ECosmeticItem {
public:
    static constexpr const char* kTemplate = "UI/EHeroItem_skin";

    eng::ObjectPtr<eng::Image> icon;
    const RoleSkinConfig* config = nullptr;

    void Set(eng::ToggleGroup* group, const RoleSkinConfig& p_config, UIHeroSkin& panel);
    void BtSelectCallback() override;
    bool Owned() const override;
    bool Selected() const override;

    static void RegisterTemplate();

protected:
    int currency() const override;
    int price() const override;
    bool MayBuy() override;
    void Unlock() override;
    void Select() override;
};
