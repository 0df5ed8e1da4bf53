/*
 * Keeps the marker on its target frame by frame and parks it below the scene without one.
 */
#include "player/hero/AttackTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

void AttackTarget::Update() {
    eng::Transform& t = transform();
    if (target) {
        t.set_position(target->transform().position());
    } else if (t.position().y > kParkHeight) {
        t.set_position({0.f, kParkHeight, 0.f});
    }
}

void AttackTarget::Shake() {
    if (transform().childCount() == 0) return;
    eng::Transform& child = *transform().GetChild(0);
    // A shake begun during an earlier one would otherwise start from the displaced position.
    child.set_localPosition(eng::Vec3::zero);
    eng::Tween::PunchPosition(child, eng::Vec3::one, 0.2f);
}
