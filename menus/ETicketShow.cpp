/*
 * Keeps the menu counters in step with the player's record: each one subscribes to its own event
 * and rewrites its text when that event is raised. The ticket counter also creates tickets over
 * time, through a coroutine that first settles long absences and then checks once a second. Its
 * state lives in the record as the ticket count and lastTicketTime, so counters shown together
 * work from the same period.
 */
#include "menus/ETicketShow.h"

#include <cstdint>
#include <string>

#include "core/config/TimeText.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/codec/Text.h"
#include "engine/platform/Clock.h"
#include "menus/UIMain.h"

namespace {

// Shared tap handler of the coin and diamond counters; without a main menu the tap does nothing.
void JumpToStore() {
    if (UIMain* menu = UIMain::Instance()) menu->JumpToIAP();
}

}  // namespace

void ETicketShow::CalcOffLineTicket() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    // At or above the limit the record stays untouched, lastTicketTime included.
    if (data.ticket() >= mgr->ticketLimit) return;
    const auto minutes = static_cast<int64_t>((eng::Clock::Now() - data.lastTicketTime).TotalMinutes());
    // A return time of 0 counts as no periods, which avoids dividing by zero and ends the catch-up
    // on the next line.
    const int64_t periods = mgr->ticketReturnTime == 0 ? 0 : minutes / mgr->ticketReturnTime;
    if (periods < 2) return;
    const int n = static_cast<int>(periods);
    data.set_ticket(data.ticket() + n);
    if (data.ticket() > mgr->ticketLimit) data.set_ticket(mgr->ticketLimit);
    // Moving on by whole periods keeps the started one. With 3 tickets, a limit of 5, a 10-minute
    // period and 47 minutes gone, 4 periods give 7 tickets, cut to 5; the time moves 40 minutes
    // and the other 7 still count.
    data.lastTicketTime = data.lastTicketTime.AddMinutes(static_cast<double>(periods) * mgr->ticketReturnTime);
}

void ETicketShow::Start() {
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(this, &ETicketShow::BtClickCallback);
    GameDataMgr::eventTicket.AddListener(this, &ETicketShow::EventTicketCount, true);
    _subscribed = true;
    // The first showing's tick starts here, once the links are set.
    if (!_started) {
        // On the first showing OnEnable runs before Start and finds this flag still false, so that
        // showing gets one tick and not two.
        _started = true;
        StartCoroutine(TimeLogic());
    }
}

void ETicketShow::OnEnable() {
    // Each later showing starts a fresh tick; hiding the counter stops it.
    if (_started) StartCoroutine(TimeLogic());
}

void ETicketShow::OnDestroy() {
    if (_subscribed) GameDataMgr::eventTicket.RemoveListener(this, &ETicketShow::EventTicketCount);
}

void ETicketShow::EventTicketCount() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    const int ticket = mgr->gameData.ticket();
    if (textCount) textCount->set_text(eng::Format("{0}/{1}", ticket, mgr->ticketLimit));
    // This sets the enabled state of textTime, which TimeLogic reads as its sign to count. The bar
    // is drawn here only at or above the limit; below it the tick draws the bar along with the
    // countdown.
    const bool counting = ticket < mgr->ticketLimit;
    if (textTime) textTime->set_enabled(counting);
    if (!counting && bar && mgr->ticketLimit > 0)
        bar->set_fillAmount(static_cast<float>(ticket) / static_cast<float>(mgr->ticketLimit));
}

eng::Routine ETicketShow::TimeLogic() {
    co_await eng::WaitForSeconds(0.5f);
    // Runs before the loop so that an absence of several periods is paid in one step; the loop
    // grants a single ticket per pass.
    CalcOffLineTicket();
    for (;;) {
        GameDataMgr* mgr = GameDataMgr::Instance();
        // A disabled countdown means the limit is reached. The loop keeps running, so counting
        // resumes within about a second once tickets are spent and the text is enabled again.
        if (mgr && textTime && textTime->enabled()) {
            GameData& data = mgr->gameData;
            const eng::DateTime due = data.lastTicketTime.AddMinutes(mgr->ticketReturnTime);
            const eng::DateTime now = eng::Clock::Now();
            if (due.Ticks() > now.Ticks()) {
                const eng::TimeSpan left = due - now;
                textTime->set_text(eng::Format("{0}:{1}", TwoDigits(left.Minutes()), TwoDigits(left.Seconds())));
                if (bar && mgr->ticketLimit > 0)
                    bar->set_fillAmount(static_cast<float>(data.ticket()) / static_cast<float>(mgr->ticketLimit));
            } else {
                data.set_ticket(data.ticket() + 1);
                // The next period starts from this moment, not from the due time. With a 10-minute
                // period and 15 minutes gone, the catch-up leaves the record alone, and this
                // branch grants one ticket and begins a full new period.
                data.lastTicketTime = now;
                mgr->Save(false);
            }
        }
        co_await eng::WaitForSeconds(1.f);
    }
}

void ETicketShow::BtClickCallback() {
    if (UIMgr* ui = UIMgr::Instance())
        if (ui->ui.panel_uiticketbuy) ui->ui.panel_uiticketbuy->SetActive(true);
}

void ECoinShow::Start() {
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(&JumpToStore);
    GameDataMgr::eventCoin.AddListener(this, &ECoinShow::EventCoin, true);
}
void ECoinShow::OnDestroy() { GameDataMgr::eventCoin.RemoveListener(this, &ECoinShow::EventCoin); }
void ECoinShow::EventCoin() {
    // The manager is checked as well as the text, since the counter can exist without a record to
    // read; the old text then stays.
    if (textCount && GameDataMgr::Instance()) textCount->set_text(std::to_string(GameDataMgr::Instance()->gameData.coin()));
}

void EDiamondShow::Start() {
    UGUIEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener(&JumpToStore);
    GameDataMgr::eventDiamond.AddListener(this, &EDiamondShow::EventDiamond, true);
}
void EDiamondShow::OnDestroy() { GameDataMgr::eventDiamond.RemoveListener(this, &EDiamondShow::EventDiamond); }
void EDiamondShow::EventDiamond() {
    if (textCount && GameDataMgr::Instance())
        textCount->set_text(std::to_string(GameDataMgr::Instance()->gameData.diamond()));
}

// No click listener is added here, so unlike the coin and diamond counters this one does not lead
// to the store.
void EEnergyBallShow::Start() { GameDataMgr::eventEnergyBall.AddListener(this, &EEnergyBallShow::EventEnergyBall, true); }
void EEnergyBallShow::OnDestroy() {
    GameDataMgr::eventEnergyBall.RemoveListener(this, &EEnergyBallShow::EventEnergyBall);
}
void EEnergyBallShow::EventEnergyBall() {
    if (textCount && GameDataMgr::Instance())
        textCount->set_text(std::to_string(GameDataMgr::Instance()->gameData.energyBall()));
}
