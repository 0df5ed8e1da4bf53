#pragma once
// A vertical layout group that also sizes its own rectangle to its content's total preferred
// height, 0.2 s of game time after a panel asks (panels ask after adding or removing rows).
#include "engine/ui/Layout.h"

class VerticalLayoutGroupCustom : public eng::VerticalLayoutGroup {
public:
    static constexpr float kDelay = 0.2f;

    void RefreshRectTransformSize() { Invoke("RefreshSize", kDelay); }
    // Lays the group out now, then sets its height to the preferred height (width unchanged).
    void RefreshSize();

    void Awake() override;
};
