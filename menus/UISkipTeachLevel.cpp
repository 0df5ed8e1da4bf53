/*
 * Builds the box that asks whether to skip the tutorial, then wires its two buttons. Confirming
 * reports the event, ends the run through GameMgr and hides the panel; cancelling only hides it.
 */
#include "menus/UISkipTeachLevel.h"

#include "battle/run/GameMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "menus/heroes/HeroWords.h"
#include "online/SDKEventMgr.h"

void UISkipTeachLevel::Awake() {
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(root, "Box", {820.f, 520.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f});
    eng::Transform& b = box->transform();
    WordLabel(*Rect(b, "Text", {760.f, 200.f}, {0.f, 100.f}), hero_words::kSkipAsk, 48);
    btAffirm = WordButton(b, "btAffirm", {300.f, 110.f}, {-170.f, -150.f}, hero_words::kSkip);
    btClose = WordButton(b, "btClose", {300.f, 110.f}, {170.f, -150.f}, hero_words::kCancel, {0.35f, 0.35f, 0.4f, 1.f});
}

void UISkipTeachLevel::Start() {
    // Both buttons are dereferenced directly, which relies on Awake having built them first.
    UGUIEventListener::Get(*btAffirm)->onPointerClickNoParameter.AddListener(this, &UISkipTeachLevel::BtAffirmCallback);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UISkipTeachLevel::BtCloseCallback);
}

void UISkipTeachLevel::BtAffirmCallback() {
    // Analytics and run manager are looked up separately: if one is missing, only its own call is
    // skipped and the panel still hides.
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) sdk->SendEvent(kSkipEvent, false);
    if (GameMgr* game = GameMgr::Instance()) game->PassGame();
    gameObject().SetActive(false);
}
