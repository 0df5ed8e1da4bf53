#pragma once
// The store: page 0 of the main menu. It opens equipment boxes and lists the gold and energy
// packs, and keeps the main menu's box red dot up to date while it is shown.
//
// Paid boxes (none of them saves: the box panel saves when the player leaves it):
//   gold / obsidian: with no key held, a lack of 60 / 300 diamonds shows the lack prompt and
//   stops; the box opens; then a held key pays (always before diamonds), else the diamonds;
//   analytics 43 / 44 once per install, 46 / 47 every time.
//   ten obsidian draws: a lack of 2600 diamonds stops; keys never pay; analytics 45, 48.
// Free boxes: the skin box (when its time has come: next free in 6 h, analytics 39, 40 once), its
// video (4 h off the wait, saved, 103 once, 104), the gold box video (again in 1 day, 99, 100)
// and the obsidian box video (3 days, 101, 102). A free box's button hides at once.
// Nothing is paid, moved or reported when the box panel draws nothing (an empty pool).
// Price labels follow the keys: "x" + the diamond price with the diamond icon, or "x1/" + the
// keys held with the key icon. The ten-draw reads "x2600".
// Each showing, 1 s later and then every second: the skin box's countdown (word 425, a blank,
// word 441 with two-digit hours, minutes, seconds) or its free button; the free gold and
// obsidian countdowns (word 124 with days, hours, minutes, unpadded) or their buttons; the red
// dot, on while a key is held or any of the three free times has come. Local clock throughout.
// The gold packs and their heading show while offline earnings are open (checked at every
// talent upgrade).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class VerticalLayoutGroupCustom;

class UIStore : public eng::Component {
public:
    static constexpr int kWord124 = 124, kWord425 = 425, kWord441 = 441;

    static UIStore* Instance() { return _instance.get(); }

    // ---- prices (diamonds) ----
    const int price_gold = 60;
    const int price_obsidian = 300;
    const int price_obsidian10 = 2600;

    // ---- scene links ----
    eng::ObjectPtr<eng::Text> text_price_gold, text_price_obsidian, text_price_obsidian10;
    eng::ObjectPtr<eng::GameObject> icon_diamond_gold, icon_key_gold, icon_diamond_obsidian, icon_key_obsidian;
    eng::ObjectPtr<eng::GameObject> openBox_gold, openBox_obsidian, openBox_obsidian10, free_skinBox,
        removeTime_skinBox, free_gold, free_obsidian, btTip;
    eng::ObjectPtr<eng::Text> text_time_skinbox, text_free_gold, text_free_obsidian;
    eng::ObjectPtr<eng::GameObject> goldCoinParent, energyParent, title_coin;
    std::string goldCoinTemplate = "UI/GoldCoinItem";
    std::string energyTemplate = "UI/EnergyItem";
    eng::ObjectPtr<VerticalLayoutGroupCustom> layoutVertical;

    // ---- buttons ----
    void BtOpenGoldBox();
    void BtOpenObsidianBox();
    void BtOpenObsidianBox10();
    void BtFreeSkinBoxCallback();
    void BtSkinBoxRemoveTimeCallback();
    void BtFreeOpenGoldBoxCallback();
    void BtFreeOpenObsidianBoxCallback();
    void BtTipCallback();
    // ---- video answers ----
    void SkinBoxRemoveTimeCallback(bool p_result);
    void GoldBoxVideoCallback(bool p_result);
    void ObsidianBoxVideoCallback(bool p_result);

    // ---- refreshes ----
    void EventKeyCallback();
    void EventUpgrade();
    // One pass of the per-second refresh (countdowns, free buttons, red dot).
    void RefreshTimes();
    void CheckTip();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void BuildTree();
    void BuildPacks();
    // Opens a paid box of that type (0 gold, 1 obsidian) for a key or diamonds.
    void OpenPaidBox(int p_type);
    eng::Routine Logic();

    static inline eng::ObjectPtr<UIStore> _instance;
};
