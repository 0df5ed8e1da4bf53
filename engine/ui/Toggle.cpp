/*
 * A toggle's value changes in one place, which settles the group first, then updates the check
 * mark and tells listeners last. Turning a toggle on makes its group turn the others off through
 * that same path, so their listeners run before its own.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {

// ---- ToggleGroup ----

void ToggleGroup::Register(Toggle& t) {
    for (const auto& m : toggles_)
        if (m.Is(&t)) return;
    toggles_.emplace_back(&t);
}

// Entries whose toggle no longer exists are dropped along the way.
void ToggleGroup::Unregister(Toggle& t) {
    std::erase_if(toggles_, [&](const ObjectPtr<Toggle>& m) { return m.Is(&t) || !m; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // By index: a listener may change the membership.
    for (size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i].get();
        if (!t || t == &toggle) continue;
        if (sendCallback)
            t->set_isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& m : toggles_)
        if (Toggle* t = m.get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allow = allowSwitchOff_;
    // Without this the last toggle to go off would be forced back on by its group.
    allowSwitchOff_ = true;
    for (size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i].get();
        if (!t) continue;
        if (sendCallback)
            t->set_isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allow;
}

// ---- Toggle ----

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        UpdateGraphic();
        return;
    }
    // Set before the group is asked: the others may then go off because this one counts as on, and
    // when it goes off the group's search no longer finds it.
    isOn_ = on;
    if (ToggleGroup* g = group_.get()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            // Puts the value back when this was the only toggle on and the group must keep one, so
            // listeners below receive true.
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.get()) g->set_enabled(isOn_);
}

void Toggle::set_group(ToggleGroup* g) {
    if (group_.Is(g) && group_) return;
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = g;
    if (!g) return;
    g->Register(*this);
    // Runs after joining, so the newcomer already counts as on while the others are switched off.
    if (isOn_) g->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left && IsInteractable()) set_isOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsInteractable()) set_isOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

}  // namespace eng
