#pragma once
// The gold pack popup. Init(row, coins) shows it with the row and the coins the pack gave when
// it was tapped; the popup keeps that count. Buying: a lack of diamonds shows the lack prompt
// and changes nothing (the popup stays); otherwise diamonds - price and coins + the count, the
// reward popup with goods 1001, save, hide, then analytics of packs 1 to 3 (73/76, 74/77,
// 75/78: once per install, then every time). Registered at start-up; hides itself.
#include <optional>

#include "core/config/Configs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class GoldCoinItem;

class UIGoldBuy : public eng::Component {
public:
    static UIGoldBuy* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> btBuy, btClose;
    eng::ObjectPtr<GoldCoinItem> coinItem;
    eng::ObjectPtr<eng::Text> textTitle, textPrice;
    std::optional<IAPGoldCoinConfig> config;
    int coinCount = 0;

    void Init(const IAPGoldCoinConfig& p_config, int p_coinCount);
    void BtBuyCallback();
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void Start() override;

private:
    static inline eng::ObjectPtr<UIGoldBuy> _instance;
};
