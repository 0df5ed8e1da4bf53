#pragma once
// Registers the player side's object templates ("Person/..." models and weapons, magic).
void RegisterPlayerParts();
