#pragma once
// Registers the battle panels' classes with the panel table, and their templates.
void RegisterBattleUiParts();
