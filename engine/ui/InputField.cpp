/*
 * Filters typed or assigned UTF-8 into text_ and keeps the label, placeholder and listeners in
 * step with it. SetText and OnUpdateSelected both add text through Append, which asks Accepts
 * about one code point at a time against the text built so far. focused_ decides whether typed
 * input is taken; DeactivateInputField clears it and fires onEndEdit. When the text changes, the
 * label is refreshed before onValueChanged fires, so listeners see a display that already matches.
 */
#include "engine/ui/InputField.h"

#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace eng {
namespace {
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
size_t Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }
// Removes one whole code point: first the continuation bytes (10xxxxxx), then the lead byte. For
// "é" (C3 A9), A9 goes in the loop and C3 after it.
void PopLastCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}
}  // namespace

bool InputField::Accepts(char32_t c, const std::string& cur) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters, line breaks included
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password: return true;
        case ContentType::IntegerNumber: return IsDigit(c) || (c == '-' && cur.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && cur.empty()) || (c == '.' && cur.find('.') == std::string::npos);
        case ContentType::Pin: return IsDigit(c);
        case ContentType::Alphanumeric: return IsAsciiLetter(c) || IsDigit(c);
        case ContentType::Name:
            // Letters of any script, single spaces between words, apostrophes.
            if (c == ' ') return !cur.empty() && cur.back() != ' ';
            return c == '\'' || IsAsciiLetter(c) || c >= 0x80;
        case ContentType::EmailAddress: {
            if (c == '@') return !cur.empty() && cur.find('@') == std::string::npos;
            static constexpr std::string_view kSpecial = "!#$%&'*+-/=?^_`{|}~.";
            // The c < 0x80 test must precede the cast to char: U+0121 would otherwise narrow to
            // 0x21 and pass as '!'.
            return IsAsciiLetter(c) || IsDigit(c) || (c < 0x80 && kSpecial.find(static_cast<char>(c)) != std::string_view::npos);
        }
    }
    return false;
}

bool InputField::Append(std::string_view utf8) {
    auto cps = Utf8ToCodepoints(utf8);
    if (!cps) {
        Log::Error("InputField '", name(), "': text is not valid UTF-8 (", cps.error(), "); ignored");
        return false;
    }
    bool added = false;
    size_t units = Utf16Length(text_);
    for (char32_t c : *cps) {
        if (!Accepts(c, text_)) continue;
        // A refused character is skipped, but the limit stops the whole run: with limit 5 and 4
        // units held, an emoji of 2 units ends it, even if a 1-unit letter follows.
        if (characterLimit_ > 0 && units + Utf16Units(c) > static_cast<size_t>(characterLimit_)) break;
        text_ += CodepointsToUtf8(std::u32string_view(&c, 1));
        units += Utf16Units(c);
        added = true;
    }
    return added;
}

void InputField::SetText(std::string_view t, bool notify) {
    const std::string before = text_;
    // Cleared before Append because the rules look at what is already there: "-5" set over "7" in
    // a number field would otherwise lose its '-'.
    text_.clear();
    Append(t);
    ForceLabelUpdate();
    if (notify && text_ != before) onValueChanged.Invoke(text_);
}

void InputField::set_characterLimit(int limit) {
    if (limit < 0) {
        Log::Error("InputField '", name(), "': character limit must not be negative, got ", limit);
        return;
    }
    characterLimit_ = limit;
}

void InputField::set_contentType(ContentType t) {
    contentType_ = t;
    ForceLabelUpdate();
}

std::string InputField::displayText() const {
    if (contentType_ != ContentType::Password && contentType_ != ContentType::Pin) return text_;
    auto cps = Utf8ToCodepoints(text_);
    return std::string(cps ? cps->size() : text_.size(), '*');
}

void InputField::ForceLabelUpdate() {
    if (Text* t = textComponent.get()) t->set_text(displayText());
    if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Ending an edit with Enter leaves the object selected, so focus is set here and not left to
    // OnSelect.
    focused_ = true;
    EventSystem& es = EventSystem::current();
    if (es.currentSelectedGameObject() != &gameObject()) es.SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so that a deselect or disable after Enter, or a listener calling
    // back in, cannot end the same edit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left) ActivateInputField();  // also after Enter ended an edit
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!focused_) return;
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    e.Use();
    const std::string before = text_;
    size_t start = 0;
    bool ended = false;
    // Cuts the input into runs between control characters; the extra turn at i == size flushes the
    // last run. "ab\bc\n" appends "ab", erases 'b', appends 'c' and ends, so an empty standard
    // field then holds "ac"; anything after the line break is dropped.
    for (size_t i = 0; i <= typed.size() && !ended; ++i) {
        const bool end = i == typed.size();
        const char c = end ? '\0' : typed[i];
        if (!end && c != '\b' && c != '\n' && c != '\r') continue;
        if (!readOnly_) Append(std::string_view(typed).substr(start, i - start));
        if (c == '\b' && !readOnly_) PopLastCharacter(text_);
        if (c == '\n' || c == '\r') ended = true;
        start = i + 1;
    }
    // Compared as a whole, so a letter typed and erased in the same frame reports nothing.
    if (text_ != before) {
        ForceLabelUpdate();
        onValueChanged.Invoke(text_);
    }
    if (ended) DeactivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (focused_)
        DeactivateInputField();
    else
        ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace eng
