#include "battle_ui/hud/EHudText.h"

#include <algorithm>

#include "battle_ui/hud/UIHudTextMgr.h"
#include "core/events/WaitForSecondsM.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

void EHudText::Link() {
    text = GetComponent<eng::Text>();
    textOut = GetComponent<eng::Outline>();
}

void EHudText::Show(const std::string& p_text, const eng::Color& p_color, int p_fontSize, int p_fontIndex) {
    if (textMgr && _inPool) {
        auto& pool = textMgr->textPool;
        if (!pool.empty() && pool.front().get() == this)
            pool.erase(pool.begin());
        else
            pool.erase(std::remove_if(pool.begin(), pool.end(), [this](const auto& t) { return t.get() == this; }),
                       pool.end());
    }
    _inPool = false;
    if (!text) Link();
    _font = fonts[static_cast<size_t>(std::clamp(p_fontIndex, 0, static_cast<int>(fonts.size()) - 1))];
    if (text) {
        text->set_fontSize(p_fontSize);
        text->set_text(p_text);
        text->set_color(p_color);
    }
    if (textOut) textOut->set_enabled(p_color != HudColor::black);
    gameObject().SetActive(true);
    StopAllCoroutines();
    StartCoroutine(Animation(p_color == HudColor::gray || p_color == HudColor::green));
}

void EHudText::AlphaValueChange(float alpha) {
    if (text) {
        eng::Color c = text->color();
        c.a = alpha;
        text->set_color(c);
    }
    if (textOut) {
        eng::Color c = textOut->effectColor();
        c.a = alpha;
        textOut->set_effectColor(c);
    }
}

eng::Routine EHudText::Animation(bool linger) {
    eng::Transform& t = transform();
    eng::Tween::Kill(t);
    eng::Tween::Kill(static_cast<const eng::Object&>(*this));
    t.set_localScale(eng::Vector3(1.f));
    t.SetAsLastSibling();
    if (textOut) textOut->set_effectColor({0.f, 0.f, 0.f, 1.f});
    AlphaValueChange(1.f);

    eng::Tween::LocalMoveY(t, t.localPosition().y + kRise, kRiseSeconds);
    co_await WaitForSecondsM::seconds_0_2_0;

    const float fadeDelay = linger ? kLingerFadeDelay : kFadeDelay;
    const float hold = linger ? kLingerHold : kHold;
    eng::Tween::Value(1.f, 0.f, kFadeSeconds, [this](float a) { AlphaValueChange(a); })
        .SetDelay(fadeDelay)
        .SetTarget(*this);
    eng::Tween::Scale(t, kGrownScale, kFadeSeconds).SetDelay(fadeDelay);
    co_await eng::WaitForSeconds(hold);

    gameObject().SetActive(false);
    if (textMgr) textMgr->Recycle(*this);
}
