#pragma once
// The battle's long-lived objects under the app root (an app-root part, see MainScene.h):
//   "GameMgr"       the run manager, linked to the actors below;
//   "MapMgr"        the room builder;
//   "Player"        the player's hero (tag "Player", a character controller, PersonController);
//   "VirtualPlayer1".."3"  the ranked opponents (tag "Player", hidden until placed);
//   "GameCamera"    the camera rig following the hero, "CameraP" under it holding the main
//                   camera at (0, 20, -10), and the two weather effects;
//   "Canvas/Panel_UIGame/MiniMap"  the floor manager with the minimap, in the HUD.
// Other parts that equip these objects run after it (the player's parts are registered later).
namespace eng {
class GameObject;
}

void BuildBattleRig(eng::GameObject& root);
