#pragma once
// A buy row of the home shop: one home item type with its stars, stock level, how many are
// owned (stock + placed over all cabins) against the per-type limit of the home level, and a
// quantity between 1 and the limit. Rows of unsold types (unlockType 1) show where the type
// drops instead of a buy button; types above the home level are covered by a lock overlay,
// which like the icon opens the item's intro popup. Copies come from "UI/EHomeShopItem".
//
// Buy, for quantity x price:
//   1. fewer energy balls than that: toast LackOfEnergyBall;
//   2. owned + quantity above the limit: toast HomeEditCountLimt;
//   3. otherwise the balls are spent, the stock grows by the quantity, the save is written
//      (no prompt) and analytics 227 (once per install) and 228 (every time) go out.
#include <optional>

#include "core/config/Configs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HomeEditEleDat;

class EHomeShopItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EHomeShopItem";
    static constexpr int kLimitWord = 596;
    static constexpr int kDropWord = 678;
    static constexpr int kLockWord = 672;
    static constexpr int kEventBought = 227;
    static constexpr int kEventBoughtEvery = 228;

    eng::ObjectPtr<eng::GameObject> btBuy, btAdd, btRemove, objLock, starParent;
    eng::ObjectPtr<eng::Image> imageIcon;
    eng::ObjectPtr<eng::Text> textLv, textHasCount, textBuyCount, textPrice, textLimit, textLockTip, textLockChapter;

    void Set(const HomeEditorItemConfig& p_config);
    void RefreshLvAndCount();
    void RefreshBuyCount();

    void BtBuyCallback();
    void BtAddCallback();
    void BtRemoveCallback();
    void BtTipCallback();

    int buyCount() const { return _buyCount; }
    const std::optional<HomeEditorItemConfig>& config() const { return _config; }
    // The type's stock record (looked up each time: the stock list may grow and move).
    HomeEditEleDat* dat() const;
    // Stock + placed, and the per-type limit of the home level.
    int Owned() const;
    static int Limit();

    void Start() override;

    static void RegisterTemplate();

private:
    std::optional<HomeEditorItemConfig> _config;
    int _buyCount = 1;
};
