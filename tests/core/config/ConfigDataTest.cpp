// Walks the shipped configuration tables: every table loads with no dropped row and no
// repeated id, every attribute names a field, and every id one table names in another exists.
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/ConfigLoadMgr.h"
#include "battle/room/RoomTemplates.h"
#include "enemies/EnemyKinds.h"
#include "engine/codec/Text.h"
#include "engine/codec/Xml.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"

namespace {

using CM = ConfigLoadMgr;

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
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
    static void ExpectGoodsPairs(const std::string& text, const std::string& where) {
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
    for (int w : {486, 627}) {
        if (const StringConfig* row = CM::stringConfigMgr.GetData(w)) {
            EXPECT_NE(row->english_text.find("{0}"), std::string::npos) << w;
        }
    }
    // The floors: floor label, tutorial label, practice opponents, a run ended by bad data.
    for (int w : {362, 363, 447, 710}) words.push_back(w);
    // The world map, the activity panel, floor rewards, offline earnings, the reward track, the
    // share dialog, and their button labels.
    for (int w : {139, 141, 153, 171, 277, 350, 351, 379, 440, 441, 444, 452, 453, 634, 692, 697, 698}) words.push_back(w);
    for (int i = 2301; i <= 2322; ++i) words.push_back(i);
    for (const auto& [word, count] : std::vector<std::pair<int, int>>{{139, 1}, {153, 2}, {171, 1}, {277, 3}, {350, 2},
                                                                      {351, 1}, {379, 1}, {440, 2}, {441, 3}, {692, 2},
                                                                      {697, 2}}) {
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
             {166, {"{0}"}}, {382, {"{0}", "{1}"}}, {383, {"{0}"}}, {674, {"{0}"}}}) {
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
        }
    }
    EXPECT_GT(templates, 0u);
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
        named.insert(e.name);
    }
    for (const EnemyKind& k : EnemyKinds()) EXPECT_TRUE(named.count(std::string(k.name))) << "no enemy row for " << k.name;
}

// Room files: each is named after its scene, which has its MapConfig row; every template it
// places is a room template; it has the three groups, one hero marker and a spawn slot for every
// entry of its longest wave; and the characters rooms place at run time exist.
TEST_F(ConfigDataTest, RoomFilesMatchTheirRowsAndTemplates) {
    RegisterRoomTemplates();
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
    }
    EXPECT_GT(rooms, 0u);
    for (const char* character : {"Enemy/Devil", "Enemy/Grandmaster", "Enemy/Dr_LiLi", "Enemy/Lottery"})
        EXPECT_TRUE(eng::Resources::HasTemplate(character)) << character;
}

}  // namespace
