/*
 * Builds a small nickname popup and writes each edit straight into the save data. Awake creates
 * the widgets, Start fills the field and attaches the listeners, and from then on NicknameEdited
 * does the work, sharing its length rule with UISet. Nothing waits for a confirmation, so the
 * buttons only close the panel.
 */
#include "menus/settings/UIChangeName.h"

#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "menus/PanelOrder.h"
#include "menus/heroes/HeroWords.h"
#include "menus/settings/SettingsWidgets.h"
#include "menus/settings/UISet.h"

void UIChangeName::Awake() {
    using namespace widgets;
    eng::Transform& root = transform();
    Picture(*Fill(root, "Bg"), {0.02f, 0.03f, 0.06f, 0.85f}, true);
    eng::GameObject* box = Rect(root, "Box", {860.f, 600.f});
    Picture(*box, {0.12f, 0.16f, 0.24f, 1.f}, true);
    eng::Transform& b = box->transform();
    WordLabel(*Rect(b, "Title", {800.f, 100.f}, {0.f, 210.f}), hero_words::kChangeName, 56);
    inputNickname = settings_widgets::Input(b, "inputNickname", hero_words::kNickname, 40.f, false);
    btChangeName = WordButton(b, "btChangeName", {320.f, 110.f}, {-180.f, -180.f}, hero_words::kOk);
    btClose = WordButton(b, "btClose", {320.f, 110.f}, {180.f, -180.f}, hero_words::kClose, settings_widgets::kGrey);
}

void UIChangeName::Start() {
    // Runs once, so the field is filled from nickName here and not on later showings. Setting it
    // without notifying, before the edit listener is attached, keeps this from counting as an
    // edit.
    if (const GameDataMgr* mgr = GameDataMgr::Instance(); mgr && inputNickname)
        inputNickname->SetTextWithoutNotify(mgr->gameData.nickName);
    UGUIEventListener::Get(*btClose)->onPointerClickNoParameter.AddListener(this, &UIChangeName::BtCloseCallback);
    UGUIEventListener::Get(*btChangeName)->onPointerClickNoParameter.AddListener(this, &UIChangeName::BtCloseCallback);
    if (inputNickname) inputNickname->onValueChanged.AddListener(this, &UIChangeName::NicknameEdited);
}

void UIChangeName::OnEnable() {
    RaiseOverMainMenu(gameObject());
    if (GameDataMgr* mgr = GameDataMgr::Instance()) mgr->gameData.nameSet = true;
}

void UIChangeName::NicknameEdited(const std::string& text) {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const std::string cut = UISet::LimitNickname(text, kAsciiLimit, kWideLimit);
    mgr->gameData.nickName = cut;
    // Twenty ASCII letters come back as 18; not notifying keeps this from calling NicknameEdited
    // again.
    if (inputNickname && cut != text) inputNickname->SetTextWithoutNotify(cut);
    mgr->Save(false);
}
