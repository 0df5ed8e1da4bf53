#pragma once
// One card of the floor-reward row: the chapter and floor of its reward, on a dark background
// while the reward is still ahead and a light one once reached. Its slot is posIndex.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct LevelRewardConfig;

class ELevelReward : public eng::Component {
public:
    const LevelRewardConfig* config = nullptr;
    int posIndex = 0;
    eng::ObjectPtr<eng::Image> bg;
    std::string bg_dark = "Image/levelreward_dark";
    std::string bg_light = "Image/levelreward_light";
    eng::ObjectPtr<eng::Text> chapterNumber, floorNumber;
    // Called when a slide of this card ends (the panel hides cards that left and refreshes).
    std::function<void(ELevelReward&)> onMoveEnd;

    void Set(const LevelRewardConfig& row);
    // Slides to `pos` in `seconds`, linear, then MoveEnd.
    void MoveTo(const eng::Vector3& pos, float seconds);
    void MoveEnd();
};
