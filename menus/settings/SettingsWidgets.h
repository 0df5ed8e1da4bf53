#pragma once
// The text field the settings panels share: a light box with its text and a word shown while
// it is empty.
#include <string>

#include "core/ui/UiWidgets.h"
#include "engine/ui/InputField.h"

namespace settings_widgets {

inline constexpr eng::Color kGrey{0.35f, 0.35f, 0.4f, 1.f};

inline eng::InputField* Input(eng::Transform& parent, const std::string& name, int hintWord, float y, bool password,
                              float x = 0.f, float width = 700.f) {
    eng::GameObject* go = widgets::Rect(parent, name, {width, 110.f}, {x, y});
    widgets::Picture(*go, {0.9f, 0.92f, 0.96f, 1.f}, true);
    auto* field = go->AddComponent<eng::InputField>();
    field->textComponent = widgets::Label(*widgets::Rect(go->transform(), "Text", {width - 40.f, 100.f}), 40,
                                          eng::TextAnchor::MiddleLeft, {0.08f, 0.1f, 0.15f, 1.f});
    field->placeholder = widgets::WordLabel(*widgets::Rect(go->transform(), "Placeholder", {width - 40.f, 100.f}),
                                            hintWord, 38, eng::TextAnchor::MiddleLeft, {0.45f, 0.48f, 0.55f, 1.f});
    if (password) field->set_contentType(eng::ContentType::Password);
    return field;
}

}  // namespace settings_widgets
