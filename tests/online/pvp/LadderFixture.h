#pragma once
// The whole game booted and logged in as "ann@mail.cc" against the in-process game server, so
// every save and every ladder upload reaches that server, where the tests count and read them.
// Helpers reach the ladder manager, the two ranked panels, and what the social SDK received.
#include <gtest/gtest.h>

#include <string>

#include "core/app/Global.h"
#include "engine/platform/Http.h"
#include "engine/platform/SdkSupport.h"
#include "engine/time/Time.h"
#include "menus/UIMain.h"
#include "online/pvp/PvpMgr.h"
#include "online/pvp/UIPVPSettlement.h"
#include "online/pvp/UIPvpMatching.h"
#include "support/BattleFixture.h"
#include "support/GameServer.h"

namespace ladder_test {

constexpr const char* kMatching = "Global/Canvas/Panel_UIMatching/";
constexpr const char* kSettlement = "Global/Canvas/Panel_UIPvpSettlement/";
constexpr const char* kRankedPage = "Global/Canvas/Panel_UIMain/Pages/Content/Page4/Pvp/";

class LadderTest : public battle_test::BattleTest {
protected:
    LadderTest() {
        server.PointClient();
        playerId = server.SeedAccount(kAccount, "secret1", "Ann");
        data().playerId = playerId;
        data().nickName = "Ann";
        Global::set_accountState(0);
        Global::set_normalAccountCache(kAccount);
    }
    ~LadderTest() override { eng::Time::set_timeScale(1.f); }

    static constexpr const char* kAccount = "ann@mail.cc";

    static PvpMgr& ladder() { return *PvpMgr::Instance(); }
    UIPvpMatching& matching() { return *panels().panel_uimatching->GetComponent<UIPvpMatching>(); }
    UIPVPSettlement& settlement() { return *panels().panel_uipvpsettlement->GetComponent<UIPVPSettlement>(); }

    // Steps until every request has been answered.
    bool Settle() {
        return h.StepUntil([] { return eng::Http::pendingCount() == 0; });
    }
    int Saves() const { return server.requestCount("savePlayer"); }
    int Uploads() const { return server.requestCount("saveRole"); }
    // How often the social SDK received the event so far (events reach it 2 s of game time
    // after they are sent).
    static int SocialCount(const std::string& event) {
        int n = 0;
        for (const auto& line : eng::ReadSdkEventLog())
            if (line.value("service", "") == "social" && line.value("event", "") == event) ++n;
        return n;
    }
    // The main menu's ranked page scrolled into view.
    void ShowRankedPage() {
        UIMain::Instance()->BtActivityCallback();
        h.RunFor(1.f);
    }
    void SetLadder(int dan, int star) {
        data().set_pvp_dan(dan);
        data().set_pvp_star(star);
    }

    test::GameServer server;
    int64_t playerId = 0;
};

}  // namespace ladder_test
