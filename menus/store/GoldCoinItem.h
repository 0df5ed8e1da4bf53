#pragma once
// A gold pack row of the store: the pack gives earningUnit x count x 60 coins (count is hours
// of offline earnings at the current income rate), recomputed at every talent upgrade. A tap
// opens the buy popup with the row and the coins it gives now, unless that popup is shown.
// Copies come from the template "UI/GoldCoinItem".
#include <optional>

#include "core/config/Configs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GoldCoinItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/GoldCoinItem";

    eng::ObjectPtr<eng::GameObject> self;
    eng::ObjectPtr<eng::Text> count, price, tip;
    eng::ObjectPtr<eng::Image> icon;
    std::optional<IAPGoldCoinConfig> config;
    int coinCount = 0;

    void Init(const IAPGoldCoinConfig& p_config);
    // Recomputes coinCount and its text; a row without a pack yet ignores it.
    void CalcCoinCount();
    void OnClick();

    void Start() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    bool _listening = false;
};
