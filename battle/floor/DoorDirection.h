#pragma once
// The four ways out of a room: the door the hero walks into.
enum class DoorDirection { Up = 0, Down = 1, Left = 2, Right = 3 };
