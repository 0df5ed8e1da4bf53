// Other players' homes read from the server's replies, and the check that keeps a hostile or
// broken home from being laid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/ConfigLoadMgr.h"
#include "core/save/ZIP.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "home/HomeCheck.h"
#include "home/HomeInfo.h"

namespace {

using nlohmann::json;
using CM = ConfigLoadMgr;

// A cabin's "dat": cell index -> items (id, lv); cells in between are empty.
json Cabin(const std::map<int, std::vector<std::pair<int, int>>>& cells, int size = 0) {
    // The cabin is as long as its highest used cell requires, or `size` if that is more: a single
    // item in cell 3 gives 4 cells, and no items with size 97 gives 97 empty ones.
    int n = size;
    for (const auto& [i, items] : cells) n = std::max(n, i + 1);
    json dat = json::array();
    for (int i = 0; i < n; ++i) {
        json items = json::array();
        if (auto it = cells.find(i); it != cells.end())
            for (const auto& [id, lv] : it->second) items.push_back({{"id", id}, {"lv", lv}});
        dat.push_back({{"items", items}});
    }
    return {{"dat", dat}};
}

// Writes the members of a home entry as a list reply carries them. Values are not checked, so a
// test can build homes that must be refused.
json Home(int64_t id, int lv, json cabins) {
    return {{"playerId", id}, {"nickname", "p" + std::to_string(id)}, {"homeLv", lv}, {"attack", 0}, {"hp", 0},
            {"homeGuardTime", 0}, {"homeDats", std::move(cabins)}};
}

// The list is compressed to text before it goes into the envelope, and the code is the text "0",
// not a number.
std::string HomeDataReply(const json& homes) {
    return json{{"code", "0"}, {"data", ZIP::CompressStringToString(homes.dump())}}.dump();
}

// Here the home is plain JSON text inside a JSON string, without compression.
std::string OtherHomeReply(const json& home) { return json{{"code", "0"}, {"data", home.dump()}}.dump(); }

class HomeInfoTest : public ::testing::Test {
protected:
    // The checks look up levels and items in the config tables, so these are loaded once for the
    // suite. They are dropped again afterwards along with the resource path, which is also shared
    // state.
    static void SetUpTestSuite() {
        eng::Paths::SetResourcesDir(SKARVEL_SOURCE_RESOURCES);
        ASSERT_TRUE(CM::LoadLocalConfig());
    }
    static void TearDownTestSuite() {
        CM::Reset();
        eng::Paths::SetResourcesDir({});
    }

    // Each test gets its own capture; the loops also clear it before each case, so a message from
    // an earlier case cannot satisfy a later check.
    eng::LogCapture log;
};

}  // namespace

TEST_F(HomeInfoTest, MembersKeepTheirDefaultsAndIdsStayExact) {
    auto bare = HomeInfo::FromJson(json::object());
    ASSERT_TRUE(bare) << bare.error();
    EXPECT_EQ(bare->playerId, 0);
    EXPECT_EQ(bare->nickname, "");
    EXPECT_EQ(bare->homeLv, 1);
    EXPECT_EQ(bare->homeGuardTime, 0);
    EXPECT_EQ(bare->homeDats.size(), 1u) << "padded to the one cabin level 1 opens";

    // Above 2^53 a double would round: ids and times come through whole, as numbers or texts.
    const int64_t big = (int64_t{1} << 53) + 1;
    // The value is 9007199254740993, which a double would turn into 9007199254740992. It is tried
    // as a number and as text, and a null nickname reads as an empty one.
    for (const json& id : {json(big), json(std::to_string(big))}) {
        auto h = HomeInfo::FromJson({{"playerId", id}, {"homeGuardTime", id}, {"nickname", nullptr}});
        ASSERT_TRUE(h) << h.error();
        EXPECT_EQ(h->playerId, big) << id;
        EXPECT_EQ(h->homeGuardTime, big) << id;
        EXPECT_EQ(h->nickname, "");
    }

    auto other = OtherHomeInfo::FromJson({{"homeLv", 6}});
    ASSERT_TRUE(other) << other.error();
    EXPECT_EQ(other->homeLv, 6);
    EXPECT_EQ(other->homeDats.size(), 2u) << "no homeDats: the two cabins of level 6, empty";
    auto defaults = OtherHomeInfo::FromJson(json::object());
    ASSERT_TRUE(defaults) << defaults.error();
    EXPECT_EQ(defaults->homeLv, 1);

    // An empty entry keeps no cabins.
    auto empty = HomeInfo::FromJson(Home(5, 0, json::array({Cabin({{0, {{1001, 1}}}})})));
    // Level 0 marks an empty entry. It is read without error, but the cabin given with it is
    // dropped; a rejected home in a list takes the same form.
    ASSERT_TRUE(empty) << empty.error();
    EXPECT_TRUE(empty->homeDats.empty());
}

TEST_F(HomeInfoTest, RepliesAreReadThroughTheirEnvelopes) {
    const json homes = json::array({Home(11, 2, json::array({Cabin({{3, {{3001, 1}, {1001, 4}}}})})), Home(12, 6, json::array())});
    auto list = HomeInfo::ReadHomeDataReply(HomeDataReply(homes));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].playerId, 11);
    ASSERT_EQ((*list)[0].homeDats.size(), 1u);
    // The cell list is not padded to the full grid: the item in cell 3 makes it 4 long. Only
    // missing cabins are added, as the level 6 home below shows with two from an empty list.
    ASSERT_EQ((*list)[0].homeDats[0].dat.size(), 4u);
    EXPECT_EQ((*list)[0].homeDats[0].dat[3].items.size(), 2u);
    EXPECT_EQ((*list)[0].homeDats[0].dat[3].items[1].lv, 4);
    EXPECT_EQ((*list)[1].homeDats.size(), 2u);

    // The server's "+" may arrive as blanks: they are turned back before decoding.
    json named = json::array();
    std::string packed;
    // Homes are added until the packed text holds a "+"; without one, the replacement below would
    // change nothing and the test would prove nothing.
    for (int i = 0; packed.find('+') == std::string::npos; ++i) {
        named.push_back(Home(i, 1, json::array()));
        packed = ZIP::CompressStringToString(named.dump());
    }
    std::string blanks = packed;
    std::replace(blanks.begin(), blanks.end(), '+', ' ');
    auto read = HomeInfo::ReadHomeDataReply(json{{"code", "0"}, {"data", blanks}}.dump());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), named.size());

    // getOtherHomeData's data is JSON text, parsed a second time.
    auto other = OtherHomeInfo::ReadOtherHomeDataReply(OtherHomeReply({{"homeLv", 2}, {"homeDats", json::array({Cabin({{0, {{2001, 1}}}})})}}));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->homeLv, 2);
    EXPECT_EQ(other->homeDats[0].dat[0].items[0].id, 2001);

    // Replies that give nothing.
    const std::string huge = ZIP::CompressStringToString(json::array({Home(1, 1, json::array())}).dump() +
                                                         std::string(HomeInfo::kMaxDecodedBytes, ' '));
    // In order: no JSON, a refusal, no data, undecodable data, an object where a list belongs, and
    // a text that is too long. The long one is a valid list followed by blanks, which JSON allows,
    // so its size is the only reason to refuse it.
    for (const std::string& bad : {std::string("not json"), json{{"code", "-1"}, {"data", ""}}.dump(),
                                   json{{"code", "0"}}.dump(), json{{"code", "0"}, {"data", "@@@"}}.dump(),
                                   json{{"code", "0"}, {"data", ZIP::CompressStringToString("{}")}}.dump(),
                                   json{{"code", "0"}, {"data", huge}}.dump()}) {
        log.Clear();
        EXPECT_FALSE(HomeInfo::ReadHomeDataReply(bad)) << bad.substr(0, 80);
    }
    // Data that is an object instead of text, text that breaks off, and a home of level 0. In a
    // list, level 0 is read as an empty entry, but a single home must have a real level. Each
    // refusal is logged.
    for (const std::string& bad : {json{{"code", "0"}, {"data", json{{"homeLv", 2}}}}.dump(),
                                   json{{"code", "0"}, {"data", "{"}}.dump(), OtherHomeReply({{"homeLv", 0}})}) {
        log.Clear();
        EXPECT_FALSE(OtherHomeInfo::ReadOtherHomeDataReply(bad)) << bad;
        EXPECT_GT(log.errors(), 0) << bad;
    }
    EXPECT_FALSE(OtherHomeInfo::ReadOtherHomeDataReply(json{{"code", "-1"}}.dump())) << "a refusal gives nothing";
}

// Each hostile home sits between two good ones in a getHomeData list: it becomes an empty entry,
// logged with its reason, and its neighbours are kept.
TEST_F(HomeInfoTest, HostileHomesAreRejectedOneRulePerRow) {
    struct Case {
        const char* rule;
        json home;
        const char* reason;  // in the log line
    };
    // Wraps one cabin as the list that homeDats holds.
    const auto cabins = [](json one) { return json::array({std::move(one)}); };
    // The nine cabins are empty, so no item rule can be the cause of the rejection.
    json nine = json::array();
    for (int i = 0; i < 9; ++i) nine.push_back(Cabin({}));
    const Case cases[] = {
        {"homeDats of the wrong kind", {{"homeLv", 2}, {"homeDats", "x"}}, "homeDats"},
        {"a cell of the wrong kind", {{"homeLv", 2}, {"homeDats", json::array({{{"dat", json::array({7})}}})}}, "homeDats"},
        {"nickname of the wrong kind", {{"nickname", json::object()}}, "nickname"},
        {"homeLv of the wrong kind", {{"homeLv", "two"}}, "homeLv"},
        {"a fractional playerId", {{"playerId", 1.5}}, "playerId"},
        {"a playerId of letters", {{"playerId", "12a"}}, "playerId"},
        {"a playerId past 64 bits", {{"playerId", "99999999999999999999"}}, "playerId"},
        {"a level without a row", Home(1, 99, json::array()), "ExpConfig"},
        {"nine cabins", Home(1, 16, nine), "cabins"},
        {"97 cells", Home(1, 16, cabins(Cabin({}, 97))), "cells"},
        {"three items in a cell", Home(1, 2, cabins(Cabin({{0, {{3001, 1}, {1001, 1}, {1002, 1}}}}))), "3 items"},
        {"monster on facility", Home(1, 2, cabins(Cabin({{0, {{1001, 1}, {2001, 1}}}}))), "stacks"},
        {"two stackable decorations", Home(1, 2, cabins(Cabin({{0, {{3001, 1}, {3002, 1}}}}))), "stacks"},
        {"an unknown item", Home(1, 2, cabins(Cabin({{0, {{4242, 1}}}}))), "unknown item 4242"},
        {"an item at level 0", Home(1, 2, cabins(Cabin({{0, {{1001, 0}}}}))), "level 0"},
        {"an item at level 10000", Home(1, 2, cabins(Cabin({{0, {{1001, 10000}}}}))), "level 10000"},
        {"an item in an unopened cabin", Home(1, 2, json::array({Cabin({}), Cabin({{0, {{1001, 1}}}})})), "does not open"},
        {"an item in a locked row", Home(1, 2, cabins(Cabin({{48, {{1001, 1}}}}))), "locked"},
    };
    // Sits right on the limits. Level 2 opens 6 rows of 8, so 47 is the last open cell and 48 in
    // the table is locked; item level 9999 passes and 10000 does not. A decoration under a monster
    // is an allowed stack.
    const json good = Home(7, 2, cabins(Cabin({{47, {{3001, 9999}, {1001, 9999}}}})));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        log.Clear();
        auto list = HomeInfo::ReadHomeDataReply(HomeDataReply(json::array({good, c.home, good})));
        ASSERT_TRUE(list);
        ASSERT_EQ(list->size(), 3u);
        EXPECT_EQ((*list)[0].homeLv, 2);
        EXPECT_EQ((*list)[2].homeLv, 2);
        EXPECT_EQ((*list)[2].homeDats[0].dat[47].items.size(), 2u) << "the boundary home passes";
        EXPECT_EQ((*list)[1].homeLv, 0) << "rejected as an empty entry";
        EXPECT_TRUE((*list)[1].homeDats.empty());
        // The 1 is the place in the list, not the playerId: rows with no playerId or a malformed
        // one expect the same text.
        EXPECT_TRUE(log.Contains("home 1 rejected")) << log.text();
        EXPECT_TRUE(log.Contains(c.reason)) << log.text();
        // The same home must also fail as a single reply. Rows with a bad playerId and no homeDats
        // are skipped, since that member is removed here and nothing wrong would remain.
        if (!c.home.contains("playerId") || c.home.contains("homeDats")) {
            json other = c.home;
            other.erase("playerId");
            other.erase("nickname");
            // The nickname row ends up as an empty object, which is a valid home made of defaults,
            // so there is nothing to refuse.
            if (other.empty()) continue;
            EXPECT_FALSE(OtherHomeInfo::ReadOtherHomeDataReply(OtherHomeReply(other)));
        }
    }
}
