#pragma once
// An up or down door of a room. A door whose local z (in its parent) is above 0 is a top door
// and gives the room its pointUp entry; otherwise (z 0 included) a bottom door giving pointDown.
//
// Closed: light, arrows and hero points hidden, end_down hidden (end_up stays: the closed panel
// keeps heroes away from it). When the room is cleared (levelEnd):
//   - its parent shown (the hero's room): OpenDoor: the light blinks 2 s; the panel shrinks to
//     (0, 0.1, 0) (isDoor_down) or lifts 3.3 while the leaves slide apart (2 each, 3 for a lone
//     left leaf), 0.8 s; end_down and the arrows shown; when the room's first person is the
//     player's hero the camera shakes and "door_open" sounds; the light then stays on;
//   - its parent hidden (a room cleared by a ranked opponent elsewhere): LevelOpened, the same
//     end state at once and silently.
// levelReset (ranked re-arm) closes it again. A "Player" in end_up / end_down goes Up / Down.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng
class Level;

class Door : public eng::Component {
public:
    static constexpr float kBlinkSeconds = 2.f;
    static constexpr float kOpenSeconds = 0.8f;

    eng::ObjectPtr<eng::Animator> doorAni;  // not used by the door itself
    eng::ObjectPtr<eng::GameObject> lightFlash;
    bool isDoor_down = false;
    eng::ObjectPtr<eng::GameObject> door;
    eng::ObjectPtr<eng::GameObject> doorLeft, doorRight;
    eng::ObjectPtr<eng::GameObject> end_up, end_down;
    eng::ObjectPtr<eng::GameObject> arrowUp, arrowDown;
    eng::ObjectPtr<eng::GameObject> heroPoint_up, heroPoint_down;

    bool isTopDoor() const { return _top; }
    const eng::Vector3& openPos() const { return _openPos; }
    const eng::Vector3& openPosLeft() const { return _openPosLeft; }
    const eng::Vector3& openPosRight() const { return _openPosRight; }

    void LevelEnd();
    void LevelOpened();
    void LevelReset();
    eng::Routine OpenDoor();
    void EndUpTriggerEnter(eng::Collider& other);
    void EndDownTriggerEnter(eng::Collider& other);

    void Start() override;
    void OnDestroy() override;

private:
    void SetLight(bool shown, bool steady);
    void ShowOpenMarks(bool shown);

    eng::Vector3 _openPos{0.f}, _openPosLeft{0.f}, _openPosRight{0.f};
    eng::ObjectPtr<Level> _level;
    eng::Vector3 _openPosRecord{0.f}, _openPosLeftRecord{0.f}, _openPosRightRecord{0.f};
    bool _top = false;
};
