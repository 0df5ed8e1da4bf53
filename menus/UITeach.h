#pragma once
// The tutorial overlays. UITeach darkens the screen, shows a step's text and, given a button,
// lifts that button above the mask (the overlay's second child) with the arrow on it; tapping
// the button does the button's own job and ends the step: the button goes back under its own
// parent at its own place, the arrow back under the overlay, and the overlay hides. A tap on
// the overlay is ignored while a button is lifted, otherwise it hides the overlay. The mask is
// black at 100/255 for step 613 (the lock image hidden) and 200/255 for every other step.
// UITeachPrompt is the lighter hint with the same mechanics: no mask change, no lock image,
// the button lifted without a sibling index and the arrow staying under the overlay.
// A step whose button is missing or not shown (a screen still to come) opens text-only, so a
// tap on the overlay closes it and nothing is left waiting for a button nobody can press; such
// a tap ends the chain.
//
// UITeach's chain, by the step just finished:
//   button tapped: 495 -> 496 on the ranked intro button; 487 -> 613 on the map tab; 613 -> the
//     lock image shown, 490 on the world map's talent button; 614 -> 615; 617 -> 618;
//     619 -> the editor's teach mask hidden, 620 on its shop button; 620 -> 621; 622 -> 623.
//     Steps 490 and 496 put the lifted button at its own local position, now under the
//     overlay, and the arrow 0.2 below it.
//   overlay tapped: 494 -> 495 on the ranked tab; 615 -> 616; 616 -> 617 on the home editor
//     button; 618 -> the editor's teach mask shown, 619 on the edit area; 621 -> the home shop
//     closed, 622 on the editor's back button.
//   any other step ends the chain.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TeachOverlay : public eng::Component {
public:
    eng::ObjectPtr<eng::Text> text_intro;
    eng::ObjectPtr<eng::GameObject> objArrow;
    int wordIdCache = 0;

    // The button lifted now, or null.
    eng::GameObject* liftedButton() const { return _btCache.get(); }

    void BtClickCallback();
    void SelfClickCallback();

    void Start() override;

protected:
    // What follows a step ended by its button or by a tap on the overlay; nothing by default.
    virtual void NextAfterButton(int) {}
    virtual void NextAfterSelf(int) {}
    // Puts the lifted button at its remembered local position under the overlay, with the
    // arrow `arrowDrop` world units below it.
    void PlaceAtOwnPosition(float arrowDrop);

    // Shows the step; `lift` places a lifted button (UITeach: sibling index 1).
    void ShowStep(int wordId, eng::GameObject* button, bool asSecondChild);
    void BuildTree(float maskAlpha);
    void RestoreButton();
    // The intro text at its place, or moved clear of the lifted button where that covers it.
    void PlaceIntro();

    static inline const eng::Vector2 kIntroPlace{0.f, -500.f};

    eng::ObjectPtr<eng::Image> _mask;
    eng::ObjectPtr<eng::GameObject> _btCache;
    eng::ObjectPtr<eng::GameObject> _btParent;
    eng::Vector3 _btLocalPos{0.f};
    int _btSiblingIndex = 0;
    bool _arrowOnButton = false;
};

class UITeach : public TeachOverlay {
public:
    static UITeach* Instance() { return _instance.get(); }
    static constexpr int kLightMaskWord = 613;
    // The step after 613 (the talent button) is the one that shows the lock image.
    static constexpr int kLockWord = 490;

    eng::ObjectPtr<eng::GameObject> objLock_home;

    void Show(int wordId, eng::GameObject* button);

    void Awake() override;

protected:
    void NextAfterButton(int word) override;
    void NextAfterSelf(int word) override;

private:
    static inline eng::ObjectPtr<UITeach> _instance;
};

class UITeachPrompt : public TeachOverlay {
public:
    static UITeachPrompt* Instance() { return _instance.get(); }

    void Show(int wordId, eng::GameObject* button);

    void Awake() override;

private:
    static inline eng::ObjectPtr<UITeachPrompt> _instance;
};
