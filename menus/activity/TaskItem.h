#pragma once
// One daily task row: its text, "progress/goal" in the progress box below the goal, the finished
// mark at the goal.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class TaskItem : public eng::Component {
public:
    eng::ObjectPtr<eng::Text> textTask;
    eng::ObjectPtr<eng::Text> textPrograss;  // its parent is the progress box
    eng::ObjectPtr<eng::GameObject> objFinish;

    // Shows today's task number `taskIndex` (0 to 2).
    void Set(int taskIndex);
};
