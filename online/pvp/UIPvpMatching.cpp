/*
 * Runs the panel as two coroutines that share _searching: Reveal shows the participants slot by
 * slot and then clears the flag, while CountTime reads it on each pass to choose between the
 * seconds and the found word. OnEnable fills the participant records before it starts them,
 * because ShowSlot reads those records. BeginMatch is the last step of Reveal, so it is reached
 * only when the panel stayed shown to the end.
 */
#include "online/pvp/UIPvpMatching.h"

#include <string>

#include "battle/run/GameMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "menus/PanelOrder.h"
#include "online/SDKEventMgr.h"
#include "online/pvp/EMatchingItem.h"

namespace {
constexpr int kTitleWord = 2852;
constexpr int kSearchingWord = 2850;
constexpr int kCancelWord = 2851;
}  // namespace

void UIPvpMatching::Awake() {
    BuildTree();
    RaiseOverMainMenu(gameObject());
}

void UIPvpMatching::BuildTree() {
    using namespace widgets;
    eng::Transform& t = transform();
    Picture(*Fill(t, "Bg"), {0.04f, 0.05f, 0.1f, 0.96f}, true);
    WordLabel(*Rect(t, "Title", {900.f, 110.f}, {0.f, 640.f}), kTitleWord, 64, eng::TextAnchor::MiddleCenter,
              {1.f, 0.85f, 0.3f, 1.f});
    text_time = Label(*Rect(t, "TextTime", {600.f, 140.f}, {0.f, 470.f}), 96);
    objSearchText = Rect(t, "ObjSearchText", {800.f, 70.f}, {0.f, 360.f});
    WordLabel(*objSearchText, kSearchingWord, 40);

    eng::GameObject* slots = Rect(t, "Slots", {960.f, 460.f}, {0.f, 0.f});
    p1 = EMatchingItem::Build(slots->transform(), "P1", {-360.f, 0.f});
    p2 = EMatchingItem::Build(slots->transform(), "P2", {-120.f, 0.f});
    p3 = EMatchingItem::Build(slots->transform(), "P3", {120.f, 0.f});
    p4 = EMatchingItem::Build(slots->transform(), "P4", {360.f, 0.f});

    btCannel = WordButton(t, "BtCannel", {360.f, 120.f}, {0.f, -480.f}, kCancelWord, {0.6f, 0.25f, 0.2f, 1.f});
    UGUIEventListener::Get(*btCannel)->onPointerClickNoParameter.AddListener(this, &UIPvpMatching::BtCannelCallback);
}

void UIPvpMatching::OnEnable() {
    // 1.
    _searching = true;
    if (objSearchText) objSearchText->SetActive(PvpMgr::pvpModel == PvpModel::Normal);
    // 2.
    if (GameMgr* game = GameMgr::Instance()) game->SetVirtualPlayerDat();
    else eng::Log::Error("UIPvpMatching: no run manager to fill the participants");
    // 3.
    if (btCannel) btCannel->SetActive(true);
    // Slot 1 is left out because Reveal fills it before its first wait.
    for (EMatchingItem* slot : {p2.get(), p3.get(), p4.get()})
        if (slot) slot->Loading(true);
    // _searching must be true again before either routine starts; otherwise a second showing would
    // open with the found word left from the previous one.
    StartCoroutine(CountTime());
    StartCoroutine(Reveal());
}

void UIPvpMatching::OnDisable() {
    // The pulse is a tween of its own, not a part of the CountTime routine, so it is stopped
    // separately.
    if (text_time) eng::Tween::Kill(text_time->transform());
}

void UIPvpMatching::BtCannelCallback() { gameObject().SetActive(false); }

// Takes a pointer to a member, so Reveal can name a participant without holding the run manager
// across its waits: the manager is looked up anew for each slot. Without a slot or a manager
// nothing changes.
void UIPvpMatching::ShowSlot(EMatchingItem* slot, PvpVirtualPlayerDat GameMgr::*record) {
    GameMgr* game = GameMgr::Instance();
    if (slot && game) slot->SetRole(game->*record);
}

eng::Routine UIPvpMatching::Reveal() {
    const bool ranked = PvpMgr::pvpModel == PvpModel::Normal;
    ShowSlot(p1.get(), &GameMgr::selfPlayer_dat);
    co_await eng::WaitForSeconds(ranked ? eng::Random::Range(0.f, kRankedFirstWait) : kPracticeWait);
    ShowSlot(p2.get(), &GameMgr::virtualPlayer1_dat);
    if (ranked) co_await eng::WaitForSeconds(eng::Random::Range(0.f, kRankedNextWait));
    ShowSlot(p3.get(), &GameMgr::virtualPlayer2_dat);
    if (ranked) co_await eng::WaitForSeconds(eng::Random::Range(0.f, kRankedNextWait));
    ShowSlot(p4.get(), &GameMgr::virtualPlayer3_dat);
    // From here the button can no longer stop the match; 3 s remain, kFoundWait plus kStartWait.
    if (btCannel) btCannel->SetActive(false);
    co_await eng::WaitForSeconds(kFoundWait);
    // CountTime sees this on its next pass. It sleeps one real second at a time, so at time scale
    // 1 the found word can appear up to about a second later, still within the 2 s of kStartWait.
    _searching = false;
    co_await eng::WaitForSeconds(kStartWait);
    BeginMatch();
}

void UIPvpMatching::BeginMatch() {
    // Hiding ends this panel's routines; the rest of this call still runs.
    gameObject().SetActive(false);
    if (GameMgr* game = GameMgr::Instance()) game->StartGame(kPvpChapter, ChapterType::PVP);
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    // Must come before Save, so that the stored record holds the reduced ticket count.
    ChargeEntry(mgr->gameData, PvpMgr::pvpModel);
    if (SDKEventMgr* sdk = SDKEventMgr::Instance()) {
        if (PvpMgr::pvpModel == PvpModel::Test) {
            sdk->SendEvent(kPracticeEvent, false);
            sdk->SendEvent(kPracticeTimesEvent, true);
        } else {
            sdk->SendEvent(kRankedEvent, false);
        }
    }
    mgr->Save(false);
}

// Ranked example: with 2 ranked tickets, 1 is left and the ordinary tickets are untouched; with 0
// ranked and 8 ordinary tickets, 3 ordinary ones are left. The balance is a precondition, since
// nothing here compares it with the price.
void UIPvpMatching::ChargeEntry(GameData& data, PvpModel model) {
    if (model == PvpModel::Test) data.set_ticket(data.ticket() - kPracticePrice);
    else if (data.pvp_ticket() > 0) data.set_pvp_ticket(data.pvp_ticket() - kRankedPvpPrice);
    else data.set_ticket(data.ticket() - kRankedTicketPrice);
}

eng::Routine UIPvpMatching::CountTime() {
    _time = 0;
    for (;;) {
        // Tested on each pass, so the routine also ends by itself when the panel is hidden or the
        // text is gone.
        if (!gameObject().activeInHierarchy() || !text_time) co_return;
        text_time->set_text(_searching ? std::to_string(_time) : WordTranslation::GetWord(kFoundWord));
        eng::Transform& counter = text_time->transform();
        // The earlier pulse is stopped before the scale is set back, so it cannot overwrite the
        // new starting size.
        eng::Tween::Kill(counter);
        const float from = _searching ? 1.3f : 1.5f;
        counter.set_localScale({from, from, from});
        // While searching, 0.98 s fits inside the one-second wait, so a pulse is done before the
        // next number restarts it.
        eng::Tween::Scale(counter, 0.8f, _searching ? 0.98f : 0.3f).SetUnscaled();
        if (_searching) {
            co_await eng::WaitForSecondsRealtime(1.f);
            ++_time;
        } else {
            // The found word needs no refresh. Reveal hides the panel long before 100 s pass, so
            // this wait is normally cut short.
            co_await eng::WaitForSecondsRealtime(100.f);
        }
    }
}
