/*
 * Start launches an endless routine that sends secondUpdate first and waits afterwards.
 */
#include "core/events/TimeUpdate.h"

void TimeUpdate::Start() { StartCoroutine(Tick()); }

eng::Routine TimeUpdate::Tick() {
    for (;;) {
        secondUpdate.SendEvent();
        co_await _unitTime;
    }
}
