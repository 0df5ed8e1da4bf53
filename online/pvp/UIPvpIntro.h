#pragma once
// The ranked rules (panel_uipvpintro): a text over the menu, closed by its close button.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class UIPvpIntro : public eng::Component {
public:
    static UIPvpIntro* Instance() { return _instance.get(); }
    static constexpr int kTitleWord = 3108, kRulesWord = 3109, kCloseWord = 3110;

    eng::ObjectPtr<eng::GameObject> btClose;

    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;

private:
    static inline eng::ObjectPtr<UIPvpIntro> _instance;
};
