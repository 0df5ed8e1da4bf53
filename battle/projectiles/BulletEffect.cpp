/*
 * Switches a bullet's four colour children together, each by its own flag; a child that is unset
 * or already destroyed is skipped.
 */
#include "battle/projectiles/BulletEffect.h"

#include "engine/scene/GameObject.h"

namespace {
void Show(const eng::ObjectPtr<eng::GameObject>& child, bool on) {
    if (eng::GameObject* g = child.get()) g->SetActive(on);
}
}  // namespace

void BulletEffect::Awake() { Set(false, false, false, false); }

void BulletEffect::Set(bool p_showRed, bool p_showBlue, bool p_showYellow, bool p_purple) {
    Show(red, p_showRed);
    Show(blue, p_showBlue);
    Show(yellow, p_showYellow);
    Show(purple, p_purple);
}
