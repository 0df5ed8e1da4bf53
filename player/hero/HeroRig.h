#pragma once
// Equips the player's hero built by the battle rig (an app-root part, see MainScene.h), and
// adds the scene singletons of the hero side:
//   "WeaponMgr"     the weapon, missile and light-ray templates;
//   "AttackTarget"  the target marker, with its "Marker" child that Shake punches;
//   "Canvas/Panel_UIGame/Joystick"  the on-screen stick over the lower half of the HUD, drawn
//                   under the HUD's own widgets; its ring rests at the lower left;
//   the hero's overhead bar ("UI/HeroHpBar" on the canvas) and its hurt-warning overlay
//   ("Canvas/Panel_UIGame/HurtWarning", hidden 1 s of real time after each showing).
namespace eng {
class GameObject;
}

void BuildHeroRig(eng::GameObject& root);
