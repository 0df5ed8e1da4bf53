#pragma once
// The rig that carries the battle camera. Its sideways position (x) is fixed per room, to the
// room root's; forward and height (z and y) follow the hero late in every frame, moving at most
// d x 4 x the frame's scaled time toward the hero (d: the distance to it), so it catches up
// faster the farther the hero is and stands still while the game is paused.
//
// RefreshWeather (each run start): both weather effects hidden; in Normal runs chapter 2 shows
// the sand, chapter 3 the red sand (hell runs alike). The camera holder goes to (0, 20, -10);
// in a home raid it sways from x -0.3 to 0.3 and back, 3 s each way, without end; any other run
// stops the sway.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

class Level;

class GameCamera : public eng::Component {
public:
    static GameCamera* Instance() { return _instance.get(); }

    static constexpr float kFollowRate = 4.f;
    static inline const eng::Vector3 kCameraLocal{0.f, 20.f, -10.f};
    static constexpr float kSway = 0.3f;
    static constexpr float kSwaySeconds = 3.f;

    eng::ObjectPtr<eng::GameObject> target;       // the followed object (the hero)
    eng::ObjectPtr<eng::GameObject> objCameraP;   // the child that holds the camera
    eng::ObjectPtr<eng::GameObject> effect_sand;
    eng::ObjectPtr<eng::GameObject> effect_sand_red;

    // Snaps the rig to the room: (room root x, or the rig's own x without a room; target y, z).
    void ResetPosition(Level* p_level);
    void RefreshWeather();

    void Start() override;
    void LateUpdate() override;

private:
    static inline eng::ObjectPtr<GameCamera> _instance;
};
