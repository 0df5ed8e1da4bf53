/*
 * Hides every group on enabling, then a coroutine shows them one by one in list order; the wait
 * precedes each switch-on, so the first appears after 0.2 s.
 */
#include "core/ui/UIAnimationMgr.h"

namespace {
void SetGroup(const UIItems& group, bool on) {
    for (const auto& item : group.items)
        if (item) item->SetActive(on);
}
}  // namespace

void UIAnimationMgr::OnEnable() {
    for (const UIItems& group : itemGroup) SetGroup(group, false);
    StartCoroutine(ShowGroups());
}

eng::Routine UIAnimationMgr::ShowGroups() {
    const eng::WaitForSecondsRealtime step(kStep);
    for (size_t i = 0; i < itemGroup.size(); ++i) {
        co_await step;
        SetGroup(itemGroup[i], true);
    }
}
