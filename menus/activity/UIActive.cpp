/*
 * Builds the activity panel in code, then keeps it in step with the saved record. Awake creates
 * the widgets and Start binds the buttons and the record's events to them, so the tree has to
 * exist before Start runs. Clicks change the record held by GameDataMgr and save it, while the
 * refresh methods read it to repaint. The Dartfall button carries its own state in its GraySprite:
 * the activity-plays handler sets it and the start handler obeys it.
 */
#include "menus/activity/UIActive.h"

#include <string>

#include "battle/run/ChapterType.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/TimeText.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/GraySprite.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIGoodsPrompt.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "menus/activity/LoginItem.h"
#include "menus/activity/TaskItem.h"
#include "menus/PanelOrder.h"

namespace {

constexpr int kWordTitle = 2309, kWordBack = 2112, kWordDartfall = 2315, kWordTaskBox = 2316;

}  // namespace

void UIActive::Awake() { BuildTree(); }

void UIActive::BuildTree() {
    using namespace widgets;
    // The last argument lets the backdrop take clicks, so a press beside the box does not reach
    // what lies beneath the panel.
    Picture(*Fill(transform(), "Bg"), {0.f, 0.f, 0.f, 0.7f}, true);
    eng::GameObject* box = Rect(transform(), "Box", {980.f, 1500.f});
    Picture(*box, {0.14f, 0.16f, 0.24f, 0.98f});
    eng::Transform& b = box->transform();
    Label(*Rect(b, "Title", {800.f, 90.f}, {0.f, 680.f}), 56)->set_text(WordTranslation::GetWord(kWordTitle));
    textTaskTime = Label(*Rect(b, "TextTaskTime", {400.f, 60.f}, {260.f, 600.f}), 34);

    // The three tasks.
    for (int i = 0; i < 3; ++i) {
        // The rows are 120 high and 140 apart, at y 500, 360 and 220, which leaves a gap of 20
        // between them.
        eng::GameObject* row = Rect(b, "Task" + std::to_string(i), {900.f, 120.f}, {0.f, 500.f - 140.f * i});
        Picture(*row, {0.2f, 0.23f, 0.33f, 1.f});
        auto* item = row->AddComponent<TaskItem>();
        item->textTask = Label(*Rect(row->transform(), "TextTask", {560.f, 100.f}, {-150.f, 0.f}), 34,
                               eng::TextAnchor::MiddleLeft);
        eng::GameObject* progress = Rect(row->transform(), "Progress", {220.f, 70.f}, {320.f, 0.f});
        Picture(*progress, {0.1f, 0.1f, 0.15f, 1.f});
        // The label has to stay a direct child of the progress box: TaskItem::Set hides the
        // label's parent at the goal. The finish mark below takes the same place and size, so the
        // two swap.
        item->textPrograss = Label(*Rect(progress->transform(), "Text", {200.f, 60.f}), 32);
        item->objFinish = Rect(row->transform(), "Finish", {220.f, 70.f}, {320.f, 0.f});
        Picture(*item->objFinish, {0.3f, 0.75f, 0.35f, 1.f});
        taskItems[i] = item;
    }
    // The bar and the box sit below the third task row, clear of it.
    eng::GameObject* bar = Rect(b, "TaskBar", {600.f, 40.f}, {-120.f, 80.f});
    Picture(*bar, {0.1f, 0.1f, 0.15f, 1.f});
    taskTotalPrograss = Picture(*Rect(bar->transform(), "Fill", {600.f, 40.f}), {0.95f, 0.7f, 0.2f, 1.f});
    taskTotalPrograss->set_type(eng::ImageType::Filled);
    taskTotalPrograss->set_fillMethod(eng::FillMethod::Horizontal);
    textTaskTotalPrograss = Label(*Rect(bar->transform(), "Text", {200.f, 40.f}), 30);
    // Centred at 80 and 150 high, the box reaches up to 155; the third task row ends at 220 - 60 =
    // 160, so 5 units stay free.
    btTaskBox = WordButton(b, "btTaskBox", {200.f, 150.f}, {340.f, 80.f}, kWordTaskBox, {0.25f, 0.3f, 0.45f, 1.f}, 30);
    objBox_lock = Rect(btTaskBox->transform(), "Lock", {60.f, 60.f}, {70.f, 50.f});
    Picture(*objBox_lock, {0.9f, 0.75f, 0.3f, 1.f}, false, "Image/lock");
    objBox_unlock = Rect(btTaskBox->transform(), "Unlock", {180.f, 20.f}, {0.f, -62.f});
    Picture(*objBox_unlock, {1.f, 0.85f, 0.2f, 1.f});
    objBox_geted = Rect(btTaskBox->transform(), "Geted", {60.f, 60.f}, {-70.f, 50.f});
    Picture(*objBox_geted, {0.3f, 0.75f, 0.35f, 1.f});

    // The login row.
    for (int i = 0; i < kLoginDays; ++i) {
        // Seven days, 134 apart and 124 wide, with gaps of 10: day 1 sits at -402, day 4 at -402 +
        // 134 * 3 = 0 and day 7 at 402, so the row is centred.
        eng::GameObject* day = Rect(b, "Login" + std::to_string(i + 1), {124.f, 180.f}, {-402.f + 134.f * i, -120.f});
        Picture(*day, {0.22f, 0.25f, 0.36f, 1.f}, true);
        auto* item = day->AddComponent<LoginItem>();
        item->bg_bright = Rect(day->transform(), "BgBright", {124.f, 180.f});
        Picture(*item->bg_bright, {0.95f, 0.8f, 0.3f, 0.6f});
        // The picture takes its own size (up to 120 high) in the middle; the day and the count
        // keep the bands above and below it.
        item->icon = Picture(*Rect(day->transform(), "Icon", {80.f, 80.f}, {0.f, 0.f}), {1.f, 1.f, 1.f, 1.f});
        item->textDay = Label(*Rect(day->transform(), "TextDay", {120.f, 30.f}, {0.f, 75.f}), 26);
        item->textCount = Label(*Rect(day->transform(), "TextCount", {120.f, 30.f}, {0.f, -75.f}), 26);
        item->canGet = Rect(day->transform(), "CanGet", {30.f, 30.f}, {48.f, 76.f});
        Picture(*item->canGet, {1.f, 0.1f, 0.1f, 1.f});
        item->objGeted = Rect(day->transform(), "Geted", {124.f, 180.f});
        Picture(*item->objGeted, {0.f, 0.f, 0.f, 0.55f});
        item->ani = day->AddComponent<eng::Animator>();
        item->ani->AddState("Pulse", 1.f, true);
        item->self = day;
        loginItems[i] = item;
    }

    // Dartfall.
    btStart_active_dartfall = WordButton(b, "btStart_active_dartfall", {420.f, 150.f}, {0.f, -400.f}, kWordDartfall,
                                         {0.85f, 0.45f, 0.15f, 1.f}, 44);
    // Added disabled, so the button starts in its normal look; dartfallGrey() counts the component
    // only while it is enabled.
    btStart_active_dartfall->AddComponent<GraySprite>()->set_enabled(false);
    text_times_dartfall = Label(*Rect(b, "TextTimes", {500.f, 50.f}, {0.f, -510.f}), 32);
    btBack = WordButton(b, "btBack", {300.f, 100.f}, {0.f, -660.f}, kWordBack, {0.35f, 0.35f, 0.4f, 1.f});
}

void UIActive::Start() {
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIActive::BtBackCallback);
    UGUIEventListener::Get(*btStart_active_dartfall)
        ->onPointerClickNoParameter.AddListener(this, &UIActive::BtStart_DartfallCallback);
    UGUIEventListener::Get(*btTaskBox)->onPointerClickNoParameter.AddListener(this, &UIActive::BtTaskBoxCallback);
    // The last argument runs each handler once on subscribing. BuildTree leaves the task, login
    // and plays texts without content, so this first run is what fills them.
    GameDataMgr::eventActivityTimes.AddListener(this, &UIActive::EventActivityTimesCallback, true);
    GameDataMgr::eventTaskPrograss.AddListener(this, &UIActive::EventTaskPrograssCallback, true);
    GameDataMgr::eventLoginRewardGet.AddListener(this, &UIActive::EventLoginDayCallback, true);
}

void UIActive::OnEnable() {
    RaiseOverMainMenu(gameObject());
    StartCoroutine(TickTaskTime());
}

eng::Routine UIActive::TickTaskTime() {
    // The loop has no exit of its own. The text is refreshed before the first wait, so a newly
    // opened panel does not show an old countdown for a second.
    for (;;) {
        RefreshTaskTime();
        co_await eng::WaitForSecondsRealtime(1.f);
    }
}

void UIActive::RefreshTaskTime() {
    if (!textTaskTime) return;
    // At 21:14:30 the span to the next midnight is 2 hours, 45 minutes and 30 seconds. Hours come
    // from the total, minutes and seconds from the remainder.
    const eng::TimeSpan left = eng::Clock::Today().AddDays(1) - eng::Clock::Now();
    textTaskTime->set_text(eng::Format("{0}:{1}:{2}", TwoDigits(static_cast<int>(left.TotalHours())),
                                       TwoDigits(left.Minutes()), TwoDigits(left.Seconds())));
}

void UIActive::RefreshTaskItem() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const GameData& data = mgr->gameData;
    for (int i = 0; i < 3; ++i)
        if (taskItems[i]) taskItems[i]->Set(i);
    if (textTaskTotalPrograss) textTaskTotalPrograss->set_text(eng::Format("{0}/{1}", data.taskTotalPrograss, 3));
    if (taskTotalPrograss) taskTotalPrograss->set_fillAmount(static_cast<float>(data.taskTotalPrograss) / 3.f);
    // Three looks of the box: below 3 finished tasks the lock shows, at 3 the unlocked bar shows,
    // and once claimed the lock returns together with the claimed mark. A claimed flag with fewer
    // than 3 tasks still gives the plain lock, because opened also needs done.
    const bool done = data.taskTotalPrograss >= 3;
    const bool opened = done && data.taskRewardGeted;
    if (objBox_lock) objBox_lock->SetActive(!done || opened);
    if (objBox_unlock) objBox_unlock->SetActive(done && !opened);
    if (objBox_geted) objBox_geted->SetActive(opened);
}

void UIActive::BtTaskBoxCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    // A second press ends here, since the flag is set before the key is added; one set of three
    // tasks gives one key.
    if (data.taskTotalPrograss < 3 || data.taskRewardGeted) return;
    data.taskRewardGeted = true;
    data.set_boxKey_gold(data.boxKey_gold() + 1);
    if (UIGoodsPrompt* prompt = UIGoodsPrompt::Instance()) {
        // The prompt displays the reward; the key itself was added to the record above, so it is
        // granted even when no prompt exists.
        const GoodsDat goods[] = {GoodsDat{kTaskBoxGoods, 1}};
        prompt->Show(goods);
    }
    // Repaints at once, so the box changes from unlocked to claimed without waiting for the next
    // task-progress event.
    RefreshTaskItem();
    mgr->Save(false);
}

void UIActive::EventLoginDayCallback() {
    // The array counts from 0 and the days from 1: loginItems[0] shows day 1.
    for (int i = 0; i < kLoginDays; ++i)
        if (loginItems[i]) loginItems[i]->Set(i + 1);
}

bool UIActive::dartfallGrey() const {
    // A missing button or component reads as not grey, so the start is then not blocked by this
    // test.
    const GraySprite* grey = btStart_active_dartfall ? btStart_active_dartfall->GetComponent<GraySprite>() : nullptr;
    return grey && grey->enabled();
}

void UIActive::EventActivityTimesCallback() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const int times = mgr->gameData.dartfall_activityTimes();
    if (text_times_dartfall) text_times_dartfall->set_text(eng::Format(WordTranslation::GetWord(379), times));
    // Zero or fewer plays turn the button grey, and a later count above zero clears it again.
    if (btStart_active_dartfall)
        if (GraySprite* grey = btStart_active_dartfall->GetComponent<GraySprite>()) grey->set_enabled(times <= 0);
}

void UIActive::BtStart_DartfallCallback() {
    // The grey look is the plays-left test of this handler, which does not read the count itself.
    // EventActivityTimesCallback must therefore have run for the current count.
    if (dartfallGrey()) return;
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    if (data.ticket() < Global::ticket_normalLevelPrice) {
        if (UIMgr* ui = UIMgr::Instance(); ui && ui->ui.panel_uiticketbuy) ui->ui.panel_uiticketbuy->SetActive(true);
        return;
    }
    // Checked before anything is spent: without a run manager neither tickets nor a play are lost.
    GameMgr* game = GameMgr::Instance();
    if (!game) {
        eng::Log::Error("UIActive: no run manager, Dartfall cannot start");
        return;
    }
    // Tickets go before the run starts and the play after it; the single save at the end then
    // stores both changes together.
    data.set_ticket(data.ticket() - Global::ticket_normalLevelPrice);
    game->StartGame(kDartfallChapter, ChapterType::Activity_Dartfall);
    data.set_dartfall_activityTimes(data.dartfall_activityTimes() - 1);
    mgr->Save(false);
}
