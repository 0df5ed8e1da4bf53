#pragma once
// Following and unfollowing another player's home, as the home page and the follow list rows do
// it: the server is told (attention operation 1 or 2), the follow list changes (which raises
// eventAttention) and the record is saved, so the list is still there after a restart.
// The caller checks GameDataMgr::LackOfAttentionList (the 20-entry cap) before following.
#include <cstdint>

class AttentionDataInfo;

namespace home_follow {

void Follow(const AttentionDataInfo& p_info);
void Unfollow(int64_t p_playerId);

}  // namespace home_follow
