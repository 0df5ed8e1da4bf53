#pragma once
// The protection dialog (panel_uienableprotect): two hours in which nobody can raid the home,
// for 20 diamonds. Each showing puts the price on textPrice. Buy: a lack of diamonds shows the
// lack prompt and nothing else; otherwise homeOperation 1 is sent and, only when it went out,
// the diamonds are spent and the dialog hides (no save; a refused reply keeps them spent).
// Not a start-up panel: its first start only hooks the buttons.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class UIEnableProtect : public eng::Component {
public:
    static constexpr int kPrice = 20;

    static UIEnableProtect* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> btBuy, btClose;
    eng::ObjectPtr<eng::Text> textPrice;

    int price() const { return _price; }

    void BtBuyCallback();
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    int _price = kPrice;
    static inline eng::ObjectPtr<UIEnableProtect> _instance;
};
