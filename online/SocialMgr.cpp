#include "online/SocialMgr.h"

#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIGoodsPrompt.h"
#include "engine/platform/Log.h"
#include "online/SDKEventMgr.h"

void SocialMgr::Share() {
    eng::SocialService::Get().ShareLink(storePageAddress, WordTranslation::GetWord(452), WordTranslation::GetWord(453),
                                        nullptr, [](const eng::ShareResult& result) { ShareCallback(result); });
}

void SocialMgr::ShareCallback(const eng::ShareResult& result) {
    if (result.cancelled || !result.error.empty()) {
        eng::Log::Info("ShareLink Error: ", result.cancelled ? std::string("cancelled") : result.error);
        return;
    }
    if (!result.postId.empty()) {
        eng::Log::Info(result.postId);
        return;
    }
    eng::Log::Info("ShareLink success!");
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (mgr && mgr->gameData.sharePrize()) {
        GameData& data = mgr->gameData;
        data.set_sharePrize(false);
        data.set_diamond(data.diamond() + kSharePrizeDiamonds);
        if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) {
            const GoodsDat goods[] = {GoodsDat{1002, kSharePrizeDiamonds}};
            prompt->Show(goods);
        }
        mgr->Save(false);
    }
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) sdk->SendEvent(38, false);
}
