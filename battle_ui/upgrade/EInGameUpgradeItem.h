#pragma once
// One reel of the level-up skill pick: two skill icons scroll down through a window and wrap
// back to the top with a fresh draw from the player's hero's level-up pool.
//
// Spin start (set_roll(true)): tweens on the reel stopped and its scale 1; each icon's "show"
// true and a fresh draw; _rollIndex 0, _speed 15; icon 0 at (0, 248), icon 1 at (0, 0).
// Each frame while spinning, for each icon in order (unscaled time, so at time scale 0 too):
//   1. down by _speed x the unscaled frame time, in reel units (kCanvasPerUnit canvas units
//      each, which gives a spin of about 2 s);
//   2. inside the window (0 <= y < 240) with another skill than the shown one: it becomes the
//      shown skill and textName shows its name;
//   3. below -248: back to (0, 248) with a fresh draw, one wrap more; at rollCount wraps the
//      spin ends ("SkillSelect02"), icon 0 to (0, 248), icon 1 to (0, 0), and nothing else is
//      handled that frame. After an even count the icon in the window holds the shown skill.
// Taking (BtItemCallback, ignored while spinning or once taken): time scale 1, otherSkills
// hidden, the reel grows to 1.5 in 0.5 s, both icons' "show" false, Close planned 0.51 s later,
// and eventSelectSkill raised. Close adds the skill (SkillSource::Upgrade) to the player's hero,
// puts its tip on the skill banner and hides the pick.
#include <array>
#include <vector>

#include "core/config/Configs.h"
#include "core/events/FreeEventListener.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EInGameUpgradeItem : public eng::Component {
public:
    static constexpr float kWindowTop = 240.f;
    static constexpr float kTop = 248.f;
    static constexpr float kWrapBelow = -248.f;
    static constexpr float kSpinSpeed = 15.f;
    static constexpr float kCanvasPerUnit = 50.f;  // the panel's scale: canvas units per reel unit
    static constexpr float kTakeScale = 1.5f;
    static constexpr float kTakeSeconds = 0.5f;
    static constexpr float kCloseDelay = 0.51f;

    struct ElementDat {
        eng::ObjectPtr<eng::RectTransform> transform;
        eng::ObjectPtr<eng::Animator> ani;
        eng::ObjectPtr<eng::Image> icon;
        const SkillConfig* config = nullptr;
        // A uniform draw from the player's hero's level-up pool; no skill from an empty pool.
        void Random();
    };

    // Raised when a reel is taken (the skill itself follows 0.51 s later).
    static inline FreeEventListener eventSelectSkill;

    std::vector<eng::ObjectPtr<eng::GameObject>> otherSkills;
    eng::ObjectPtr<eng::Text> textName;
    int rollCount = 6;
    std::array<ElementDat, 2> elements;

    bool roll() const { return _roll; }
    void set_roll(bool value);
    bool taken() const { return _banClick; }
    const SkillConfig* currentSkillConfig() const { return _currentSkillConfig; }
    int rollIndex() const { return _rollIndex; }

    void BtItemCallback();
    void Close();

    // Builds the reel's icons, name and button under its object.
    void BuildTree();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool _roll = false;
    int _rollIndex = 0;
    float _speed = 8.f;
    bool _banClick = false;
    const SkillConfig* _currentSkillConfig = nullptr;
};
