// The home page: boat placement, rival slots filled from the server's list and revealed by the
// sweep, the refresh and its cooldown, selection, raid, follow, the own home's state, the
// protection countdown, the poll and the sea background.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/XmlSaver.h"
#include "core/ui/GraySprite.h"
#include "core/ui/UIPrompt.h"
#include "engine/codec/Text.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "home/HomeBg.h"
#include "online/ServerMgr.h"
#include "online/rank/UIRank.h"
#include "home/HomePageFixture.h"
#include "support/UiBounds.h"

namespace home_test {
namespace {

using eng::Vector3;

// Feeds the page with rival lists, either as reply text or through the fake server, and steps time
// so that the sweep, the cooldown, the poll and the countdown can run. Buttons are mostly pressed
// by calling their callbacks. Raiding and following act on the rival selected last, so a test
// selects one first. A refresh inside the cooldown is dropped, which is why tests wait it out
// before they ask for one. Requests are counted after waiting for the replies, so reading a count
// can itself move time on.
class UIHomeTest : public HomePageTest {
protected:
    // The game manager can outlive the test, so a raid's chapter type is put back for the tests
    // that follow. The pointer may be null if nothing created the manager.
    ~UIHomeTest() override {
        if (GameMgr* g = GameMgr::Instance()) g->chapterType = ChapterType::Normal;
    }
    static std::filesystem::path SaveFile() {
        return GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName;
    }
    int Requests(const std::string& endpoint) {
        Settle();
        return server.requestCount(endpoint);
    }
    // State polls are operation "3" of an endpoint that repairs and protections use too, so the
    // endpoint's total would count too much.
    int StatePolls() {
        Settle();
        int n = 0;
        for (const auto& r : server.requests())
            if (r.endpoint == "homeOperation" && r.Param("operation") == "3") ++n;
        return n;
    }
    // A rival shown in slot 0 and selected.
    HomeInfo SelectRival(int64_t guardMs = 0, int lv = 6) {
        Reply(json::array({Home(77, lv, json::array({Cabin({{0, {1001}}, {5, {1002, 3001}}, {9, {2001}}})}), guardMs)}));
        // EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(slot(0).homeInfo());
        // A copy, so the caller's info stays valid when the slot is filled again.
        HomeInfo info = *slot(0).homeInfo();
        home().SeletOtherBoat(&slot(0), info);
        return info;
    }
};

TEST_F(UIHomeTest, PlacementKeepsItsSpacingAndEndsWithManySlots) {
    ASSERT_TRUE(booted);
    // The spacing test is strict: exactly 400 from the own boat and 300 from another slot pass.
    const Vector3 self(0.f, 0.f, 0.f);
    const std::vector<Vector3> others{{0.f, 1000.f, 0.f}};
    // The distance is exactly 400, since 240 and 320 are the short sides of a right triangle with
    // that long side.
    EXPECT_TRUE(UIHome::FarEnough({240.f, 320.f, 0.f}, self, {}));
    EXPECT_FALSE(UIHome::FarEnough({0.f, 399.f, 0.f}, self, {}));
    // At y 700 the other slot at 1000 is exactly 300 away and passes; at 701 it is 299 away and
    // fails, though the own boat is far enough in both cases.
    EXPECT_TRUE(UIHome::FarEnough({0.f, 700.f, 0.f}, self, others));
    EXPECT_FALSE(UIHome::FarEnough({0.f, 701.f, 0.f}, self, others));

    // Checks the whole layout: whole-number positions, a field that includes its lower edges but
    // not its upper ones, and both spacings. Each pair of slots is compared once, with j below i.
    const auto placedWell = [&] {
        const Vector3 own = home().objBoat_self->transform().localPosition();
        for (size_t i = 0; i < home().objBoat_others.size(); ++i) {
            const Vector3 p = slot(i).transform().localPosition();
            EXPECT_EQ(p.x, std::floor(p.x)) << i;
            EXPECT_EQ(p.y, std::floor(p.y)) << i;
            EXPECT_TRUE(p.x >= -300.f && p.x < 300.f && p.y >= -1150.f && p.y < 1150.f) << i;
            EXPECT_GE(eng::Vec3::Distance(p, own), UIHome::kSelfSpacing) << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_GE(eng::Vec3::Distance(p, slot(j).transform().localPosition()), UIHome::kOtherSpacing) << i << j;
        }
    };
    for (uint32_t seed : {1u, 7u, 42u, 2024u}) {
        SCOPED_TRACE(seed);
        h.SetSeed(seed);
        // Without this wait the refresh would be dropped and the old placement checked again under
        // the new seed.
        h.RunFor(UIHome::kRefreshCooldown + 0.1f);
        home().RefreshBoats(0);
        placedWell();
    }

    // Far more slots than the field can space: each slot's draws end and its last one stands.
    for (int i = 0; i < 60; ++i) {
        // Sixty more slots cannot all keep 300 apart. Each would need a disc of radius 150, about
        // 70,700 square units, and the field widened by 150 on each side has 900 * 2600 =
        // 2,340,000, room for 33 at most.
        eng::GameObject* extra = eng::CreateUIObject("Extra" + std::to_string(i), &home().seaMap->transform(), false);
        home().objBoat_others.push_back(extra->AddComponent<EHomeOtherItem>());
    }
    h.RunFor(UIHome::kRefreshCooldown + 0.1f);
    // The call has to return at all; drawing until a spot fits would never end here. Afterwards
    // only the bounds can be demanded, not the spacing.
    home().RefreshBoats(0);
    for (const auto& s : home().objBoat_others) {
        const Vector3 p = s->transform().localPosition();
        EXPECT_TRUE(p.x >= -300.f && p.x < 300.f && p.y >= -1150.f && p.y < 1150.f);
    }
}

TEST_F(UIHomeTest, TheReplyFillsSlotsByIndexAndRefusesWhatItCannotShow) {
    ASSERT_TRUE(booted);
    // The capture has to exist before the reply arrives, or the message about the rejected home
    // would be missed.
    eng::LogCapture log;
    // Entry 1 is empty, entry 3 breaks the stacking rule (three items in a cell); 4 entries for
    // 6 slots.
    Reply(json::array({Home(1, 2), Home(2, 0), Home(3, 6, json::array(), 5000),
                       Home(4, 2, json::array({Cabin({{0, {3001, 1001, 1002}}})}))}));
    const bool expected[UIHome::kSlotCount] = {true, false, true, false, false, false};
    for (size_t i = 0; i < UIHome::kSlotCount; ++i) {
        EXPECT_EQ(slot(i).gameObject().activeSelf(), expected[i]) << i;
        if (!expected[i]) {
            // An unused slot is not only hidden but also moved to a fixed height, so it does not
            // stay where an earlier boat was.
            EXPECT_EQ(slot(i).transform().localPosition().y, UIHome::kEmptyY) << i;
        }
    }
    EXPECT_EQ(slot(2).homeInfo()->playerId, 3) << "later entries keep their own slots";
    EXPECT_EQ(slot(2).nickname->text(), "rival3");
    EXPECT_EQ(slot(2).icon->sprite(), "Image/" + std::string(ConfigLoadMgr::expConfigMgr.GetData(6)->homeIcon));
    // The list gives the guard time in milliseconds and the slot counts whole seconds: 5000
    // becomes 5.
    EXPECT_EQ(slot(2).protectTime(), 5);
    EXPECT_TRUE(log.Contains("home 3 rejected")) << "the rejected home is logged";

    // A failed code, a reply that is no JSON and a packed text that is no list change nothing.
    for (const std::string& bad : {HomeDataReply(json::array({Home(9, 2)}), "1"), std::string("{not json"),
                                   json{{"code", "0"}, {"data", "%%%"}}.dump()}) {
        SCOPED_TRACE(bad);
        home().OnHomeDataReply(bad);
        // Runs past a full sweep, so that a list taken over by mistake would have had time to
        // show.
        h.RunFor(UIHome::kSweepSeconds + 0.2f);
        EXPECT_EQ(slot(0).homeInfo()->playerId, 1);
        EXPECT_TRUE(slot(0).gameObject().activeSelf());
        EXPECT_FALSE(slot(1).gameObject().activeSelf());
    }
}

TEST_F(UIHomeTest, TheSweepRevealsTheBoatsFromTheTopDown) {
    ASSERT_TRUE(booted);
    h.RunFor(UIHome::kRefreshCooldown + 0.1f);
    // The refresh gets an error instead of a list, so the slots are filled only by the reply that
    // the test hands in below.
    server.InjectFault("getHomeData", test::GameServer::Fault::Status500);
    home().RefreshBoats(1);
    EXPECT_TRUE(home().objF5Image->activeSelf()) << "a refresh the player asked for shows the line";
    // Lets the failed request finish first, so it cannot arrive in the middle of the sweep.
    Settle();
    json homes = json::array();
    for (int i = 0; i < UIHome::kSlotCount; ++i) homes.push_back(Home(100 + i, 2 + i));
    home().OnHomeDataReply(HomeDataReply(homes));
    std::vector<std::pair<float, int>> revealed;  // (y, frame)
    std::vector<bool> seen(UIHome::kSlotCount, false);
    // Steps one frame at a time to note when each slot first becomes active. A slot is recorded
    // once, with its height and frame.
    for (int frame = 0; frame < 140; ++frame) {
        h.Step();
        for (size_t i = 0; i < UIHome::kSlotCount; ++i)
            if (!seen[i] && slot(i).gameObject().activeSelf()) {
                seen[i] = true;
                revealed.emplace_back(slot(i).transform().localPosition().y, frame);
            }
    }
    ASSERT_EQ(revealed.size(), static_cast<size_t>(UIHome::kSlotCount));
    // Slots are in order of appearance, so the heights may only fall or stay equal. Slots that
    // appear in the same frame are compared in index order.
    for (size_t i = 1; i < revealed.size(); ++i)
        EXPECT_GE(revealed[i - 1].first, revealed[i].first) << "a lower boat appeared first";
    // Rules out that all boats appear in one frame, which the height check alone could let
    // through.
    EXPECT_GT(revealed.back().second, revealed.front().second);
    EXPECT_FALSE(home().objF5Image->activeSelf()) << "the line hides at the end of its move";
}

TEST_F(UIHomeTest, TwoRefreshesWithinASecondSendOneRequest) {
    ASSERT_TRUE(booted);
    // Waits out any earlier refresh, so that the first call below is accepted.
    h.RunFor(UIHome::kRefreshCooldown + 0.1f);
    data().set_homeLv(3);
    const int before = Requests("getHomeData");
    home().RefreshBoats(1);
    h.RunFor(0.5f);
    home().RefreshBoats(1);
    EXPECT_EQ(Requests("getHomeData"), before + 1);
    // The argument 1 of RefreshBoats is sent as forceUpdate.
    EXPECT_EQ(server.Last("getHomeData").Param("forceUpdate"), "1") << server.Last("getHomeData").target;
    EXPECT_EQ(server.Last("getHomeData").Param("level"), "3");
    // 0.5 s and 0.6 s put this call at least 1.1 s after the accepted one. The dropped call in
    // between must not start the cooldown again.
    h.RunFor(0.6f);
    home().RefreshBoats(0);
    EXPECT_EQ(Requests("getHomeData"), before + 2);
}

TEST_F(UIHomeTest, TheRefreshButtonUsesTheFreeRefreshThenAVideo) {
    ASSERT_TRUE(booted);
    auto& video = eng::AdService::Get().rewardedVideo;
    video.delaySeconds = 0.2f;
    h.RunFor(UIHome::kRefreshCooldown + 0.1f);
    // With one free refresh left the video mark is hidden; it appears when the count reaches 0.
    data().set_freeF5_homePlayers(1);
    EXPECT_FALSE(home().objVideoTag_F5->activeSelf());
    const int before = Requests("getHomeData");

    home().BtVideoRefreshCallback();
    EXPECT_EQ(data().freeF5_homePlayers(), 0);
    EXPECT_TRUE(home().objVideoTag_F5->activeSelf()) << "the video mark follows the free count";
    EXPECT_EQ(Requests("getHomeData"), before + 1);

    // The next press after the cooldown offers a video; a video without its reward refreshes nothing.
    h.RunFor(UIHome::kRefreshCooldown + 0.1f);
    video.outcome = eng::RewardedVideoOutcome::Skipped;
    home().BtVideoRefreshCallback();
    h.RunFor(1.f);
    EXPECT_EQ(Requests("getHomeData"), before + 1);
    // A video that was not watched to the end also leaves the free count at 0, neither refilled
    // nor taken below it.
    EXPECT_EQ(data().freeF5_homePlayers(), 0);

    video.outcome = eng::RewardedVideoOutcome::Watched;
    eng::LogCapture log;
    home().BtVideoRefreshCallback();
    h.RunFor(1.f);
    EXPECT_EQ(Requests("getHomeData"), before + 2);
    // A refresh earned by a video is sent as one the player asked for, like a free one.
    EXPECT_EQ(server.Last("getHomeData").Param("forceUpdate"), "1");
    EXPECT_TRUE(log.Contains("video:true"));
}

TEST_F(UIHomeTest, ARaidSpendsThreeTicketsSavesAndHandsTheHomeOver) {
    ASSERT_TRUE(booted);
    const HomeInfo rival = SelectRival();
    ASSERT_TRUE(home().btAttack->activeSelf());
    EXPECT_EQ(home().boatRoomCount_other->text(),
              WordTranslation::GetWord(588) + "\xEF\xBC\x9A" + std::to_string(ConfigLoadMgr::expConfigMgr.GetData(6)->homeRoomCount));
    // Cells 0 and 5 hold a guard; cell 9 holds only 2001, which is none, so the count is 2 of
    // three filled cells. The literal is split before the 2 because a hex escape would take that
    // digit in as well.
    EXPECT_EQ(home().boatEnemyCount_other->text(), WordTranslation::GetWord(589) + "\xEF\xBC\x9A" "2")
        << "cells holding a guard are counted, not guards";

    // Two tickets: the refill panel, nothing spent or started.
    data().set_ticket(2);
    home().BtAttackCallback();
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uiticketbuy));
    EXPECT_EQ(data().ticket(), 2);
    // Being refused must also leave the game's chapter type alone, since a changed one would mean
    // that a raid had begun.
    EXPECT_NE(GameMgr::Instance()->chapterType, ChapterType::Home);
    panels().panel_uiticketbuy->SetActive(false);

    data().set_ticket(3);
    // Any earlier save is removed, so the file found afterwards must have been written by the
    // raid.
    std::filesystem::remove(SaveFile());
    home().BtAttackCallback();
    GameMgr& game = *GameMgr::Instance();
    // Exactly three tickets are enough, and all of them are spent.
    EXPECT_EQ(data().ticket(), 0);
    ASSERT_TRUE(std::filesystem::exists(SaveFile())) << "the spent tickets are saved";
    EXPECT_FALSE(game.isHomeTest);
    EXPECT_EQ(game.chapterType, ChapterType::Home);
    EXPECT_EQ(game.currentChapter(), UIHome::kRaidChapter);
    // Stops here if no home was handed over, because the next line reads through it.
    ASSERT_TRUE(game.currentHome_other);
    EXPECT_EQ(game.currentHome_other->playerId, 77);
    EXPECT_EQ(game.currentHomeLv, 6);
    // The room count comes from the config row of the rival's level, not from the number of cabins
    // in the list.
    EXPECT_EQ(game.currentHomeRoomCount, ConfigLoadMgr::expConfigMgr.GetData(6)->homeRoomCount);
    EXPECT_EQ(game.currentHomeDats.size(), rival.homeDats.size());
}

// A rival at the far left of the sea: its info box shifts right so the page's button column
// covers none of its buttons; at the far right it stays over the boat.
TEST_F(UIHomeTest, TheRivalInfoBoxStaysClearOfTheButtonColumn) {
    ASSERT_TRUE(booted);
    GoToPage(3);
    // Gives the left and right edge of an object on the canvas. Taking the minimum and maximum
    // over all four corners makes the result independent of their order.
    const auto box = [](eng::GameObject& go) {
        std::array<eng::Vector2, 4> c;
        EXPECT_TRUE(eng::RectTransform::Of(go).GetCanvasCorners(c));
        return std::pair{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].x, c[1].x, c[2].x, c[3].x})};
    };
    // -300 and 299 are the outermost whole positions the field allows, and -120 lies between them.
    for (float x : {-300.f, -120.f, 299.f}) {
        SelectRival();
        slot(0).transform().set_localPosition({x, 0.f, 0.f});
        // The boat was moved after SelectRival had already selected it, so it is selected again;
        // the info box takes its place from the boat at that moment.
        home().SeletOtherBoat(&slot(0), *slot(0).homeInfo());
        float columnRight = -1e9f;
        for (eng::GameObject* bt : {home().btShop.get(), home().btInfo.get(), home().btAttentionList.get(), home().btRank.get()})
            columnRight = std::max(columnRight, box(*bt).second);
        for (eng::GameObject* bt : {home().btAttack.get(), home().btAttention.get()})
            EXPECT_GT(box(*bt).first, columnRight) << bt->name() << " under the column with the boat at x " << x;
        // Only the box at the right end has to sit exactly over its boat; further left it may be
        // shifted.
        if (x > 0.f) {
            EXPECT_FLOAT_EQ(home().objInfo_other->transform().localPosition().x, x) << "over the boat";
        }
    }
}

// The left column of buttons lies between the top strip and the main menu's page arrows, so
// every button can be tapped and no arrow covers a word.
TEST_F(UIHomeTest, TheButtonColumnStaysClearOfThePageArrowsAndTheTopStrip) {
    ASSERT_TRUE(booted);
    GoToPage(3);
    UIMain& menu = *UIMain::Instance();
    // An arrow that is not on screen would make the overlap checks below say nothing.
    ASSERT_TRUE(menu.arrow01 && menu.arrow01->activeInHierarchy());
    const test::CanvasBox arrow = test::BoxOf(menu.arrow01.get());
    // The protect button's parent is used as the top strip.
    const test::CanvasBox top = test::BoxOf(&home().btProtect->transform().parent()->gameObject());
    ASSERT_TRUE(arrow.valid() && top.valid());
    for (eng::GameObject* bt : {home().btShop.get(), home().btInfo.get(), home().btAttentionList.get(), home().btRank.get()}) {
        const test::CanvasBox b = test::BoxOf(bt);
        EXPECT_FALSE(b.Overlaps(arrow)) << bt->name() << " " << b << " under the arrow " << arrow;
        EXPECT_FALSE(b.Overlaps(top)) << bt->name() << " " << b << " under the top strip " << top;
    }
}

// A rival at the top or the bottom of the sea, with the sea scrolled to that end: its info box
// buttons lie inside the page below the top strip, and its boat clears the bottom button row.
TEST_F(UIHomeTest, ABoatAtEitherEndOfTheSeaCanBeSeenAndRaided) {
    ASSERT_TRUE(booted);
    GoToPage(3);
    eng::ScrollRect& scroll = *UIMain::Instance()->childScrolls[3];
    // The vertical counterpart: lower edge first, upper edge second.
    const auto ys = [](eng::GameObject& go) {
        std::array<eng::Vector2, 4> c;
        EXPECT_TRUE(eng::RectTransform::Of(go).GetCanvasCorners(c));
        return std::pair{std::min({c[0].y, c[1].y, c[2].y, c[3].y}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
    };
    // A scroll rect may have no viewport of its own; its own object then bounds the visible page.
    eng::GameObject& view = scroll.viewport ? scroll.viewport->gameObject() : scroll.gameObject();
    const float topStrip = ys(home().transform().Find("TopInfo")->gameObject()).first;
    const float buttonRow = ys(*home().btCtrl).second;
    // The two extreme heights of the field, 1149 and -1150, as the upper edge itself is not
    // allowed.
    for (const float y : {static_cast<float>(UIHome::kFieldHalfHeight - 1), static_cast<float>(-UIHome::kFieldHalfHeight)}) {
        SCOPED_TRACE(y);
        SelectRival();
        slot(0).transform().set_localPosition({0.f, y, 0.f});
        home().SeletOtherBoat(&slot(0), *slot(0).homeInfo());
        // 1 scrolls to the top and 0 to the bottom, so the boat's end of the sea is in view.
        scroll.set_verticalNormalizedPosition(y > 0.f ? 1.f : 0.f);
        // The scroll has to take effect before the corners are read.
        h.Step();
        for (eng::GameObject* bt : {home().btAttack.get(), home().btAttention.get()}) {
            EXPECT_LT(ys(*bt).second, topStrip) << bt->name() << " under the top strip";
            EXPECT_GT(ys(*bt).first, ys(view).first) << bt->name() << " below the page";
        }
        // Checked at both ends, but it matters at the bottom, where the button row could cover the
        // boat.
        EXPECT_GT(ys(*slot(0).bt).first, buttonRow)
            << "the boat under the bottom buttons";
    }
}

TEST_F(UIHomeTest, FollowAndUnfollowKeepTheListAndTheTwentyFirstIsRefused) {
    ASSERT_TRUE(booted);
    SelectRival();
    EXPECT_TRUE(home().btAttention->activeSelf());
    EXPECT_FALSE(home().btUnfollow->activeSelf());
    home().BtAttentionCallback();
    EXPECT_FALSE(home().btAttention->activeSelf());
    EXPECT_TRUE(home().btUnfollow->activeSelf());
    ASSERT_EQ(data().attentionDataInfos.size(), 1u);
    // The entry keeps id, name and level, so the list has something to show without the rival
    // being on the page.
    EXPECT_EQ(data().attentionDataInfos[0].playerId, 77);
    EXPECT_EQ(data().attentionDataInfos[0].nickName, "rival77");
    EXPECT_EQ(data().attentionDataInfos[0].homeLv, 6);
    Settle();
    // Operation "1" follows and "2" unfollows.
    EXPECT_EQ(server.Last("attentionOperation").Param("operation"), "1");
    {
        const auto xml = XmlSaver::LoadXML(SaveFile());
        ASSERT_TRUE(xml.ok());
        const auto saved = XmlSaver::DeserializeObject(*xml);
        ASSERT_TRUE(saved.ok());
        ASSERT_EQ(saved->attentionDataInfos.size(), 1u) << "the follow is saved, so a restart keeps it";
        EXPECT_EQ(saved->attentionDataInfos[0].playerId, 77);
    }

    home().BtUnfollowCallback();
    EXPECT_TRUE(data().attentionDataInfos.empty());
    EXPECT_TRUE(home().btAttention->activeSelf());
    Settle();
    EXPECT_EQ(server.Last("attentionOperation").Param("operation"), "2");

    // The list is filled directly, past the button. The ids from 1000 up differ from 77, so the
    // selected rival is a new entry and not a duplicate.
    for (int i = 0; i < 20; ++i) {
        AttentionDataInfo info;
        info.playerId = 1000 + i;
        info.nickName = "f" + std::to_string(i);
        info.homeLv = 3;
        GameDataMgr::Instance()->AddAttentionList(info);
    }
    // Selected again so that the buttons match the list as it is now.
    home().SeletOtherBoat(&slot(0), *slot(0).homeInfo());
    home().BtAttentionCallback();
    EXPECT_EQ(UIPrompt::Instance()->tip(), WordTranslation::GetWord(648));
    EXPECT_EQ(data().attentionDataInfos.size(), 20u);
    EXPECT_TRUE(home().btAttention->activeSelf());
}

TEST_F(UIHomeTest, AGuardTimeOfOneMillisecondHidesTheRaidButNeverShowsTheMark) {
    ASSERT_TRUE(booted);
    SelectRival(1);
    // The raid is hidden by the raw guard time, which is above 0, while the mark depends on whole
    // seconds, where 1 ms counts as 0.
    EXPECT_FALSE(home().btAttack->activeSelf());
    EXPECT_EQ(slot(0).homeInfo()->homeGuardTime, 1);
    EXPECT_LE(slot(0).protectTime(), 0) << "whole seconds: the countdown starts at 0";
    // Each frame is checked, since a mark that showed only for a moment would be missed by a check
    // at the end.
    for (int frame = 0; frame < 200; ++frame) {
        h.Step();
        ASSERT_FALSE(slot(0).objProtect->activeSelf()) << frame;
    }
    // A protected rival shows its mark and countdown after the first second.
    SelectRival(7200 * 1000);
    // Just over one second gives one tick: 7200 becomes 7199, which is 1 hour, 59 minutes and 59
    // seconds.
    h.RunFor(1.05f);
    EXPECT_TRUE(slot(0).objProtect->activeSelf());
    EXPECT_EQ(slot(0).textProtectTime->text(), "1:59:59");
    EXPECT_FALSE(home().btAttack->activeSelf());
}

TEST_F(UIHomeTest, TheRepairDialogOpensByItselfOncePerDamageAndOnlyOnTheHomePage) {
    ASSERT_TRUE(booted);
    const auto restore = [&] { return UIObject::IsShown(panels().panel_uihomerestore); };
    // The damage is set only on the server; the page learns of it through its poll, which is why
    // the waits below allow several seconds.
    server.SeedHome(data().playerId, true, 0);
    // The world map is the current page: the damage shows on the page, the dialog stays shut.
    ASSERT_TRUE(h.StepUntil([] { return ServerMgr::Instance()->homeState() == 1; }, 8.f));
    EXPECT_TRUE(home().objTip_Ctrl->activeSelf());
    EXPECT_TRUE(home().objFire_self->activeSelf());
    // The engine may report the same angle a full turn away from the constant. The remainder by
    // 360 brings such a difference back to 0.
    EXPECT_NEAR(std::remainder(home().boatIcon_self->transform().localEulerAngles().z - UIHome::kDamagedTilt, 360.f), 0.f, 0.01f);
    EXPECT_FALSE(restore());

    GoToPage(3);
    ASSERT_TRUE(h.StepUntil(restore, 8.f)) << "the next damaged report on page 3 opens it";
    panels().panel_uihomerestore->SetActive(false);
    // Two more polls have to report the same damage before the dialog's absence means anything.
    const int polls = StatePolls();
    ASSERT_TRUE(h.StepUntil([&] { return StatePolls() >= polls + 2; }, 10.f));
    EXPECT_FALSE(restore()) << "once per damaged spell";

    // Repaired, then beaten again: the dialog comes back.
    server.SeedHome(data().playerId, false, 0);
    ASSERT_TRUE(h.StepUntil([] { return ServerMgr::Instance()->homeState() == 0; }, 8.f));
    EXPECT_FALSE(home().objFire_self->activeSelf());
    // A report of a repaired home arms the prompt again; without that the second damage would not
    // open the dialog.
    EXPECT_TRUE(home().restorePrompt);
    server.SeedHome(data().playerId, true, 0);
    ASSERT_TRUE(h.StepUntil(restore, 8.f));
}

TEST_F(UIHomeTest, TheProtectionCountdownHasNoLeadingZeros) {
    ASSERT_TRUE(booted);
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Hours, minutes and seconds are written without padding: 3601 is one hour, no minutes and one
    // second, so "1:0:1".
    for (const Case& c : {Case{7200, "2:0:0"}, Case{7199, "1:59:59"}, Case{3601, "1:0:1"}, Case{59, "0:0:59"},
                          Case{0, "0:0:0"}})
        EXPECT_EQ(UIHome::ProtectTimeText(c.seconds), c.text) << c.seconds;

    // The poll must not reset the count here.
    server.InjectFault("homeOperation", test::GameServer::Fault::Status500);
    // The state is set while the page is hidden, so the checks right after the showing prove that
    // the showing itself reads it.
    panels().panel_uimain->SetActive(false);
    ServerMgr::Instance()->set_homeProtectState(7200);
    panels().panel_uimain->SetActive(true);
    EXPECT_TRUE(home().gray_protect->enabled());
    EXPECT_TRUE(home().objProtect_self->activeSelf());
    // The countdown writes its first text only after the routine's delay, and it shows the full
    // time before it takes off a second.
    h.RunFor(UIHome::kRoutineDelay + 0.05f);
    EXPECT_EQ(home().textProtectTime->text(), "2:0:0");
    EXPECT_TRUE(home().textProtectTime->gameObject().activeSelf());
    h.RunFor(1.f);
    EXPECT_EQ(home().textProtectTime->text(), "1:59:59");
    // The countdown lowers the shared state itself, not a copy held by the page.
    EXPECT_EQ(ServerMgr::Instance()->homeProtectState(), 7199);
    // The protect button is greyed and refuses while protected.
    home().BtProtectCallback();
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uienableprotect));
    // No frame is stepped before the checks, so the change of state has to reach the page at once.
    ServerMgr::Instance()->set_homeProtectState(0);
    EXPECT_FALSE(home().gray_protect->enabled());
    EXPECT_FALSE(home().objProtect_self->activeSelf());
}

TEST_F(UIHomeTest, ThePollRunsEveryThreeSecondsOfRealTimeWhileShown) {
    ASSERT_TRUE(booted);
    // Hiding and showing the page gives the poll a known starting point.
    panels().panel_uimain->SetActive(false);
    const int hidden = StatePolls();
    h.RunFor(7.f);
    EXPECT_EQ(StatePolls(), hidden) << "no poll while the page is hidden";
    panels().panel_uimain->SetActive(true);
    eng::Time::set_timeScale(0.f);  // a stopped game does not stop the poll
    // The counts are read well between two polls (reading waits for the replies).
    h.RunFor(1.5f);
    EXPECT_EQ(StatePolls(), hidden + 1) << "the first poll 1 s after showing";
    // 1.5 s and 8.6 s make about 10.1 s since the showing, with polls at 1, 4, 7 and 10 s.
    h.RunFor(8.6f);
    EXPECT_EQ(StatePolls(), hidden + 4) << "then one every 3 s";
    // The time scale is global, so it is put back before the test ends.
    eng::Time::set_timeScale(1.f);
    for (const auto& r : server.requests())
        if (r.endpoint == "homeOperation") {
            EXPECT_EQ(r.Param("playerId"), std::to_string(data().playerId));
        }
}

TEST_F(UIHomeTest, TheSeaBackgroundFollowsTheHomeLevel) {
    ASSERT_TRUE(booted);
    HomeBg* bg = home().bgs[0]->GetComponent<HomeBg>();
    ASSERT_NE(bg, nullptr);
    struct Case {
        int homeLv;
        int sprite;
    };
    // Both sides of each step are tried: up to level 5 the first sprite, 6 to 15 the second, from
    // 16 the third.
    for (const Case& c : {Case{1, 0}, Case{5, 0}, Case{6, 1}, Case{15, 1}, Case{16, 2}, Case{30, 2}}) {
        EXPECT_EQ(HomeBg::SpriteIndex(c.homeLv), c.sprite) << c.homeLv;
        data().set_homeLv(c.homeLv);
        // The test announces the new level with this event before it reads the sprite; the
        // background redraws on it.
        GameDataMgr::eventUserExp.SendEvent();
        EXPECT_EQ(bg->bg->sprite(), bg->sprits[static_cast<size_t>(c.sprite)]) << c.homeLv;
    }
}

TEST_F(UIHomeTest, ThePageRefreshShowsTheOwnBoatAndTheButtonsOpenTheirPanels) {
    ASSERT_TRUE(booted);
    data().set_homeLv(6);
    data().getEnergy_today = 12;
    data().homeDats.assign(1, HomeDat{});
    data().homeDats[0].dat.resize(4);
    data().homeDats[0].dat[1].items.emplace_back(1001, 1);
    data().homeDats[0].dat[2].items.emplace_back(1003, 1);
    data().homeDats[0].dat[2].items.emplace_back(1004, 1);
    home().RefreshHomeDat();
    const ExpConfig& row = *ConfigLoadMgr::expConfigMgr.GetData(6);
    EXPECT_EQ(home().boatIcon_self->sprite(), "Image/" + std::string(row.homeIcon));
    EXPECT_EQ(home().objTag_self->transform().localScale(), UIHome::GetTargetTagSize(row.homeIcon));
    EXPECT_EQ(home().textEnergyLimt->text(), eng::Format(WordTranslation::GetWord(591), 12));
    // Cell 1 holds one guard and cell 2 holds two. The count is 2 because cells are counted;
    // counting guards would give 3.
    EXPECT_EQ(home().boatEnemyCount_self->text(), WordTranslation::GetWord(589) + "\xEF\xBC\x9A" "2");
    Settle();
    // At least one, since an earlier showing of the page may have downloaded the log as well.
    EXPECT_GE(server.requestCount("getChallengeLogs"), 1) << "the raid log is downloaded";

    EXPECT_EQ(UIHome::GetTargetTagSize("boat_ic_01"), Vector3(0.6f, 0.6f, 0.6f));
    EXPECT_EQ(UIHome::GetTargetTagSize("boat_ic_04"), Vector3(0.9f, 0.9f, 0.9f));
    // An icon name without a size of its own falls back to full scale.
    EXPECT_EQ(UIHome::GetTargetTagSize("other"), Vector3(1.f, 1.f, 1.f));

    // Pointers to members pair a button's callback with the panel it must open, so one loop can
    // test them all.
    struct Case {
        void (UIHome::*press)();
        UIObject::Panel UIObject::*panel;
    };
    for (const Case& c : {Case{&UIHome::BtMapCallback, &UIObject::panel_uihomemap},
                          Case{&UIHome::BtInfoCallback, &UIObject::panel_uihomepvpinfo},
                          Case{&UIHome::BtAttentionListCallback, &UIObject::panel_uihomeattention},
                          Case{&UIHome::BtProtectCallback, &UIObject::panel_uienableprotect}}) {
        (home().*c.press)();
        h.Step();
        EXPECT_TRUE(UIObject::IsShown(panels().*c.panel));
        // Among siblings a later index is drawn on top, so the opened panel must come after the
        // page.
        EXPECT_GT((panels().*c.panel)->transform().GetSiblingIndex(), panels().panel_uimain->transform().GetSiblingIndex())
            << "drawn over the page";
        (panels().*c.panel)->SetActive(false);
    }
    // The overview closes with its back button.
    home().BtMapCallback();
    h.Step();
    ASSERT_TRUE(h.Click("Global/Canvas/Panel_UIHomeMap/BtBack"));
    EXPECT_FALSE(UIObject::IsShown(panels().panel_uihomemap));

    // A tap on the sea hides the rival's tag and info box.
    SelectRival();
    // Confirms that the box is really on screen first; otherwise finding it hidden after the tap
    // would prove nothing.
    EXPECT_TRUE(home().objInfo_other->activeInHierarchy());
    home().BtSeaCallback();
    EXPECT_FALSE(home().objInfo_other->activeSelf());
    EXPECT_FALSE(home().objTag_other->activeSelf());

    // The ranking opens the leaderboard on its home tab.
    home().BtRankCallback();
    h.Step();
    ASSERT_TRUE(UIObject::IsShown(panels().panel_uirank));
    // The panel being open is not enough: the ranking has to start on home level and not on
    // another kind.
    EXPECT_EQ(UIRank::Instance()->kind(), RankKind::HomeLv);
}

}  // namespace
}  // namespace home_test
