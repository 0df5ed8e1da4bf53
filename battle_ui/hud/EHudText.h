#pragma once
// One floating text of UIHudTextMgr. Show leaves the pool, sets font, size, string and colour
// (an outline unless the colour is black), shows the text and starts its animation, in game time:
//   1. scale 1; drawn over the other texts; colour and outline opaque;
//   2. rises 100 canvas units in 0.7 s;
//   3. waits 0.2 s;
//   4. gray and green texts fade after 0.8 s and hold 1.1 s, every other colour fades at once
//      and holds 0.6 s;
//   5. the fade takes the alpha of text and outline from 1 to 0 in 0.2 s while the text grows to
//      1.5 times its size;
//   6. after the hold it hides and goes back to the pool.
// A text lives 0.8 s, or 1.3 s when gray or green; everything stands still at time scale 0.
// Rise and fade follow the engine's default tween curve; the manager steps every showing text
// in one loop per frame (Animate), so a text costs no tween or routine of its own.
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class UIHudTextMgr;

class EHudText : public eng::Component {
public:
    static constexpr float kRise = 100.f;
    static constexpr float kRiseSeconds = 0.7f;
    static constexpr float kFirstWait = 0.2f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kGrownScale = 1.5f;
    static constexpr float kLingerFadeDelay = 0.8f, kLingerHold = 1.1f;
    static constexpr float kFadeDelay = 0.f, kHold = 0.6f;

    eng::ObjectPtr<UIHudTextMgr> textMgr;
    // The two fonts by name; every text uses index 1.
    std::array<std::string, 2> fonts{"Normal", "Number"};
    eng::ObjectPtr<eng::Text> text;
    eng::ObjectPtr<eng::Outline> textOut;

    void Show(const std::string& p_text, const eng::Color& p_color, int p_fontSize, int p_fontIndex);

    // The font the text shows in.
    const std::string& font() const { return _font; }

    // Applies an alpha to the text colour and the outline colour.
    void AlphaValueChange(float alpha);

    void Awake() override { Link(); }

private:
    friend class UIHudTextMgr;
    void Link();
    // The animation of the showing text, kept in the manager's list: times in seconds since Show.
    struct Motion {
        double start = 0.0;  // game time of Show
        float fromY = 0.f, toY = 0.f;  // local heights the rise starts and ends at
        float fadeAt = 0.f;
        float endAt = 0.f;
        bool risen = false;
        bool faded = false;
    };
    // Poses the text (its transform `t`) for `elapsed` seconds of game time since Show; false
    // once it has ended.
    bool Animate(eng::Transform& t, Motion& motion, float elapsed);

    std::string _font;
    bool _inPool = false;        // listed in the manager's textPool
    uint32_t _showing = kNotShowing;  // place in the manager's list of showing texts
    static constexpr uint32_t kNotShowing = 0xffffffffu;
};
