#pragma once
// Registers the panel classes of the online services with the panel table. Called once from
// the game's set-up, before the "Main" scene is built.
void RegisterOnlineParts();
