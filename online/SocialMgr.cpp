/*
 * Starts the social SDK when the object wakes and passes app events and shares on to it. The event
 * and share methods are static and go straight to the SDK service. A share ends in ShareCallback,
 * which sorts the result and may pay a prize into the game record.
 */
#include "online/SocialMgr.h"

#include <string>

#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIGoodsPrompt.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/SDKEventMgr.h"
#include "online/SdkSettings.h"

namespace {
constexpr int kShareEvent = 38;
constexpr int kDiamondGoods = 1002;
}  // namespace

void SocialMgr::Awake() {
    _instance = this;
    eng::SocialService& sdk = eng::SocialService::Get();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // The game-hidden notification changes nothing here.
    sdk.Init(this, [this] { OnInitComplete(); }, [](bool) {});
}

void SocialMgr::OnInitComplete() {
    eng::SocialService& sdk = eng::SocialService::Get();
    if (sdk.IsInitialized()) sdk.ActivateApp();
    else eng::Log::Warning("SocialMgr: the social SDK failed to initialise");
}

void SocialMgr::LogAppEvent(std::string_view name) {
    eng::Log::Info("打点：", name);
    eng::SocialService::Get().LogAppEvent(name);
}

void SocialMgr::SendRegistrationEvent() {
    if (eng::PlayerPrefs::HasKey(kRegistrationMark)) return;
    // The mark is set before the event goes out, so a later call returns at the check above,
    // whatever the SDK does with the event.
    eng::PlayerPrefs::SetInt(kRegistrationMark, 1);
    eng::SocialService::Get().LogRegistrationEvent();
}

void SocialMgr::Share() {
    const std::string address = SdkSettings::StorePageAddress();
    if (address.empty()) return;  // the settings reader has logged why
    eng::SocialService::Get().ShareLink(address, WordTranslation::GetWord(kShareTitleWord),
                                        WordTranslation::GetWord(kShareDescriptionWord), Instance(),
                                        [](const eng::ShareResult& result) { ShareCallback(result); });
}

void SocialMgr::ShareCallback(const eng::ShareResult& result) {
    // The order of the tests matters: a cancelled or failed share must leave before the prize, and
    // so does a result with a post id.
    if (result.cancelled || !result.error.empty()) {
        eng::Log::Info("ShareLink Error: ", result.error.empty() ? std::string("cancelled") : result.error);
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
        // The flag is cleared along with the payment, so a second completed share finds it false
        // and adds nothing: 25 diamonds become 35 once. The popup merely displays the gain;
        // without it the diamonds are still added and saved.
        data.set_sharePrize(false);
        data.set_diamond(data.diamond() + kSharePrizeDiamonds);
        if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) {
            const GoodsDat goods[] = {GoodsDat{kDiamondGoods, kSharePrizeDiamonds}};
            prompt->Show(goods);
        }
        mgr->Save(false);
    }
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) sdk->SendEvent(kShareEvent, false);
}
