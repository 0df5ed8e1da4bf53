// The floor manager on the booted game: drawing the floors, the floor build and its timeline,
// the door passages and their entry points, the exit, the first-room extras, the minimap zoom,
// and floors that cannot be built.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/floor/EMiniMapItem.h"
#include "battle/run/GameCamera.h"
#include "engine/codec/Text.h"
#include "player/pvp/VirtualPersonController.h"
#include "player/stats/Property.h"
#include "core/config/WordTranslation.h"
#include "core/ui/UIPrompt.h"
#include "engine/anim/Animator.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "battle/floor/FloorTestSupport.h"
#include "support/VectorExpect.h"

namespace {

using floor_test::FloorTest;

// Splits a row's floor field into one group per floor at ';', then the chosen group into its
// alternatives at ','. For "a,b;c", floor 0 gives {"a", "b"} and floor 1 gives {"c"}. The index is
// zero-based and must be below the number of groups.
std::vector<std::string> Alternatives(std::string_view row, size_t floor) {
    std::vector<std::string> groups, out;
    std::string g;
    // The appended ';' closes the last group inside the loop, so no leftover needs pushing
    // afterwards.
    for (char c : std::string(row) + ';') {
        if (c == ';') groups.push_back(g), g.clear();
        else g += c;
    }
    std::string a;
    // An empty group still yields one entry, the empty string, so the result is never an empty
    // list.
    for (char c : groups[floor] + ',') {
        if (c == ',') out.push_back(a), a.clear();
        else a += c;
    }
    return out;
}

// Gives "" while no floor stands, so a name check fails with a readable message instead of
// crashing on a null map.
std::string FloorName() {
    EMiniMap* map = EMiniMapMgr::Instance()->miniMap();
    return map ? map->gameObject().name() : "";
}

// The chapter row is added in the constructor, before a test body runs, so StartRun(901) can be
// the first thing a test does. Tests that need other floors add their own rows the same way.
class EMiniMapMgrTest : public FloorTest {
protected:
    // Chapter 901: two floors, minimap_1_1 then minimap_1_boss.
    EMiniMapMgrTest() { AddChapter(901, 2, "minimap_1_1", "minimap_1_boss"); }
    // Searches the floor that stands at the time of the call, so call it only after a room was
    // entered: the map itself is not checked for null. An unknown id gives null.
    EMiniMapItem* Item(const std::string& roomID) {
        for (const auto& i : floors().miniMap()->items)
            if (i->roomID == roomID) return i.get();
        return nullptr;
    }
};

// The floors are already drawn when StartRun returns, so the seed has to be set before it; the
// list is read here without a single step in between.
TEST_F(EMiniMapMgrTest, FloorsAreDrawnFromTheRowOneAlternativeEachAndRepeatWithTheSeed) {
    ASSERT_TRUE(booted);
    const ChapterConfig& row = *ConfigLoadMgr::chapterConfigMgr.GetData(1);
    h.SetSeed(77);
    StartRun(1);
    // A copy, because the second StartRun below draws again and the two results are compared.
    const std::vector<std::string> drawn = floors().minimapList();
    // The last floor is kept in a list of its own, so a chapter of length 10 draws only 9 names
    // here.
    ASSERT_EQ(drawn.size(), static_cast<size_t>(row.length - 1));
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto alts = Alternatives(row.minimaps, i);
        EXPECT_NE(std::find(alts.begin(), alts.end(), drawn[i]), alts.end()) << "floor " << i + 1;
    }
    EXPECT_EQ(floors().lastMinimapList(), std::vector<std::string>{"minimap_1_boss"});
    EXPECT_EQ(floors().floorCount(), 10);
    // The floor number stays 0 until the build has run; it becomes 1 by the time the first room is
    // entered.
    EXPECT_EQ(floors().floor(), 0);
    EXPECT_EQ(floors().roomIndex(), 0);
    ASSERT_TRUE(WaitForRoom());
    EXPECT_EQ(floors().floor(), 1);
    EXPECT_EQ(FloorName(), drawn[0]);

    // The first run has used up random numbers, so the seed must be set again for the draws to
    // match.
    h.SetSeed(77);
    StartRun(1);
    EXPECT_EQ(floors().minimapList(), drawn) << "the same seed draws the same floors";
}

// With a length of 1 there are no earlier floors to draw: floor 1 is at once the end map, and its
// template comes from the last-floor list.
TEST_F(EMiniMapMgrTest, ALengthOneChapterPlaysOnlyALastFloorTemplate) {
    ASSERT_TRUE(booted);
    StartRun(101, ChapterType::Teach);
    ASSERT_TRUE(WaitForRoom());
    EXPECT_EQ(floors().floor(), 1);
    EXPECT_TRUE(floors().IsEndMap());
    EXPECT_EQ(FloorName(), "minimap_teach");
    // The tutorial shows word 363 as it is, while an ordinary chapter formats its floor number
    // into word 362.
    EXPECT_EQ(floors().textFloor->text(), WordTranslation::GetWord(363));

    // Ranked play at the lowest dans always plays the brass floor.
    for (int dan : {1, 3}) {
        // The dan is read while StartRun picks the floor, so it must be set first. Dan 1 expects
        // the brass floor, dan 3 the silver one.
        data().set_pvp_dan(dan);
        StartRun(2001, ChapterType::PVP);
        EXPECT_EQ(floors().lastMinimapList(),
                  std::vector<std::string>{dan <= 1 ? "miniMappvp_brass" : "miniMappvp_silver"});
        ASSERT_TRUE(WaitForRoom());
        EXPECT_EQ(FloorName(), dan <= 1 ? "miniMappvp_brass" : "miniMappvp_silver");
        // One of the four start rooms; the opponents stand in the other three.
        const auto& items = floors().miniMap()->items;
        // Only the first four rooms are searched, so begin() + 4 is also the "not found" value
        // tested below. The floor must have at least four items for this range to be valid.
        const auto start = std::find_if(items.begin(), items.begin() + 4,
                                        [](const auto& i) { return i.get() == floors().miniMapItem(); });
        EXPECT_NE(start, items.begin() + 4);
        for (VirtualPersonController* v : {run().virtualPlayer1_controller.get(), run().virtualPlayer2_controller.get(),
                                           run().virtualPlayer3_controller.get()}) {
            // An opponent has to be active and hold a room before that room can be compared with
            // the hero's.
            EXPECT_TRUE(v->gameObject().activeSelf());
            ASSERT_NE(v->currentMapItem(), nullptr);
            EXPECT_NE(v->currentMapItem(), floors().miniMapItem());
        }
        EXPECT_FALSE(floors().zoomInMiniMap());
        // A tenth of a second past the 1 s delay, so the check does not sit on the very frame of
        // the zoom.
        h.RunFor(1.1f);
        EXPECT_TRUE(floors().zoomInMiniMap()) << "ranked play zooms the minimap in 1 s after the first entry";
        // Back to the small minimap, which the next dan's pass expects when it checks for no zoom
        // after entry.
        floors().ZoomOutMiniMap();
    }
}

// The minimap's x and y become the world's x and z, both doubled, with height 0. An item at (0,
// 30) has its room at (0, 0, 60).
TEST_F(EMiniMapMgrTest, EveryRoomOfTheFloorStandsAtTwiceItsMinimapPosition) {
    ASSERT_TRUE(booted);
    StartRun(901);
    ASSERT_TRUE(WaitForRoom());
    const auto& items = floors().miniMap()->items;
    ASSERT_EQ(items.size(), 5u);
    for (const auto& item : items) {
        // Asserted, not expected, because the lines below dereference the level.
        ASSERT_TRUE(item->levelDat) << item->roomID;
        const eng::Vector3 p = item->transform().localPosition();
        test::ExpectNear(item->levelDat->transform().position(), eng::Vector3(2.f * p.x, 0.f, 2.f * p.y));
        // The link must hold both ways: the item knows its level, and the level knows its item.
        EXPECT_EQ(item->levelDat->miniMapItem.get(), item.get());
        EXPECT_EQ(item->levelDat->gameObject().name(), item->mapID);
    }
    EXPECT_EQ(floors().miniMapItem(), items[0].get());
    EXPECT_EQ(floors().initMiniMapItem(), items[0].get());
    // The hero stands on the start room's marker, the camera on the room's x.
    test::ExpectNear(hero().transform().position(), room()->heroPoint->transform().position());
    EXPECT_EQ(room()->personController(), &hero());
    // The minimap slid the start room to its middle; the start room shows unlocked.
    h.RunFor(1.f);
    // The map moves by the negated position of the room, so the two cancel out at the middle: an
    // item at (0, 30) needs the map at (0, -30). The second of waiting lets the slide finish.
    test::ExpectNear(floors().miniMap()->transform().localPosition(), -items[0]->transform().localPosition());
    EXPECT_FALSE(items[0]->lockImage->activeSelf());
    EXPECT_TRUE(items[0]->unLockImage->activeSelf());
    EXPECT_TRUE(items[1]->lockImage->activeSelf());
}

// In a Normal hell run the floor's lock looks lose their inner picture.
TEST_F(EMiniMapMgrTest, HellRunsShowTheLockLooksBare) {
    ASSERT_TRUE(booted);
    for (int hell : {0, 1}) {
        // Set before StartRun, so that the floor is built under this setting. The normal pass
        // proves that the inner picture shows at all; without it the hell pass would prove little.
        data().set_isHellChapter(hell);
        StartRun(901);
        ASSERT_TRUE(WaitForRoom());
        for (const auto& item : floors().miniMap()->items) {
            eng::Transform* inner = item->lockImage->transform().Find("Image");
            ASSERT_NE(inner, nullptr);
            EXPECT_EQ(inner->gameObject().activeSelf(), hell == 0) << item->roomID;
        }
    }
}

// The build: 0.1 + 0.1 + 1 + 0.1 s, then the room change 0.2 + 0.2 s to the waves and 0.1 s
// more to eventEnterRoom and the curtain going down.
TEST_F(EMiniMapMgrTest, TheFirstRoomIsEnteredBehindTheCurtainOnTheBuildsTimeline) {
    ASSERT_TRUE(booted);
    int entered = 0;
    ListenerOwner owner;
    // The event is static and outlives this test, and the listener captures a local by reference.
    // It must therefore be removed before the test returns, as the last line does.
    GameMgr::eventEnterRoom.AddListener(&owner, "count", [&] { ++entered; });
    StartRun(901);
    EXPECT_TRUE(loading());
    EXPECT_FALSE(hero().gameObject().activeSelf());
    // -1 means not seen yet; the tests against it in the loop make each variable keep the first
    // frame only.
    int passFrame = -1, enterFrame = -1;
    // The expected frames follow from 60 steps a second: 1.7 s is frame 102 and 1.8 s is frame
    // 108. The 150 frames leave room to notice a late or a second entry.
    for (int frame = 1; frame <= 150; ++frame) {
        h.Step();
        if (passFrame < 0 && room() && room()->pass) passFrame = frame;  // "-1": passed as its waves start
        if (enterFrame < 0 && entered > 0) enterFrame = frame;
        // Runs after enterFrame is updated, so the curtain is required on each frame before the
        // entry but not on the entry frame itself.
        if (enterFrame < 0) {
            EXPECT_TRUE(loading()) << frame;
        }
    }
    EXPECT_NEAR(passFrame, 102, 1) << "waves start 1.7 s after StartGame";
    EXPECT_NEAR(enterFrame, 108, 1) << "eventEnterRoom 1.8 s after StartGame";
    // The two moments may each shift by a frame, but the 0.1 s between them must be exactly 6
    // frames.
    EXPECT_EQ(enterFrame - passFrame, 6);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(loading());
    EXPECT_TRUE(hero().gameObject().activeSelf());
    GameMgr::eventEnterRoom.RemoveListener(&owner, "count");
}

// minimap_1_1: a (start) up b (01) up c (02) right d (03) up e (05, the exit).
TEST_F(EMiniMapMgrTest, EachDoorLeadsToTheNeighboursMatchingEntryPointAndCounts) {
    ASSERT_TRUE(booted);
    StartRun(901);
    ASSERT_TRUE(WaitForRoom());
    // One door passage. The entry point lies opposite to the direction walked: going up, the hero
    // arrives at the next room's lower point.
    struct Step {
        DoorDirection direction;
        const char* to;
        const char* entry;  // the entry point of the room entered
        int roomIndex;
    };
    // Each row starts in the room where the previous one ended, so the order matters. Rooms
    // already visited count again: a to b and back to a makes 2, not 0.
    const Step steps[] = {{DoorDirection::Up, "b", "pointDown", 1},   {DoorDirection::Down, "a", "pointUp", 2},
                          {DoorDirection::Up, "b", "pointDown", 3},   {DoorDirection::Up, "c", "pointDown", 4},
                          {DoorDirection::Right, "d", "pointLeft", 5}, {DoorDirection::Left, "c", "pointRight", 6},
                          {DoorDirection::Right, "d", "pointLeft", 7}, {DoorDirection::Up, "e", "pointDown", 8}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.to);
        floors().EnterRoom(s.direction);
        floors().EnterRoom(s.direction);  // refused: the curtain is up
        // The count rises at the call, before the new room is entered. Had the second call been
        // accepted, it would be one too high here.
        EXPECT_EQ(floors().roomIndex(), s.roomIndex);
        ASSERT_TRUE(WaitForRoom());
        EXPECT_EQ(floors().miniMapItem(), Item(s.to));
        const HeroPoints& points = room()->heroPoints;
        const std::string entry = s.entry;
        // Resolved on the room just entered, which is why it follows WaitForRoom. Any name other
        // than the first three falls through to pointRight.
        eng::GameObject* point = entry == "pointDown" ? points.pointDown.get()
                                 : entry == "pointUp" ? points.pointUp.get()
                                 : entry == "pointLeft" ? points.pointLeft.get()
                                                        : points.pointRight.get();
        ASSERT_NE(point, nullptr);
        test::ExpectNear(hero().transform().position(), point->transform().position());
        // The camera takes its x from the room, not from the hero, who may stand at a side door.
        EXPECT_FLOAT_EQ(GameCamera::Instance()->transform().position().x, room()->transform().position().x);
        EXPECT_EQ(room()->personController(), &hero());
        // Room a must let go of the hero when he leaves and take him back on return. The
        // std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(Item("a")->levelDat->personController(), s.to == std::string("a") ? &hero() : nullptr);
    }
    // Back to the start room: nothing counted.
    floors().EnterInitRoom();
    ASSERT_TRUE(WaitForRoom());
    EXPECT_EQ(floors().miniMapItem(), Item("a"));
    EXPECT_EQ(floors().roomIndex(), 8);
    // This return uses the start room's hero marker, not one of its door points.
    test::ExpectNear(hero().transform().position(), room()->heroPoint->transform().position());
}

// Hell runs drop the hunter elite into rooms; leaving by a door takes it away.
TEST_F(EMiniMapMgrTest, ADoorPassageRemovesTheRoomsHunterElite) {
    ASSERT_TRUE(booted);
    data().set_isHellChapter(1);
    StartRun(901);
    ASSERT_TRUE(WaitForRoom());
    floors().EnterRoom(DoorDirection::Up);
    ASSERT_TRUE(WaitForRoom());
    // Kept because room() names another level after the passage, while the checks below are about
    // this one.
    Level* fought = room();
    // The condition also acts on each step: it kills the ordinary enemies and refills the hero's
    // health, so the fight goes on without either side ending it before the hunter arrives.
    ASSERT_TRUE(StepUntil(
        [&] {
            // The hunter itself is spared, since the test needs it alive when the hero leaves.
            for (const auto& e : fought->enemys)
                if (e && !e->dead() && e.get() != fought->tracer()) e->set_hp(0);
            if (hero().property()) hero().property()->set_hp(hero().property()->hpLimit());
            return fought->tracer() != nullptr;
        },
        21.f));
    // An ObjectPtr turns null when its object is destroyed, so it can be tested afterwards; a raw
    // pointer would dangle.
    eng::ObjectPtr<Enemy> tracer = fought->tracer();
    floors().EnterRoom(DoorDirection::Down);
    // One step is enough: the hunter is gone at the start of the passage, well before the next
    // room is entered.
    h.Step();
    EXPECT_FALSE(tracer) << "the hunter elite went with the passage";
    EXPECT_EQ(fought->tracer(), nullptr);
    ASSERT_TRUE(WaitForRoom());
}

// The refused door is dropped, not queued: once the build finishes the hero is still in room a and
// nothing has been counted.
TEST_F(EMiniMapMgrTest, ADoorWalkedIntoWhileTheCurtainIsUpDoesNothing) {
    ASSERT_TRUE(booted);
    StartRun(901);
    // Short of the 1.8 s at which the first room is entered, so the build is still under way.
    h.RunFor(1.5f);  // building: the curtain is up
    ASSERT_TRUE(loading());
    floors().EnterRoom(DoorDirection::Up);
    ASSERT_TRUE(WaitForRoom());
    EXPECT_EQ(floors().roomIndex(), 0);
    EXPECT_EQ(floors().miniMapItem(), Item("a"));
}

// Only direct neighbours are marked: from a that is b, while c lies two rooms away and stays dark.
TEST_F(EMiniMapMgrTest, EnteringAPassedRoomFlashesItsNeighbours) {
    ASSERT_TRUE(booted);
    StartRun(901);
    ASSERT_TRUE(WaitForRoom());
    ASSERT_TRUE(room()->pass);  // the start room has no enemies
    EXPECT_TRUE(Item("b")->flash->activeSelf());
    EXPECT_FALSE(Item("c")->flash->activeSelf());
    floors().EnterRoom(DoorDirection::Up);
    ASSERT_TRUE(WaitForRoom());
    EXPECT_FALSE(Item("b")->flash->activeSelf()) << "the marks round the room left are hidden";
}

TEST_F(EMiniMapMgrTest, TheExitLeadsToTheNextFloorAndOnTheLastFloorToTheWin) {
    ASSERT_TRUE(booted);
    StartRun(901);
    ASSERT_TRUE(WaitForRoom());
    // The exit can be called from any room here; the hero does not have to walk to room e first.
    floors().EnterPortal();
    EXPECT_FALSE(run().inTheSettlement);
    ASSERT_TRUE(WaitForRoom());
    EXPECT_EQ(floors().floor(), 2);
    EXPECT_TRUE(floors().IsEndMap());
    EXPECT_EQ(FloorName(), "minimap_1_boss");
    EXPECT_EQ(floors().textFloor->text(), eng::Format(WordTranslation::GetWord(362), 2));
    EXPECT_EQ(floors().miniMapItem(), floors().miniMap()->items[0].get());
    EXPECT_EQ(floors().roomIndex(), 0) << "the exit is no door passage";
    // On the last floor the same call ends the run, and the settlement is open at once, without a
    // step.
    floors().EnterPortal();
    EXPECT_TRUE(run().inTheSettlement);
    EXPECT_TRUE(panels().panel_uisettlement->activeSelf());
}

// Indices into the analytics table: after floors 1-4 and on the last floor's exit.
TEST_F(EMiniMapMgrTest, ExitAnalyticsByModeChapterAndFloor) {
    // One call of ExitEvent and its result; -1 means that nothing is sent.
    struct Case {
        bool hell;
        int chapter, floor;
        bool last;
        int event;
    };
    // Where a chapter has a full set, floors 1 to 4 take consecutive indices and the last floor
    // the fifth: in hell chapter 1, floor 1 is 195 and the last is 199. Floors in between send
    // nothing, and some chapters have a shorter set or none.
    const Case cases[] = {
        {false, 1, 1, false, 111}, {false, 1, 4, false, 114}, {false, 1, 5, false, -1}, {false, 1, 10, true, -1},
        {false, 2, 1, false, 127}, {false, 2, 4, false, 130}, {false, 3, 2, false, 132}, {false, 3, 3, false, -1},
        {false, 3, 14, true, -1},  {false, 4, 3, false, 135}, {false, 5, 1, false, 185}, {false, 5, 18, true, 189},
        {false, 6, 4, false, 193}, {false, 6, 20, true, 194}, {true, 1, 1, false, 195},  {true, 1, 10, true, 199},
        {true, 2, 4, false, 203},  {true, 2, 12, true, 204},  {true, 3, 2, false, 206},  {true, 3, 4, false, -1},
        {true, 3, 14, true, 209},  {true, 4, 1, false, 210},  {true, 4, 16, true, 214},  {true, 5, 4, false, 218},
        {true, 5, 18, true, 219},  {true, 6, 1, false, -1},   {true, 6, 20, true, -1},   {false, 101, 1, true, -1},
        {false, 1001, 1, false, -1}, {true, 2001, 1, true, -1}, {false, 3001, 1, true, -1}, {false, 0, 1, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EMiniMapMgr::ExitEvent(c.hell, c.chapter, c.floor, c.last), c.event)
            << (c.hell ? "hell " : "normal ") << c.chapter << " floor " << c.floor << (c.last ? " last" : "");
}

TEST_F(EMiniMapMgrTest, TheExitSendsTheFloorsEventAndTheLastFloorsAfterTheWin) {
    ASSERT_TRUE(booted);
    // The cut makes floor 2 the last one, so its exit must send the chapter's fifth event, not the
    // one for a second floor.
    AddChapter(5, 2, "minimap_5_1", "minimap_5_boss");  // chapter 5 cut to two floors
    StartRun(5);
    ASSERT_TRUE(WaitForRoom());
    floors().EnterPortal();
    // The stored key is the trace that the event was sent. It is checked before the next floor is
    // entered, so it can only come from this exit.
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("ep5lv1"));
    ASSERT_TRUE(WaitForRoom());
    floors().EnterPortal();
    EXPECT_TRUE(run().inTheSettlement);
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("ep5lv5"));
}

TEST_F(EMiniMapMgrTest, TalentEightOpensTheSkillPickOnTheFirstFloorsFirstRoomOnly) {
    ASSERT_TRUE(booted);
    // The talent is set before the run starts and holds for the whole run, so the later absences
    // come from the room and the floor, not from a missing talent.
    data().talentLv[8] = 1;
    StartRun(901);
    ASSERT_TRUE(WaitForRoom());
    EXPECT_FALSE(panels().panel_uiingameupgrade->activeSelf());
    h.RunFor(0.3f);
    EXPECT_TRUE(panels().panel_uiingameupgrade->activeSelf()) << "0.3 s after the entry";
    // Closed by hand, so that a second opening in the next room or on the next floor would show.
    panels().panel_uiingameupgrade->SetActive(false);
    floors().EnterRoom(DoorDirection::Up);
    ASSERT_TRUE(WaitForRoom());
    // Longer than the 0.3 s delay, so a pick that was going to open would be open by now.
    h.RunFor(0.5f);
    EXPECT_FALSE(panels().panel_uiingameupgrade->activeSelf()) << "only the first room";
    floors().EnterPortal();
    ASSERT_TRUE(WaitForRoom());
    h.RunFor(0.5f);
    EXPECT_FALSE(panels().panel_uiingameupgrade->activeSelf()) << "only on floor 1";

    // Without the talent, nothing.
    data().talentLv[8] = 0;
    StartRun(901);
    ASSERT_TRUE(WaitForRoom());
    h.RunFor(0.5f);
    EXPECT_FALSE(panels().panel_uiingameupgrade->activeSelf());
}

// A raid: every door leads up into the next cabin, onto its hero marker; talent 8 offers nothing.
TEST_F(EMiniMapMgrTest, InARaidEveryDoorLeadsUpToTheNextCabin) {
    ASSERT_TRUE(booted);
    data().talentLv[8] = 2;
    StartRun(3001, ChapterType::Home);
    ASSERT_TRUE(WaitForRoom());
    EXPECT_EQ(FloorName(), "minimap_home");
    const auto& cabins = floors().miniMap()->items;
    for (size_t i = 1; i < cabins.size(); ++i) {
        // Neither direction is up, yet each must lead to the next cabin in the list, so cabin i is
        // reached after i passages.
        floors().EnterRoom(i == 1 ? DoorDirection::Down : DoorDirection::Left);
        ASSERT_TRUE(WaitForRoom());
        EXPECT_EQ(floors().miniMapItem(), cabins[i].get());
        EXPECT_EQ(floors().roomIndex(), static_cast<int>(i));
        test::ExpectNear(hero().transform().position(), room()->heroPoint->transform().position());
    }
    h.RunFor(0.5f);
    EXPECT_FALSE(panels().panel_uiingameupgrade->activeSelf());
}

// A zoom asked for during the slide is refused and not remembered: after the wait it has to be
// asked for again.
TEST_F(EMiniMapMgrTest, TheZoomWaitsForTheSlideAndIsIgnoredInRaids) {
    ASSERT_TRUE(booted);
    StartRun(901);
    ASSERT_TRUE(WaitForRoom());
    floors().ZoomInMiniMap();  // the minimap still slides to the room
    EXPECT_FALSE(floors().zoomInMiniMap());
    h.RunFor(1.f);
    floors().ZoomInMiniMap();
    EXPECT_TRUE(floors().zoomInMiniMap());
    EXPECT_TRUE(floors().btZoomOut->activeSelf());
    EXPECT_FALSE(floors().btZoomIn->activeSelf());
    EXPECT_FALSE(floors().textFloor->gameObject().activeSelf());
    // The flag and the buttons change at once, but the mask grows over time, so its size is read
    // only after this wait.
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(floors().maskTransform->sizeDelta().x, 4000.f);
    EXPECT_FLOAT_EQ(floors().maskTransformFg->sizeDelta().y, 4000.f);
    floors().ZoomOutMiniMap();
    EXPECT_FALSE(floors().zoomInMiniMap());
    EXPECT_TRUE(floors().btZoomIn->activeSelf());
    EXPECT_TRUE(floors().textFloor->gameObject().activeSelf());
    // After zooming out the tag must hang directly under the manager again.
    EXPECT_EQ(floors().mTag->transform().parent(), &floors().transform());
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(floors().maskTransform->sizeDelta().x, 226.f);
    // Zooming out also centres the current room again.
    test::ExpectNear(floors().miniMap()->transform().localPosition(), -floors().miniMapItem()->transform().localPosition());

    StartRun(3001, ChapterType::Home);
    ASSERT_TRUE(WaitForRoom());
    h.RunFor(1.f);
    floors().ZoomInMiniMap();
    EXPECT_FALSE(floors().zoomInMiniMap());
}

// Zoomed in, the mask spans the whole battle view: nothing of the minimap that grows with it
// may paint over the battle (only the map's own rooms and marks show).
TEST_F(EMiniMapMgrTest, TheZoomedInMaskLeavesTheBattleViewUnpainted) {
    ASSERT_TRUE(booted);
    StartRun(901);
    ASSERT_TRUE(WaitForRoom());
    h.RunFor(1.f);
    floors().ZoomInMiniMap();
    h.RunFor(0.6f);
    // Asserted first: with a mask that had not grown, the loop would find nothing large and its
    // checks would not run.
    ASSERT_FLOAT_EQ(floors().maskTransform->sizeDelta().x, EMiniMapMgr::kMaskLarge);
    int large = 0;
    for (eng::Image* image : floors().gameObject().GetComponentsInChildren<eng::Image>()) {
        const eng::Rect r = image->rectTransform().rect();
        // Anything up to twice the small mask's width is a room or a mark and may paint.
        if (r.width <= EMiniMapMgr::kMaskSmall * 2.f) continue;
        ++large;
        // An image may pass in two ways: by being inactive or disabled, or by having a fully
        // transparent colour.
        EXPECT_FALSE(image->isActiveAndEnabled() && image->color().a > 0.f)
            << image->gameObject().name() << " paints a " << r.width << " wide rect";
    }
    // Guards against an empty pass, in which no large image was found and so none was checked.
    EXPECT_GE(large, 2) << "the mask and its frame";
}

// Bad floor data ends the run back at the main menu with the toast.
TEST_F(EMiniMapMgrTest, AFloorThatCannotBeBuiltEndsTheRunAtTheMenu) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        int length;
        const char* minimaps;
        const char* last;
        ChapterType kind;
        int exits;  // floors passed before the failing one
    };
    const Case cases[] = {
        {"a trailing ';' leaves floor 2 nameless", 3, "minimap_1_1;", "minimap_1_boss", ChapterType::Normal, 1},
        {"a stray ',' in the last floors", 1, "", ",", ChapterType::Normal, 0},
        {"an unknown template", 1, "", "minimap_none", ChapterType::Normal, 0},
        {"fewer floors than the length", 3, "minimap_1_1", "minimap_1_boss", ChapterType::Normal, 1},
        {"a ranked floor of three rooms", 1, "", "minimap_teach", ChapterType::PVP, 0},
    };
    // At the lowest dan the brass floor replaces the row's own, so the ranked case would never
    // reach its three-room template. Dan 3 avoids that.
    data().set_pvp_dan(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddChapter(902, c.length, c.minimaps, c.last);
        StartRun(902, c.kind);
        // Cases with one exit have a good first floor: "minimap_1_1;" splits into "minimap_1_1"
        // and "", so only the step to floor 2 can fail.
        for (int i = 0; i < c.exits; ++i) {
            ASSERT_TRUE(WaitForRoom());
            floors().EnterPortal();
        }
        // The toast must come within a second of the failing build; the return to the menu is
        // given more time below.
        ASSERT_TRUE(StepUntil([&] { return panels().panel_uiprompt->activeSelf(); }, 1.f));
        EXPECT_EQ(UIPrompt::Instance()->tip(), WordTranslation::GetWord(710));
        h.RunFor(1.5f);
        EXPECT_TRUE(panels().panel_uimain->activeSelf());
        EXPECT_FALSE(panels().panel_uigame->activeSelf());
        EXPECT_FALSE(loading()) << "the curtain is down again";
    }
}

}  // namespace
