#include "menus/UITeach.h"

#include "core/config/WordTranslation.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"

void TeachOverlay::BuildTree(float maskAlpha) {
    using namespace widgets;
    _mask = gameObject().AddComponent<eng::Image>();
    _mask->set_color({0.f, 0.f, 0.f, maskAlpha});
    text_intro = Label(*Rect(transform(), "TextIntro", {900.f, 300.f}, {0.f, -500.f}), 48);
    eng::GameObject* arrow = Rect(transform(), "Arrow", {80.f, 80.f});
    Picture(*arrow, {1.f, 0.85f, 0.2f, 1.f});
    objArrow = arrow;
    objArrow->SetActive(false);
}

void TeachOverlay::Start() {
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(this, &TeachOverlay::SelfClickCallback);
    gameObject().SetActive(false);
}

void TeachOverlay::ShowStep(int wordId, eng::GameObject* button, bool asSecondChild) {
    RestoreButton();
    wordIdCache = wordId;
    if (text_intro) text_intro->set_text(WordTranslation::GetWord(wordId));
    if (button && button->activeInHierarchy()) {
        _btCache = button;
        eng::Transform* parent = button->transform().parent();
        _btParent = parent ? &parent->gameObject() : nullptr;
        _btLocalPos = button->transform().localPosition();
        button->transform().SetParent(&transform(), true);
        if (asSecondChild) button->transform().SetSiblingIndex(1);
        if (objArrow) {
            _arrowOnButton = asSecondChild;
            if (_arrowOnButton) objArrow->transform().SetParent(&button->transform(), false);
            objArrow->transform().set_position(button->transform().position());
            objArrow->SetActive(true);
        }
        UGUIEventListener::Get(*button)->onPointerClickNoParameter.AddListener(this, &TeachOverlay::BtClickCallback);
    } else if (objArrow) {
        objArrow->SetActive(false);
    }
    gameObject().SetActive(true);
}

void TeachOverlay::RestoreButton() {
    if (eng::GameObject* button = _btCache.get()) {
        UGUIEventListener::Get(*button)->onPointerClickNoParameter.RemoveListener(this, &TeachOverlay::BtClickCallback);
        if (eng::GameObject* parent = _btParent.get()) button->transform().SetParent(&parent->transform(), false);
        button->transform().set_localPosition(_btLocalPos);
    }
    _btCache = nullptr;
    _btParent = nullptr;
    if (objArrow && _arrowOnButton) objArrow->transform().SetParent(&transform(), false);
    _arrowOnButton = false;
}

void TeachOverlay::BtClickCallback() {
    RestoreButton();
    if (objArrow) objArrow->SetActive(false);
    gameObject().SetActive(false);
}

void TeachOverlay::SelfClickCallback() {
    if (_btCache) return;  // the lifted button must be tapped
    if (objArrow) objArrow->SetActive(false);
    gameObject().SetActive(false);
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
    if (light && objLock_home) objLock_home->SetActive(false);
    ShowStep(wordId, button, true);
}

void UITeachPrompt::Awake() {
    _instance = this;
    BuildTree(0.f);
    _mask->set_color({0.f, 0.f, 0.f, 0.01f});  // catches the tap; the hint does not darken
}

void UITeachPrompt::Show(int wordId, eng::GameObject* button) { ShowStep(wordId, button, false); }
