/*
 * Swaps the goods icon's tap for a reward claim once, after a delay, and forwards later taps to
 * the ranked page.
 */
#include "online/pvp/ESeasonRewardItem.h"

#include "core/ui/GoodsItem.h"
#include "core/ui/UGUIEventListener.h"
#include "online/UIPVP.h"

eng::Routine ESeasonRewardItem::TakeOver() {
    // A listener can be removed only once it has been added, so the wait gives the goods icon time
    // to register its own.
    co_await eng::WaitForSeconds(kTakeOverSeconds);
    UGUIEventListener* listener = UGUIEventListener::Get(gameObject());
    listener->onPointerClick = nullptr;
    if (GoodsItem* goods = GetComponent<GoodsItem>())
        listener->onPointerClickNoParameter.RemoveListener(goods, &GoodsItem::OnClick);
    listener->onPointerClickNoParameter.AddListener(this, &ESeasonRewardItem::OnClick);
}

void ESeasonRewardItem::OnClick() {
    if (UIPVP* page = uiPvp.get()) page->BtGetRewardCallback(rewardIndex);
}
