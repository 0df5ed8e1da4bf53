#pragma once
// The activity panel: three daily tasks that open a box worth one gold box key, the seven-day
// login row and the Dartfall run (chapter 1001, 5 tickets, a limited number of plays a day).
// Set-up at its first showing wires its buttons and subscribes, with a first run, to the
// activity-plays, task-progress and login events; the handlers stay for the panel's life, so
// the rows follow the record while it is hidden too. While shown, the countdown to the next
// local midnight ticks once a second of real time.
// Task box: only with all three tasks finished and the box not yet opened today. Dartfall start:
// nothing while greyed (no plays left), the refill panel below 5 tickets, else 5 tickets, the
// run, one play fewer, saved.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoginItem;
class TaskItem;

class UIActive : public eng::Component {
public:
    static constexpr int kDartfallChapter = 1001;
    static constexpr int kLoginDays = 7;
    static constexpr int kTaskBoxGoods = 1004;  // one gold box key

    std::array<eng::ObjectPtr<TaskItem>, 3> taskItems;
    eng::ObjectPtr<eng::Text> textTaskTotalPrograss;
    eng::ObjectPtr<eng::Image> taskTotalPrograss;  // fill bar
    eng::ObjectPtr<eng::Text> textTaskTime;
    eng::ObjectPtr<eng::GameObject> btTaskBox, objBox_lock, objBox_unlock, objBox_geted;
    std::array<eng::ObjectPtr<LoginItem>, kLoginDays> loginItems;
    eng::ObjectPtr<eng::GameObject> btStart_active_dartfall;  // carries the grey look
    eng::ObjectPtr<eng::Text> text_times_dartfall;
    eng::ObjectPtr<eng::GameObject> btBack;

    bool dartfallGrey() const;

    void BtBackCallback() { gameObject().SetActive(false); }
    void BtTaskBoxCallback();
    void BtStart_DartfallCallback();
    void EventActivityTimesCallback();
    void EventTaskPrograssCallback() { RefreshTaskItem(); }
    void EventLoginDayCallback();
    void RefreshTaskItem();
    void RefreshTaskTime();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void BuildTree();
    eng::Routine TickTaskTime();
};
