/*
 * Changes the follow list on the server and in the save record. Without GameDataMgr nothing
 * happens at all, whereas without ServerMgr the local list is still changed and saved.
 */
#include "home/HomeFollow.h"

#include "core/save/GameDataMgr.h"
#include "online/ServerMgr.h"

namespace home_follow {

void Follow(const AttentionDataInfo& p_info) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    if (ServerMgr* server = ServerMgr::Instance()) server->Attention(p_info.playerId, 1);
    mgr->AddAttentionList(p_info);
    mgr->Save(false);
}

void Unfollow(int64_t p_playerId) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    if (ServerMgr* server = ServerMgr::Instance()) server->Attention(p_playerId, 2);
    mgr->RemoveAttentionList(p_playerId);
    mgr->Save(false);
}

}  // namespace home_follow
