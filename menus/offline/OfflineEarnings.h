#pragma once
// Offline earnings: coins and upgrade materials pile up in the record's pending list
// (offlineDats) while the player is away and while the app runs. Lives on a long-lived object
// under the app root. Its ticker waits 1 s, then, each pass after the logo screen is gone and
// every 60 s of real time: while less than 72 h have passed since the last collection, pays the
// whole minutes' worth of coins (earningUnit per minute, truncated) once more than a minute has
// passed since the last coin addition, and one random material per whole hour once more than an
// hour has passed since the last material addition. At 72 h or more nothing is added and the
// two calculation times keep their values, so the first tick after a collection pays the gap.
#include "core/events/FreeEventListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

class OfflineEarnings : public eng::Component {
public:
    static constexpr double kCapHours = 72.0;
    static constexpr float kTickSeconds = 60.f;
    static constexpr int kIncomeTalent = 7;
    static constexpr int kCoin = 1001;
    static constexpr int kMaterials[4] = {1006, 1007, 1008, 1009};

    static OfflineEarnings* Instance() { return _instance.get(); }

    // Raised after every addition to the pending list.
    static inline FreeEventListener eventAddOfflineEarning;

    // Coins per minute: 2 per income-talent level, at least 2.
    static int earningUnit();
    // Whether the feature shows (true for every player: talent levels start at 0).
    static bool isOpen();

    static void AddOfflineGoods(int goodsId, int count);
    static void AddOfflineMatrial(int n);
    // One pass of the ticker (without its waits).
    static void Tick();

    void Awake() override { _instance = this; }
    void Start() override { StartCoroutine(Ticker()); }

private:
    eng::Routine Ticker();
    static inline eng::ObjectPtr<OfflineEarnings> _instance;
};
