/*
 * Checks how XML config files become typed rows, how rows are found by id, and how the start-up
 * load behaves when one file is bad. Most tests write a small file through the fixture's
 * directory, call LoadData() on one of the shared tables in ConfigLoadMgr, then compare the rows,
 * the lookups and the captured log. The tables belong to ConfigLoadMgr and not to the fixture, so
 * their contents can outlast a test. ConfigIndex is also tested alone, without files.
 */
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CoreTestSupport.h"
#include "core/config/ConfigLoadMgr.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"

namespace {

// Reads the ids from list and not from dict, so comparing the result checks the row order as well
// as which rows were kept.
template <class Row>
std::vector<int> Ids(const ConfigTable<Row>& t) {
    std::vector<int> out;
    for (const Row& r : t.list) out.push_back(r.id);
    return out;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa". An empty part would match at every position and give the text's length plus one.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// GoogleTest builds a new fixture for each test, so the directory and the captured log start anew
// while the ConfigLoadMgr tables do not.
class ConfigLoadMgrTest : public ::testing::Test {
protected:
    core_test::ConfigDir dir;
    eng::LogCapture log;
};

TEST_F(ConfigLoadMgrTest, RowRules) {
    // The root element's name is free; what makes a direct child a row is having the table's own
    // name, which is why the Other element is passed over.
    dir.Write("EquipGirlConfig", R"(<?xml version="1.0" encoding="utf-8"?>
<anything>
  <EquipGirlConfig id="2003" lotteryRatio="10" price="60" />
  <EquipGirlConfig id="2004" lotteryRatio="10" />
  <!-- a comment is skipped -->
  <EquipGirlConfig id="2005" lotteryRatio="10x" price="5" />
  <Other id="9" lotteryRatio="1" price="1" />
  some text
  <EquipGirlConfig id=" +2006 " lotteryRatio="-3" price="	7" note="extra attributes are ignored" />
  <EquipGirlConfig id="2007" lotteryRatio="1.5" price="1" />
  <EquipGirlConfig ID="2008" lotteryRatio="1" price="1" />
  <EquipGirlConfig id="" lotteryRatio="1" price="1" />
  <EquipGirlConfig id="99999999999" lotteryRatio="1" price="1" />
  <EquipGirlConfig id="2001" lotteryRatio="1" price="1"><EquipGirlConfig id="3000" lotteryRatio="1" price="1" /></EquipGirlConfig>
</anything>)");
    ConfigLoadMgr::equipGirlMgr.Clear();
    // Dropped rows do not fail the load: the result is ok although six rows of this file are
    // rejected.
    ASSERT_TRUE(ConfigLoadMgr::equipGirlMgr.LoadData().ok());
    const auto& t = ConfigLoadMgr::equipGirlMgr;
    EXPECT_EQ(Ids(t), (std::vector<int>{2003, 2006, 2001}));  // file order, only whole rows, no nested ones
    const EquipGirlConfig* row = t.GetData(2006);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lotteryRatio, -3);
    EXPECT_EQ(row->price, 7);
    EXPECT_EQ(t.dict.size(), 3u);
    // 3000 sits inside the row 2001, which is itself kept. The rows with an empty and an
    // out-of-range id have no int to look up, so the list comparison above covers them.
    for (int dropped : {2004, 2005, 2007, 2008, 3000}) {
        EXPECT_EQ(t.GetData(dropped), nullptr) << dropped;
        EXPECT_FALSE(t.JudgeHasData(dropped)) << dropped;
    }
    // Six dropped rows, three lines each: missing price, "10x", "1.5" (not an int), "ID" (names
    // are case-sensitive), an empty int, an int out of range. Skipped nodes log nothing.
    EXPECT_EQ(Count(log.text(), "--------------->EquipGirlConfig error<---------------\n"), 6);
    EXPECT_EQ(log.errors(), 18);
    // The three lines of a dropped row are the heading, the reason and an empty line, hence the
    // two newlines at the end. Rows are numbered from 1, so 2004 is row 2.
    EXPECT_NE(log.text().find("--------------->EquipGirlConfig error<---------------\nrow 2: attribute price is missing\n\n"),
              std::string::npos)
        << log.text();
    // 2005 is row 3 although a comment stands before it: a comment node does not advance the row
    // number.
    EXPECT_TRUE(log.Contains("row 3: attribute lotteryRatio: not an integer: \"10x\""));
}

// Int cells take a quicker road than eng::ParseInt for plain decimals; every cell still reads
// as ParseInt reads it, or the row is dropped with ParseInt's words.
TEST_F(ConfigLoadMgrTest, IntCellsReadAsTheStrictParserReadsThem) {
    // The cells sit around the edges: nine digits against ten, both int limits and the values just
    // past them, signs without digits, blanks on either side, and a number too large for signed 64
    // bits.
    const char* cells[] = {"0",           "-0",          "007",        "123456789",  "-123456789", "1234567890",
                           "2147483647",  "-2147483648", "2147483648", "-2147483649", "99999999999", "+5",
                           " 5",          "5 ",          "-",          "+",          "",           "5x",
                           "x5",          "--5",         "0x10",       "1e3",        "12345678901234567890"};
    std::string file = "<root>\n";
    // The cell's index becomes the row id, so a failed lookup points back to its cell. The cells
    // go in unescaped, which works because none holds a quote, an ampersand or an angle bracket.
    for (size_t i = 0; i < std::size(cells); ++i)
        file += "<EquipGirlConfig id=\"" + std::to_string(i) + "\" lotteryRatio=\"" + cells[i] + "\" price=\"1\" />\n";
    dir.Write("EquipGirlConfig", file + "</root>");
    ASSERT_TRUE(ConfigLoadMgr::equipGirlMgr.LoadData().ok());
    for (size_t i = 0; i < std::size(cells); ++i) {
        SCOPED_TRACE(std::string("cell \"") + cells[i] + "\"");
        const auto strict = eng::ParseInt(cells[i]);
        const EquipGirlConfig* row = ConfigLoadMgr::equipGirlMgr.GetData(static_cast<int>(i));
        // This must be an ASSERT: the lines below read either the parsed value or the error, and
        // that is valid only if both sides agree.
        ASSERT_EQ(row != nullptr, strict.ok());
        if (row) EXPECT_EQ(row->lotteryRatio, *strict);
        else EXPECT_TRUE(log.Contains("row " + std::to_string(i + 1) + ": attribute lotteryRatio: " + strict.error()))
            << log.text();
    }
}

// Text fields view the file the table keeps: decoded in place, ending where the NUL after them is.
TEST_F(ConfigLoadMgrTest, TextFieldsViewTheDecodedFileText) {
    dir.Write("Nickname", R"(<root>
  <Nickname id="1" name="Tom &amp; Jerry" />
  <Nickname id="2" name="" />
  <Nickname name="&lt;a&gt;" id="3" extra="x" />
</root>)");
    ASSERT_TRUE(ConfigLoadMgr::nicknameConfigMgr.LoadData().ok());
    const auto& t = ConfigLoadMgr::nicknameConfigMgr;
    const std::pair<int, std::string_view> expected[] = {{1, "Tom & Jerry"}, {2, ""}, {3, "<a>"}};
    for (const auto& [id, name] : expected) {
        const Nickname* row = t.GetData(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->name, name) << id;
        // Reads one character past the view, which a string_view alone does not permit. It holds
        // here because the text lies in the table's own buffer with a NUL after it, and the empty
        // name of id 2 must point into that buffer as well.
        EXPECT_EQ(row->name.data()[row->name.size()], '\0') << id;
    }
    // A reload replaces the rows and their text together.
    dir.Write("Nickname", R"(<root><Nickname id="1" name="Spike" /></root>)");
    // There is no Clear() before this second load, so the single row left shows that LoadData()
    // itself discards ids 2 and 3.
    ASSERT_TRUE(ConfigLoadMgr::nicknameConfigMgr.LoadData().ok());
    EXPECT_EQ(t.list.size(), 1u);
    EXPECT_EQ(t.GetData(1)->name, "Spike");
}

TEST(ConfigIndexTest, FindsAddedPositionsAndRefusesATakenId) {
    ConfigIndex<int> index;
    for (const auto& [id, pos] : std::vector<std::pair<int, uint32_t>>{{5, 0}, {9, 1}, {1, 2}, {7, 3}, {-3, 4}})
        EXPECT_TRUE(index.Add(id, pos)) << id;
    EXPECT_FALSE(index.Add(7, 9));  // taken: the first position stays
    EXPECT_EQ(index.size(), 5u);
    EXPECT_EQ(index.Find(7), 3u);
    EXPECT_EQ(index.Find(-3), 4u);
    EXPECT_EQ(index.Find(5), 0u);
    // The absent ids cover the gaps (0, 2, 8) and both ends (-4 is below the lowest key, 10 above
    // the highest).
    for (int absent : {0, 2, 8, 10, -4}) EXPECT_EQ(index.Find(absent), ConfigIndex<int>::kNone) << absent;
    // Iteration goes by ascending id and not by the order of the Add() calls, which began with 5
    // and 9.
    std::vector<int> order;
    for (const auto& [id, pos] : index) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{-3, 1, 5, 7, 9}));

    // The keys are views; string literals live as long as the program, so they stay valid for the
    // index.
    ConfigIndex<std::string_view> text;
    EXPECT_TRUE(text.Add("room_2", 0));
    EXPECT_TRUE(text.Add("room_10", 1));
    EXPECT_TRUE(text.Add("", 2));
    EXPECT_FALSE(text.Add("room_2", 3));
    EXPECT_EQ(text.Find("room_10"), 1u);
    EXPECT_EQ(text.Find(""), 2u);
    // "room_1" is a prefix of the stored "room_10", so this shows that whole keys are compared.
    EXPECT_EQ(text.Find("room_1"), ConfigIndex<std::string_view>::kNone);
}

TEST_F(ConfigLoadMgrTest, AttributesAreFoundInAnyOrderAndTheFirstOfARepeatedNameCounts) {
    // Repeated attribute names are not well-formed XML, yet the load accepts them. In the third
    // row the second lotteryRatio, "bad", must be ignored without being parsed.
    dir.Write("EquipGirlConfig", R"(<root>
  <EquipGirlConfig price="60" lotteryRatio="10" id="2003" />
  <EquipGirlConfig lotteryRatio="1" note="x" id="2004" price="2" price="3" />
  <EquipGirlConfig id="2005" id="2006" price="4" lotteryRatio="5" lotteryRatio="bad" />
  <EquipGirlConfig lotteryRatio="1" price="1" />
</root>)");
    ConfigLoadMgr::equipGirlMgr.Clear();
    ASSERT_TRUE(ConfigLoadMgr::equipGirlMgr.LoadData().ok());
    const auto& t = ConfigLoadMgr::equipGirlMgr;
    EXPECT_EQ(Ids(t), (std::vector<int>{2003, 2004, 2005}));
    EXPECT_EQ(t.GetData(2003)->price, 60);
    EXPECT_EQ(t.GetData(2003)->lotteryRatio, 10);
    EXPECT_EQ(t.GetData(2004)->price, 2);
    EXPECT_EQ(t.GetData(2005)->lotteryRatio, 5);
    EXPECT_TRUE(log.Contains("row 4: attribute id is missing")) << log.text();
    // One dropped row logs three lines, so a total of 3 also proves that the ignored "bad" logged
    // nothing.
    EXPECT_EQ(log.errors(), 3);
}

TEST_F(ConfigLoadMgrTest, FieldTypesAndTextKeys) {
    dir.Write("RoleConfig", R"(<root>
  <RoleConfig id="0" name_wordId="1" name="" headIcon="h" intro_wordId="2" intro="i" currency="1" price=" -2.5 " icon="c" model="m" attack="1" hp="2" attackUpgrade="3" hpUpgrade="4" skillID="0" />
  <RoleConfig id="1" name_wordId="1" name="n" headIcon="h" intro_wordId="2" intro="i" currency="1" price="2,5" icon="c" model="m" attack="1" hp="2" attackUpgrade="3" hpUpgrade="4" skillID="0" />
  <RoleConfig id="2" name_wordId="1" name="n" headIcon="h" intro_wordId="2" intro="i" currency="1" price="1e2" icon="c" model="m" attack="1" hp="2" attackUpgrade="3" hpUpgrade="4" skillID="0" />
</root>)");
    // The ids of this table are text, so the row with id="" is kept, whereas an int id would cause
    // it to be dropped.
    dir.Write("EnemyConfig", R"(<root>
  <EnemyConfig id="0" name="Husky" coin="1" hp="300" attack="20" hpUpgrade="30" attackUpgrade="2" />
  <EnemyConfig id="52" name="Tracer" coin="1" hp="6000" attack="20" hpUpgrade="30" attackUpgrade="2" />
  <EnemyConfig id="" name="Nameless" coin="1" hp="1" attack="1" hpUpgrade="1" attackUpgrade="1" />
</root>)");
    ASSERT_TRUE(ConfigLoadMgr::roleConfigMgr.LoadData().ok());
    ASSERT_TRUE(ConfigLoadMgr::enemyConfigMgr.LoadData().ok());

    const RoleConfig* hero = ConfigLoadMgr::roleConfigMgr.GetData(0);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name, "");  // an empty text is a value
    EXPECT_FLOAT_EQ(hero->price, -2.5f);
    EXPECT_EQ(Ids(ConfigLoadMgr::roleConfigMgr), (std::vector<int>{0, 2}));  // "2,5" has no decimal comma
    EXPECT_FLOAT_EQ(ConfigLoadMgr::roleConfigMgr.GetData(2)->price, 100.f);

    const auto& enemies = ConfigLoadMgr::enemyConfigMgr;
    ASSERT_NE(enemies.GetData("52"), nullptr);
    EXPECT_EQ(enemies.GetData("52")->name, "Tracer");
    EXPECT_EQ(enemies.GetData("0")->hp, 300);
    EXPECT_EQ(enemies.GetData("")->name, "Nameless");  // a text id may be empty
    // Text ids match character by character: "00" is not "0", and "5" below does not match "52".
    EXPECT_EQ(enemies.GetData("00"), nullptr);
    EXPECT_FALSE(enemies.JudgeHasData("5"));
}

// Each way a table can stop the start-up load: the tables before it stay loaded, it and the
// ones after it stay empty, and failedTable() names it.
TEST_F(ConfigLoadMgrTest, AMissingOrBrokenTableOrARepeatedIdStopsTheLoadThere) {
    // The table name serves as file name, row element name and expected failedTable(). A value of
    // how other than missing, malformed or empty falls through to the repeated-row case.
    struct Break {
        const char* table;
        const char* how;
    };
    const Break breaks[] = {{"ExpConfig", "missing"}, {"SkillConfig", "malformed"}, {"GoodsConfig", "repeated"},
                            {"MapConfig", "repeated"}, {"StringConfig", "empty"}};
    for (const Break& b : breaks) {
        SCOPED_TRACE(std::string(b.table) + " " + b.how);
        // Each pass gets its own copy of the shipped files, so the damage of one pass cannot stop
        // the load early in the next.
        core_test::ConfigDir fresh;
        fresh.CopyShipped();
        const std::string how = b.how;
        if (how == "missing") {
            std::filesystem::remove(fresh.file(b.table));
        } else if (how == "malformed") {
            fresh.Write(b.table, "<root><SkillConfig id=\"1\"</root>");
        } else if (how == "empty") {
            // A file of zero length counts as a read error, not as a table without rows.
            fresh.Write(b.table, "");
        } else {
            // Repeat the first row at the end of the file.
            std::string text = eng::Paths::ReadFile(fresh.file(b.table)).value();
            // The trailing space keeps a longer element name that begins with the same letters
            // from matching.
            const size_t first = text.find("<" + std::string(b.table) + " ");
            // The + 2 takes in the "/>" itself, so the first row must be self-closing. For <A
            // id="1" /> the search hits at 10 and end is 12, the full length.
            const size_t end = text.find("/>", first) + 2;
            const std::string row = text.substr(first, end - first);
            // Inserting before the last closing tag keeps the copy inside the root. The shipped
            // file must therefore use a root element named root, since insert() throws when
            // rfind() finds nothing.
            text.insert(text.rfind("</root>"), "  " + row + "\n");
            fresh.Write(b.table, text);
        }
        // The log is shared by all passes; without this a message from an earlier pass could
        // satisfy the check below.
        log.Clear();
        EXPECT_FALSE(ConfigLoadMgr::LoadLocalConfig());
        EXPECT_EQ(ConfigLoadMgr::failedTable(), b.table);
        EXPECT_FALSE(ConfigLoadMgr::failedError().empty());
        if (how == "repeated") {
            EXPECT_NE(ConfigLoadMgr::failedError().find("appears twice"), std::string::npos) << ConfigLoadMgr::failedError();
        } else {
            EXPECT_TRUE(log.Contains(std::string("------读取") + b.table + "配置文件错误------>")) << log.text();
        }
        bool reached = false;
        ConfigLoadMgr::ForEachTable([&](const auto& table) {
            using Row = typename std::remove_cvref_t<decltype(table)>::RowType;
            // The flag is set before the checks and then stays set, so the broken table itself is
            // already expected to be empty. This relies on ForEachTable() visiting tables in load
            // order, and on the shipped tables before the break having at least one row.
            reached = reached || Row::kTableName == std::string(b.table);
            EXPECT_EQ(table.list.empty(), reached) << Row::kTableName;
            EXPECT_EQ(table.dict.empty(), reached) << Row::kTableName;
            return true;
        });
    }
}

TEST_F(ConfigLoadMgrTest, TablesAreEmptyBeforeTheLoad) {
    // These checks hold only while no earlier load has left rows or a failed table name in the
    // shared state. InitConfig() comes last so that it cannot influence them.
    EXPECT_EQ(ConfigLoadMgr::skillConfigMgr.GetData(1), nullptr);
    EXPECT_FALSE(ConfigLoadMgr::mapConfigMgr.JudgeHasData("room_1_01"));
    EXPECT_TRUE(ConfigLoadMgr::failedTable().empty());
    EXPECT_TRUE(ConfigLoadMgr::InitConfig());
}

}  // namespace
