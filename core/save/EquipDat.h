#pragma once
// One owned piece of equipment.
#include <string>

class EquipDat {
public:
    // Unique text of this piece: the equipment id, the local time in ticks, then three random
    // numbers 0 to 999, as "{0}{1}_{2}_{3}_{4}". Pieces are told apart by it.
    std::string id;
    int equipId = 0;  // the EquipConfig row
    int lv = 0;       // upgrade level, 1 for a new piece

    EquipDat() = default;
    // A new piece with a fresh id.
    EquipDat(int p_equipId, int p_lv);

    static std::string MakeId(int equipId);
};
