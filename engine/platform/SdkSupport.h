#pragma once
// Shared parts of the SDK stand-ins: notifications whose handlers are bound to an owner, and
// the event log file that attribution and social events are appended to.
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Guarded.h"
#include "engine/scene/Object.h"

namespace eng {

// A notification. A handler added with an owner is dropped once the owner is destroyed; one
// added without an owner lasts as long as the notification. Handlers added or removed while it
// is raised take effect from the next raise.
template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Object* owner, Handler handler) {
        auto e = std::make_shared<Entry>();
        e->owned = owner != nullptr;
        e->owner = owner;
        e->handler = std::move(handler);
        entries_.push_back(std::move(e));
    }
    // Every handler added with this owner.
    void Remove(const Object* owner) {
        std::erase_if(entries_, [owner](const std::shared_ptr<Entry>& e) {
            if (!e->owner.Is(owner)) return false;
            e->removed = true;
            return true;
        });
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }

    void Raise(const Args&... args) {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->owned && !e->owner; });
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->removed || (e->owned && !e->owner) || !e->handler) continue;
            Invoke(e->handler, args...);
        }
    }

private:
    struct Entry {
        bool owned = false;
        bool removed = false;
        ObjectPtr<Object> owner;
        Handler handler;
    };
    static void Invoke(const Handler& h, const Args&... args) {
        Guarded([&] { h(args...); }, "SDK notification handler");
    }
    std::vector<std::shared_ptr<Entry>> entries_;
};

// <data folder>/sdk_events.jsonl: one JSON object per line, oldest first.
std::filesystem::path SdkEventLogPath();
// Appends {"time": <UTC ISO 8601>, "service": service, "event": name, ...extra} as one line.
// A failed write is logged as an error.
void AppendSdkEvent(std::string_view service, std::string_view event, nlohmann::json extra = nlohmann::json::object());
// Every line of the log read back (lines that are not JSON objects are skipped).
std::vector<nlohmann::json> ReadSdkEventLog();

}  // namespace eng
