// Any text in place of the word table (Config/StringConfig.xml), then every word read the ways
// the game reads it: in each language, filled with arguments and split into rich-text runs. A
// word missing from the table reads "" and every run keeps text of the word.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "engine/codec/Text.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"

namespace {

// The whole table is read again under each of these, because the text GetWord gives for a row
// depends on the device language.
constexpr eng::SystemLanguage kLanguages[] = {
    eng::SystemLanguage::English, eng::SystemLanguage::Chinese,  eng::SystemLanguage::ChineseTraditional,
    eng::SystemLanguage::French,  eng::SystemLanguage::German,   eng::SystemLanguage::Japanese,
    eng::SystemLanguage::Korean,  eng::SystemLanguage::Portuguese, eng::SystemLanguage::Russian,
    eng::SystemLanguage::Spanish, eng::SystemLanguage::Thai,
};

// The limits are measured against the filled text, not the word: an argument such as "name" can
// make the text longer than the word, while parsing and stripping may only take characters away.
void ReadWord(const std::string& word) {
    const std::string filled = eng::Format(word, 12, "name", 3.5f);
    std::vector<eng::RichTextRun> runs;
    eng::RichText::Parse(filled, eng::Color{1.f, 1.f, 1.f, 1.f}, 30, runs);
    size_t length = 0;
    for (const eng::RichTextRun& run : runs) length += run.text.size();
    fuzz::Check(length <= filled.size(), "rich-text runs hold more text than the word");
    fuzz::Check(eng::RichText::Strip(filled).size() <= filled.size(), "a stripped word grew");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Engine();
    fuzz::WriteResource("Config/StringConfig.xml", fuzz::AsText(data, size));
    auto& words = ConfigLoadMgr::stringConfigMgr;
    const auto loaded = words.LoadData();
    // A failed load must leave no rows, so the row loop below has nothing to read; the chapter and
    // colour names are still read, from an empty table.
    if (!loaded) fuzz::Check(words.list.empty() && words.dict.empty(), "a word table that failed kept rows");
    for (const eng::SystemLanguage language : kLanguages) {
        eng::Device::SetSystemLanguage(language);
        for (const StringConfig& row : words.list) {
            const std::string word = WordTranslation::GetWord(row.id);
            // The row is fetched again by id, so when two rows share an id the word is compared
            // with the one GetData gives for it.
            fuzz::Check(word == WordTranslation::Column(*words.GetData(row.id), language),
                        "a word reads another row's text");
            ReadWord(word);
        }
        for (int chapter = 0; chapter <= 7; ++chapter) ReadWord(WordTranslation::ChapterName(chapter));
        for (int colour = 0; colour <= 7; ++colour) ReadWord(WordTranslation::EquipColor(colour));
    }
    eng::Device::SetSystemLanguage(eng::SystemLanguage::English);
    // The input may itself define the id -987654, so text is accepted when the table has such a
    // row.
    fuzz::Check(WordTranslation::GetWord(-987654).empty() || words.JudgeHasData(-987654), "a missing word reads text");
    // The table is static and outlives this call, so its rows are dropped before the next input.
    words.Clear();
    fuzz::TakeErrorCount();
    return 0;
}
