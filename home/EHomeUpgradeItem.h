#pragma once
// An upgrade row of the home shop: a monster type's level, its hit points and attack at that
// level with the gain per level, and the price, level + 4 energy balls. When the player cannot
// pay and has not yet upgraded this type by video today, a video button replaces the upgrade
// button; a watched video raises the level for free and counts the day's video upgrade
// ("homeShop" + id). Copies come from "UI/EHomeUpgradeItem".
#include <optional>

#include "core/config/Configs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HomeEditEleDat;

class EHomeUpgradeItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EHomeUpgradeItem";
    static constexpr int kPriceAboveLevel = 4;

    eng::ObjectPtr<eng::GameObject> btUpgrade, btFree, starParent;
    eng::ObjectPtr<eng::Image> imageIcon;
    eng::ObjectPtr<eng::Text> textLv, textHp, textAtk, textPrice;

    void Set(const HomeEditorItemConfig& p_config);
    void RefreshLvAndPrice();

    void BtUpgradeCallback();
    void BtFreeCallback();
    void VideoCallback(bool p_value);

    int price() const { return _price; }
    const std::optional<HomeEditorItemConfig>& config() const { return _config; }
    HomeEditEleDat* dat() const;

    void Start() override;

    static void RegisterTemplate();

private:
    std::optional<HomeEditorItemConfig> _config;
    int _price = 0;
};
