#pragma once
// The capture point's states: neutral, being captured, held, being cleaned by a challenger.
enum class TowerState { None = 0, Occupying = 1, Occupy = 2, CleanOccupy = 3 };
