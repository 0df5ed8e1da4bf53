#pragma once
// One row of the follow list: a player's home level and nickname. Set(info): on the player's
// own entry (a search can return it) no button shows; otherwise follow or unfollow shows by
// whether the player is followed, and the raid button keeps the template's visibility.
// Follow: refused with word 648 at 20 followed players; else the buttons swap, the server is
// told (reply not read) and the entry is added (its event rebuilds the list). Unfollow: the
// buttons swap, the server is told, the entry is removed. Neither saves.
// Raid: the home raid of HomeRaid on the row's player, tickets checked before any request.
// Copies come from the template "UI/EHomeAttentionItem".
#include "core/save/AttentionDataInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class EHomeAttentionItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EHomeAttentionItem";

    eng::ObjectPtr<eng::Text> textLv, textNickName;
    eng::ObjectPtr<eng::GameObject> btAttack, btAttention, btUnfollow;

    const AttentionDataInfo& dat() const { return _dat; }

    void Set(const AttentionDataInfo& p_info);
    void BtAttentionCallback();
    void BtUnfollowCallback();
    void BtAttackCallback();

    void Start() override;

    static void RegisterTemplate();

private:
    AttentionDataInfo _dat;
};
