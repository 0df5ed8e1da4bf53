#pragma once
// The roulette panel (panel_uilottery), a single instance that registers itself when the UI
// root activates it at start-up and then hides until Show.
//
// Show(type, position) opens the wheel for the roulette object standing at `position`: the
// sound "EventUI_Show", the panel shown, the object's position kept for the prize effects; in
// the run's first room the wheel is always the coin wheel (Lucky1), whatever was asked.
// The wheel itself (segments, spin, prizes and the special wheel) comes with the battle panels;
// until then the panel does not stop time, so a shown roulette never holds the run.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

enum class LotteryType { Lucky1 = 0, LuckyOther = 1, Special = 2 };

class UILottery : public eng::Component {
public:
    static UILottery* Instance() { return _instance.get(); }

    void Show(LotteryType p_type, const eng::Vector3& p_pos);

    LotteryType type() const { return _type; }
    const eng::Vector3& lotteryPos() const { return _lotteryPos; }

    void Awake() override { _instance = this; }
    // The start-up activation: registered, then hidden until shown.
    void Start() override;

private:
    LotteryType _type = LotteryType::Lucky1;
    eng::Vector3 _lotteryPos{0.f};
    bool _shownOnce = false;
    static inline eng::ObjectPtr<UILottery> _instance;
};
