/*
 * Exercises word lookup by device language, the chapter and quality names built on it, the text
 * component that shows a word, the nickname draw and the e-mail check. The fixture writes a small
 * string table to its config directory and loads it into a static manager, so GetWord and the name
 * functions read from it. Device language and hell chapter source are static as well, so tests set
 * them first and the fixture clears them at the end. The e-mail test needs none of this and runs
 * without the fixture.
 */
#include <set>
#include <string>

#include "support/CoreTestSupport.h"
#include "core/config/FormatDetection.h"
#include "core/config/GenerateChineseWords.h"
#include "core/config/WordTranslation.h"
#include "engine/platform/Device.h"
#include "support/EngineFixture.h"

using eng::SystemLanguage;

namespace {

// A word whose every column differs, so the column read is visible.
constexpr const char* kWords = R"(<root>
  <StringConfig id="680" chinese_text="zh" english_text="en" jp_text="jp" kr_text="kr" sp_text="sp" po_text="po" fr_text="fr" th_text="th" ru_text="ru" de_text="de" cn_text="tw" />
  <StringConfig id="290" chinese_text="c3" english_text="Chapter three" jp_text="" kr_text="" sp_text="" po_text="" fr_text="" th_text="" ru_text="" de_text="" cn_text="" />
  <StringConfig id="543" chinese_text="h3" english_text="Hell three" jp_text="" kr_text="" sp_text="" po_text="" fr_text="" th_text="" ru_text="" de_text="" cn_text="" />
  <StringConfig id="244" chinese_text="" english_text="Common" jp_text="" kr_text="" sp_text="" po_text="" fr_text="" th_text="" ru_text="" de_text="" cn_text="" />
  <StringConfig id="249" chinese_text="" english_text="Mythic" jp_text="" kr_text="" sp_text="" po_text="" fr_text="" th_text="" ru_text="" de_text="" cn_text="" />
</root>)";

class WordTranslationTest : public test::EngineTest {
protected:
    // The file has to be written before LoadData reads it. EXPECT_TRUE is used because the fatal
    // ASSERT macros return from the function, which a constructor does not allow; after a failed
    // load the test body still runs.
    WordTranslationTest() {
        dir.Write("StringConfig", kWords);
        EXPECT_TRUE(ConfigLoadMgr::stringConfigMgr.LoadData().ok());
    }
    // The hell source may hold a lambda that refers to a local variable of a finished test body.
    // Clearing it here keeps a later test from calling it.
    ~WordTranslationTest() override {
        eng::Device::SetSystemLanguage(std::nullopt);
        WordTranslation::SetHellChapterSource({});
    }
    // As a member it is built before the constructor body writes to it and outlives the destructor
    // body. Tests can write further tables into it.
    core_test::ConfigDir dir;
};

TEST_F(WordTranslationTest, GetWordReadsTheColumnOfTheDeviceLanguage) {
    // Chinese and ChineseSimplified share the chinese_text column, while ChineseTraditional reads
    // cn_text, which holds "tw" in row 680.
    const std::pair<SystemLanguage, const char*> rows[] = {
        {SystemLanguage::Chinese, "zh"},     {SystemLanguage::ChineseSimplified, "zh"}, {SystemLanguage::ChineseTraditional, "tw"},
        {SystemLanguage::French, "fr"},      {SystemLanguage::German, "de"},            {SystemLanguage::Japanese, "jp"},
        {SystemLanguage::Korean, "kr"},      {SystemLanguage::Portuguese, "po"},        {SystemLanguage::Russian, "ru"},
        {SystemLanguage::Spanish, "sp"},     {SystemLanguage::Thai, "th"},              {SystemLanguage::English, "en"},
        {SystemLanguage::Other, "en"},  // Italian and every other language read English
    };
    for (const auto& [language, text] : rows) {
        // The table is loaded once; only the language changes between rounds, so GetWord has to
        // pick the column at each call.
        eng::Device::SetSystemLanguage(language);
        EXPECT_EQ(WordTranslation::GetWord(680), text) << eng::Device::LanguageName(language);
        EXPECT_EQ(WordTranslation::GetWord(681), "");  // no row
    }
}

// With the source at 0, chapter 3 reads row 290; at 1 it reads row 543. Colours 1 and 6 read rows
// 244 and 249, five apart like the colours themselves.
TEST_F(WordTranslationTest, ChapterAndQualityNames) {
    eng::Device::SetSystemLanguage(SystemLanguage::English);
    int hell = 0;
    // The lambda captures hell by reference, so the later assignment of 1 switches the names
    // without setting the source again.
    WordTranslation::SetHellChapterSource([&hell] { return hell; });
    EXPECT_EQ(WordTranslation::ChapterName(3), "Chapter three");
    EXPECT_EQ(WordTranslation::ChapterName(1), "");  // a chapter whose word has no row
    hell = 1;
    EXPECT_EQ(WordTranslation::ChapterName(3), "Hell three");
    // An id outside the chapters gives "X", whereas a valid chapter whose word is missing gives an
    // empty string. Both 0 and 7 lie just outside the range.
    for (int id : {0, 7, -1, 101}) EXPECT_EQ(WordTranslation::ChapterName(id), "X") << id;

    EXPECT_EQ(WordTranslation::EquipColor(1), "Common");
    EXPECT_EQ(WordTranslation::EquipColor(6), "Mythic");
    // Here an out-of-range value gives an empty string, unlike the "X" of the chapters.
    for (int colour : {0, 7, -1}) EXPECT_EQ(WordTranslation::EquipColor(colour), "") << colour;
}

TEST_F(WordTranslationTest, TheTextComponentShowsItsWordAndFollowsTheLanguageEvent) {
    eng::Device::SetSystemLanguage(SystemLanguage::English);
    // Declared ahead of the label because the component's callback writes to it by reference; the
    // label is destroyed before this string goes out of scope.
    std::string meshText;
    eng::GameObject* label = eng::GameObject::Create("label");
    auto* word = label->AddComponent<WordTranslation>();
    auto* ui = label->AddComponent<eng::Text>();  // found on the same object
    // The id and the callback must be set before Step, since Start fills in the text at once.
    word->id = 680;
    word->_textMesh = [&meshText](const std::string& t) { meshText = t; };
    Step();  // Start subscribes with the call-now flag
    EXPECT_EQ(ui->text(), "en");
    EXPECT_EQ(meshText, "en");

    eng::Device::SetSystemLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(ui->text(), "en");  // nothing changes until the event
    // One send refreshes the Text component, the callback's string and the value text() returns.
    WordTranslation::LanguageEvent().SendEvent();
    EXPECT_EQ(ui->text(), "jp");
    EXPECT_EQ(meshText, "jp");
    EXPECT_EQ(word->text(), "jp");

    // The event is static and may have listeners from elsewhere, so the test compares a difference
    // and not a fixed count.
    const int before = WordTranslation::LanguageEvent().listenerCount();
    eng::Destroy(label);
    EXPECT_EQ(WordTranslation::LanguageEvent().listenerCount(), before - 1);
}

TEST_F(WordTranslationTest, NicknamesComeFromTheTable) {
    // This has to come before the load below, because it checks the result for a table without
    // rows.
    EXPECT_EQ(GenerateChineseWords::GenerateChineseWord(5), "");  // empty table
    dir.Write("Nickname", R"(<root><Nickname id="1" name="疾风狐狸" /><Nickname id="2" name="Iron Hawk" /><Nickname id="3" name="幸运熊猫" /></root>)");
    ASSERT_TRUE(ConfigLoadMgr::nicknameConfigMgr.LoadData().ok());
    const std::set<std::string> names = {"疾风狐狸", "Iron Hawk", "幸运熊猫"};
    std::set<std::string> seen;
    // If each name is equally likely, the chance that 60 draws miss one of the three is about 3 *
    // (2/3)^60, below one in a billion. The names have four or nine characters, so the argument 5
    // does not set their length.
    for (int i = 0; i < 60; ++i) {
        const std::string n = GenerateChineseWords::GenerateChineseWord(5);
        EXPECT_TRUE(names.count(n)) << n;
        seen.insert(n);
    }
    EXPECT_EQ(seen, names);
}

TEST(FormatDetectionTest, IsEmail) {
    // Accepted rows need at least two groups after "@", parted by single dots, with 2 to 5
    // characters in the last one. Length counts characters, not bytes: five Chinese characters
    // pass with 15 bytes. A hex escape swallows every hex digit that follows it, so the "c" after
    // the ü of bücher is written as \x63.
    const std::pair<const char*, bool> rows[] = {
        {"player@example.com", true},
        {"  player@example.com \t", true},  // blanks around
        {"\xE3\x80\x80player@example.com\xC2\xA0", true},  // ideographic and no-break spaces count as blanks
        {"first_last-1@mail.example.org", true},
        {"first.last@example.com", true},
        {"a.b.c@x.y.abcde", true},
        {"a@b.cc", true},
        {"player@example", false},      // nothing but one group after "@"
        {"player@example.c", false},    // last group of one character
        {"player@example.abcdef", false},  // six
        {"", false},
        {"   ", false},
        {"@example.com", false},
        {"player@@example.com", false},
        {"player@.example.com", false},
        {"player@example..com", false},
        {"player@example.com.", false},
        {"pla yer@example.com", false},
        {"player.@example.com", false},
        {".player@example.com", false},
        {"first.la-st@example.com", false},  // "-" only in the first part of the name
        {"player+tag@example.com", false},
        {"pl\xC3\xA4yer@example.com", false},  // the first part is ASCII only
        {"player.m\xC3\xBCller@example.com", true},  // later name groups are word characters of any script
        {"player@b\xC3\xBC\x63her.de", true},       // bücher.de
        {"player@\xE4\xBE\x8B\xE5\xAD\x90.\xE4\xB8\xAD\xE5\x9B\xBD", true},  // 例子.中国
        {"player@\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80.\xD1\x80\xD1\x84", true},  // пример.рф
        {"player@example.\xE4\xB8\xAD\xE5\x9B\xBD\xE4\xB8\xAD\xE5\x9B\xBD\xE4\xB8\xAD", true},  // 5 characters, 15 bytes
        {"player@example.\xE4\xB8\xAD\xE5\x9B\xBD\xE4\xB8\xAD\xE5\x9B\xBD\xE4\xB8\xAD\xE5\x9B\xBD", false},  // 6
        {"player@ex\xE2\x80\x94mple.com", false},  // an em dash is no word character
        {"player@example.com\n", true},
        {"player@exa\xFFmple.com", false},  // not UTF-8
    };
    // The quotes in the failure message make leading and trailing blanks visible.
    for (const auto& [text, expected] : rows) EXPECT_EQ(FormatDetection::IsEmail(text), expected) << '"' << text << '"';
}

}  // namespace
