#pragma once
// A one-line text entry. Pressing it focuses it (it becomes the selected object); while focused
// it takes the typed text of Input::inputString each frame: characters are appended, '\b' erases
// the last character, '\n' or '\r' ends the edit. Pressing elsewhere also ends the edit. Text
// set in code goes through the same checks as typed text (content type, character limit).
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

class InputField : public Selectable, public IUpdateSelectedHandler, public ISubmitHandler {
public:
    // Shows displayText(); the placeholder is enabled while the text is empty.
    ObjectPtr<Text> textComponent;
    ObjectPtr<Graphic> placeholder;
    UIEvent<const std::string&> onValueChanged;
    // With the text, whenever an edit ends.
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Calls onValueChanged when the checked text differs from the current one.
    void set_text(std::string_view t) { SetText(t, true); }
    void SetTextWithoutNotify(std::string_view t) { SetText(t, false); }

    // In UTF-16 code units, as the game counts text; 0 for no limit, negative values refused.
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void set_contentType(ContentType t);
    bool readOnly() const { return readOnly_; }
    void set_readOnly(bool on) { readOnly_ = on; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // The text as drawn: one '*' per character for passwords and PINs.
    std::string displayText() const;
    // Writes displayText() into the text component now (after a content type change, say).
    void ForceLabelUpdate();

    void OnPointerDown(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnDisable() override;

private:
    void SetText(std::string_view t, bool notify);
    // Appends what passes the content type and the limit; true when anything was added.
    bool Append(std::string_view utf8);
    bool Accepts(char32_t c, const std::string& current) const;
    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    bool focused_ = false;
};

}  // namespace eng
