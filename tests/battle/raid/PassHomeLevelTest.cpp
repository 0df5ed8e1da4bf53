// The raid's win: fifteen blasts round the cabin 0.2 s apart, the cabin cleared without its
// levelEnd (its doors stay shut), and the settlement two seconds later.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "battle/raid/RaidFixture.h"
#include "battle/room/Door.h"

namespace raid_test {
namespace {

class PassHomeLevelTest : public RaidTest {};

TEST_F(PassHomeLevelTest, FifteenBlastsClearTheCabinWithoutLevelEndAndTheSettlementFollows) {
    ASSERT_TRUE(booted);
    HandOff({{{0, 1001, 1}, {1, 1001, 1}}}, 1, 1);
    ASSERT_TRUE(StartRaid());
    ASSERT_EQ(room()->enemys.size(), 3u);
    ListenerOwner owner;
    int levelEnds = 0;
    room()->levelEnd.AddListener(&owner, "count", [&] { ++levelEnds; });
    const eng::Vector3 root = room()->transform().position();

    run().combatResult = CombatResults::Fail;
    run().PassHomeLevel();
    EXPECT_TRUE(run().inTheSettlement);
    run().PassHomeLevel();  // a second call while settling is ignored

    // Each frame: a blast instance shown anew, or moved, is one more blast.
    std::map<int, eng::Vector3> last;
    std::vector<std::pair<int, eng::Vector3>> blasts;  // frame, offset from the room
    bool settledEarly = false;
    for (int frame = 0; frame <= 200; ++frame) {
        std::map<int, eng::Vector3> now;
        for (eng::GameObject* o : Shown("SpikyExplosionFire_big")) {
            const eng::Vector3 at = o->transform().position();
            now[o->GetInstanceID()] = at;
            auto it = last.find(o->GetInstanceID());
            if (it == last.end() || eng::Vec3::Distance(it->second, at) > 1e-4f) blasts.emplace_back(frame, at - root);
        }
        last = std::move(now);
        if (frame < 118 && UIObject::IsShown(panels().panel_uisettlement)) settledEarly = true;
        h.Step();
    }
    ASSERT_EQ(blasts.size(), 15u);
    for (size_t i = 0; i < blasts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(blasts[i].first, static_cast<int>(i) * 12, 1) << "0.2 s apart, the first at once";
        const eng::Vector3 d = blasts[i].second;
        EXPECT_FLOAT_EQ(d.x, std::round(d.x));
        EXPECT_FLOAT_EQ(d.z, std::round(d.z));
        EXPECT_NEAR(d.y, 0.1f, 1e-4f);
        EXPECT_GE(d.x, -4.f);
        EXPECT_LE(d.x, 3.f);
        EXPECT_GE(d.z, -8.f);
        EXPECT_LE(d.z, 7.f);
    }
    EXPECT_TRUE(room()->enemys.empty());
    EXPECT_EQ(levelEnds, 0) << "the doors stay shut";
    for (Door* d : room()->gameObject().GetComponentsInChildren<Door>(true))
        EXPECT_FALSE(d->end_down && d->end_down->activeSelf());
    EXPECT_FALSE(settledEarly);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uisettlement));
    EXPECT_EQ(run().combatResult, CombatResults::Win);
}

}  // namespace
}  // namespace raid_test
