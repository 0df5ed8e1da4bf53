#pragma once
// Small builders for UI trees in tests: a centred rect of a size at an offset from its parent's
// centre, and the same with an Image so that it catches the pointer.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace test {

inline eng::GameObject* UiRect(eng::GameObject& parent, const std::string& name, eng::Vector2 size,
                               eng::Vector2 pos = {0.f, 0.f}) {
    eng::GameObject* go = eng::CreateUIObject(name, &parent.transform());
    auto& rt = eng::RectTransform::Of(*go);
    rt.set_sizeDelta(size);
    rt.set_anchoredPosition(pos);
    return go;
}

inline eng::GameObject* UiPanel(eng::GameObject& parent, const std::string& name, eng::Vector2 size,
                                eng::Vector2 pos = {0.f, 0.f}) {
    eng::GameObject* go = UiRect(parent, name, size, pos);
    go->AddComponent<eng::Image>();
    return go;
}

}  // namespace test
