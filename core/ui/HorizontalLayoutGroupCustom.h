#pragma once
// A horizontal layout group that also sizes its own rectangle to its preferred width, 0.2 s of
// game time after a panel asks. With a widest width set, a row wider than that is scaled down
// as a whole to fit it, so every entry stays in view.
#include "engine/ui/Layout.h"

class HorizontalLayoutGroupCustom : public eng::HorizontalLayoutGroup {
public:
    static constexpr float kDelay = 0.2f;
    // 0: no limit.
    float widestWidth = 0.f;

    void RefreshRectTransformSize() { Invoke("RefreshSize", kDelay); }
    // Lays the group out now, then sets its width to the preferred width (height unchanged) and
    // its scale to fit the widest width.
    void RefreshSize();

    void Awake() override;
};
