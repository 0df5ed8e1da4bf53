#pragma once
// The ticket counter of the menus. Built so far: the catch-up for tickets regenerated while no
// counter was shown (after the server's record is adopted and when the app regains focus).
class ETicketShow {
public:
    // Below the ticket limit: n = whole ticket periods since lastTicketTime; from 2 periods on,
    // the tickets rise by n (then down to the limit when above it) and lastTicketTime moves on
    // by the full n periods. A single period is left to a shown counter's tick.
    static void CalcOffLineTicket();
};
