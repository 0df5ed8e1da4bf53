#pragma once
// The offline-earnings panel: the pending goods, the earning rate, the time since the last
// collection (capped at 72:00:00, refreshed every second while shown) and the collect button,
// which shows only once more than an hour has passed (the locked look counts down to it until
// then). Collecting grants and shows the whole pending list, restarts the hour, empties the list,
// saves and closes.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class UIOffline : public eng::Component {
public:
    eng::ObjectPtr<eng::Text> text_unitEarning, text_offlineTime, text_lockTip;
    eng::ObjectPtr<eng::GameObject> goodsParent, btGet, btGetLock, btClose;
    std::string goodsPrefab = "UI/GoodsItem";

    void EventOfflineEarningAdd();
    void RefreshTime();
    void BtGetCallback();
    void BtCloseCallback() { gameObject().SetActive(false); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildTree();
    eng::Routine EverySecond();
};
