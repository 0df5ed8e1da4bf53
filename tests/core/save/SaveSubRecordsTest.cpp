/*
 * Checks the small records a save is built from: how a new piece of equipment composes its id, how
 * a home cell answers what it holds, and which values records start with. The tests build records
 * directly and read them back; the id test first pins the clock and the random generator, as both
 * feed the id.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "core/save/AttentionDataInfo.h"
#include "core/save/EquipDat.h"
#include "core/save/GoodsDat.h"
#include "core/save/HomeDat.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace {

TEST(SaveSubRecordsTest, ANewPieceOfEquipmentGetsAnIdFromItsEquipmentIdTheTicksAndThreeRandoms) {
    eng::Random::InitState(7);
    eng::Clock::SetLocalOffset(eng::TimeSpan::FromHours(8));
    eng::Clock::SetUtcNow(eng::DateTime(2024, 3, 5, 15, 30, 0, eng::DateTimeKind::Utc));
    // Both pieces are built at the same frozen instant, so their tick parts agree and the random
    // numbers alone can tell them apart.
    const EquipDat a(2003, 1);
    const EquipDat b(2003, 1);
    const int64_t ticks = eng::Clock::Now().Ticks();
    // Undone before the checks, because a failing ASSERT leaves the test early and would hand the
    // frozen clock to later tests.
    eng::Clock::Reset();

    EXPECT_EQ(a.equipId, 2003);
    EXPECT_EQ(a.lv, 1);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(a.id, m, std::regex(R"(2003(\d+)_(\d{1,3})_(\d{1,3})_(\d{1,3}))"))) << a.id;
    EXPECT_EQ(m[1].str(), std::to_string(ticks));  // local time in ticks
    EXPECT_NE(a.id, b.id);                          // told apart by the random part

    const EquipDat empty;
    EXPECT_EQ(empty.id, "");
    EXPECT_EQ(empty.equipId, 0);
    EXPECT_EQ(empty.lv, 0);
}

TEST(SaveSubRecordsTest, CellQueries) {
    struct Row {
        std::vector<int> items;
        int guard;
    };
    // Both ends of the guard range: 1000 and 1999 count, 999 and 2000 do not, and -1 means no
    // guard.
    const Row rows[] = {
        {{3001, 1005}, 1005},
        {{3001, 2001}, -1},
        {{}, -1},
        {{1000, 1999}, 1000},
        {{999, 2000, 1999}, 1999},
    };
    for (const Row& r : rows) {
        HomeLayoutDats cell;
        for (int id : r.items) cell.items.emplace_back(id, 1);
        EXPECT_EQ(cell.ContainsGuard(), r.guard);
        for (int id : r.items) EXPECT_TRUE(cell.Contains(id));
        EXPECT_FALSE(cell.Contains(4242));
    }
}

TEST(SaveSubRecordsTest, Defaults) {
    const HomeLayoutDat placed;
    EXPECT_EQ(placed.id, -1);
    EXPECT_EQ(placed.lv, 1);
    const HomeEditEleDat stock;
    EXPECT_EQ(stock.id, 0);
    EXPECT_EQ(stock.lv, 1);
    EXPECT_EQ(stock.count, 0);
    const HomeEditEleDat bought(2001, 3, 4);
    EXPECT_EQ(bought.lv, 3);
    EXPECT_EQ(bought.count, 4);
    EXPECT_TRUE(HomeDat().dat.empty());
    EXPECT_TRUE(HomeLayoutDats().items.empty());
    EXPECT_EQ(GoodsDat(1001, 50), GoodsDat(1001, 50));
    EXPECT_EQ(GoodsDat().goodId, 0);
    const AttentionDataInfo followed;
    EXPECT_EQ(followed.playerId, 0);
    EXPECT_EQ(followed.homeLv, 0);
}

}  // namespace
