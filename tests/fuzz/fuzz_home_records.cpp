// Any text as another player's home records from the game server, read by the readers every
// received home goes through. Input byte 0 picks the reader and the layer: 0 a getHomeData
// reply as it arrives, 1 its home list's JSON packed here into a reply (blanks for "+", as the
// server's query text gives them), 2 a getOtherHomeData reply as it arrives, 3 its home's JSON
// put into a reply here. Every home handed on either passes the home check, with its cabins
// padded to its level, or is an empty entry with no cabins.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/save/GameDataMgr.h"
#include "core/save/ZIP.h"
#include "home/HomeCheck.h"
#include "home/HomeInfo.h"
#include "online/ServerReply.h"

namespace {

void CheckHome(int homeLv, const std::vector<HomeDat>& homeDats) {
    if (homeLv <= 0) {
        fuzz::Check(homeDats.empty(), "an empty home entry keeps cabins");
        return;
    }
    const std::string why = HomeCheck::Check(homeLv, homeDats);
    fuzz::Check(why.empty(), "a home handed on fails the home check", why);
    const ExpConfig* level = ConfigLoadMgr::expConfigMgr.GetData(homeLv);
    fuzz::Check(level != nullptr, "a home handed on has a level without a row");
    std::vector<HomeDat> padded = homeDats;
    HomeCheck::Pad(homeLv, padded);
    fuzz::Check(padded.size() == homeDats.size(), "a home handed on was not padded to its level");
    fuzz::Check(GameDataMgr::HomeItemCountInMap(homeDats) >= 0, "a home counts fewer than no items");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Engine();
    static const bool tables = ConfigLoadMgr::LoadLocalConfig();
    fuzz::Check(tables, "the shipped tables do not load", ConfigLoadMgr::failedError());
    if (size == 0) return 0;
    const std::string rest(fuzz::AsText(data + 1, size - 1));
    const int mode = data[0] % 4;
    if (mode <= 1) {
        std::string reply = rest;
        if (mode == 1) {
            reply = nlohmann::json{{"code", 0}, {"data", ZIP::CompressStringToString(rest)}}.dump();
            std::replace(reply.begin(), reply.end(), '+', ' ');
        }
        if (auto homes = HomeInfo::ReadHomeDataReply(reply))
            for (const HomeInfo& home : *homes) CheckHome(home.homeLv, home.homeDats);
    } else {
        std::string reply = rest;
        if (mode == 3)
            reply = nlohmann::json{{"code", "0"}, {"data", rest}}.dump(-1, ' ', false,
                                                                       nlohmann::json::error_handler_t::replace);
        if (auto home = OtherHomeInfo::ReadOtherHomeDataReply(reply)) CheckHome(home->homeLv, home->homeDats);
    }
    fuzz::TakeErrorCount();
    return 0;
}
