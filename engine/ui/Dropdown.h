#pragma once
// A choice among text options. A click opens the option list on top of the canvas: one button
// per option, and a transparent blocker under it over the whole canvas that closes the list.
// Choosing an option sets the value and closes the list.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {

struct DropdownOption {
    std::string text;
    std::string image;  // sprite path, may be empty
};

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    // Show the chosen option.
    ObjectPtr<Text> captionText;
    ObjectPtr<Image> captionImage;
    UIEvent<int> onValueChanged;

    const std::vector<DropdownOption>& options() const { return options_; }
    // Empties the list; the value goes back to 0 without calling listeners.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& options);

    int value() const { return value_; }
    // Kept within the options (an index outside is reported and clamped); calls onValueChanged
    // when the value changes.
    void set_value(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    // Puts the chosen option's text and image into the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool expanded() const { return list_.get() != nullptr; }
    // The open list (its items are named "Item <index>"), or null.
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    void Choose(int index);
    std::vector<DropdownOption> options_;
    int value_ = 0;
    ObjectPtr<GameObject> list_;
    ObjectPtr<GameObject> blocker_;
};

}  // namespace eng
