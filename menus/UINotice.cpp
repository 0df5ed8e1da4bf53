/*
 * Feeds the server's notice text into a scrolling label and folds or unfolds the banner around it.
 * Start subscribes to the notice event once; each event sets the text, puts it back at startX and
 * works out endX, where Update wraps the scroll. Show tweens the vertical scale and leaves the
 * deactivation to the delayed Hide.
 */
#include "menus/UINotice.h"

#include <string>

#include "engine/tween/Tween.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "online/ServerMgr.h"

void UINotice::Start() {
    RegisterInvoke("Hide", &UINotice::Hide);
    if (!_subscribed) {
        _subscribed = true;
        ServerMgr::eventNotice.AddListener(this, &UINotice::EventNoticeCallback, true);
    }
}

void UINotice::OnEnable() { SetTextX(static_cast<float>(startX)); }

void UINotice::EventNoticeCallback() {
    ServerMgr* server = ServerMgr::Instance();
    if (!server) return;
    const std::string& text = server->notice();
    if (textNotice) textNotice->set_text(text);
    SetTextX(static_cast<float>(startX));
    // Characters, not bytes: continuation bytes of UTF-8 do not count.
    int chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0u) != 0x80u) ++chars;
    // The limit grows with the text: at unitX 45, ten characters give -450 - 290 = -740, and an
    // empty text gives -290.
    endX = -static_cast<float>(unitX * chars) - kTailX;
}

void UINotice::Update() {
    if (!textNotice) return;
    auto& rect = eng::RectTransform::Of(textNotice->gameObject());
    const float x = rect.anchoredPosition().x - kScrollSpeed * eng::Time::deltaTime();
    SetTextX(x < endX ? static_cast<float>(startX) : x);
}

void UINotice::SetTextX(float x) {
    if (!textNotice) return;
    auto& rect = eng::RectTransform::Of(textNotice->gameObject());
    rect.set_anchoredPosition({x, 0.f});
}

void UINotice::Show(bool open) {
    // Registered here as well as in Start, because the world map builds the banner inactive and
    // may call Show before Start has run.
    RegisterInvoke("Hide", &UINotice::Hide);
    eng::Tween::Kill(transform());
    if (open) {
        gameObject().SetActive(true);
        transform().set_localScale({1.f, 0.f, 1.f});
        eng::Tween::Scale(transform(), eng::Vector3(1.f, 1.f, 1.f), 0.2f);
        if (noticeArrow) noticeArrow->transform().set_localScale({1.f, 1.f, 1.f});
        return;
    }
    if (IsInvoking("Hide")) return;
    eng::Tween::Scale(transform(), eng::Vector3(1.f, 0.f, 1.f), 0.3f);
    Invoke("Hide", 0.2f);
    if (noticeArrow) noticeArrow->transform().set_localScale({1.f, -1.f, 1.f});
}
