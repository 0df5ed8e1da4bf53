#pragma once
// The capture point's parts: the template "SignalTower" (the tower of the ranked floor's
// centre room: a solid body of radius 1 that cuts the navigation mesh, the two looks, a
// capture range of radius 4, the healing sign and the first-time hint) and the tower bar on
// the HUD ("Canvas/Panel_UIGame/TowerBar", under the HUD's own widgets).
void RegisterPvpParts();
