#pragma once
// One day of the reward track, with its SVIP and VIP rewards. A day is lit once that many whole
// days have passed since the track's start; on an open row it is claimable when it is the row's
// next day to claim and lit, claimed when below it, else locked. A press claims only a claimable
// day: the reward (1010 expanded to random materials) is granted and shown, the row's counter
// rises by one, eventGiftRoll rebuilds every day, and the record is saved.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct GiftRollConfig;
struct GoodsConfig;

class EGiftRollItem : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> objIndexBg_light;
    eng::ObjectPtr<eng::GameObject> objGetTip_svip, objGetTip_vip, objGeted_svip, objGeted_vip, objLock_svip,
        objLock_vip;
    eng::ObjectPtr<eng::Text> textIndex, textCount_svip, textCount_vip;
    eng::ObjectPtr<eng::Image> imageIcon_svip, imageIcon_vip;
    eng::ObjectPtr<eng::GameObject> btSvip, btVip;
    const GiftRollConfig* giftRollConfig = nullptr;
    const GoodsConfig* goodsConfig_svip = nullptr;
    const GoodsConfig* goodsConfig_vip = nullptr;

    // The sprite of a reward's icon ("" when the id is unknown).
    static std::string IconOf(int goodsId, int count);
    // Whole days from the track's start to now.
    static int ElapsedDays();

    void Init(const GiftRollConfig& row);
    void BtSvipCallback();
    void BtVipCallback();

    void Start() override;

private:
    void SetSVip();
    void SetVip();
    void Mark(int progress, eng::GameObject* lock, eng::GameObject* tip, eng::GameObject* geted);
    void Claim(bool svip);
    bool _wired = false;
};
