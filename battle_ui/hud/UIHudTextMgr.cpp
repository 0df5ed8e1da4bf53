/*
 * Shows short floating texts over world points, reusing text objects instead of destroying them.
 * CreateText uses the free text at the end of textPool, or has MakeText copy the template when
 * none is left, and places it on the canvas. A showing text sits in _showing, which LateUpdate
 * steps until the animation ends and the text goes back to the pool. Each text stores its own
 * index in _showing, and a change to that list must keep the two in step.
 */
#include "battle_ui/hud/UIHudTextMgr.h"

#include <algorithm>

#include "battle_ui/hud/EHudText.h"
#include "core/ui/UIMgr.h"
#include "engine/platform/Random.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kTextWidth = 600.f;
constexpr float kTextHeight = 120.f;
}  // namespace

eng::GameObject* UIHudTextMgr::Build(eng::Transform& canvas) {
    eng::GameObject* go = eng::CreateUIObject("UIHudTextMgr", &canvas);
    auto& rect = eng::RectTransform::Of(*go);
    // This rect has to cover the canvas exactly: CreateText works out a point in canvas
    // coordinates and writes it directly as the local position of a child.
    rect.set_anchorMin({0.f, 0.f});
    rect.set_anchorMax({1.f, 1.f});
    rect.set_sizeDelta({0.f, 0.f});
    rect.set_anchoredPosition({0.f, 0.f});
    go->AddComponent<UIHudTextMgr>();
    return go;
}

void UIHudTextMgr::Awake() {
    _instance = this;
    if (!textItem) {
        eng::GameObject* item = eng::CreateUIObject("HudText", &transform(), false);
        eng::RectTransform::Of(*item).set_sizeDelta({kTextWidth, kTextHeight});
        auto* label = item->AddComponent<eng::Text>();
        label->set_alignment(eng::TextAnchor::MiddleCenter);
        label->set_raycastTarget(false);
        item->AddComponent<eng::Outline>()->set_effectDistance({2.f, -2.f});
        item->AddComponent<EHudText>();
        textItem = item;
    }
}

void UIHudTextMgr::Start() {
    if (UIMgr* ui = UIMgr::Instance()) {
        _canvasRectTransform = ui->canvasRectTransform;
        _canvasCamera = ui->canvasCamera;
    }
}

EHudText* UIHudTextMgr::MakeText() {
    if (!textItem) return nullptr;
    eng::GameObject* copy = eng::Resources::Instantiate(*textItem, &transform());
    if (!copy) return nullptr;
    copy->set_name("HudText");
    auto* hud = copy->GetComponent<EHudText>();
    if (!hud) return nullptr;
    hud->textMgr = this;
    hud->Awake();  // links its own text and outline, not the template's
    ++_made;
    return hud;
}

void UIHudTextMgr::CreateText(const eng::Vector3& p_pos, const std::string& p_text, const eng::Color& p_color,
                              int p_fontSize) {
    eng::Vector3 pos = p_pos;
    const float now = eng::Time::realtimeSinceStartup();
    // Two texts at y = 2 in quick succession land at 2 and, say, 3.2. The compared point is then
    // 3.2, so a third at y = 2 is not raised.
    if (pos == _lastPos && now - _lastTime < kRepeatSeconds) pos.y += eng::Random::Range(kRaiseMin, kRaiseMax);
    _lastPos = pos;
    _lastTime = now;

    // Drop entries whose text is gone (never expected: texts live as long as the manager).
    while (!textPool.empty() && !textPool.back()) textPool.pop_back();
    if (textPool.empty()) {
        EHudText* made = MakeText();
        if (!made) return;
        textPool.emplace_back(made);
        made->_inPool = true;
    }

    // A second chance to find the canvas when no UIMgr existed at Start; if there is still none,
    // the text is placed at local (0, 0).
    if (!_canvasRectTransform) Start();
    eng::Vector2 local(0.f);
    if (_canvasRectTransform) {
        const eng::Vector2 screen = eng::RectTransformUtility::WorldToScreenPoint(eng::Camera::main(), pos);
        eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_canvasRectTransform, screen,
                                                                      _canvasCamera.get(), local);
    }
    EHudText* text = textPool.back().get();
    text->transform().set_localPosition({local.x, local.y, 0.f});
    text->Show(p_text, p_color, p_fontSize, kFontIndex);
}

void UIHudTextMgr::Recycle(EHudText& text) {
    // A text listed twice could be handed out for two messages at once, the second replacing the
    // first on screen.
    if (text._inPool) return;
    textPool.emplace_back(&text);
    text._inPool = true;
}

void UIHudTextMgr::TakeFromPool(EHudText& text) {
    if (!textPool.empty() && textPool.back().get() == &text) {
        textPool.pop_back();
        return;
    }
    auto it = std::find_if(textPool.begin(), textPool.end(), [&text](const auto& t) { return t.get() == &text; });
    if (it != textPool.end()) textPool.erase(it);
}

void UIHudTextMgr::StartShowing(EHudText& text, const EHudText::Motion& motion) {
    if (text._showing != EHudText::kNotShowing && text._showing < _showing.size()) {
        _showing[text._showing].motion = motion;  // shown again while showing: starts over
        return;
    }
    text._showing = static_cast<uint32_t>(_showing.size());
    _showing.push_back(Showing{&text, &text.transform(), motion});
}

void UIHudTextMgr::StopShowing(EHudText& text) {
    const uint32_t i = text._showing;
    text._showing = EHudText::kNotShowing;
    if (i < _showing.size() && _showing[i].text.get() == &text) RemoveShowing(i);
}

void UIHudTextMgr::RemoveShowing(size_t i) {
    // Fills the gap with the last entry, so nothing has to shift. With entries 0 to 3, removing 1
    // moves entry 3 into slot 1 and sets its stored index to 1.
    if (i + 1 != _showing.size()) {
        _showing[i] = _showing.back();
        if (EHudText* moved = _showing[i].text.get()) moved->_showing = static_cast<uint32_t>(i);
    }
    _showing.pop_back();
}

void UIHudTextMgr::LateUpdate() {
    const double now = eng::Time::timeAsDouble();
    for (size_t i = 0; i < _showing.size();) {
        Showing& s = _showing[i];
        EHudText* text = s.text.get();
        if (!text) {  // destroyed while showing
            RemoveShowing(i);
            continue;
        }
        // The subtraction is done in double and only the small difference becomes a float, so the
        // age stays accurate late in a long session.
        if (text->Animate(*s.transform, s.motion, static_cast<float>(now - s.motion.start))) {
            ++i;
            continue;
        }
        // After this call s refers to a different entry or to none, so only text is used from
        // here. i stays put, since the slot may now hold the former last entry, which still needs
        // its step this frame.
        StopShowing(*text);
        text->gameObject().SetActive(false);
        Recycle(*text);
    }
}
