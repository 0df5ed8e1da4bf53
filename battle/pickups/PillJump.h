#pragma once
// A healing pill left by a killed enemy. It spins and hops like a GoldJump; at the end of its
// hop, unless a flight is pending, it flies to the player's hero after a random [0, 0.8) s,
// whatever the state of the room. Within 1 of the hero it is destroyed with the sound
// "GetGoods" and heals, with the green text, h + the hero's SkillMgr.reHpAdd, where
// h = trunc(hpLimit / 100 x 10), then h = trunc(h x 1.2) with the perk hpAdd20_redHeart, then
// h += TalentCtrl.TalentLift(2) while talent 2 has a level of 1 or more.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PersonController;

class PillJump : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> coin;  // the spinning model child

    bool following() const { return _follow; }
    // The heal a pill gives that hero (see above).
    static int HealOf(const PersonController& hero);

    void ToPlayer();
    void JumpEnd();
    void EventLevelEnd();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool _follow = false;
    bool _taken = false;
};
