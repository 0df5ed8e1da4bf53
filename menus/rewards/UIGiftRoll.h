#pragma once
// The 30-day reward track panel: one day item per GiftRollConfig row (rebuilt on every
// eventGiftRoll), the elapsed-day band and marker, the list scrolled to the earliest unclaimed
// day, and a countdown to the track's end refreshed once a second while shown. btBack hides the
// panel and refreshes the world map's track dot; btTip does nothing.
// The band and marker are sized by the elapsed days capped at the track's 30 days (the fixed
// 2020 dates would otherwise stretch them by thousands of days); lighting and claims use the
// elapsed days as they are.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class EGiftRollItem;

class UIGiftRoll : public eng::Component {
public:
    static constexpr float kDayHeight = 395.f;
    static constexpr float kWidth = 1080.f;
    static constexpr float kBandBase = 600.f;
    static constexpr float kOpenTipTop = 11750.f;
    static constexpr int kDays = 30;

    eng::ObjectPtr<eng::ScrollRect> scroll;
    eng::ObjectPtr<eng::VerticalLayoutGroup> layoutVertical;
    eng::ObjectPtr<eng::GameObject> btBack, btTip;
    eng::ObjectPtr<eng::Text> textTime, textDay;
    eng::ObjectPtr<eng::RectTransform> bg, openTip;
    std::vector<eng::ObjectPtr<EGiftRollItem>> items;

    void EventGiftRollCallback();
    void RefreshTime();
    void BtBackCallback();
    void BtTipCallback() {}

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void BuildTree();
    eng::Routine Countdown();
};
