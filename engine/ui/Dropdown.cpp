/*
 * Holds a list of options and the index of the chosen one, mirrors that choice in the caption, and
 * builds a pop-up list under the canvas on demand. A click or submit leads to Show, which makes a
 * blocker and one button per option; an item's button goes through Choose to Set and then Hide,
 * while the blocker's goes straight to Hide. The pop-up is built afresh at each opening, and list_
 * being non-null is what counts as open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/platform/Log.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, {}});
    // Needed even though the index stays the same: options added to an empty list give index 0
    // something to show.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // With no options the only accepted value is 0.
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    if (v < 0 || v > last) {
        Log::Warning("Dropdown '", name(), "': value ", v, " is outside its ", options_.size(), " options; set to ",
                     std::clamp(v, 0, last));
        v = std::clamp(v, 0, last);
    }
    // Compared after clamping, so with three options and value 2, setting 7 warns, becomes 2 and
    // calls no listener. Otherwise the value and caption are updated first, and listeners see the
    // new state.
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // Null when there are no options, which blanks the caption text and disables the caption
    // image.
    const DropdownOption* o =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = captionText.get()) t->set_text(o ? o->text : std::string());
    if (Image* i = captionImage.get()) {
        i->set_sprite(o ? o->image : std::string());
        i->set_enabled(o && !o->image.empty());
    }
}

void Dropdown::Show() {
    if (expanded()) return;
    Canvas* root = canvas();
    std::array<Vector2, 4> corners;
    if (!root || !rectTransform().GetCanvasCorners(corners)) {
        Log::Error("Dropdown '", name(), "': cannot open its list outside a canvas");
        return;
    }
    // The box around all four corners does not depend on their order and also holds for a rotated
    // dropdown.
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const float width = hi.x - lo.x;
    const float itemHeight = std::max(1.f, hi.y - lo.y);
    const float height = itemHeight * static_cast<float>(options_.size());
    // For a dropdown from y = -900 to -800 with three options, the list is 300 high. On a canvas
    // ending at -960, the bottom would be -1200, so top becomes -800 + 300 = -500 and the list
    // rests on the dropdown's upper edge.
    const Rect canvasRect = root->rectTransform().rect();
    // Below the dropdown, or above it when the canvas ends first.
    const float top = lo.y - height >= canvasRect.yMin() ? lo.y : hi.y + height;

    Transform* canvasT = &root->transform();
    // The pop-up hangs under the canvas, not under this object, so its buttons may outlast the
    // dropdown; the listeners therefore look it up through this pointer and do nothing once it is
    // gone.
    const ObjectPtr<Dropdown> self(this);

    // Created before the list, as it has to lie beneath it.
    GameObject* blocker = CreateUIObject("Blocker", canvasT);
    RectTransform& brt = RectTransform::Of(*blocker);
    brt.set_anchorMin({0.f, 0.f});
    brt.set_anchorMax({1.f, 1.f});
    brt.set_sizeDelta({0.f, 0.f});
    brt.set_anchoredPosition({0.f, 0.f});
    blocker->AddComponent<Image>()->set_color({0.f, 0.f, 0.f, 0.f});
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (Dropdown* d = self.get()) d->Hide();
    });
    blocker_ = blocker;

    GameObject* list = CreateUIObject("Dropdown List", canvasT);
    RectTransform& lrt = RectTransform::Of(*list);
    // The pivot is the top left corner, so the list extends right and down from (lo.x, top).
    lrt.set_pivot({0.f, 1.f});
    lrt.set_sizeDelta({width, height});
    lrt.set_anchoredPosition({lo.x, top});
    list->AddComponent<Image>();
    list_ = list;

    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = CreateUIObject("Item " + std::to_string(i), &list->transform());
        RectTransform& irt = RectTransform::Of(*item);
        // Anchored to the list's top left and placed by its centre: with items 100 high, item 2
        // sits at y = -250 and spans -200 to -300.
        irt.SetLayout({0.f, 1.f}, {0.f, 1.f}, {width, itemHeight}, {width * 0.5f, -itemHeight * (static_cast<float>(i) + 0.5f)});
        auto* bg = item->AddComponent<Image>();
        if (static_cast<int>(i) == value_) bg->set_color({0.8f, 0.8f, 0.8f, 1.f});  // the current choice
        const int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener([self, index] {
            if (Dropdown* d = self.get()) d->Choose(index);
        });
        GameObject* label = CreateUIObject("Item Label", &item->transform());
        RectTransform& trt = RectTransform::Of(*label);
        trt.SetLayout({0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
        auto* text = label->AddComponent<Text>();
        text->set_text(options_[i].text);
        // Leaves the item's own Image as what the pointer hits over the text.
        text->set_raycastTarget(false);
        if (Text* cap = captionText.get()) {
            text->set_fontSize(cap->fontSize());
            text->set_color(cap->color());
            text->set_alignment(cap->alignment());
        }
    }
}

// Also reached with nothing open, from OnCancel and OnDisable. Clearing the pointers makes
// expanded() false at once, so a following Show can build a new list.
void Dropdown::Hide() {
    Destroy(list_.get());
    Destroy(blocker_.get());
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::Choose(int index) {
    // Listeners of onValueChanged run while the list is still open. Picking the current option
    // calls none of them but still closes the list.
    set_value(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    if (expanded())
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    // Submit only opens, unlike a click, which toggles; Show returns early if the list is already
    // there.
    if (IsInteractable()) Show();
}

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // Disabling this object does not reach the list and blocker, which are children of the canvas,
    // so they are removed here.
    Hide();
}

}  // namespace eng
