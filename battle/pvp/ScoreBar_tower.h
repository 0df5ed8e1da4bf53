#pragma once
// One row of the HUD's ranked scoreboard: a participant's head, name, capture-point score out
// of 100 and a mark while it holds (or is capturing) the tower.
//   first start   hears SignalTower.SCORE_CHANG and OCCUPY_CHANG (no call now);
//   shown         the mark hidden, score 0, and the participant record whose instanceId is
//                 targetPlayer's (the player's own, then opponents 1 and 2, else opponent 3)
//                 gives the name and the head "Image/" + its hero's RoleConfig headIcon;
//   SCORE_CHANG   the score of targetPlayer's entry, when it has one;
//   OCCUPY_CHANG  the mark shown exactly while targetPlayer is the tower's currentOccupyPlayer.
// targetPlayer is the participant's scene object; a row built with a participant index (0 the
// hero, 1-3 the opponents) takes it from the run manager when it is first shown.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class ScoreBar_tower : public eng::Component {
public:
    eng::ObjectPtr<eng::GameObject> targetPlayer;
    eng::ObjectPtr<eng::Image> image_head;
    eng::ObjectPtr<eng::Image> bar;
    eng::ObjectPtr<eng::Image> bar_occupy;
    eng::ObjectPtr<eng::Text> score;
    eng::ObjectPtr<eng::Text> nickName;
    eng::ObjectPtr<eng::GameObject> objDeath;       // not used by the row
    eng::ObjectPtr<eng::Text> text_deathTime;       // not used by the row
    // 0 the player's hero, 1-3 the opponents; -1 when targetPlayer is linked directly.
    int participant = -1;

    // "n/100", both fills n / 100.
    void SetScore(int n);
    void EventScoreChange();
    void EventOccupyChange();

    // The row's widgets on `row` (one of the HUD's score bars), with the component.
    static ScoreBar_tower* Build(eng::GameObject& row, int p_participant);

    void Start() override;
    void OnEnable() override;

private:
    void LinkTarget();
};
