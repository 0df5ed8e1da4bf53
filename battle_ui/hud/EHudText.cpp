/*
 * Shows one floating text and poses it over time. Show resets what the last use left behind, works
 * out the timings and passes them to the manager, which then calls Animate with the elapsed time
 * until it returns false.
 */
#include "battle_ui/hud/EHudText.h"

#include <algorithm>

#include "battle_ui/hud/UIHudTextMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace {
// Frame times are sums of 1/60 steps; this keeps a phase that ends on a frame ending there.
constexpr float kTimeEpsilon = 1e-5f;

// Progress through a phase of `length` seconds `t` seconds in, on the default tween curve.
float Progress(float t, float length) {
    // Also keeps the ratio below from passing 1 when a long frame overshoots the phase.
    if (t + kTimeEpsilon >= length) return 1.f;
    return eng::Evaluate(eng::kDefaultEase, t / length);
}
}  // namespace

void EHudText::Link() {
    text = GetComponent<eng::Text>();
    textOut = GetComponent<eng::Outline>();
}

void EHudText::Show(const std::string& p_text, const eng::Color& p_color, int p_fontSize, int p_fontIndex) {
    if (!textMgr) textMgr = UIHudTextMgr::Instance();
    // The pool entry goes first, so the manager cannot hand out a text that is already showing.
    if (textMgr && _inPool) textMgr->TakeFromPool(*this);
    _inPool = false;
    if (!text) Link();
    // Out-of-range indexes are clamped: -1 gives "Normal" and 5 gives "Number".
    _font = fonts[static_cast<size_t>(std::clamp(p_fontIndex, 0, static_cast<int>(fonts.size()) - 1))];
    if (text) {
        text->set_fontSize(p_fontSize);
        text->set_text(p_text);
        text->set_color(p_color);
    }
    if (textOut) textOut->set_enabled(p_color != HudColor::black);
    gameObject().SetActive(true);

    eng::Transform& t = transform();
    t.set_localScale(eng::Vector3(1.f));
    t.SetAsLastSibling();
    if (textOut) textOut->set_effectColor({0.f, 0.f, 0.f, 1.f});
    // A reused text was faded to 0; this also replaces the alpha passed in p_color.
    AlphaValueChange(1.f);

    const bool linger = p_color == HudColor::gray || p_color == HudColor::green;
    Motion motion;
    motion.start = eng::Time::timeAsDouble();
    // The rise starts from the current height, so the text must be positioned before Show.
    motion.fromY = t.localPosition().y;
    motion.toY = motion.fromY + kRise;
    // Gray and green fade from 1.0 s and end at 1.3 s; other colours fade from 0.2 s and end at
    // 0.8 s. The rise runs from 0 to 0.7 s alongside, so those other colours fade while still
    // rising.
    motion.fadeAt = kFirstWait + (linger ? kLingerFadeDelay : kFadeDelay);
    motion.endAt = kFirstWait + (linger ? kLingerHold : kHold);
    if (textMgr) textMgr->StartShowing(*this, motion);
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

bool EHudText::Animate(eng::Transform& t, Motion& motion, float elapsed) {
    // Ends without a last pose, since both phases are over by then; a long frame may skip them,
    // and Show resets scale and alpha anyway.
    if (elapsed + kTimeEpsilon >= motion.endAt) return false;
    if (!motion.risen) {
        const float p = Progress(elapsed, kRiseSeconds);
        eng::Vector3 pos = t.localPosition();
        pos.y = motion.fromY + (motion.toY - motion.fromY) * p;
        t.set_localPosition(pos);
        motion.risen = p >= 1.f;
    }
    if (!motion.faded && elapsed + kTimeEpsilon >= motion.fadeAt) {
        // The tolerance above can let the fade begin slightly early, so the negative difference is
        // cut to 0.
        const float p = Progress(std::max(0.f, elapsed - motion.fadeAt), kFadeSeconds);
        AlphaValueChange(1.f - p);
        t.set_localScale(eng::Vector3(1.f + (kGrownScale - 1.f) * p));
        motion.faded = p >= 1.f;
    }
    return true;
}
