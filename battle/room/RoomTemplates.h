#pragma once
// The object templates that room files place ("Room/..."): wall pieces tagged "borderX" (the left
// and right walls, bounding x) and "borderZ" (the top and bottom walls, bounding z), the floor, decoration, solid blocks, destructible obstacles
// ("Room/Crate" 10 hp, "Room/Barrel" 5 hp), the up and down doors, the side doors, the exit,
// the spawn slot and hero markers, the home grid and the equipment seller; and the room
// characters that rooms place at run time ("Enemy/Devil", "Enemy/Grandmaster",
// "Enemy/Dr_LiLi", "Enemy/Lottery"). Pieces one unit in size are scaled by the room file.
void RegisterRoomTemplates();
