#pragma once
// Widget builders shared by the login and registration panels: the dim backdrop that takes
// every tap, the centred box with its title, a one-line text field with a hint, the
// show-password switch, and switching a password field between masked and plain text.
#include <string>

#include "core/ui/UiWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace account_widgets {

// A dim cover over the whole panel, so nothing under the panel can be reached.
inline void Backdrop(eng::GameObject& panel) {
    if (!panel.GetComponent<eng::Image>()) widgets::Picture(panel, {0.02f, 0.03f, 0.06f, 0.85f}, true);
}

inline eng::GameObject* Box(eng::Transform& parent, eng::Vector2 size) {
    eng::GameObject* box = widgets::Rect(parent, "Box", size);
    widgets::Picture(*box, {0.12f, 0.16f, 0.24f, 1.f}, true);
    return box;
}

inline eng::Text* Title(eng::GameObject& box, int wordId, float y) {
    return widgets::WordLabel(*widgets::Rect(box.transform(), "Title", {820.f, 100.f}, {0.f, y}), wordId, 56,
                              eng::TextAnchor::MiddleCenter, {1.f, 0.85f, 0.4f, 1.f});
}

// A field of 700 x 110 at height y, with its text and a hint shown while it is empty.
inline eng::InputField* Input(eng::Transform& parent, const std::string& name, int hintWord, float y, bool password,
                              float x = 0.f, float width = 700.f) {
    eng::GameObject* go = widgets::Rect(parent, name, {width, 110.f}, {x, y});
    widgets::Picture(*go, {0.9f, 0.92f, 0.96f, 1.f}, true);
    auto* field = go->AddComponent<eng::InputField>();
    eng::GameObject* textObject = widgets::Rect(go->transform(), "Text", {width - 40.f, 100.f});
    field->textComponent = widgets::Label(*textObject, 40, eng::TextAnchor::MiddleLeft, {0.08f, 0.1f, 0.15f, 1.f});
    eng::GameObject* hint = widgets::Rect(go->transform(), "Placeholder", {width - 40.f, 100.f});
    field->placeholder = widgets::WordLabel(*hint, hintWord, 38, eng::TextAnchor::MiddleLeft, {0.45f, 0.48f, 0.55f, 1.f});
    if (password) field->set_contentType(eng::ContentType::Password);
    return field;
}

// A switch (off: the password is masked) with its label to the right.
inline eng::Toggle* VisibilityToggle(eng::Transform& parent, const std::string& name, int labelWord, float y) {
    eng::GameObject* go = widgets::Rect(parent, name, {60.f, 60.f}, {-320.f, y});
    widgets::Picture(*go, {0.9f, 0.92f, 0.96f, 1.f}, true);
    eng::GameObject* mark = widgets::Rect(go->transform(), "Checkmark", {40.f, 40.f});
    auto* toggle = go->AddComponent<eng::Toggle>();
    toggle->graphic = widgets::Picture(*mark, {0.2f, 0.6f, 0.3f, 1.f});
    toggle->graphic->set_enabled(false);  // starts off: the password is masked
    widgets::WordLabel(*widgets::Rect(go->transform(), "Label", {560.f, 60.f}, {330.f, 0.f}), labelWord, 36,
                       eng::TextAnchor::MiddleLeft);
    return toggle;
}

// Plain text when visible, masked otherwise; the field is selected again so the change shows
// at once.
inline void ShowPassword(eng::InputField* field, bool visible) {
    if (!field) return;
    field->set_contentType(visible ? eng::ContentType::Standard : eng::ContentType::Password);
    field->ForceLabelUpdate();
    field->ActivateInputField();
}

}  // namespace account_widgets
