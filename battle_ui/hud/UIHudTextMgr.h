#pragma once
// The floating-text service of the battle canvas: damage numbers, "Miss", heals and changes of
// maximum hit points over a world point.
//
// CreateText(position, text, colour, size):
//   1. a position equal to the previous text's, less than 0.2 s of real time after it, is raised
//      by a random 1 to 1.5 world units (the raised point is what the next text compares with);
//   2. the position and the real time are kept for the next text;
//   3. only when no free text is left is a new one made from the template;
//   4. the point is projected through the main camera and the canvas camera onto the canvas;
//   5. the free text last put back is shown there (EHudText, font 1).
// Texts are never destroyed; the pool holds as many as were ever on screen at once. The manager
// steps the animation of every showing text once a frame, in LateUpdate.
#include <string>
#include <vector>

#include "battle_ui/hud/EHudText.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class EHudText;

// The colours callers pass. Gray and green texts linger; black ones have no outline: they are
// told apart by exact comparison, so callers use these constants.
struct HudColor {
    static inline const eng::Color white{1.f, 1.f, 1.f, 1.f};
    static inline const eng::Color red{1.f, 0.f, 0.f, 1.f};
    static inline const eng::Color yellow{1.f, 0.92f, 0.016f, 1.f};
    static inline const eng::Color green{0.f, 1.f, 0.f, 1.f};
    static inline const eng::Color gray{0.5f, 0.5f, 0.5f, 1.f};
    static inline const eng::Color black{0.f, 0.f, 0.f, 1.f};
    static inline const eng::Color magenta{1.f, 0.f, 1.f, 1.f};
    static inline const eng::Color blue{0.f, 0.f, 1.f, 1.f};
};

class UIHudTextMgr : public eng::Component {
public:
    static UIHudTextMgr* Instance() { return _instance.get(); }

    static constexpr float kRepeatSeconds = 0.2f;  // real time within which a same point is raised
    static constexpr float kRaiseMin = 1.f;
    static constexpr float kRaiseMax = 1.5f;
    static constexpr int kFontIndex = 1;

    // The template of one text (inactive, carries an EHudText); made under the manager when not set.
    eng::ObjectPtr<eng::GameObject> textItem;
    // The free texts, taken from and put back at the end; a text leaves the list while it shows.
    std::vector<eng::ObjectPtr<EHudText>> textPool;

    void CreateText(const eng::Vector3& p_pos, const std::string& p_text, const eng::Color& p_color, int p_fontSize);

    // Texts made so far (free or showing).
    int madeCount() const { return _made; }
    // Where the last text was placed and when (real time).
    const eng::Vector3& lastPos() const { return _lastPos; }

    // Puts a text back into the pool (its animation has ended).
    void Recycle(EHudText& text);

    // Builds the manager's object under the canvas (stretched over it, drawn where it is placed).
    static eng::GameObject* Build(eng::Transform& canvas);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    friend class EHudText;
    EHudText* MakeText();
    void TakeFromPool(EHudText& text);
    void StartShowing(EHudText& text, const EHudText::Motion& motion);
    void StopShowing(EHudText& text);
    void RemoveShowing(size_t i);

    eng::ObjectPtr<eng::RectTransform> _canvasRectTransform;
    eng::ObjectPtr<eng::Camera> _canvasCamera;
    // Texts on screen, in no order, with what their animation needs, so the frame's loop reads
    // one list and the texts' transforms.
    struct Showing {
        eng::ObjectPtr<EHudText> text;
        eng::Transform* transform = nullptr;
        EHudText::Motion motion;
    };
    std::vector<Showing> _showing;
    eng::Vector3 _lastPos{0.f};
    float _lastTime = -1000.f;
    int _made = 0;
    static inline eng::ObjectPtr<UIHudTextMgr> _instance;
};
