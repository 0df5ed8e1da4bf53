#include "menus/ETicketShow.h"

#include <cstdint>

#include "core/save/GameDataMgr.h"
#include "engine/platform/Clock.h"

void ETicketShow::CalcOffLineTicket() {
    GameDataMgr* mgr = GameDataMgr::Instance();
    if (!mgr) return;
    GameData& data = mgr->gameData;
    if (data.ticket() >= mgr->ticketLimit) return;
    const auto minutes = static_cast<int64_t>((eng::Clock::Now() - data.lastTicketTime).TotalMinutes());
    const int64_t periods = mgr->ticketReturnTime == 0 ? 0 : minutes / mgr->ticketReturnTime;
    if (periods < 2) return;
    const int n = static_cast<int>(periods);
    data.set_ticket(data.ticket() + n);
    if (data.ticket() > mgr->ticketLimit) data.set_ticket(mgr->ticketLimit);
    data.lastTicketTime = data.lastTicketTime.AddMinutes(static_cast<double>(periods) * mgr->ticketReturnTime);
}
