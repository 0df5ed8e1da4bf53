#pragma once
// Small builders every panel uses to make its widget tree: a rect of a size at an anchored
// position, a rect stretched over its parent, a label (plain or showing a word), a picture, and
// a tappable button with the text of a word on it.
#include <string>

#include "core/config/WordTranslation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace widgets {

// A rect under `parent`, centred on its anchor (default: the parent's centre).
inline eng::GameObject* Rect(eng::Transform& parent, const std::string& name, eng::Vector2 size,
                             eng::Vector2 pos = {0.f, 0.f}, eng::Vector2 anchor = {0.5f, 0.5f}, bool active = true) {
    eng::GameObject* go = eng::CreateUIObject(name, &parent, active);
    auto& rect = eng::RectTransform::Of(*go);
    rect.set_anchorMin(anchor);
    rect.set_anchorMax(anchor);
    rect.set_sizeDelta(size);
    rect.set_anchoredPosition(pos);
    return go;
}

// A rect stretched over its parent.
inline eng::GameObject* Fill(eng::Transform& parent, const std::string& name, bool active = true) {
    eng::GameObject* go = eng::CreateUIObject(name, &parent, active);
    auto& rect = eng::RectTransform::Of(*go);
    rect.set_anchorMin({0.f, 0.f});
    rect.set_anchorMax({1.f, 1.f});
    rect.set_sizeDelta({0.f, 0.f});
    rect.set_anchoredPosition({0.f, 0.f});
    return go;
}

// A label that lets the pointer through.
inline eng::Text* Label(eng::GameObject& go, int fontSize, eng::TextAnchor align = eng::TextAnchor::MiddleCenter,
                        eng::Color color = {1.f, 1.f, 1.f, 1.f}, const std::string& text = "") {
    auto* label = go.AddComponent<eng::Text>();
    label->set_fontSize(fontSize);
    label->set_alignment(align);
    label->set_color(color);
    label->set_text(text);
    label->set_raycastTarget(false);
    return label;
}

// A picture; it catches the pointer only when asked.
inline eng::Image* Picture(eng::GameObject& go, eng::Color color, bool raycast = false, const std::string& sprite = "") {
    auto* image = go.AddComponent<eng::Image>();
    image->set_color(color);
    image->set_sprite(sprite);
    image->set_raycastTarget(raycast);
    return image;
}

// A label showing a word, shown again in the new language whenever the language changes.
inline eng::Text* WordLabel(eng::GameObject& go, int wordId, int fontSize,
                            eng::TextAnchor align = eng::TextAnchor::MiddleCenter, eng::Color color = {1.f, 1.f, 1.f, 1.f}) {
    eng::Text* label = Label(go, fontSize, align, color, WordTranslation::GetWord(wordId));
    auto* word = go.AddComponent<WordTranslation>();
    word->id = wordId;
    word->_text = label;
    return label;
}

// A coloured picture that takes the pointer, with the text of a word centred on it.
inline eng::GameObject* WordButton(eng::Transform& parent, const std::string& name, eng::Vector2 size, eng::Vector2 pos,
                                   int wordId, eng::Color color = {0.2f, 0.6f, 0.3f, 1.f}, int fontSize = 40) {
    eng::GameObject* bt = Rect(parent, name, size, pos);
    Picture(*bt, color, true);
    WordLabel(*Rect(bt->transform(), "Text", {size.x - 20.f, size.y - 10.f}), wordId, fontSize);
    return bt;
}

}  // namespace widgets
