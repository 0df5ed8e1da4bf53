#pragma once
// One participant of a ranked run: the player or one of the three computer opponents. The run
// manager creates the four records and fills them before each ranked run.
#include <string>

struct PvpVirtualPlayerDat {
    std::string name;     // the shown name
    int roleID = 0;       // hero type
    int skinID = 0;       // RoleSkinConfig id of its skin
    int dan = 0;          // rank
    int star = 0;         // stars, counted from 1; selects the opponent's base values
    int lv = 0;           // in-run level, kept equal to the actor's
    int kill = 0;         // lethal hits dealt
    int death = 0;
    int score = 0;        // capture-point points
    int instanceId = 0;   // id of the actor's scene object, the participant's key
    int fightValue = 0;   // strength figure shown by the ranked panels
};
