/*
 * Records social calls and answers them later from a queue of timed completions. Requests go
 * through Schedule, and OnInput fires whatever has come due, telling each completion whether its
 * owner still lives.
 */
#include "engine/platform/SocialService.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Guarded.h"
#include "engine/platform/Log.h"
#include "engine/platform/SdkSupport.h"

namespace eng {

void SocialService::Schedule(Object* owner, std::function<void(bool)> fire) {
    const double now = Engine::Current().time().realtimeSinceStartup;
    // A negative delay counts as zero. The owned flag tells "never had an owner" apart from "the
    // owner is gone", since the pointer is empty in both cases.
    pending_.push_back({now + std::max(0.0, static_cast<double>(delaySeconds)), owner != nullptr, owner, std::move(fire)});
}

void SocialService::Init(Object* owner, std::function<void()> onInitComplete, std::function<void(bool)>) {
    Schedule(owner, [this, done = std::move(onInitComplete)](bool ownerAlive) {
        // Set even when the owner is gone; only the callback depends on it.
        initialized_ = initSucceeds;
        if (done && ownerAlive) done();
    });
}

void SocialService::LogAppEvent(std::string_view name) { AppendSdkEvent("social", name); }

void SocialService::ShareLink(std::string_view link, std::string_view title, std::string_view description,
                              Object* owner, std::function<void(const ShareResult&)> onComplete) {
    shareRequests_.push_back({std::string(link), std::string(title), std::string(description)});
    Schedule(owner, [this, done = std::move(onComplete)](bool ownerAlive) {
        // shareResult is read on completion, so a change made during the delay still counts.
        if (done && ownerAlive) done(shareResult);
    });
}

void SocialService::OnInput() {
    const double now = Engine::Current().time().realtimeSinceStartup;
    std::vector<Pending> due;
    // Due entries leave pending_ before any callback runs, so a callback may schedule more without
    // disturbing this loop; the new entry waits for the next call.
    std::erase_if(pending_, [&](Pending& p) {
        if (p.due > now) return false;
        due.push_back(std::move(p));
        return true;
    });
    // Earliest first; the stable sort keeps equal times in the order they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (Pending& p : due) {
        Guarded([&p] { p.fire(!p.owned || p.owner); }, "social SDK completion");
    }
}

}  // namespace eng
