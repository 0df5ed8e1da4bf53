#pragma once
// The two allies' shared reads: the enemy a turn attacks (a random enemy of the room the
// player's hero is in, none while that hero sleeps) and the ally shot set-up.
class Bullet;
class Enemy;
class PersonControllerBase;

struct AllyTurn {
    static Enemy* PickEnemy();
    // attack = the player's hero's attack / 2, source, no crit, no element, fresh contact names.
    static void SetUpShot(Bullet& shot, PersonControllerBase* source);
};
