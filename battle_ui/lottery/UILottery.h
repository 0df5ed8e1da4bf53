#pragma once
// The roulette panel (panel_uilottery), a single instance that registers itself when the UI
// root activates it at start-up and then hides until Show.
//
// Show(type, position) opens a six-segment wheel over the stopped game (time scale 0) for the
// roulette object at `position` (where the coin and diamond scatters play). In the run's first
// room the wheel is always the coin wheel (Lucky1). Coin prizes are chapter x 200/400/600 in a
// Normal run, else 200/400/600; three skills are drawn from the hero's lottery pool.
//   Lucky1      the three coin prizes twice (segment k = pool entry k); no close button.
//   LuckyOther  segments 0, 2: coins 1; 4: coins 2; 1, 3, 5: the three skills; no close button.
//   Special     the first six LotteryConfig rows (another count is logged; missing segments stay
//               blank and are never drawn); each row weighs its lotteryRatio; a video pays the
//               spin; close button shown. A wheel without weight is not offered: it closes.
// Spin: segment x 60 + 2160 degrees, reached in 5 s of real time, ease-out-quint. The result
// comes at 5.2 s of real time: coins to the run coins (with the scatter), skills with
// SkillSource::Other (an empty skill segment pays nothing), special goods by GetGoods and
// specialLotteryTimes - 1. After a LuckyOther prize, while special spins are left, the panel
// hides its content and opens the special wheel 1 s of real time later, but only while the
// run's HUD is still shown (else it closes). Close restores time scale 1. Nothing is saved here.
#include <array>
#include <vector>

#include "core/save/GoodsDat.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GoodsItem;

enum class LotteryType { Lucky1 = 0, LuckyOther = 1, Special = 2 };

class UILottery : public eng::Component {
public:
    static constexpr int kSegments = 6;
    static constexpr int kSegmentDegrees = 60;
    static constexpr int kExtraDegrees = 2160;  // six full turns
    static constexpr float kSpinSeconds = 5.f;
    static constexpr float kSpecialDelay = 1.f;
    static constexpr int kCoinGoods = 1001;
    static constexpr int kDiamondGoods = 1002;
    static constexpr int kTitleWord = 371;
    static constexpr int kSpecialTitleWord = 372;
    static constexpr int kVideoEventFirst = 95;  // once per install
    static constexpr int kVideoEventEvery = 96;

    static UILottery* Instance() { return _instance.get(); }

    // ---- scene links (built in Awake) ----
    std::array<eng::ObjectPtr<GoodsItem>, kSegments> goods;
    eng::ObjectPtr<eng::GameObject> btLottery, btClose, objPan, objLight, objVideo;
    eng::ObjectPtr<eng::Text> textTitle;
    eng::ObjectPtr<eng::Image> background;       // the panel's own background image
    eng::ObjectPtr<eng::GameObject> objContent;  // the panel's first child, holding the rest

    void Show(LotteryType p_type, const eng::Vector3& p_pos);
    void BtLotteryCallback();
    void BtCloseCallback();
    void Close();

    LotteryType type() const { return _type; }
    const eng::Vector3& lotteryPos() const { return _lotteryPos; }
    bool lotterying() const { return _lotterying; }
    int lotteryAngle() const { return _lotteryAngle; }
    int lotteryIndex() const { return _lotteryIndex; }
    // The segment the wheel stops on (also on the special wheel, where lotteryIndex is 0).
    int segment() const { return _segment; }
    const GoodsDat& reward() const { return _reward; }
    const std::vector<GoodsDat>& pool() const { return _pool; }
    const std::array<GoodsDat, 3>& coinPrizes() const { return _coins; }
    const std::array<int, 3>& skillPrizes() const { return _skills; }

    void Awake() override;
    // The start-up activation: registered, then hidden until shown.
    void Start() override;
    // However the panel is hidden (its close, a return to the menu), play resumes.
    void OnDisable() override;

private:
    void BuildTree();
    void ShowContent(bool show);
    void Spin();
    void Pay();
    void AddRunCoins(int count);
    eng::Routine ResultRoutine();
    eng::Routine SpecialLater();

    LotteryType _type = LotteryType::Lucky1;
    eng::Vector3 _lotteryPos{0.f};
    bool _shownOnce = false;
    bool _lotterying = false;
    int _lotteryAngle = 0;
    int _lotteryIndex = 0;
    int _segment = 0;
    GoodsDat _reward;
    std::vector<GoodsDat> _pool;
    std::array<GoodsDat, 3> _coins{};
    std::array<int, 3> _skills{};
    std::array<GoodsDat, kSegments> _specialRows{};  // the bonus wheel's goods, segment by segment (count 0: blank)
    static inline eng::ObjectPtr<UILottery> _instance;
};
