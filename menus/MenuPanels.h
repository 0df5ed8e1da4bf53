#pragma once
// Registers the panel classes of the menus with the panel table.
void RegisterMenuPanels();
