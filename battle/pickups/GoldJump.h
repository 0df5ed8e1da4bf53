#pragma once
// A goods pickup (coin, equipment, material, home item) left by a killed enemy.
//   Start: binds to the room among its parents (else the room the hero is in); shows the
//   planned equipment's or material's picture, or spins the coin model (360 degrees in 7 s,
//   looping); hops in 0.3 s to a random spot within 1.2 of where it appeared; listens to the
//   room's levelEnd.
//   EventLevelEnd (the room's levelEnd, and the end of the hop): once the room has passed and
//   no flight is pending, ToPlayer follows after a random [0, 0.8) s. So goods wait for the
//   room to clear, even those dropped under the hero.
//   Flight: straight toward the room's hero at 20 units/s; within 1 it is destroyed with the
//   sound "GetGoods" and credited by type, but only to the player's hero and never when `fake`:
//   coins by GameMgr.coinValue drawn at that moment, equipment and materials by advancing the
//   planned index, home items in GameMgr.getHomeEles.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Level;
namespace eng {
class SpriteRenderer;
class Transform;
class Tween;
}  // namespace eng

enum class ResourceType { Coin = 0, Equip = 1, Materail = 2, HomeEle = 3 };

class GoldJump : public eng::Component {
public:
    static constexpr float kHopRadius = 1.2f;
    static constexpr float kHopTime = 0.3f;
    static constexpr float kMaxFlyDelay = 0.8f;
    static constexpr float kFlySpeed = 20.f;
    static constexpr float kReachDistance = 1.f;

    bool fake = false;  // shown only: flies and sounds, credits nothing
    ResourceType type = ResourceType::Coin;
    eng::ObjectPtr<eng::GameObject> coin;    // the spinning model child
    eng::ObjectPtr<eng::SpriteRenderer> icon;  // picture of equipment, materials, home items

    Level* _level() const { return _levelRef.get(); }
    bool following() const { return _follow; }
    int homeEleID() const { return _homeEleID; }
    // Stores the goods id and shows the picture "Image/" + its GoodsConfig icon.
    void set_homeEleID(int value);

    void ToPlayer();
    void JumpEnd();
    void EventLevelEnd();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Credit();

    eng::ObjectPtr<Level> _levelRef;
    bool _follow = false;
    int _homeEleID = 0;
    bool _taken = false;
};

namespace pickup {
// Spins a model about the vertical: 360 degrees in 7 s, looping.
void Spin(eng::GameObject* model);
// The hop to a random spot within 1.2 on the floor plane, in 0.3 s with linear easing.
eng::Tween Hop(eng::Transform& t);
// A random delay in [0, 0.8) s.
float FlyDelay();
}  // namespace pickup
