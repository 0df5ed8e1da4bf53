#pragma once
// The repair dialog (panel_uihomerestore), for a home the server reports raided. Each showing:
//   1. the raid log is downloaded again (its arrival raises eventHomeChallenglogs);
//   2. the diamond price: over every item of every cell of every cabin of the player's homes,
//      decorations (ids 3000-3999) skipped, s += lv * 0.3 + star * 0.5 and n += 1 in single
//      precision, item by item; the price is s + n * 0.2 cut towards zero;
//   3. the gold price homeRestoreCoin of the home level's ExpConfig row, the energy-ball price
//      a tenth of it (truncated); each shown as "x" + price;
//   4. logInfo hidden.
// On every eventHomeChallenglogs (and once at the first start) logInfo shows the newest entry
// that is a raid by someone else that the raider won, when there is one; its raid back works
// as in the raid log.
// Repairs: gold (the LackOfCoin toast), diamonds (the LackOfDiamond toast), energy balls
// (the LackOfEnergyBall toast), or a watched video for nothing. A repair sends homeOperation 2
// and, only when it went out, spends, saves and hides; a refused reply keeps the cost spent.
#include <vector>

#include "core/save/GameData.h"
#include "core/save/HomeDat.h"
#include "core/ui/UIPrompt.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class EHomeInfoItem;

class UIHomeRestore : public eng::Component {
public:
    static constexpr int kEnergyShare = 10;  // the energy-ball price is the gold price / 10

    static UIHomeRestore* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::GameObject> btClose, btEnergy, btFree, btDiamond, btGold;
    eng::ObjectPtr<eng::Text> textEnertyCount, textGoldPrice, textDiamondPrice;
    eng::ObjectPtr<EHomeInfoItem> logInfo;

    int price() const { return _price; }
    int goldPrice() const { return _goldPrice; }
    int diamondPrice() const { return _diamondPrice; }

    // The diamond price of repairing these cabins (step 2 above).
    static int DiamondPrice(const std::vector<HomeDat>& p_homeDats);

    void BtDiamondCallback();
    void BtGoldCallback();
    void BtEnergyCallback();
    void BtFreeCallback();
    void VideoCallback(bool p_value);
    void BtCloseCallback() { gameObject().SetActive(false); }
    void EventHomeChallenglogsCallback();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    // The price out of one purse of the record: short, the lack toast; else, once the repair
    // went out, the price spent, save and hide.
    void Pay(int (GameData::*p_get)() const, void (GameData::*p_set)(int), int p_price, PromptType p_lack);
    // Sends the repair: true when it went out.
    bool SendRestore();
    // After the cost is spent: save, hide.
    void Repaired();

    int _price = 0;
    int _goldPrice = 0;
    int _diamondPrice = 0;
    static inline eng::ObjectPtr<UIHomeRestore> _instance;
};
