#pragma once
// The result of a home raid, read by its settlement.
enum class CombatResults { Win = 0, Fail = 1 };
