#pragma once
// The booted game logged in as "Me" on the test game server, with helpers for the raid log,
// the repair dialog and the follow list: raiders with a home, raid-log entries on the server,
// replies awaited, and whether a raid started.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/floor/EMiniMapMgr.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/save/XmlSaver.h"
#include "core/ui/UIPrompt.h"
#include "engine/platform/Http.h"
#include "home/HomeEditorLayout.h"
#include "online/ServerMgr.h"
#include "support/AppFixture.h"
#include "support/GameServer.h"

namespace home_raid_test {

inline constexpr const char* kMe = "Me";

class HomeRaidTest : public app_test::AppTest {
protected:
    HomeRaidTest() {
        server.PointClient();
        own = server.SeedAccount("me@mail.cc", "secret1", kMe, 2);
        data().playerId = own;
        data().nickName = kMe;
        data().set_ticket(20);
        Global::set_accountState(0);
        Global::set_normalAccountCache("me@mail.cc");
    }
    ~HomeRaidTest() override {
        if (GameMgr* g = GameMgr::Instance()) g->chapterType = ChapterType::Normal;
    }

    // Waits for every request to end, then one more frame.
    bool Settle() {
        const bool done = h.StepUntil([] { return eng::Http::pendingCount() == 0; });
        h.Step();
        return done;
    }
    // A player whose home at `homeLv` holds `ids` in cell 3 of its first cabin.
    int64_t SeedRaider(const std::string& name, int homeLv = 2, std::vector<int> ids = {1001}) {
        GameData record;
        record.set_homeLv(homeLv);
        record.nickName = name;
        record.homeDats.assign(1, HomeDat{});
        record.homeDats[0].dat.resize(HomeEditorLayout::kCells);
        for (int id : ids) record.homeDats[0].dat[3].items.emplace_back(id, 1);
        return server.SeedAccount(name + "@mail.cc", "secret1", record);
    }
    // A raid-log entry on the server.
    void AddLog(int64_t attacker, const std::string& attackerName, int64_t defender, const std::string& defenderName,
                int result, bool reward, int64_t timeMs) {
        gameserver::Store::RaidLog log;
        log.attackerId = attacker;
        log.attackerName = attackerName;
        log.defenderId = defender;
        log.defenderName = defenderName;
        log.result = result;
        log.reward = reward;
        log.timeMs = timeMs;
        server.store().AddRaidLog(log);
    }
    void DownloadLog() {
        ServerMgr::Instance()->DownLoadHomeLog();
        ASSERT_TRUE(Settle());
    }
    ServerMgr& client() { return *ServerMgr::Instance(); }
    GameMgr& game() { return *GameMgr::Instance(); }
    std::string toast() { return UIPrompt::Instance()->tip(); }
    bool raidStarted() {
        return game().chapterType == ChapterType::Home && game().currentChapter() == 3001 &&
               UIObject::IsShown(panels().panel_uigame);
    }
    // The record the local save file holds now.
    static std::optional<GameData> Saved() {
        auto xml = XmlSaver::LoadXML(GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName);
        if (!xml) return std::nullopt;
        auto record = XmlSaver::DeserializeObject(*xml);
        if (!record) return std::nullopt;
        return std::move(record).value();
    }
    bool refillShown() { return UIObject::IsShown(panels().panel_uiticketbuy); }

    test::GameServer server;
    int64_t own = 0;
};

}  // namespace home_raid_test
