// The home page end to end on the test game server: three rival homes come back for the
// player's level, the sweep reveals them, a boat is tapped and raided, and the raid's room is
// built with the raided cabin.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/BaseObject.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "home/HomeEditorLayout.h"
#include "home/HomePageFixture.h"

namespace home_test {
namespace {

constexpr const char* kSea = "Global/Canvas/Panel_UIMain/Pages/Content/Page3/Scroll/Content/SeaMap/";

GameData RivalRecord(const std::string& name, int homeLv, int cell, std::vector<int> ids) {
    GameData record;
    record.set_homeLv(homeLv);
    record.nickName = name;
    record.homeDats.assign(1, HomeDat{});
    record.homeDats[0].dat.resize(HomeEditorLayout::kCells);
    for (int id : ids) record.homeDats[0].dat[static_cast<size_t>(cell)].items.emplace_back(id, 1);
    return record;
}

class HomePageRaidTest : public HomePageTest {
protected:
    ~HomePageRaidTest() override {
        if (GameMgr* g = GameMgr::Instance()) g->chapterType = ChapterType::Normal;
    }
    int ShownBoats() {
        int n = 0;
        for (const auto& s : home().objBoat_others) n += s->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // Scrolls the sea, within its bounds, so that the slot is as near the middle of the page as
    // it goes, and lets the list come to rest.
    void ScrollTo(const EHomeOtherItem& s) {
        eng::ScrollRect* scroll = UIMain::Instance()->childScrolls[3].get();
        const float content = scroll->content->sizeDelta().y;
        const float view = eng::RectTransform::Of(scroll->gameObject()).rect().height;
        const float fromTop = content / 2.f - s.transform().localPosition().y;
        scroll->content->set_anchoredPosition({0.f, std::clamp(fromTop - view / 2.f, 0.f, content - view)});
        h.RunFor(0.5f);
    }
};

TEST_F(HomePageRaidTest, ThreeRivalHomesAreRevealedAndOneIsRaided) {
    ASSERT_TRUE(booted);
    server.SeedAccount("ann@mail.cc", "secret1", RivalRecord("Ann", 2, 3, {3001, 1001}));
    server.SeedAccount("bob@mail.cc", "secret1", RivalRecord("Bob", 3, 10, {2001}));
    server.SeedAccount("cy@mail.cc", "secret1", RivalRecord("Cy", 2, 12, {1002}));
    data().set_homeLv(2);

    // Turning to the home page refreshes it: the request, the reply, the sweep.
    const int before = server.requestCount("getHomeData");
    GoToPage(3);
    Settle();
    EXPECT_EQ(server.requestCount("getHomeData"), before + 1);
    EXPECT_EQ(server.Last("getHomeData").Param("account"), "me@mail.cc");
    EXPECT_EQ(server.Last("getHomeData").Param("forceUpdate"), "0");
    h.RunFor(UIHome::kSweepSeconds + 0.2f);
    ASSERT_EQ(ShownBoats(), 3);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) names.push_back(slot(static_cast<size_t>(i)).nickname->text());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "Cy"}));

    // Bob's boat is tapped: his counts and the raid button show.
    size_t bob = 0;
    while (slot(bob).homeInfo()->nickname != "Bob") ++bob;
    ScrollTo(slot(bob));
    ASSERT_TRUE(h.Click(std::string(kSea) + "OtherBoat" + std::to_string(bob) + "/Icon"));
    ASSERT_TRUE(Shown(home().objInfo_other));
    EXPECT_TRUE(Shown(home().objTag_other));
    EXPECT_EQ(home().boatEnemyCount_other->text(), WordTranslation::GetWord(589) + "\xEF\xBC\x9A" "0");
    ASSERT_TRUE(Shown(home().btAttack));

    data().set_ticket(7);
    const auto saveFile = GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName;
    std::filesystem::remove(saveFile);
    ASSERT_TRUE(h.Click(std::string(kSea) + "InfoOther/BtAttack"));
    GameMgr& game = *GameMgr::Instance();
    EXPECT_EQ(data().ticket(), 4);
    EXPECT_TRUE(std::filesystem::exists(saveFile));
    EXPECT_FALSE(game.isHomeTest);
    ASSERT_TRUE(game.currentHome_other);
    EXPECT_EQ(game.currentHome_other->nickname, "Bob");
    EXPECT_EQ(game.currentHomeLv, 3);
    EXPECT_EQ(game.currentHomeRoomCount, ConfigLoadMgr::expConfigMgr.GetData(3)->homeRoomCount);
    ASSERT_FALSE(game.currentHomeDats.empty());
    ASSERT_EQ(game.currentHomeDats[0].dat[10].items.size(), 1u);
    EXPECT_EQ(game.currentHomeDats[0].dat[10].items[0].id, 2001);
    EXPECT_EQ(game.chapterType, ChapterType::Home);
    EXPECT_EQ(game.currentChapter(), UIHome::kRaidChapter);
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uimain));

    // The raid's room lays out Bob's cabin.
    ASSERT_TRUE(h.StepUntil([] { return EMiniMapMgr::Instance() && EMiniMapMgr::Instance()->currentLevel(); }));
    HomeEditorLayout* layout = nullptr;
    ASSERT_TRUE(h.StepUntil([&] {
        layout = EMiniMapMgr::Instance()->currentLevel()->GetComponentInChildren<HomeEditorLayout>(true);
        return layout && layout->cells.size() > 10 && layout->cells[10] && layout->cells[10]->baseObj();
    }));
    EXPECT_EQ(layout->cells[10]->baseObj()->gameObject().name(), "home_2001");
}

}  // namespace
}  // namespace home_test
