#pragma once
// The quick-time bar of ranked play, on the HUD's objQTE: a marker sweeps across a bar and
// back, and a tap while it is over the randomly placed target gives the tower's holder 5 points.
// Nothing in the game opens it.
//
// Shown: the marker at local (-300, 0, 0) heading right with its rotation reset, the target at
//   a random whole x in [-270, 270); every 0.3 s of game time the key images are all hidden and
//   three drawn at random (a key may be drawn twice) shown again.
// Each frame: the marker moves along its own axes by _speed (8) own units a second of game time;
//   at local x 300 or more it turns back, below -300 the panel hides. The marker's own unit is
//   kMarkerScale local units, so a whole sweep there and back takes 1.5 s.
// Tap: marker and target at most 30 apart (local positions) -> SignalTower.QTEScoreAdd and the
//   HUD's score pop-up; the panel hides after every tap.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
}

class UIQTE : public eng::Component {
public:
    static constexpr float kHitDistance = 30.f;
    static constexpr float kMarkerScale = 100.f;
    static constexpr float kKeySeconds = 0.3f;
    static constexpr int kShownKeys = 3;

    enum class Dir { Right, Left };

    eng::ObjectPtr<eng::GameObject> point;    // the target mark
    eng::ObjectPtr<eng::GameObject> fg;       // the moving marker
    eng::ObjectPtr<eng::GameObject> btClick;  // the tap area
    eng::ObjectPtr<eng::GameObject> keys;     // parent of the key images

    Dir dir() const { return _dir; }
    void BtClickCallback();

    // The panel's widgets on `panel` (the HUD's objQTE), with the component.
    static UIQTE* Build(eng::GameObject& panel);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    eng::Routine KeyRoutine();

    float _speed = 8.f;
    int _minX = -300;
    int _maxX = 300;
    Dir _dir = Dir::Right;
};
