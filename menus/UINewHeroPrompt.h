#pragma once
// The new-hero popup. Built so far: showing a hero just unlocked (it becomes the selected
// hero), the close hint that appears after 1 s, and the close on a tap once the hint is up.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

struct RoleConfig;

class UINewHeroPrompt : public eng::Component {
public:
    static constexpr float kCloseDelay = 1.f;

    static UINewHeroPrompt* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> closeTip;  // made under the popup when not linked
    int heroIdCache = -1;  // the hero to select again on close; -1: nothing to restore
    int skinIdCache = 0;

    // The popup for a hero just unlocked: nothing to restore, the hero selected, EnableSelf.
    void Show(const RoleConfig& config);
    // Hides the close hint, shows the popup and shows the hint again 1 s later.
    void EnableSelf();
    void EnableClose();
    // A tap on the popup: nothing while the hint is hidden; else hide, restore, save.
    void BtBackCallback();

    void Awake() override;
    void Start() override;

private:
    static inline eng::ObjectPtr<UINewHeroPrompt> _instance;
};
