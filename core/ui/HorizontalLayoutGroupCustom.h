#pragma once
// A horizontal layout group that also sizes its own rectangle to its preferred width, 0.2 s of
// game time after a panel asks.
#include "engine/ui/Layout.h"

class HorizontalLayoutGroupCustom : public eng::HorizontalLayoutGroup {
public:
    static constexpr float kDelay = 0.2f;

    void RefreshRectTransformSize() { Invoke("RefreshSize", kDelay); }
    // Lays the group out now, then sets its width to the preferred width (height unchanged).
    void RefreshSize();

    void Awake() override;
};
