#pragma once
// An energy-ball pack row of the store: the balls it gives and its diamond price. A tap opens
// the buy popup with the row, unless that popup is shown. Copies come from the template
// "UI/EnergyItem".
#include <optional>

#include "core/config/Configs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EnergyItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EnergyItem";

    eng::ObjectPtr<eng::GameObject> self;
    eng::ObjectPtr<eng::Text> count, price, tip;
    eng::ObjectPtr<eng::Image> icon;
    std::optional<IAPEnergyConfig> config;

    void Init(const IAPEnergyConfig& p_config);
    void OnClick();

    void Start() override;

    static void RegisterTemplate();
};
