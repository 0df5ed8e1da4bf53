#pragma once
// The pause panel of a practice or ranked match (panel_uipause_pvp). It leaves the time scale
// alone: the match goes on behind it. Each showing ranks the four participants with their
// capture-point scores as the settlement does (UIPVPSettlement::RankParticipants) into the four
// rows, once; the board does not follow the match while it stays open. Continue hides it; home
// opens the quit panel in a ranked match (run kind PVP, PvpMgr::pvpModel Normal) and leaves this
// panel open, else returns to the main menu at once with no star change. The sound toggle is
// set once when the panel first starts (on: sound effects muted, AudioSwitch 1) and writes
// AudioSwitch on each change.
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"

class EPvpItem;
struct PvpVirtualPlayerDat;

class UIPause_Pvp : public eng::Component {
public:
    static constexpr int kTitleWord = 2131, kHomeWord = 2132, kContinueWord = 2133, kSoundWord = 2134;

    eng::ObjectPtr<eng::GameObject> btHome, btContinue;
    eng::ObjectPtr<eng::Toggle> btSound;
    std::array<eng::ObjectPtr<EPvpItem>, 4> items;

    const std::vector<PvpVirtualPlayerDat*>& dats() const { return _dats; }

    void BtHomeCallback();
    void BtContinueCallback() { gameObject().SetActive(false); }
    void BtSoundCallback(bool p_value);

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();

    std::vector<PvpVirtualPlayerDat*> _dats;
};
