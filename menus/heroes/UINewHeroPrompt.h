#pragma once
// The new-hero popup: a hero or skin just obtained, shown on the main menu's hero model. It
// can be closed by a tap once its close hint shows, 1 s after opening.
// Show(RoleConfig): nothing to restore; roleID = the hero (already owned).
// Show(RoleSkinConfig): when the skin's hero is not owned, the current roleID and that hero's
// worn skin are remembered; roleID = the skin's hero, which now wears the skin.
// A tap while the hint is hidden does nothing; otherwise the popup hides, a remembered hero and
// skin come back, and the record is saved.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

struct RoleConfig;
struct RoleSkinConfig;

class UINewHeroPrompt : public eng::Component {
public:
    static constexpr float kCloseDelay = 1.f;

    static UINewHeroPrompt* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> closeTip;  // made under the popup when not linked
    int heroIdCache = -1;  // the hero to select again on close; -1: nothing to restore
    int skinIdCache = 0;

    // The popup for a hero just unlocked: nothing to restore, the hero selected, EnableSelf.
    void Show(const RoleConfig& config);
    // The popup for a skin just obtained (see above).
    void Show(const RoleSkinConfig& config);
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
