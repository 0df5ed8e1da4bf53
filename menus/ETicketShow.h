#pragma once
// The ticket counter of the menus ("count/limit", a countdown to the next ticket and a bar).
// A tap opens the ticket refill panel. Each counter placed in a scene works by itself.
//
// Catch-up (CalcOffLineTicket, also run by the app after adopting the server's record and on
// regaining focus): below the limit, n = whole ticket periods since lastTicketTime; from 2
// periods on the tickets rise by n (then down to the limit when above it) and lastTicketTime
// moves on by the full n periods. A single period is left to a shown counter's tick.
// Tick, while the counter is shown: 0.5 s, the catch-up, then every second while below the
// limit: the time to the next ticket as "mm:ss", or, when it is due, one ticket more,
// lastTicketTime = now and a save. Two counters shown at once: the first to see a ticket due
// grants it, the second then sees the new period.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ETicketShow : public eng::Component {
public:
    eng::ObjectPtr<eng::Text> textCount;
    eng::ObjectPtr<eng::Text> textTime;  // enabled only below the limit
    eng::ObjectPtr<eng::Image> bar;

    static void CalcOffLineTicket();

    void EventTicketCount();
    void BtClickCallback();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Routine TimeLogic();
    bool _subscribed = false;
    bool _started = false;
};

// The coin counter; a tap jumps to the store.
class ECoinShow : public eng::Component {
public:
    eng::ObjectPtr<eng::Text> textCount;
    void EventCoin();
    void Start() override;
    void OnDestroy() override;
};

// The diamond counter; a tap jumps to the store.
class EDiamondShow : public eng::Component {
public:
    eng::ObjectPtr<eng::Text> textCount;
    void EventDiamond();
    void Start() override;
    void OnDestroy() override;
};

// The energy-ball counter.
class EEnergyBallShow : public eng::Component {
public:
    eng::ObjectPtr<eng::Text> textCount;
    void EventEnergyBall();
    void Start() override;
    void OnDestroy() override;
};
