#pragma once
// A left or right door of a room: gives the room its pointLeft / pointRight entry. It opens
// 2 s after the room is cleared (the closed door hides, the sign shows) and closes again on the
// ranked re-arm. A "Player" in `end` goes Left or Right.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Collider;
}
class Level;

class DoorSide : public eng::Component {
public:
    static constexpr float kOpenDelay = 2.f;

    bool left = true;  // false: a right door
    eng::ObjectPtr<eng::GameObject> door;    // the closed door
    eng::ObjectPtr<eng::GameObject> prompt;  // the sign shown while open
    eng::ObjectPtr<eng::GameObject> end;
    eng::ObjectPtr<eng::GameObject> heroPoint;

    DoorSide();

    void LevelEnd();
    void OpenDoor();
    void LevelReset();
    void EndTriggerEnter(eng::Collider& other);

    void Start() override;
    void OnDestroy() override;

private:
    eng::ObjectPtr<Level> _level;
};
