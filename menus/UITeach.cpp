/*
 * Runs the tutorial as a chain of word ids over one reusable overlay. ShowStep sets the text and
 * may borrow a live button from another screen; a tap then restores that button, hides the overlay
 * and passes the finished id to NextAfterButton or NextAfterSelf, which may show the next step.
 * The remembered parent, local position and sibling index are the only record of where a borrowed
 * button belongs, so each path that ends a lift has to go through RestoreButton.
 */
#include "menus/UITeach.h"

#include <algorithm>
#include <array>

#include "core/config/WordTranslation.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "home/UIHome.h"
#include "home/UIHomeEditor.h"
#include "menus/UIMain.h"
#include "menus/UIWorld.h"
#include "online/UIPVP.h"

namespace {

constexpr float kArrowDrop = 0.2f;

// Takes a pointer to member so that one helper serves each editor widget. Without an editor it
// returns null, which ShowStep turns into a text-only step.
eng::GameObject* EditorPart(eng::ObjectPtr<eng::GameObject> UIHomeEditor::*part) {
    UIHomeEditor* editor = UIHomeEditor::Instance();
    return editor ? (editor->*part).get() : nullptr;
}

void SetTeachMask(bool shown) {
    if (eng::GameObject* mask = EditorPart(&UIHomeEditor::teachMask)) mask->SetActive(shown);
}

}  // namespace

void TeachOverlay::BuildTree(float maskAlpha) {
    using namespace widgets;
    _mask = gameObject().AddComponent<eng::Image>();
    _mask->set_color({0.f, 0.f, 0.f, maskAlpha});
    text_intro = Label(*Rect(transform(), "TextIntro", {900.f, 300.f}, kIntroPlace), 48);
    eng::GameObject* arrow = Rect(transform(), "Arrow", {80.f, 80.f});
    Picture(*arrow, {1.f, 0.85f, 0.2f, 1.f});
    objArrow = arrow;
    objArrow->SetActive(false);
}

void TeachOverlay::Start() {
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(this, &TeachOverlay::SelfClickCallback);
    // Hidden only after the tap listener is in place; from then on ShowStep switches the overlay
    // back on.
    gameObject().SetActive(false);
}

void TeachOverlay::ShowStep(int wordId, eng::GameObject* button, bool asSecondChild) {
    // Gives back a button still lifted by an earlier step; its remembered place would otherwise be
    // overwritten below and lost.
    RestoreButton();
    wordIdCache = wordId;
    if (text_intro) text_intro->set_text(WordTranslation::GetWord(wordId));
    if (button && button->activeInHierarchy()) {
        _btCache = button;
        // Parent, local position and sibling index are read before SetParent, which changes all
        // three.
        eng::Transform* parent = button->transform().parent();
        _btParent = parent ? &parent->gameObject() : nullptr;
        _btLocalPos = button->transform().localPosition();
        _btSiblingIndex = button->transform().GetSiblingIndex();
        button->transform().SetParent(&transform(), true);
        if (asSecondChild) button->transform().SetSiblingIndex(1);
        if (objArrow) {
            // Remembered so that RestoreButton knows to take the arrow back; otherwise it would
            // travel with the button to that button's own screen.
            _arrowOnButton = asSecondChild;
            if (_arrowOnButton) objArrow->transform().SetParent(&button->transform(), false);
            // Set after the reparenting, because SetParent with false keeps the local values and
            // so shifts the arrow in the world.
            objArrow->transform().set_position(button->transform().position());
            objArrow->SetActive(true);
        }
        // Added next to the button's own listeners, so one tap does the button's normal job and
        // also ends the step.
        UGUIEventListener::Get(*button)->onPointerClickNoParameter.AddListener(this, &TeachOverlay::BtClickCallback);
    } else if (objArrow) {
        objArrow->SetActive(false);
    }
    PlaceIntro();
    gameObject().SetActive(true);
}

// Starts from the default place each time, then compares the bounding boxes of button and text in
// canvas space. Without a lifted button, or when either has no canvas corners, the text stays at
// the default.
void TeachOverlay::PlaceIntro() {
    if (!text_intro) return;
    eng::RectTransform& text = eng::RectTransform::Of(text_intro->gameObject());
    text.set_anchoredPosition(kIntroPlace);
    eng::GameObject* button = _btCache.get();
    auto* buttonRect = button ? button->GetComponent<eng::RectTransform>() : nullptr;
    std::array<eng::Vector2, 4> b, t;
    if (!buttonRect || !buttonRect->GetCanvasCorners(b) || !text.GetCanvasCorners(t)) return;
    const auto span = [](const std::array<eng::Vector2, 4>& c, eng::Vector2& lo, eng::Vector2& hi) {
        lo = hi = c[0];
        for (const eng::Vector2& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
    };
    eng::Vector2 bLo, bHi, tLo, tHi;
    span(b, bLo, bHi);
    span(t, tLo, tHi);
    // Boxes that merely touch at an edge count as clear of each other.
    if (bHi.x <= tLo.x || bLo.x >= tHi.x || bHi.y <= tLo.y || bLo.y >= tHi.y) return;
    // The lifted button lies over the text: the text goes just above it, or just below it
    // when above would leave the canvas.
    const eng::RectTransform* canvas = text.rootCanvas() ? text.rootCanvas()->GetComponent<eng::RectTransform>() : nullptr;
    const float top = canvas ? canvas->rect().yMax() : tHi.y;
    const float gap = 10.f;
    // A text box from -650 to -350 under a button reaching up to -400 gets -400 + 10 + 650 = 260,
    // so its lower edge lands at -390, 10 above the button.
    float shift = bHi.y + gap - tLo.y;
    if (tHi.y + shift > top) shift = bLo.y - gap - tHi.y;
    // The shift is measured on the canvas but applied in local units. A text 300 high locally that
    // spans 150 on the canvas gives 0.5, so a shift of 100 becomes 200.
    const float perUnit = (tHi.y - tLo.y) / std::max(text.rect().height, 1.f);  // canvas units per local unit
    text.set_anchoredPosition(kIntroPlace + eng::Vector2(0.f, shift / perUnit));
}

void TeachOverlay::RestoreButton() {
    if (eng::GameObject* button = _btCache.get()) {
        UGUIEventListener::Get(*button)->onPointerClickNoParameter.RemoveListener(this, &TeachOverlay::BtClickCallback);
        // Back at its own place among its siblings too: a lifted area that lay under other
        // widgets (the editor's bar area) would otherwise come back on top and take their presses.
        if (eng::GameObject* parent = _btParent.get()) {
            button->transform().SetParent(&parent->transform(), false);
            button->transform().SetSiblingIndex(_btSiblingIndex);
        }
        // Lifting recalculated the local position for the overlay, so the remembered one has to be
        // written back under the old parent.
        button->transform().set_localPosition(_btLocalPos);
    }
    // Clearing the cache also lets SelfClickCallback react to taps on the overlay again.
    _btCache = nullptr;
    _btParent = nullptr;
    if (objArrow && _arrowOnButton) objArrow->transform().SetParent(&transform(), false);
    _arrowOnButton = false;
}

void TeachOverlay::BtClickCallback() {
    RestoreButton();
    if (objArrow) objArrow->SetActive(false);
    // The overlay hides before the chain goes on, because the next step switches it on again; the
    // other way round, the new step would be hidden at once.
    gameObject().SetActive(false);
    NextAfterButton(wordIdCache);
}

void TeachOverlay::SelfClickCallback() {
    if (_btCache) return;  // the lifted button must be tapped
    if (objArrow) objArrow->SetActive(false);
    gameObject().SetActive(false);
    NextAfterSelf(wordIdCache);
}

// Does nothing for a text-only step. The arrow is placed from the button's new world position, and
// the text is placed again because ShowStep had fitted it to the old one.
void TeachOverlay::PlaceAtOwnPosition(float arrowDrop) {
    eng::GameObject* button = _btCache.get();
    if (!button) return;
    button->transform().set_localPosition(_btLocalPos);
    if (objArrow) objArrow->transform().set_position(button->transform().position() - eng::Vector3(0.f, arrowDrop, 0.f));
    PlaceIntro();
}

void UITeach::Awake() {
    _instance = this;
    BuildTree(200.f / 255.f);
    using namespace widgets;
    eng::GameObject* lock = Rect(transform(), "ObjLock_home", {120.f, 120.f}, {0.f, 300.f});
    Picture(*lock, {0.6f, 0.6f, 0.65f, 1.f});
    objLock_home = lock;
}

void UITeach::Show(int wordId, eng::GameObject* button) {
    const bool light = wordId == kLightMaskWord;
    if (_mask) _mask->set_color({0.f, 0.f, 0.f, (light ? 100.f : 200.f) / 255.f});
    // The lock image belongs to the talent step alone; other chains (the home chain among
    // them) would show it as a stray square over their screens.
    if (objLock_home && wordId != kLockWord) objLock_home->SetActive(false);
    ShowStep(wordId, button, true);
}

void UITeachPrompt::Awake() {
    _instance = this;
    BuildTree(0.f);
    _mask->set_color({0.f, 0.f, 0.f, 0.01f});  // catches the tap; the hint does not darken
}

// The two follow-up hooks keep their empty defaults here, so a hint is a single step.
void UITeachPrompt::Show(int wordId, eng::GameObject* button) { ShowStep(wordId, button, false); }

// The argument is the step just finished. An id without a case ends the chain, since the overlay
// is already hidden by then.
void UITeach::NextAfterButton(int word) {
    UIMain* menu = UIMain::Instance();
    switch (word) {
        case 495: {
            UIPVP* pvp = UIPVP::Instance();
            Show(496, pvp ? pvp->btIntro.get() : nullptr);
            PlaceAtOwnPosition(kArrowDrop);
            break;
        }
        case 487: Show(613, menu ? menu->btMap.get() : nullptr); break;
        case 613: {
            // Switched on before Show, which leaves the image alone for kLockWord and hides it for
            // other ids.
            if (objLock_home) objLock_home->SetActive(true);
            UIWorld* world = UIWorld::Instance();
            Show(490, world ? world->btTalent.get() : nullptr);
            PlaceAtOwnPosition(kArrowDrop);
            break;
        }
        case 614: Show(615, nullptr); break;
        case 617: Show(618, nullptr); break;
        case 619:
            SetTeachMask(false);
            Show(620, EditorPart(&UIHomeEditor::btShop));
            break;
        case 620: Show(621, nullptr); break;
        case 622: Show(623, nullptr); break;
        default: break;
    }
}

void UITeach::NextAfterSelf(int word) {
    switch (word) {
        case 494: {
            UIMain* menu = UIMain::Instance();
            Show(495, menu ? menu->btActivity.get() : nullptr);
            break;
        }
        case 615: Show(616, nullptr); break;
        case 616: {
            UIHome* home = UIHome::Instance();
            Show(617, home ? home->btCtrl.get() : nullptr);
            break;
        }
        case 618:
            // The editor's mask covers step 619 only: tapping the lifted edit area removes it in
            // NextAfterButton, and if 619 opened as text only, the tap on the overlay removes it
            // in the default case below.
            SetTeachMask(true);
            Show(619, EditorPart(&UIHomeEditor::objEdit));
            break;
        case 621:
            // The shop panel closes first, so that the editor's back button can be reached for
            // step 622.
            if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uihomepvpshop) ui->ui.panel_uihomepvpshop->SetActive(false);
            Show(622, EditorPart(&UIHomeEditor::btBack));
            break;
        default:
            // A chain ended early (a step fell back to text) leaves no teaching mask behind.
            SetTeachMask(false);
            break;
    }
}
