#pragma once
// The home page's sea background by home level: sprite 0 below level 6, sprite 1 below 16,
// sprite 2 from 16 on; redrawn on every GameDataMgr.eventUserExp (and at once when it
// subscribes). bgChangeLv are the levels at which the sea changes.
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

class HomeBg : public eng::Component {
public:
    static constexpr std::array<int, 2> bgChangeLv{6, 16};

    eng::ObjectPtr<eng::Image> bg;
    std::array<std::string, 3> sprits{"Image/home_sea_01", "Image/home_sea_02", "Image/home_sea_03"};

    // 0, 1 or 2 for a home level.
    static int SpriteIndex(int p_homeLv);
    static bool IsChangeLv(int p_homeLv);

    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    bool _subscribed = false;
};
