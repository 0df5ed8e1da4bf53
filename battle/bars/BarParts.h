#pragma once
// The bars' parts of the game: the object templates "UI/EnemyHpBar" (HPBar), "UI/HeroHpBar"
// (HeroHPBar), "Other/halo_enemy" and "Other/halo_shadow" (Halo), and the enemy-bar factory
// (HpBarMgr) on the canvas, just under the HUD so that panels cover the bars.
void RegisterBarParts();
