#pragma once
// The revive panel, opened 2 s after the player's hero dies outside ranked play.
//
// Opening: time scale 0; the revives left (word 317); with none left the run ends at once
// (End). Otherwise a countdown from 5 on real time, each second: the digit pops from 1.3 to 0.8
// in 0.98 s; wait while the in-battle lack-of-diamond panel or the reward popup is up; 1 s; wait
// while a rewarded video plays; one second less, and at 0 End.
// Diamonds (BtRevive): with fewer than 30 the lack panel opens and the countdown waits;
// otherwise -30 diamonds, one revive less, PersonController.Revive, the panel hides, the record
// is saved, analytics 81 once and 82. Video (BtReviveVideo): on success one revive less, Revive,
// the panel hides, analytics 93 once and 94 (saved with the next save); a failed video changes
// nothing. End: combatResult Fail, faillTimes + 1, the panel hides, inTheSettlement, and the
// settlement opens. Hiding sets time scale 1 when it is 0.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class UIRevive : public eng::Component {
public:
    static constexpr int kPrice = 30;
    static constexpr int kSeconds = 5;

    eng::ObjectPtr<eng::GameObject> btRevive;
    eng::ObjectPtr<eng::GameObject> btVideoRevive;
    eng::ObjectPtr<eng::Text> text_time;
    eng::ObjectPtr<eng::Text> text_times;
    eng::ObjectPtr<eng::Text> text_price;

    int time() const { return _time; }

    void BtRevive();
    void BtReviveVideo();
    // The run fails into the settlement.
    void End();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildTree();
    eng::Routine Countdown();
    void VideoFinished(bool ok);

    int _price = kPrice;
    int _time = kSeconds;
};
