/*
 * Draws one row of the loaded nickname table and copies out its name, answering an empty table
 * before the draw.
 */
#include "core/config/GenerateChineseWords.h"

#include "core/config/ConfigLoadMgr.h"
#include "engine/platform/Random.h"

std::string GenerateChineseWords::GenerateChineseWord(int /*count*/) {
    const auto& rows = ConfigLoadMgr::nicknameConfigMgr.list;
    if (rows.empty()) return {};
    return std::string(eng::Random::Pick(rows).name);
}
