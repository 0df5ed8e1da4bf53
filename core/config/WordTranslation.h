#pragma once
// Texts of the word table in the device's language, and the component that shows one word on
// a text object and shows it again whenever the language event is raised.
#include <functional>
#include <string>
#include <string_view>

#include "core/events/FreeEventListener.h"
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

struct StringConfig;

class WordTranslation : public eng::Component {
public:
    // The word shown by this component.
    int id = 0;
    // The UI text shown, taken from the same object when not set; may be none.
    eng::ObjectPtr<eng::Text> _text;
    // Sets a 3D text on the same object; may be empty.
    std::function<void(const std::string&)> _textMesh;

    // The word in the device's system language (read at each call); English for languages
    // without a column of their own; "" for an id with no row.
    static std::string GetWord(int wordId);
    // The column of `row` that GetWord reads for `language`.
    static std::string_view Column(const StringConfig& row, eng::SystemLanguage language);
    // Chapters 1 to 6: word 287 + id in normal mode, 540 + id in hell mode; "X" otherwise.
    static std::string ChapterName(int chapterId);
    // Quality names of equipment colours 1 to 6 (words 244 to 249); "" otherwise.
    static std::string EquipColor(int colour);

    // Where ChapterName reads the save record's hell-mode flag (0 normal, 1 hell); unset reads 0.
    static void SetHellChapterSource(std::function<int()> source);
    // The event raised when the language may have changed (the save record's eventLanguage).
    static FreeEventListener& LanguageEvent();

    // Sets the UI text and the 3D text, each when present, to GetWord(id).
    void UpdateString();
    void EventLanguageCallback() { UpdateString(); }
    // The text last shown.
    const std::string& text() const { return _shown; }

    void Start() override;
    void OnDestroy() override;

private:
    std::string _shown;
};
