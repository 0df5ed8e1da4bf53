/*
 * Shows one participant's name, portrait and progress towards the winning score. Build creates the
 * widgets, OnEnable finds the participant's actor and fills in the name and picture, and after
 * that the two SignalTower events keep the score and the occupier highlight current. The actor's
 * instance id is the key throughout: it selects the player record, the score entry and the
 * occupier.
 */
#include "battle/pvp/ScoreBar_tower.h"

#include <string>

#include "battle/pvp/SignalTower.h"
#include "battle/run/GameMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/scene/GameObject.h"
#include "player/hero/PersonController.h"
#include "player/pvp/VirtualPersonController.h"

namespace {

// Both fills use the same size and place, so the occupier's fill, made later, lies exactly over
// the plain one.
eng::Image* RowFill(eng::Transform& parent, const char* name, eng::Color colour) {
    eng::Image* image = widgets::Picture(*widgets::Rect(parent, name, {520.f, 24.f}, {40.f, 0.f}), colour);
    image->set_type(eng::ImageType::Filled);
    image->set_fillMethod(eng::FillMethod::Horizontal);
    image->set_fillOrigin(0);
    image->set_fillAmount(0.f);
    return image;
}

}  // namespace

ScoreBar_tower* ScoreBar_tower::Build(eng::GameObject& row, int p_participant) {
    using namespace widgets;
    // Made while hidden, so that its first showing already knows its participant.
    const bool shown = row.activeSelf();
    row.SetActive(false);
    auto* r = row.AddComponent<ScoreBar_tower>();
    r->participant = p_participant;
    eng::Transform& t = row.transform();
    r->image_head = Picture(*Rect(t, "image_head", {32.f, 32.f}, {-420.f, 0.f}), {1.f, 1.f, 1.f, 1.f});
    r->nickName = Label(*Rect(t, "nickName", {180.f, 32.f}, {-300.f, 0.f}), 24, eng::TextAnchor::MiddleLeft);
    r->bar = RowFill(t, "bar", {0.3f, 0.6f, 1.f, 1.f});
    r->bar_occupy = RowFill(t, "bar_occupy", {1.f, 0.85f, 0.2f, 1.f});
    r->score = Label(*Rect(t, "score", {120.f, 32.f}, {370.f, 0.f}), 24);
    // A row that was visible is enabled here, with the participant and the widgets already set; a
    // hidden row stays hidden until its owner shows it.
    row.SetActive(shown);
    return r;
}

// Subscribing here and not in OnEnable keeps repeated showings from adding the listeners again.
void ScoreBar_tower::Start() {
    SignalTower::SCORE_CHANG.AddListener(this, &ScoreBar_tower::EventScoreChange);
    SignalTower::OCCUPY_CHANG.AddListener(this, &ScoreBar_tower::EventOccupyChange);
}

void ScoreBar_tower::LinkTarget() {
    // The first actor found is kept. While there is none, every showing tries again; a negative
    // participant means that no one is assigned.
    if (targetPlayer || participant < 0) return;
    GameMgr* run = GameMgr::Instance();
    if (!run) return;
    eng::Component* actor = nullptr;
    switch (participant) {
        case 0: actor = run->player1_controller.get(); break;
        case 1: actor = run->virtualPlayer1_controller.get(); break;
        case 2: actor = run->virtualPlayer2_controller.get(); break;
        // Takes 3 and any higher number.
        default: actor = run->virtualPlayer3_controller.get(); break;
    }
    if (actor) targetPlayer = &actor->gameObject();
}

void ScoreBar_tower::OnEnable() {
    LinkTarget();
    if (bar_occupy) bar_occupy->gameObject().SetActive(false);
    // The row starts from zero at each showing and takes its recorded score at the next score
    // event.
    SetScore(0);
    GameMgr* run = GameMgr::Instance();
    if (!run || !targetPlayer) return;
    const int id = targetPlayer->GetInstanceID();
    // The third virtual player's record is the fallback, used when none of the other three ids
    // matches; its own id is not compared.
    const PvpVirtualPlayerDat* dat = &run->virtualPlayer3_dat;
    for (const PvpVirtualPlayerDat* d : {&run->selfPlayer_dat, &run->virtualPlayer1_dat, &run->virtualPlayer2_dat})
        if (d->instanceId == id) {
            dat = d;
            break;
        }
    if (nickName) nickName->set_text(dat->name);
    if (image_head)
        if (const RoleConfig* role = ConfigLoadMgr::roleConfigMgr.GetData(dat->roleID))
            image_head->set_sprite("Image/" + std::string(role->headIcon));
}

// With a winScore of 100, 25 points read "25/100" and fill a quarter. Both fills get the same
// amount, so showing or hiding the highlight does not move the bar's end. winScore must not be
// zero, as it is the divisor.
void ScoreBar_tower::SetScore(int n) {
    if (score) score->set_text(std::to_string(n) + "/" + std::to_string(SignalTower::winScore));
    const float ratio = static_cast<float>(n) / static_cast<float>(SignalTower::winScore);
    if (bar) bar->set_fillAmount(ratio);
    if (bar_occupy) bar_occupy->set_fillAmount(ratio);
}

// The event does not say whose score changed, so each row looks up its own id; a participant
// without an entry keeps the number already shown.
void ScoreBar_tower::EventScoreChange() {
    SignalTower* tower = SignalTower::Instance();
    if (!tower || !targetPlayer) return;
    auto it = tower->scoreRecord.find(targetPlayer->GetInstanceID());
    if (it != tower->scoreRecord.end()) SetScore(it->second);
}

void ScoreBar_tower::EventOccupyChange() {
    SignalTower* tower = SignalTower::Instance();
    if (!tower || !targetPlayer || !bar_occupy) return;
    // Compared on every change, so the former occupier's row switches its highlight off by the
    // same event that lights the new one.
    bar_occupy->gameObject().SetActive(tower->currentOccupyPlayer() == targetPlayer->GetInstanceID());
}
