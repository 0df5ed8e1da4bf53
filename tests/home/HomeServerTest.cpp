// Rival homes from the game server end to end: a getHomeData reply of three homes, one of them
// hostile, read, checked and laid out on the home room's grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/room/BaseObject.h"
#include "battle/room/Level.h"
#include "battle/room/XmlToScene.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "home/HomeEditorLayout.h"
#include "home/HomeInfo.h"
#include "online/ServerMgr.h"
#include "support/AppFixture.h"
#include "support/GameServer.h"

namespace {

// Stores three homes on a test game server, fetches them with the client's own request and lays
// out those that pass the check. The record builder puts all given items into one cell of the
// first cabin, so the item count decides whether a home is acceptable. A refused home keeps its
// place in the list but has no positive level, and the layout loop skips it. The game manager's
// chapter type and home level are set before each layout.
GameData RecordWith(int homeLv, int cabins, int cell, std::vector<int> ids) {
    GameData record;
    record.set_homeLv(homeLv);
    record.nickName = "rival" + std::to_string(homeLv) + "_" + std::to_string(ids.size());
    record.homeDats.assign(cabins, HomeDat{});
    // The cells must exist before one is indexed below, and cabins must be at least 1 because the
    // items go into the first.
    for (HomeDat& home : record.homeDats) home.dat.resize(HomeEditorLayout::kCells);
    for (int id : ids) record.homeDats[0].dat[cell].items.emplace_back(id, 1);
    return record;
}

class HomeServerTest : public app_test::AppTest {
protected:
    HomeServerTest() {
        server.PointClient();
        data().playerId = server.SeedAccount("me@mail.cc", "secret1", "Me", 2);
        Global::set_accountState(0);
        Global::set_normalAccountCache("me@mail.cc");
    }
    ~HomeServerTest() override {
        if (GameMgr* g = GameMgr::Instance()) g->chapterType = ChapterType::Normal;
    }

    test::GameServer server;
};

}  // namespace

TEST_F(HomeServerTest, AHostileHomeOfTheListIsRejectedAndTheOthersAreLaidOut) {
    ASSERT_TRUE(booted);
    const int64_t ann = server.SeedAccount("ann@mail.cc", "secret1", RecordWith(2, 1, 3, {3001, 1001}));
    const int64_t bob = server.SeedAccount("bob@mail.cc", "secret1", RecordWith(6, 2, 10, {2001}));
    // Three items in one cell: no cabin of ours can hold that.
    const int64_t eve = server.SeedAccount("eve@mail.cc", "secret1", RecordWith(2, 1, 0, {3001, 1001, 1002}));

    // Capturing starts before the reply is read, so the rejection message is caught.
    eng::LogCapture log;
    std::string text;
    ServerMgr::Instance()->HTTP_ConnectionServer(
        ServerMgr::Url(HttpFunction::GetHomeDat, {Global::accountCache(), data().homeLv(), Global::Platform(), 0}),
        [&](const std::string& reply) { text = reply; }, true);
    // The callback writes to the local text, so the request must end before it is read.
    ASSERT_TRUE(h.StepUntil([] { return eng::Http::pendingCount() == 0; }));
    ASSERT_FALSE(text.empty());

    auto homes = HomeInfo::ReadHomeDataReply(text);
    ASSERT_TRUE(homes);
    ASSERT_EQ(homes->size(), 3u);
    Level* room = XmlToScene::LoadScene("map_jiayuan_01");
    h.Step(2);
    ASSERT_NE(room, nullptr);
    HomeEditorLayout* layout = room->GetComponentInChildren<HomeEditorLayout>(true);
    ASSERT_NE(layout, nullptr);

    std::vector<int64_t> laidOut;
    for (const HomeInfo& home : *homes) {
        if (home.homeLv <= 0) continue;
        GameMgr::Instance()->chapterType = ChapterType::HomeEditor;
        // The level decides the grid's size, so it is set before the layout: level 2 gives 6 rows,
        // level 6 gives 12.
        GameMgr::Instance()->currentHomeLv = home.homeLv;
        layout->SetMapDat(home.homeDats[0].dat, 0);
        h.Step();
        laidOut.push_back(home.playerId);
        const int cell = home.playerId == ann ? 3 : 10;
        ASSERT_NE(layout->cells[cell]->baseObj(), nullptr) << home.playerId;
        // Item 3001 comes first in cell 3, yet the base object is 1001, so list order does not
        // decide it.
        EXPECT_EQ(layout->cells[cell]->baseObj()->gameObject().name(), home.playerId == ann ? "home_1001" : "home_2001");
        EXPECT_EQ(layout->cellCount.y, home.playerId == ann ? 6 : 12);
    }
    // Sorting keeps the check independent of the order in which the server lists the homes.
    std::sort(laidOut.begin(), laidOut.end());
    EXPECT_EQ(laidOut, (std::vector<int64_t>{std::min(ann, bob), std::max(ann, bob)}));
    EXPECT_TRUE(log.Contains("rejected")) << log.text();
    EXPECT_TRUE(log.Contains("3 items")) << log.text();
    (void)eve;
}
