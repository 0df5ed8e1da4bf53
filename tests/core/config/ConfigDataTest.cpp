// Walks the shipped configuration tables: every table loads with no dropped row and no
// repeated id, every attribute names a field, and every id one table names in another exists.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/ConfigLoadMgr.h"
#include "battle/pvp/PvpParts.h"
#include "battle/room/RoomTemplates.h"
#include "enemies/EnemyKinds.h"
#include "enemies/EnemyParts.h"
#include "engine/codec/Text.h"
#include "engine/codec/Xml.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"
#include "home/HomeFightBg.h"
#include "home/HomeParts.h"
#include "player/pets/PartnerMgr.h"

namespace {

using CM = ConfigLoadMgr;

std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in{std::string(text)};
    while (std::getline(in, part, sep)) out.push_back(part);
    if (!text.empty() && text.back() == sep) out.push_back("");
    return out;
}

class ConfigDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        eng::Paths::SetResourcesDir(SKARVEL_SOURCE_RESOURCES);
        eng::LogCapture log;
        loaded = CM::LoadLocalConfig();
        loadLog = log.text();
    }
    static void TearDownTestSuite() {
        CM::Reset();
        eng::Paths::SetResourcesDir({});
    }

    static bool IsWord(int id) { return CM::stringConfigMgr.JudgeHasData(id); }
    static bool IsGoods(int id) { return CM::goodsConfigMgr.JudgeHasData(id) || CM::equipConfigMgr.JudgeHasData(id); }
    // "id,count;id,count" with goods that exist and positive counts.
    static void ExpectGoodsPairs(std::string_view text, const std::string& where) {
        for (const std::string& pair : Split(text, ';')) {
            const auto parts = Split(pair, ',');
            ASSERT_EQ(parts.size(), 2u) << where << ": " << text;
            const auto id = eng::ParseInt(parts[0]);
            const auto count = eng::ParseInt(parts[1]);
            ASSERT_TRUE(id.ok() && count.ok()) << where << ": " << text;
            EXPECT_TRUE(IsGoods(*id)) << where << ": goods " << *id;
            EXPECT_GT(*count, 0) << where;
        }
    }

    static inline bool loaded = false;
    static inline std::string loadLog;
};

TEST_F(ConfigDataTest, EveryTableLoadsWholeAndEveryAttributeNamesAField) {
    EXPECT_TRUE(loaded) << CM::failedTable() << ": " << CM::failedError();
    EXPECT_EQ(loadLog, "") << "dropped rows or other errors while loading";
    CM::ForEachTable([](const auto& table) {
        using Row = typename std::remove_cvref_t<decltype(table)>::RowType;
        std::set<std::string> fields;
        Row::Fields([&]<class V>(const char* name, V Row::*) { return fields.insert(name).second; });
        const auto text = eng::Paths::ReadFile(eng::Paths::ResourcesDir() / "Config" / (std::string(Row::kTableName) + ".xml"));
        EXPECT_TRUE(text.ok()) << Row::kTableName;
        if (!text.ok()) return true;
        auto doc = eng::ParseXml(*text);
        EXPECT_TRUE(doc.ok()) << Row::kTableName;
        if (!doc.ok()) return true;
        size_t rows = 0;
        for (pugi::xml_node node : (*doc)->document_element().children()) {
            EXPECT_STREQ(node.name(), Row::kTableName) << "a stray element";
            ++rows;
            for (pugi::xml_attribute a : node.attributes())
                EXPECT_TRUE(fields.count(a.name())) << Row::kTableName << " has an attribute " << a.name() << " that names no field";
        }
        EXPECT_GT(rows, 0u) << Row::kTableName;
        EXPECT_EQ(table.list.size(), rows) << Row::kTableName;
        EXPECT_EQ(table.dict.size(), rows) << Row::kTableName;
        return true;
    });
}

TEST_F(ConfigDataTest, LoadingAgainGivesTheSameTables) {
    const size_t words = CM::stringConfigMgr.list.size();
    EXPECT_TRUE(CM::LoadLocalConfig());
    EXPECT_EQ(CM::stringConfigMgr.list.size(), words);
}

TEST_F(ConfigDataTest, WordsReferencedByTablesExistInEnglishAndChinese) {
    for (const StringConfig& w : CM::stringConfigMgr.list) {
        EXPECT_FALSE(w.english_text.empty()) << w.id;
        EXPECT_FALSE(w.chinese_text.empty()) << w.id;
    }
    std::vector<std::pair<std::string, int>> refs;
    auto add = [&refs](const char* table, int id, int word) { refs.emplace_back(std::string(table) + " " + std::to_string(id), word); };
    for (const auto& r : CM::roleConfigMgr.list) add("RoleConfig", r.id, r.name_wordId), add("RoleConfig", r.id, r.intro_wordId);
    for (const auto& r : CM::skillConfigMgr.list) add("SkillConfig", r.id, r.name_wordId), add("SkillConfig", r.id, r.tip_wordId);
    for (const auto& r : CM::equipConfigMgr.list) add("EquipConfig", r.id, r.name_wordId), add("EquipConfig", r.id, r.tip_wordId);
    for (const auto& r : CM::iapGoldCoinConfigMgr.list) add("IAPGoldCoinConfig", r.id, r.tip_wordId);
    for (const auto& r : CM::iapEnergyConfigMgr.list) add("IAPEnergyConfig", r.id, r.tip_wordId);
    for (const auto& r : CM::taskConfigMgr.list) add("TaskConfig", r.id, r.tip_wordId);
    for (const auto& r : CM::goodsConfigMgr.list) add("GoodsConfig", r.id, r.name_wordId), add("GoodsConfig", r.id, r.tip_wordId);
    for (const auto& r : CM::lotteryConfigMgr.list) add("LotteryConfig", r.id, r.tip_wordId);
    for (const auto& r : CM::equipSkillConfigMgr.list) add("EquipSkillConfig", r.id, r.tip_wordId);
    for (const auto& r : CM::pvpConfigMgr.list) add("PvPConfig", r.id, r.theme_wordId), add("PvPConfig", r.id, r.intro_wordId);
    for (const auto& r : CM::danConfigMgr.list) add("DanConfig", r.id, r.name_wordId);
    for (const auto& r : CM::skinConfigMgr.list) add("RoleSkinConfig", r.id, r.name_wordId);
    for (const auto& r : CM::bloodBarConfigMgr.list) add("BloodBarConfig", r.id, r.name_wordId);
    for (const auto& r : CM::footprintConfigMgr.list) add("FootprintConfig", r.id, r.name_wordId);
    for (const auto& r : CM::homeEditorConfigMgr.list) add("HomeEditorItemConfig", r.id, r.tip_wordId);
    for (const auto& [where, word] : refs) EXPECT_TRUE(IsWord(word)) << where << " names word " << word;
}

TEST_F(ConfigDataTest, IdsNamedAcrossTablesExist) {
    for (const auto& r : CM::roleConfigMgr.list)
        EXPECT_TRUE(r.skillID == 0 || CM::skillConfigMgr.JudgeHasData(r.skillID)) << "hero " << r.id;
    for (const auto& s : CM::skinConfigMgr.list) EXPECT_TRUE(CM::roleConfigMgr.JudgeHasData(s.roleID)) << "skin " << s.id;
    for (const auto& e : CM::equipConfigMgr.list) {
        EXPECT_TRUE(e.nextId == 0 || CM::equipConfigMgr.JudgeHasData(e.nextId)) << "equipment " << e.id;
        for (const std::string& perk : Split(e.skill, ',')) {
            const auto id = eng::ParseInt(perk);
            ASSERT_TRUE(id.ok()) << "equipment " << e.id << " perk " << perk;
            EXPECT_TRUE(*id == 0 || CM::equipSkillConfigMgr.JudgeHasData(*id)) << "equipment " << e.id << " perk " << *id;
        }
        EXPECT_GE(e.colour, 1);
        EXPECT_LE(e.colour, 6);
        for (int lv = 1; lv <= e.maxLv; ++lv) EXPECT_TRUE(CM::equipUpgradeConfigMgr.JudgeHasData(lv)) << "equipment " << e.id << " lv " << lv;
    }
    for (const auto& g : CM::goodsConfigMgr.list) {
        if (g.kind == 1) {
            EXPECT_TRUE(CM::homeEditorConfigMgr.JudgeHasData(g.shiftID)) << "goods " << g.id;
        }
    }
    for (const auto& r : CM::loginRewardCongigMgr.list) EXPECT_TRUE(IsGoods(r.goodsId)) << "login day " << r.id;
    for (const auto& r : CM::lotteryConfigMgr.list) EXPECT_TRUE(IsGoods(r.goodId)) << "lottery " << r.id;
    for (const auto& r : CM::giftRollConfigMgr.list) {
        EXPECT_TRUE(IsGoods(r.goodsId_svip)) << "reward track day " << r.id;
        EXPECT_TRUE(IsGoods(r.goodsId_vip)) << "reward track day " << r.id;
    }
    for (const auto& r : CM::levelRewardConfigMgr.list) {
        const ChapterConfig* chapter = CM::chapterConfigMgr.GetData(r.id / 1000);
        ASSERT_NE(chapter, nullptr) << "floor reward " << r.id;
        EXPECT_LE(r.id % 1000, chapter->length) << "floor reward " << r.id;
        ExpectGoodsPairs(r.goodsId, "floor reward " + std::to_string(r.id));
        ExpectGoodsPairs(r.goodsId_hell, "floor reward " + std::to_string(r.id));
    }
    for (const auto& d : CM::danConfigMgr.list) ExpectGoodsPairs(d.rewards, "dan " + std::to_string(d.id));
    for (const auto& s : CM::pvpConfigMgr.list) ExpectGoodsPairs(s.rewards, "season " + std::to_string(s.id));
    for (const auto& g : CM::equipGirlMgr.list) EXPECT_TRUE(CM::equipConfigMgr.JudgeHasData(g.id)) << "seller stock " << g.id;
    // The roulette's special wheel has six segments, one per row; the wheel and the seller draw
    // by weight, so every shipped row weighs something.
    EXPECT_EQ(CM::lotteryConfigMgr.list.size(), 6u);
    for (const auto& r : CM::lotteryConfigMgr.list) EXPECT_GT(r.lotteryRatio, 0) << "lottery " << r.id;
    for (const auto& g : CM::equipGirlMgr.list) EXPECT_GT(g.lotteryRatio, 0) << "seller stock " << g.id;
    for (const auto& h : CM::homeEditorConfigMgr.list)
        EXPECT_TRUE(h.inGameID == "-1" || CM::enemyConfigMgr.JudgeHasData(h.inGameID)) << "home item " << h.id;
    for (const auto& t : CM::taskConfigMgr.list) {
        EXPECT_GE(t.type, 1) << "task " << t.id;
        EXPECT_LE(t.type, 8) << "task " << t.id;
    }
    // Wave strings: waves split by ';', slots by ','; "-1" no waves, "-2" an empty slot, "19" the angel.
    for (const auto& m : CM::mapConfigMgr.list) {
        if (m.enemys == "-1") continue;
        for (const std::string& wave : Split(m.enemys, ';'))
            for (const std::string& slot : Split(wave, ','))
                EXPECT_TRUE(slot == "-2" || slot == "19" || CM::enemyConfigMgr.JudgeHasData(slot)) << "room " << m.id << " enemy " << slot;
    }
}

TEST_F(ConfigDataTest, IdsTheCodeNamesExist) {
    // Word ids: quality names, chapter names (normal and hell), talents, toasts and popups.
    std::vector<int> words = {335, 336, 337, 374, 376, 429, 443, 524, 525, 561, 562, 563, 564, 565, 566, 567, 568, 594, 595, 648, 680, 696, 709};
    for (int i = 244; i <= 249; ++i) words.push_back(i);
    for (int i = 288; i <= 293; ++i) words.push_back(i);
    for (int i = 541; i <= 546; ++i) words.push_back(i);
    for (int i = 157; i <= 165; ++i) words.push_back(i);
    for (int i = 279; i <= 287; ++i) words.push_back(i);
    // The end-of-room and end-of-run panels: pick level, revives left, offers, settlement, level-up.
    for (int w : {169, 298, 313, 317, 321, 325, 340}) words.push_back(w);
    for (int i = 2101; i <= 2116; ++i) words.push_back(i);  // their button and heading labels
    // The menu shell: level gates, tutorial steps and hints, tab and refill labels.
    for (int w : {486, 627, 487, 491, 493, 494, 507, 508, 511, 614}) words.push_back(w);
    for (int i = 2201; i <= 2209; ++i) words.push_back(i);
    // Heroes, cosmetics, talents, settings and the tutorial chains: every step word, the talent
    // texts, the nickname gate and the labels of those screens.
    for (int i = 487; i <= 496; ++i) words.push_back(i);
    for (int i = 613; i <= 623; ++i) words.push_back(i);
    for (int w : {166, 167, 174, 366, 373, 443, 669}) words.push_back(w);
    for (int i = 2800; i <= 2833; ++i) words.push_back(i);
    for (int w : {486, 627}) {
        if (const StringConfig* row = CM::stringConfigMgr.GetData(w)) {
            EXPECT_NE(row->english_text.find("{0}"), std::string::npos) << w;
        }
    }
    // The floors: floor label, tutorial label, practice opponents, a run ended by bad data.
    for (int w : {362, 363, 447, 710}) words.push_back(w);
    // The capture point's tips.
    for (int w : {384, 385, 386, 446}) words.push_back(w);
    // The world map, the activity panel, floor rewards, offline earnings, the reward track, the
    // share dialog, and their button labels.
    for (int w : {139, 141, 153, 171, 277, 350, 351, 379, 440, 441, 444, 452, 453, 634, 692, 697, 698}) words.push_back(w);
    for (int i = 2301; i <= 2322; ++i) words.push_back(i);
    // The store: the box countdowns, and the store's own labels.
    for (int w : {124, 425, 441}) words.push_back(w);
    for (int i = 2700; i <= 2719; ++i) words.push_back(i);
    // The server client's toasts (timeout, repaired home, retired guest account) and the
    // new-version panel's labels.
    for (int w : {675, 699, 707}) words.push_back(w);
    for (int i = 2400; i <= 2402; ++i) words.push_back(i);
    // The account screens: their prompts and their own labels.
    for (int w : {524, 525, 561, 562, 563, 564, 565, 566, 567, 568}) words.push_back(w);
    for (int i = 2950; i <= 2966; ++i) words.push_back(i);
    // The roulette titles and the seller's buy label.
    for (int w : {371, 372, 3050}) words.push_back(w);
    for (const auto& [word, count] : std::vector<std::pair<int, int>>{{139, 1}, {153, 2}, {171, 1}, {277, 3}, {350, 2},
                                                                      {351, 1}, {379, 1}, {440, 2}, {441, 3}, {692, 2},
                                                                      {697, 2}, {124, 3}}) {
        const StringConfig* row = CM::stringConfigMgr.GetData(word);
        ASSERT_NE(row, nullptr) << "word " << word;
        for (int k = 0; k < count; ++k)
            EXPECT_NE(row->english_text.find("{" + std::to_string(k) + "}"), std::string::npos) << "word " << word;
    }
    // One reward-track row per day of the track, in day order.
    ASSERT_GE(CM::giftRollConfigMgr.list.size(), 30u);
    for (size_t i = 0; i < 30; ++i) EXPECT_EQ(CM::giftRollConfigMgr.list[i].id, static_cast<int>(i) + 1);
    for (int w : words) EXPECT_TRUE(IsWord(w)) << "word " << w;
    for (int i = 279; i <= 285; ++i)  // talent texts take the lift as "{0}"
        EXPECT_NE(CM::stringConfigMgr.GetData(i)->english_text.find("{0}"), std::string::npos) << "word " << i;
    for (int i = 2131; i <= 2135; ++i) EXPECT_TRUE(IsWord(i)) << "word " << i;  // pause and HUD labels
    // The HUD's level, wave and countdown texts and their placeholders.
    for (const auto& [word, placeholders] : std::vector<std::pair<int, std::vector<const char*>>>{
             {166, {"{0}"}}, {382, {"{0}", "{1}"}}, {383, {"{0}"}}, {674, {"{0}"}}, {167, {"{0}"}}, {373, {"{0}"}}}) {
        ASSERT_TRUE(IsWord(word)) << "word " << word;
        for (const char* p : placeholders)
            EXPECT_NE(CM::stringConfigMgr.GetData(word)->english_text.find(p), std::string::npos) << "word " << word;
    }

    for (int id = 1001; id <= 1019; ++id) EXPECT_TRUE(CM::goodsConfigMgr.JudgeHasData(id)) << "goods " << id;
    for (int id = 1; id <= 6; ++id) EXPECT_TRUE(CM::chapterConfigMgr.JudgeHasData(id)) << "chapter " << id;
    // The tutorial, the activity run, ranked play and home raids.
    for (int id : {101, 1001, 2001, 3001}) EXPECT_TRUE(CM::chapterConfigMgr.JudgeHasData(id)) << "chapter " << id;
    for (int w : {362, 447}) EXPECT_NE(CM::stringConfigMgr.GetData(w)->english_text.find("{0}"), std::string::npos) << "word " << w;

    // Equipment 2001-2096 in lines of six: weapons, clothes, gloves, pets.
    for (int id = 2001; id <= 2096; ++id) {
        const EquipConfig* e = CM::equipConfigMgr.GetData(id);
        ASSERT_NE(e, nullptr) << "equipment " << id;
        EXPECT_EQ(e->kind, (id - 2001) / 24 + 1) << "equipment " << id;
    }
    for (int id : {2002, 2031, 2049, 2055, 2085, 2091}) EXPECT_TRUE(CM::equipConfigMgr.JudgeHasData(id)) << "starter piece " << id;
    // Every box pool gets a piece: gold (colours 1, 2), obsidian (2, 3, 4), purple (4), white (1).
    for (const auto& [pool, colours] : std::vector<std::pair<const char*, std::vector<int>>>{
             {"gold", {1, 2}}, {"obsidian", {2, 3, 4}}, {"purple", {4}}, {"white", {1}}}) {
        bool filled = false;
        for (const auto& e : CM::equipConfigMgr.list)
            for (int c : colours) filled = filled || (e.colour == c && e.lotteryRatio > 0);
        EXPECT_TRUE(filled) << "the " << pool << " box pool is empty";
    }

    // Heroes 0-2 with their default skins; the cosmetics that goods 1012-1018 unlock.
    for (int hero = 0; hero <= 2; ++hero) {
        EXPECT_TRUE(CM::roleConfigMgr.JudgeHasData(hero)) << "hero " << hero;
        const RoleSkinConfig* skin = CM::skinConfigMgr.GetData(hero * 100);
        ASSERT_NE(skin, nullptr) << "default skin of hero " << hero;
        EXPECT_EQ(skin->roleID, hero);
    }
    EXPECT_EQ(CM::skinConfigMgr.GetData(6)->roleID, 0);
    EXPECT_EQ(CM::skinConfigMgr.GetData(104)->roleID, 1);
    // The skins that unlocking reports to analytics, each worn by its hero (id / 100).
    for (int skin : {1, 2, 3, 4, 5, 6, 101, 102, 103, 201, 202, 203}) {
        const RoleSkinConfig* s = CM::skinConfigMgr.GetData(skin);
        ASSERT_NE(s, nullptr) << "skin " << skin;
        EXPECT_EQ(s->roleID, skin / 100) << "skin " << skin;
    }
    // Enemy rows that splits, summons and special spawns name.
    for (const char* enemy : {"0", "3", "4", "12", "14", "29", "32", "52", "53"})
        EXPECT_TRUE(CM::enemyConfigMgr.JudgeHasData(enemy)) << "enemy " << enemy;
    // The new player's home-item stock.
    for (int item : {1001, 1003, 1005, 1008, 2004}) EXPECT_TRUE(CM::homeEditorConfigMgr.JudgeHasData(item)) << "home item " << item;
    for (int id : {0, 2, 4}) EXPECT_TRUE(CM::footprintConfigMgr.JudgeHasData(id)) << "footprint " << id;
    for (int id : {0, 2, 5}) EXPECT_TRUE(CM::bloodBarConfigMgr.JudgeHasData(id)) << "HP bar " << id;
}

// Floors: every template a chapter row names (enough of them, none empty) and the ranked floor of
// the lowest dans exist; every template reads, its links name rooms on it, every room it names
// has its room file and MapConfig row, and ranked templates have their four start rooms.
TEST_F(ConfigDataTest, FloorTemplatesAndTheirRoomsExist) {
    const auto dir = eng::Paths::ResourcesDir() / "MiniMap";
    auto exists = [&](const std::string& name) { return std::filesystem::exists(dir / (name + ".xml")); };
    for (const ChapterConfig& c : CM::chapterConfigMgr.list) {
        const std::string where = "chapter " + std::to_string(c.id);
        EXPECT_GE(c.length, 1) << where;
        if (c.length > 1) {
            const auto floors = Split(c.minimaps, ';');
            EXPECT_GE(floors.size(), static_cast<size_t>(c.length - 1)) << where;
            for (const std::string& floor : floors)
                for (const std::string& name : Split(floor, ','))
                    EXPECT_TRUE(!name.empty() && exists(name)) << where << " floor template '" << name << "'";
        }
        const auto last = Split(c.lastMinimaps, ',');
        for (const std::string& name : last) EXPECT_TRUE(!name.empty() && exists(name)) << where << " last floor '" << name << "'";
    }
    EXPECT_TRUE(exists("miniMappvp_brass"));

    size_t templates = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml") continue;
        ++templates;
        const std::string name = entry.path().stem().string();
        const auto text = eng::Paths::ReadFile(entry.path());
        ASSERT_TRUE(text.ok()) << name;
        auto doc = eng::ParseXml(*text);
        ASSERT_TRUE(doc.ok()) << name << ": " << doc.error();
        std::set<std::string> ids;
        std::vector<std::string> links;
        size_t items = 0;
        for (pugi::xml_node item : (*doc)->document_element().children("item")) {
            ++items;
            const std::string room = item.attribute("mapID").value();
            EXPECT_TRUE(ids.insert(item.attribute("roomID").value()).second) << name << " repeats a roomID";
            EXPECT_TRUE(CM::mapConfigMgr.JudgeHasData(room)) << name << " names room " << room << " without a MapConfig row";
            EXPECT_TRUE(std::filesystem::exists(eng::Paths::ResourcesDir() / "LevelData" / (room + ".xml")))
                << name << " names room " << room << " without a room file";
            for (const char* side : {"up", "down", "left", "right"})
                if (!std::string(item.attribute(side).value()).empty()) links.push_back(item.attribute(side).value());
        }
        EXPECT_GT(items, 0u) << name;
        for (const std::string& link : links) EXPECT_TRUE(ids.count(link)) << name << " links to " << link;
        if (name.rfind("miniMappvp", 0) == 0) {
            EXPECT_GE(items, 4u) << name << ": ranked play starts in items 0-3";
            // Exactly one of its rooms holds the capture point.
            int towers = 0;
            for (pugi::xml_node item : (*doc)->document_element().children("item")) {
                const auto room = eng::Paths::ReadFile(eng::Paths::ResourcesDir() / "LevelData" /
                                                       (std::string(item.attribute("mapID").value()) + ".xml"));
                if (!room.ok()) continue;
                for (size_t at = room->find("objectPath=\"SignalTower\""); at != std::string::npos;
                     at = room->find("objectPath=\"SignalTower\"", at + 1))
                    ++towers;
            }
            EXPECT_EQ(towers, 1) << name << ": the ranked floor's capture point";
        }
    }
    EXPECT_GT(templates, 0u);
}

// The raid floor: every last-floor template of chapter 3001 chains, from its start room by `up`
// links, at least as many rooms as any home level opens cabins, each room holding a cabin grid.
TEST_F(ConfigDataTest, TheRaidFloorChainsACabinForEveryCabinAHomeCanHave) {
    const ChapterConfig* raid = CM::chapterConfigMgr.GetData(3001);
    ASSERT_NE(raid, nullptr);
    int cabins = 0;
    for (const ExpConfig& row : CM::expConfigMgr.list) cabins = std::max(cabins, row.homeRoomCount);
    for (const std::string& name : Split(raid->lastMinimaps, ',')) {
        const auto text = eng::Paths::ReadFile(eng::Paths::ResourcesDir() / "MiniMap" / (name + ".xml"));
        ASSERT_TRUE(text.ok()) << name;
        auto doc = eng::ParseXml(*text);
        ASSERT_TRUE(doc.ok()) << name;
        std::vector<pugi::xml_node> items;
        for (pugi::xml_node item : (*doc)->document_element().children("item")) items.push_back(item);
        ASSERT_FALSE(items.empty()) << name;
        int chained = 0;
        std::set<std::string> seen;
        for (pugi::xml_node at = items[0]; at && seen.insert(at.attribute("roomID").value()).second;) {
            ++chained;
            const auto room = eng::Paths::ReadFile(eng::Paths::ResourcesDir() / "LevelData" /
                                                   (std::string(at.attribute("mapID").value()) + ".xml"));
            EXPECT_TRUE(room.ok() && room->find("objectPath=\"Room/HomeGrid\"") != std::string::npos)
                << name << ": room " << at.attribute("mapID").value() << " has no cabin grid";
            const std::string up = at.attribute("up").value();
            at = pugi::xml_node();
            for (pugi::xml_node item : items)
                if (!up.empty() && up == item.attribute("roomID").value()) at = item;
        }
        EXPECT_GE(chained, cabins) << name;
    }
}

// In-run skills: ids 1 to 59, site codes 0 to 5 compared as whole texts, and in every run kind
// each offer site has enough skills for its slots (the roulette shows three; the level-up pick
// three) once the lowest chapter is unlocked.
TEST_F(ConfigDataTest, SkillsCoverEveryIdAndFeedEveryOfferSite) {
    for (int id = 1; id <= 59; ++id) {
        const SkillConfig* s = CM::skillConfigMgr.GetData(id);
        ASSERT_NE(s, nullptr) << "skill " << id;
        EXPECT_GE(s->getLimit, 1) << "skill " << id;
        EXPECT_FALSE(s->icon.empty()) << "skill " << id;
        for (const std::string& code : Split(s->site, ','))
            EXPECT_TRUE(code.size() == 1 && code[0] >= '0' && code[0] <= '5') << "skill " << id << " site " << code;
    }
    auto pool = [](const char* code, bool tutorial, bool ranked) {
        int copies = 0;
        for (const auto& s : CM::skillConfigMgr.list) {
            if (s.unlock > 1) continue;
            const auto codes = Split(s.site, ',');
            auto has = [&](const char* c) { return std::find(codes.begin(), codes.end(), c) != codes.end(); };
            if (!has(code)) continue;
            if (std::string(code) == "0" && tutorial && !has("5")) continue;
            if (std::string(code) == "0" && ranked && s.pvpUnlock != 1) continue;
            copies += s.getLimit;
        }
        return copies;
    };
    for (const char* code : {"0", "1", "2", "3", "4"}) EXPECT_GE(pool(code, false, false), 3) << "site " << code;
    EXPECT_GE(pool("0", true, false), 3) << "tutorial level-up pick";
    EXPECT_GE(pool("0", false, true), 3) << "ranked level-up pick";
}

// Every enemy row names one of the enemy kinds (its "Enemy/" template), and every kind has a row.
TEST_F(ConfigDataTest, EnemyRowsAndEnemyKindsMatch) {
    std::set<std::string> named;
    for (const EnemyConfig& e : CM::enemyConfigMgr.list) {
        EXPECT_NE(FindEnemyKind(e.name), nullptr) << "enemy " << e.id << " names no kind: " << e.name;
        named.emplace(e.name);
    }
    for (const EnemyKind& k : EnemyKinds()) EXPECT_TRUE(named.count(std::string(k.name))) << "no enemy row for " << k.name;
}

// Room files: each is named after its scene, which has its MapConfig row; every template it
// places is a room template; it has the three groups, one hero marker and a spawn slot for every
// entry of its longest wave; and the characters rooms place at run time exist.
TEST_F(ConfigDataTest, RoomFilesMatchTheirRowsAndTemplates) {
    RegisterRoomTemplates();
    // Rooms also place enemy kinds as room objects (the lightning hazard "Enemy/Line").
    if (!eng::Resources::HasTemplate("Enemy/Line")) RegisterEnemyParts();
    // The ranked centre room places the capture point.
    if (!eng::Resources::HasTemplate("SignalTower")) RegisterPvpParts();
    const auto dir = eng::Paths::ResourcesDir() / "LevelData";
    size_t rooms = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml") continue;
        ++rooms;
        const std::string name = entry.path().stem().string();
        const auto text = eng::Paths::ReadFile(entry.path());
        ASSERT_TRUE(text.ok()) << name;
        auto doc = eng::ParseXml(*text);
        ASSERT_TRUE(doc.ok()) << name << ": " << doc.error();
        const pugi::xml_node scene = (*doc)->document_element();
        ASSERT_STREQ(scene.name(), "scene") << name;
        EXPECT_EQ(scene.attribute("sceneName").value(), name) << "the room file names another scene";
        const MapConfig* row = CM::mapConfigMgr.GetData(name);
        ASSERT_NE(row, nullptr) << name << " has no MapConfig row";
        for (const char* group : {"qiang", "zhuangshi", "zhangai"}) {
            bool found = false;
            for (pugi::xml_node g : scene.children("gameObject")) found = found || std::string(g.attribute("objectName").value()) == group;
            EXPECT_TRUE(found) << name << " has no group " << group;
        }
        int heroMarkers = 0, slots = 0;
        for (pugi::xpath_node n : scene.select_nodes(".//gameObject[@objectPath]")) {
            const std::string path = n.node().attribute("objectPath").value();
            EXPECT_TRUE(eng::Resources::HasTemplate(path)) << name << " places the unknown template " << path;
            heroMarkers += path == "Room/PersonPos";
            slots += path == "Room/EnemyPos";
        }
        EXPECT_EQ(heroMarkers, 1) << name;
        size_t longest = 0;
        if (row->enemys != "-1")
            for (const std::string& wave : Split(row->enemys, ';')) longest = std::max(longest, Split(wave, ',').size());
        EXPECT_GE(static_cast<size_t>(slots), longest) << name << ": a wave names more enemies than the room has slots";
        // A kind that takes no hits can never die, so a wave holding it would never clear.
        if (row->enemys != "-1")
            for (const std::string& wave : Split(row->enemys, ';'))
                for (const std::string& id : Split(wave, ','))
                    if (const EnemyConfig* enemy = CM::enemyConfigMgr.GetData(id)) {
                        const EnemyKind* kind = FindEnemyKind(enemy->name);
                        EXPECT_TRUE(!kind || kind->contact != KindContact::None)
                            << name << ": a wave holds " << enemy->name << ", which takes no hits";
                    }
    }
    EXPECT_GT(rooms, 0u);
    for (const char* character : {"Enemy/Devil", "Enemy/Grandmaster", "Enemy/Dr_LiLi", "Enemy/Lottery"})
        EXPECT_TRUE(eng::Resources::HasTemplate(character)) << character;
}

// Every pet row lies in exactly one of the pet manager's kind lists (a pet of no kind would make
// no pet), every listed id is a pet row, and the pet perks are numbers.
TEST_F(ConfigDataTest, EveryPetRowHasOnePetKind) {
    ASSERT_TRUE(loaded) << loadLog;
    const std::span<const int> lists[] = {PartnerMgr::partner01, PartnerMgr::partner02, PartnerMgr::partner03,
                                          PartnerMgr::partner04};
    int pets = 0;
    for (const EquipConfig& row : CM::equipConfigMgr.list) {
        int kinds = 0;
        for (const auto& list : lists) kinds += static_cast<int>(std::count(list.begin(), list.end(), row.id));
        if (row.kind != 4) {
            EXPECT_EQ(kinds, 0) << row.id << " is listed as a pet but is of kind " << row.kind;
            continue;
        }
        ++pets;
        EXPECT_EQ(kinds, 1) << "pet row " << row.id;
        EXPECT_FALSE(PartnerMgr::GetPartnerName(row.id).empty()) << row.id;
        for (const std::string& perk : Split(row.skill, ','))
            EXPECT_TRUE(eng::ParseInt(perk).ok()) << "pet row " << row.id << ": perk \"" << perk << "\"";
    }
    for (const auto& list : lists)
        for (const int id : list) {
            const EquipConfig* row = CM::equipConfigMgr.GetData(id);
            EXPECT_TRUE(row && row->kind == 4) << "listed pet " << id;
        }
    EXPECT_EQ(pets, 24);
}

// Equipment screens: ids stay in 2000-2999, every synthesis result and every level below a
// piece's maximum has its row, every skill a piece lists exists, and the words the equipment
// screens show exist (those with a placeholder have it).
TEST_F(ConfigDataTest, EquipmentChainsLevelsAndWordsHaveTheirRows) {
    ASSERT_TRUE(loaded) << loadLog;
    for (const EquipConfig& row : CM::equipConfigMgr.list) {
        EXPECT_TRUE(row.id >= 2000 && row.id <= 2999) << "equipment id " << row.id;
        if (row.nextId != 0) {
            EXPECT_TRUE(CM::equipConfigMgr.JudgeHasData(row.nextId)) << row.id << " synthesises into " << row.nextId;
        }
        for (int lv = 1; lv < row.maxLv; ++lv)
            EXPECT_TRUE(CM::equipUpgradeConfigMgr.JudgeHasData(lv)) << row.id << " has no upgrade row for level " << lv;
        for (const std::string& entry : Split(row.skill, ',')) {
            if (entry == "0") continue;
            const auto id = eng::ParseInt(entry);
            EXPECT_TRUE(id.ok() && CM::equipSkillConfigMgr.JudgeHasData(*id)) << row.id << " lists skill \"" << entry << "\"";
        }
    }
    std::vector<int> words = {145, 146, 147, 148, 474, 174, 175, 176, 499, 500};
    for (int i = 244; i <= 251; ++i) words.push_back(i);
    for (int i = 253; i <= 256; ++i) words.push_back(i);
    for (int i = 2750; i <= 2763; ++i) words.push_back(i);
    for (int w : words) EXPECT_TRUE(IsWord(w)) << "word " << w;
    for (int w : {145, 146, 474, 499, 500}) {
        const StringConfig* row = CM::stringConfigMgr.GetData(w);
        EXPECT_TRUE(row && row->english_text.find("{0}") != std::string::npos) << "word " << w;
    }
}

// The ranked ladder: dans 1 to 6 have their rows; the seasons are listed in order of start (the
// season walk goes from the last row back and takes the first that has started), each start
// reads as a local date and time; the ladder's panels have their words.
TEST_F(ConfigDataTest, DansAndSeasonsInStartOrder) {
    ASSERT_TRUE(loaded) << loadLog;
    for (int dan = 1; dan <= 6; ++dan) EXPECT_TRUE(CM::danConfigMgr.JudgeHasData(dan)) << "dan " << dan;
    ASSERT_FALSE(CM::pvpConfigMgr.list.empty());
    std::optional<eng::DateTime> previous;
    for (const PvPConfig& season : CM::pvpConfigMgr.list) {
        const auto start = eng::DateTime::Parse(season.start_time);
        ASSERT_TRUE(start.ok()) << "season " << season.id << " start " << season.start_time;
        EXPECT_GT(season.duration, 0) << "season " << season.id;
        if (previous) {
            EXPECT_GT(start->Ticks(), previous->Ticks()) << "season " << season.id << " starts before the row above";
        }
        previous = *start;
    }
    for (int w : {174, 447, 474, 503}) EXPECT_TRUE(IsWord(w)) << "word " << w;
    for (int i = 2850; i <= 2857; ++i) EXPECT_TRUE(IsWord(i)) << "word " << i;
    EXPECT_NE(CM::stringConfigMgr.GetData(474)->english_text.find("{0}"), std::string::npos);
    // The ranked page, its panels and the leaderboards.
    for (int w : {432, 435, 440, 441, 444, 2106, 2131, 2132, 2133, 2134, 2204, 2205}) EXPECT_TRUE(IsWord(w)) << "word " << w;
    for (int i = 605; i <= 611; ++i) EXPECT_TRUE(IsWord(i)) << "word " << i;
    for (int i = 3100; i <= 3119; ++i) EXPECT_TRUE(IsWord(i)) << "word " << i;
}

}  // namespace

// Home levels: cabins never close and the last cabin's rows never fall while the cabin count
// stays; every level names a boat icon the home page sizes and a background with a sea; every
// home item's model is a template; the grid's lock label takes the level.
TEST_F(ConfigDataTest, HomeLevelsAndHomeItemModels) {
    ASSERT_TRUE(loaded) << loadLog;
    const ExpConfig* previous = nullptr;
    for (const ExpConfig& row : CM::expConfigMgr.list) {
        const std::string where = "home level " + std::to_string(row.id);
        EXPECT_GE(row.homeRoomCount, 1) << where;
        EXPECT_TRUE(row.homeCellCount >= 1 && row.homeCellCount <= 12) << where;
        if (previous) {
            EXPECT_EQ(row.id, previous->id + 1) << where;
            EXPECT_GE(row.homeRoomCount, previous->homeRoomCount) << where;
            if (row.homeRoomCount == previous->homeRoomCount) {
                EXPECT_GE(row.homeCellCount, previous->homeCellCount) << where << ": rows that held items would lock";
            }
        }
        EXPECT_TRUE(row.homeIcon == "boat_ic_01" || row.homeIcon == "boat_ic_02" || row.homeIcon == "boat_ic_03" ||
                    row.homeIcon == "boat_ic_04")
            << where << " " << row.homeIcon;
        EXPECT_FALSE(HomeFightBg::SeaTexture(row.homeFightBg).empty()) << where << " " << row.homeFightBg;
        previous = &row;
    }
    if (!eng::Resources::HasTemplate("LevelPrefab/EditorBgItem")) RegisterHomeParts();
    EXPECT_TRUE(eng::Resources::HasTemplate("LevelPrefab/EditorBgItem"));
    for (const HomeEditorItemConfig& item : CM::homeEditorConfigMgr.list) {
        EXPECT_TRUE(eng::Resources::HasTemplate("LevelPrefab/home/" + std::string(item.model))) << "home item " << item.id;
        EXPECT_TRUE(item.id / 1000 >= 1 && item.id / 1000 <= 3) << "home item " << item.id;
        EXPECT_TRUE(item.chong == 0 || item.id / 1000 == 3) << "only decorations stack: home item " << item.id;
    }
    const StringConfig* label = CM::stringConfigMgr.GetData(672);
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->english_text.find("{0}"), std::string::npos);
    for (int w = 2900; w <= 2900; ++w) EXPECT_TRUE(IsWord(w)) << "word " << w;
}
