/*
 * Looks words up by id and keeps a text object in step with the device language. The static
 * lookups end in GetWord, which finds the row and lets Column choose the text; chapter and colour
 * names only compute an id first. A component subscribes in Start and unsubscribes in OnDestroy,
 * and the language event leads it back to UpdateString.
 */
#include "core/config/WordTranslation.h"

#include "core/config/ConfigLoadMgr.h"

namespace {
std::function<int()>& HellChapterSource() {
    static std::function<int()> source;
    return source;
}
}  // namespace

std::string_view WordTranslation::Column(const StringConfig& row, eng::SystemLanguage language) {
    using L = eng::SystemLanguage;
    switch (language) {
        case L::Chinese:
        case L::ChineseSimplified: return row.chinese_text;
        case L::ChineseTraditional: return row.cn_text;
        case L::French: return row.fr_text;
        case L::German: return row.de_text;
        case L::Japanese: return row.jp_text;
        case L::Korean: return row.kr_text;
        case L::Portuguese: return row.po_text;
        case L::Russian: return row.ru_text;
        case L::Spanish: return row.sp_text;
        case L::Thai: return row.th_text;
        default: return row.english_text;
    }
}

std::string WordTranslation::GetWord(int wordId) {
    const StringConfig* row = ConfigLoadMgr::stringConfigMgr.GetData(wordId);
    if (!row) return {};
    return std::string(Column(*row, eng::Device::systemLanguage()));
}

std::string WordTranslation::ChapterName(int chapterId) {
    if (chapterId < 1 || chapterId > 6) return "X";
    const auto& source = HellChapterSource();
    // An empty std::function throws when called, so it is tested first. Chapter 3 gives word 290
    // in normal mode and 543 in hell mode.
    const bool hell = source && source() == 1;
    return GetWord((hell ? 540 : 287) + chapterId);
}

std::string WordTranslation::EquipColor(int colour) {
    if (colour < 1 || colour > 6) return {};
    return GetWord(243 + colour);
}

void WordTranslation::SetHellChapterSource(std::function<int()> source) { HellChapterSource() = std::move(source); }

FreeEventListener& WordTranslation::LanguageEvent() {
    static FreeEventListener event;
    return event;
}

void WordTranslation::UpdateString() {
    _shown = GetWord(id);
    // While no UI text has been found, the search is repeated at each update.
    if (!_text) _text = GetComponent<eng::Text>();
    if (_text) _text->set_text(_shown);
    if (_textMesh) _textMesh(_shown);
}

// The final true runs the callback at once, so the word shows without waiting for an event.
void WordTranslation::Start() { LanguageEvent().AddListener(this, &WordTranslation::EventLanguageCallback, true); }

void WordTranslation::OnDestroy() { LanguageEvent().RemoveListener(this, &WordTranslation::EventLanguageCallback); }
