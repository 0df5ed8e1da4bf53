#pragma once
// The energy-ball pack popup. Init(row) shows it with the row. Buying: a lack of diamonds shows
// the lack prompt and changes nothing (the popup stays); otherwise diamonds - price and energy
// balls + count, the reward popup with goods 1019, save, hide, then analytics of packs 1 to 3
// (179/180, 181/182, 183/184: once per install, then every time). Registered at start-up; hides
// itself.
#include <optional>

#include "core/config/Configs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class EnergyItem;

class UIEnergyBuy : public eng::Component {
public:
    static UIEnergyBuy* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> btBuy, btClose;
    eng::ObjectPtr<EnergyItem> coinItem;
    eng::ObjectPtr<eng::Text> textTitle, textPrice;
    std::optional<IAPEnergyConfig> config;

    void Init(const IAPEnergyConfig& p_config);
    void BtBuyCallback();
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void Start() override;

private:
    static inline eng::ObjectPtr<UIEnergyBuy> _instance;
};
