// A chapter 1 run started as the world map starts it: the hero's object walks through the doors
// of every room of floor 1, each room cleared by killing its enemies as they appear, and
// through the exit onto floor 2.
#include <gtest/gtest.h>

#include <set>

#include "battle/floor/FloorTestSupport.h"

namespace {

// The way on from the current room: the neighbour not yet visited.
bool NextDoor(const EMiniMapItem& item, const std::set<const EMiniMapItem*>& visited, DoorDirection& out) {
    const struct {
        DoorDirection d;
        const eng::ObjectPtr<EMiniMapItem>& to;
    } ways[] = {{DoorDirection::Up, item.link.up},
                {DoorDirection::Down, item.link.down},
                {DoorDirection::Left, item.link.left},
                {DoorDirection::Right, item.link.right}};
    for (const auto& w : ways)
        if (w.to && !visited.count(w.to.get())) {
            out = w.d;
            return true;
        }
    return false;
}

class FloorWalkTest : public floor_test::FloorTest {
protected:
    // Starts the run from the world map's chapter, walks floor 1 room by room and takes its
    // exit; gives the floor template walked.
    std::string WalkFloorOne() {
        const int tickets = data().ticket();
        StartRun(data().currentChapter);
        EXPECT_EQ(data().ticket(), tickets - Global::ticket_normalLevelPrice);
        EXPECT_EQ(run().currentChapter(), 1);
        if (!WaitForRoom()) return "";
        EXPECT_EQ(floors().floor(), 1);
        const std::string name = floors().miniMap()->gameObject().name();
        SCOPED_TRACE(name);
        const size_t rooms = floors().miniMap()->items.size();

        std::set<const EMiniMapItem*> visited;
        int doors = 0;
        while (true) {
            const EMiniMapItem* item = floors().miniMapItem();
            if (!item) return ADD_FAILURE() << "no current room", "";
            visited.insert(item);
            SCOPED_TRACE(item->mapID);
            if (!ClearRoom()) return ADD_FAILURE() << "the room is not cleared once its enemies are dead", "";
            DoorDirection way{};
            if (!NextDoor(*item, visited, way)) break;
            eng::GameObject* trigger = DoorTrigger(way);
            if (!trigger) return ADD_FAILURE() << "the room has no door that way", "";
            Play(3.f);  // the doors open 2 s after the clear and finish moving 0.8 s later
            if (!WalkInto(trigger)) return ADD_FAILURE() << "the door leads nowhere", "";
            ++doors;
            EXPECT_EQ(floors().roomIndex(), doors);
            EXPECT_NE(floors().miniMapItem(), item);
        }
        EXPECT_EQ(visited.size(), rooms) << "every room of floor 1";

        Exit* exit = RoomExit();
        if (!exit) return ADD_FAILURE() << "the last room holds no exit", "";
        Play(1.f);  // the portal accepts the hero 0.7 s after the clear
        if (!WalkInto(&exit->gameObject())) return ADD_FAILURE() << "the exit leads nowhere", "";
        EXPECT_EQ(floors().floor(), 2);
        EXPECT_FALSE(run().inTheSettlement);
        EXPECT_EQ(floors().miniMapItem(), floors().miniMap()->items[0].get());
        EXPECT_EQ(room()->personController(), &hero());
        return name;
    }
};

// Floor 1 is drawn from two templates: runs go on until both have been walked.
TEST_F(FloorWalkTest, TheHeroWalksEveryRoomOfFloorOneAndTakesTheExit) {
    ASSERT_TRUE(booted);
    std::set<std::string> walked;
    for (uint32_t seed = 1; seed <= 12 && walked.size() < 2; ++seed) {
        h.SetSeed(seed);
        const std::string name = WalkFloorOne();
        ASSERT_FALSE(name.empty());
        walked.insert(name);
        if (HasFailure()) return;
    }
    EXPECT_EQ(walked, (std::set<std::string>{"minimap_1_1", "minimap_1_2"}));
}

}  // namespace
