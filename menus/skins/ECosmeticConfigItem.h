#pragma once
// The row shape blood bars and footprints share: one config row, two icons, owned and selected by
// the row's id. `Kind` (the row class itself) says what those mean for its table:
//   static bool Had(int id)                           the id is owned
//   static bool Worn(int id)                          the id is the selected one
//   static void UnlockId(int id)                      owns the id
//   static void SelectOn(UIHeroSkin&, const Config&)  the panel selects the row
//   static std::pair<const std::string_view*, const std::string_view*> Icons(const Config&)
//   kTemplate, kName                                  the template path and the row object's name
// Set: the common steps; the icons; a selected row is switched on and selected; RefreshState.
// A tap selects the row unless it is the selected one.
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "menus/skins/ECosmeticItem.h"

template <class Kind, class Config>
class ECosmeticConfigItem : public ECosmeticItem {
public:
    eng::ObjectPtr<eng::Image> icon_1, icon_2;
    const Config* config = nullptr;

    void Set(eng::ToggleGroup* group, const Config& p_config, UIHeroSkin& panel) {
        config = &p_config;
        SetCommon(group, panel, p_config.currency, p_config.price, p_config.name_wordId);
        const auto [first, second] = Kind::Icons(p_config);
        for (auto [image, sprite] : {std::pair{&icon_1, first}, std::pair{&icon_2, second}})
            if (*image) {
                (*image)->set_sprite("Image/" + std::string(*sprite));
                (*image)->SetNativeSize();
            }
        if (Selected()) {
            if (selfToggle) selfToggle->SetIsOnWithoutNotify(true);
            if (group && selfToggle) group->NotifyToggleOn(*selfToggle, false);
            Select();
        }
        RefreshState();
    }

    void BtSelectCallback() override {
        if (config && uiHeroSkin && !Selected()) Select();
    }
    bool Owned() const override { return config && Kind::Had(config->id); }
    bool Selected() const override { return config && Kind::Worn(config->id); }

    static void RegisterTemplate() {
        eng::Resources::RegisterTemplate(Kind::kTemplate, [] {
            eng::GameObject* root = eng::CreateUIObject(Kind::kName, nullptr);
            auto* item = root->template AddComponent<Kind>();
            BuildRow(*root, *item, item->icon_1, &item->icon_2);
            return root;
        });
    }

protected:
    int currency() const override { return config ? config->currency : 0; }
    int price() const override { return config ? config->price : 0; }
    void Unlock() override {
        if (config) Kind::UnlockId(config->id);
    }
    void Select() override {
        if (uiHeroSkin && config) Kind::SelectOn(*uiHeroSkin, *config);
    }
};
