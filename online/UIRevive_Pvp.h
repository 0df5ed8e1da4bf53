#pragma once
// The respawn offer of a practice or ranked match (panel_uirevive_pvp), shown 2 s after the
// hero's death (PersonController::DeathUI). It leaves the time scale alone and has no countdown.
// When shown: the price label = GameMgr::revivePrice_pvp; the killer's block with its
// scoreboard row and head icon when killerDat holds the participant whose hit was lethal, which
// is then cleared (a later death without a known killer shows no block).
// Free restart: the hero back in the match's start room (PersonController::Revive_Pvp(true)),
// the panel hidden, the save, analytics 85 (once) and 86. Revive in place: the diamond lack
// check with its prompt (the panel stays on a lack); else the price paid,
// Revive_Pvp(false), the panel hidden, the save, analytics 81 (once) and 82. Either revive
// spends one in-run upgrade chance when one is left and opens the skill pick (Revive_Pvp does).
// Each hiding raises the next price: 5 -> 10 -> 20 -> 30 (and 30 after any other price).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EPvpItem;
struct PvpVirtualPlayerDat;

class UIRevive_Pvp : public eng::Component {
public:
    static constexpr int kFreeEvent = 85, kFreeTimesEvent = 86, kDiamondEvent = 81, kDiamondTimesEvent = 82;
    static constexpr int kTitleWord = 3116, kFreeWord = 3117, kDiamondWord = 3118, kKillerWord = 3119;

    // Owned by the run manager; set by the hero's hit handling, cleared when the panel shows it.
    static inline PvpVirtualPlayerDat* killerDat = nullptr;

    eng::ObjectPtr<eng::GameObject> btFreeRevive, btDiamondRevive, objKiller;
    eng::ObjectPtr<EPvpItem> playerItem;
    eng::ObjectPtr<eng::Text> text_price;
    eng::ObjectPtr<eng::Image> killerIcon;

    // The price after `price`.
    static int NextPrice(int price);

    void BtFreeReviveCallback();
    void BtDiamondReviveCallback();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildTree();
};
