#pragma once
// Registers the battle's object templates (and panel classes, if any) before the scene is built.
void RegisterBattleParts();
