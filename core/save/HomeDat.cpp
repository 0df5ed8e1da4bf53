/*
 * Both searches run bottom first and stop at the first match, so ContainsGuard reports the lowest
 * guard.
 */
#include "core/save/HomeDat.h"

#include <algorithm>

bool HomeLayoutDats::Contains(int id) const {
    return std::any_of(items.begin(), items.end(), [id](const HomeLayoutDat& d) { return d.id == id; });
}

int HomeLayoutDats::ContainsGuard() const {
    for (const HomeLayoutDat& d : items)
        if (d.id >= 1000 && d.id <= 1999) return d.id;
    return -1;
}
