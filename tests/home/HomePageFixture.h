#pragma once
// The app booted and logged in with the home page on the main menu, a test game server holding
// the player's account, and builders for getHomeData replies.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/app/Global.h"
#include "core/save/ZIP.h"
#include "engine/platform/Http.h"
#include "home/EHomeOtherItem.h"
#include "home/UIHome.h"
#include "menus/UIMain.h"
#include "support/AppFixture.h"
#include "support/GameServer.h"

namespace home_test {

using nlohmann::json;

// A cabin's "dat": cell index -> item ids (level 1).
inline json Cabin(const std::map<int, std::vector<int>>& cells) {
    int n = 0;
    for (const auto& [i, ids] : cells) n = std::max(n, i + 1);
    json dat = json::array();
    for (int i = 0; i < n; ++i) {
        json items = json::array();
        if (auto it = cells.find(i); it != cells.end())
            for (int id : it->second) items.push_back({{"id", id}, {"lv", 1}});
        dat.push_back({{"items", items}});
    }
    return {{"dat", dat}};
}

inline json Home(int64_t id, int lv, json cabins = json::array(), int64_t guardMs = 0) {
    return {{"playerId", id}, {"nickname", "rival" + std::to_string(id)}, {"homeLv", lv}, {"attack", 0},
            {"hp", 0}, {"homeGuardTime", guardMs}, {"homeDats", std::move(cabins)}};
}

inline std::string HomeDataReply(const json& homes, const std::string& code = "0") {
    return json{{"code", code}, {"data", ZIP::CompressStringToString(homes.dump())}}.dump();
}

class HomePageTest : public app_test::AppTest {
protected:
    HomePageTest() {
        Global::SetTeachFinish(1);
        Global::AlreadyLogin = true;
        server.PointClient();
        data().playerId = server.SeedAccount("me@mail.cc", "secret1", "Me", 2);
        Global::set_accountState(0);
        Global::set_normalAccountCache("me@mail.cc");
        panels().panel_uilogo->SetActive(false);
        h.RunFor(0.6f);
        Settle();
    }
    ~HomePageTest() override { Global::AlreadyLogin = false; }

    UIHome& home() { return *UIHome::Instance(); }
    EHomeOtherItem& slot(size_t i) { return *home().objBoat_others[i]; }
    static bool Shown(const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeInHierarchy(); }
    // Every request sent so far has had its reply.
    void Settle() { ASSERT_TRUE(h.StepUntil([] { return eng::Http::pendingCount() == 0; })); }
    void GoToPage(int page) {
        UIMain::Instance()->pageControl->GoToPage(page);
        h.RunFor(0.6f);
    }
    // A refresh whose reply is `homes`: the boats placed and the request answered, then this
    // reply handed to the page and the 2 s sweep.
    void Reply(const json& homes) {
        Place();
        home().OnHomeDataReply(HomeDataReply(homes));
        h.RunFor(UIHome::kSweepSeconds + 0.2f);
    }
    // The boats placed by a refresh once its cooldown is over; the server's own answer fails,
    // so the reply the test hands over is the one that fills the slots.
    void Place() {
        h.RunFor(UIHome::kRefreshCooldown + 0.1f);
        server.InjectFault("getHomeData", test::GameServer::Fault::Status500);
        home().RefreshBoats(0);
        Settle();
        server.ClearFaults();
    }

    test::GameServer server;
};

}  // namespace home_test
