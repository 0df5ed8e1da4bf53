#pragma once
// The floor's exit portal. Each floor build brings a new one, which becomes Exit::Instance.
// Closed it has no trigger; when its room is cleared it plays the portal's default clip, shows
// its effect and 0.7 s later plays "wait" and enables its trigger. A "Player" walking in then
// leads to the next floor or the win (EMiniMapMgr::EnterPortal). It never closes.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class Animation;
class BoxCollider;
class Collider;
}  // namespace eng
class Level;

class Exit : public eng::Component {
public:
    static constexpr float kOpenSeconds = 0.7f;

    static Exit* Instance() { return _instance.get(); }

    eng::ObjectPtr<eng::Animation> door;  // the portal's clips: a default one and "wait"
    eng::ObjectPtr<eng::GameObject> doorEffect;
    eng::ObjectPtr<eng::BoxCollider> doorCollider;  // a trigger on the exit's own object

    void LevelEnd();
    eng::Routine Open();

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    eng::ObjectPtr<Level> _level;
    static inline eng::ObjectPtr<Exit> _instance;
};
