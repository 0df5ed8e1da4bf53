/*
 * Builds the pause panel in code and fills its score board each time it is enabled. Awake has to
 * come first, as OnEnable writes into the rows that BuildTree makes. The board borrows the
 * settlement's ranking, which also refreshes the scores in GameMgr's records, so opening the panel
 * is more than a read. Where the home button leads is decided at the tap, from GameMgr's run kind
 * and PvpMgr's match kind.
 */
#include "online/pvp/UIPause_Pvp.h"

#include <string>

#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/ui/Selectable.h"
#include "online/pvp/EPvpItem.h"
#include "online/pvp/PvpMgr.h"
#include "online/pvp/UIPVPSettlement.h"

namespace {

eng::Button* AddButton(eng::Transform& parent, const std::string& name, eng::Vector2 pos, int word, eng::Color color) {
    eng::GameObject* go = widgets::WordButton(parent, name, {380.f, 130.f}, pos, word, color, 48);
    return go->AddComponent<eng::Button>();
}

}  // namespace

void UIPause_Pvp::Awake() { BuildTree(); }

void UIPause_Pvp::BuildTree() {
    using namespace widgets;
    eng::Transform& t = transform();
    Picture(*Fill(t, "Shade"), {0.f, 0.f, 0.f, 0.6f}, true);
    eng::GameObject* box = Rect(t, "Box", {1000.f, 1200.f});
    Picture(*box, {0.12f, 0.14f, 0.2f, 0.95f});
    eng::Transform& b = box->transform();
    WordLabel(*Rect(b, "Title", {900.f, 100.f}, {0.f, 520.f}), kTitleWord, 64);
    eng::GameObject* board = Rect(b, "Board", {960.f, 500.f}, {0.f, 160.f});
    // Row centres lie at y 180, 60, -60 and -180 on a board reaching from 250 to -250; item 0, the
    // top row, shows the leader.
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = EPvpItem::Build(board->transform(), "Item" + std::to_string(i),
                                   {0.f, 180.f - 120.f * static_cast<float>(i)});

    eng::GameObject* sound = Rect(b, "btSound", {360.f, 110.f}, {0.f, -250.f});
    Picture(*sound, {0.3f, 0.32f, 0.4f, 1.f}, true);
    WordLabel(*Rect(sound->transform(), "Label", {260.f, 100.f}, {-45.f, 0.f}), kSoundWord, 34);
    eng::GameObject* checkBox = Rect(sound->transform(), "CheckBox", {70.f, 70.f}, {130.f, 0.f});
    Picture(*checkBox, {0.12f, 0.12f, 0.16f, 1.f});
    btSound = sound->AddComponent<eng::Toggle>();
    btSound->graphic = Picture(*Rect(checkBox->transform(), "Checkmark", {54.f, 54.f}), {0.95f, 0.35f, 0.3f, 1.f});

    btHome = &AddButton(b, "btHome", {-220.f, -450.f}, kHomeWord, {0.85f, 0.45f, 0.2f, 1.f})->gameObject();
    btContinue = &AddButton(b, "btContinue", {220.f, -450.f}, kContinueWord, {0.25f, 0.7f, 0.35f, 1.f})->gameObject();
    // Wired with the tree: the panel may be tapped in the frame after it first shows.
    btHome->GetComponent<eng::Button>()->onClick.AddListener(this, &UIPause_Pvp::BtHomeCallback);
    btContinue->GetComponent<eng::Button>()->onClick.AddListener(this, &UIPause_Pvp::BtContinueCallback);
    // The stored switch is put into the toggle silently and before the listener is added, so
    // building the panel does not write the setting back. Without an AudioMgr the toggle keeps its
    // default state.
    if (AudioMgr* audio = AudioMgr::Instance()) btSound->SetIsOnWithoutNotify(audio->AudioSwitch() == 1);
    btSound->onValueChanged.AddListener(this, &UIPause_Pvp::BtSoundCallback);
}

void UIPause_Pvp::OnEnable() {
    GameMgr* game = GameMgr::Instance();
    if (!game) return;
    // These are pointers to GameMgr's live records: the values behind them may change while the
    // match runs, but the order and the rows stay as they were at opening.
    _dats = UIPVPSettlement::RankParticipants(*game);
    for (size_t i = 0; i < items.size() && i < _dats.size(); ++i)
        if (items[i]) items[i]->Set(*_dats[i]);
}

void UIPause_Pvp::BtHomeCallback() {
    GameMgr* game = GameMgr::Instance();
    // Both tests are needed: pvpModel starts as Normal and keeps its value after a match, so alone
    // it does not show that a ranked match is running.
    const bool ranked = game && game->chapterType == ChapterType::PVP && PvpMgr::pvpModel == PvpModel::Normal;
    if (ranked) {
        if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uipvpquit) ui->ui.panel_uipvpquit->SetActive(true);
        // Returns even when no quit panel could be opened, so home never leaves a ranked match
        // directly from here.
        return;
    }
    if (Global* app = Global::Instance()) app->ReturnMain();
}

void UIPause_Pvp::BtSoundCallback(bool p_value) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->set_AudioSwitch(p_value ? 1 : 0);
}
