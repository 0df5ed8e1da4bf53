#pragma once
// Pieces the home's list dialogs share: the dark backdrop with its box, a titled scroll list
// whose content is laid out top down by a VerticalLayoutGroupCustom, and the removal of every
// row under that content.
#include <string>
#include <vector>

#include "core/ui/UiWidgets.h"
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace home_widgets {

inline constexpr eng::Color kBoxColour{0.12f, 0.16f, 0.24f, 1.f};
inline constexpr eng::Color kGrey{0.35f, 0.35f, 0.4f, 1.f};
inline constexpr eng::Color kRed{0.75f, 0.25f, 0.2f, 1.f};

// A backdrop that takes every tap over the panel and the box the dialog lives in.
inline eng::Transform& Dialog(eng::Transform& panel, eng::Vector2 boxSize, int titleWord) {
    using namespace widgets;
    Picture(*Fill(panel, "Bg"), {0.02f, 0.03f, 0.06f, 0.85f}, true);
    eng::GameObject* box = Rect(panel, "Box", boxSize);
    Picture(*box, kBoxColour, true);
    WordLabel(*Rect(box->transform(), "Title", {boxSize.x - 80.f, 100.f}, {0.f, boxSize.y / 2.f - 70.f}), titleWord, 56);
    return box->transform();
}

// A vertical scroll view of `size` at `pos` whose content rows are laid out top down.
inline VerticalLayoutGroupCustom* ScrollList(eng::Transform& parent, eng::Vector2 size, eng::Vector2 pos) {
    using namespace widgets;
    eng::GameObject* view = Rect(parent, "Scroll", size, pos);
    Picture(*view, {0.f, 0.f, 0.f, 0.f}, true);
    view->AddComponent<eng::RectMask2D>();
    eng::GameObject* content = Rect(view->transform(), "Content", {size.x, size.y}, {0.f, 0.f}, {0.5f, 1.f});
    auto& contentRect = eng::RectTransform::Of(*content);
    contentRect.set_pivot({0.5f, 1.f});
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->content = &contentRect;
    scroll->horizontal = false;
    auto* layout = content->AddComponent<VerticalLayoutGroupCustom>();
    layout->spacing = 20.f;
    layout->padding.top = 10;
    layout->padding.bottom = 10;
    layout->childAlignment = eng::TextAnchor::UpperCenter;
    return layout;
}

// Shows or hides a linked object; nothing when it is not linked.
inline void Show(const eng::ObjectPtr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// Hides every row under the list and destroys it at the end of the frame.
inline void ClearRows(eng::Transform& list) {
    for (eng::Transform* row : std::vector<eng::Transform*>(list.children())) {
        row->gameObject().SetActive(false);
        eng::Destroy(&row->gameObject());
    }
}

}  // namespace home_widgets
