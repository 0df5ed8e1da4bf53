#pragma once
// Splits of the splitting kinds (the spiders, the huskies, Marbles_2): a parent whose hp falls
// below half of its maximum (integer half, truncated) makes two children of a configuration row
// and then dies.
//
// A child is the template "Enemy/" + the row's name, placed by the parent's bounded search for
// a reachable point within 3 (GetCirclePos; the parent's own spot when it finds none), with no
// rotation, under its room's object, and configured at once (ConfigInit), so the room counts it
// before the parent's death can clear the room.
//
// Its room: in ranked play the parent's own room (the two persons' rooms differ there); in home
// raids the parent's room for the kinds that ask for it, else the current room; elsewhere the
// current room (the parent's room when the floor shows none). Its level: the parent's enemyLv in
// home raids, -1 (unused) elsewhere.
#include <string_view>

#include "battle/enemy/Enemy.h"

namespace splits {

// The split test: hp below the truncated half of hpMax.
constexpr bool Due(int hp, int hpMax) { return hp < hpMax / 2; }

// One child of configuration row `rowId`, or null (logged) when the row or its template is
// missing. `parentRoomInHome`: in home raids the child joins the parent's room.
Enemy* Child(Enemy& parent, std::string_view rowId, bool parentRoomInHome);

}  // namespace splits
