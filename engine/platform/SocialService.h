#pragma once
// Stand-in for the social SDK (initialisation, app events, the share-link dialog) and the
// device's native share sheet. App events are appended to the SDK event log in the data folder
// (see SdkSupport.h). Completions arrive on the main thread in a later frame's input phase,
// after a delay of real time; one bound to an owner is dropped if the owner is gone by then.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Engine.h"

namespace eng {

struct ShareResult {
    bool cancelled = false;
    std::string error;   // empty when none
    std::string postId;  // empty when none
};

struct ShareRequest {
    std::string link;
    std::string title;
    std::string description;
};

class SocialService final : public EngineService {
public:
    static constexpr std::string_view kRegistrationEvent = "registration";

    static SocialService& Get() { return Engine::Current().Service<SocialService>(); }

    bool IsInitialized() const { return initialized_; }
    // `onInitComplete` runs after the delay, with IsInitialized() set by `initSucceeds`. The
    // stand-in never hides the game, so `onGameHidden` is never called.
    void Init(Object* owner, std::function<void()> onInitComplete, std::function<void(bool)> onGameHidden = {});
    void ActivateApp() { ++activations_; }
    void LogAppEvent(std::string_view name);
    void LogRegistrationEvent() { LogAppEvent(kRegistrationEvent); }
    // Completes after the delay with `shareResult`.
    void ShareLink(std::string_view link, std::string_view title, std::string_view description, Object* owner,
                   std::function<void(const ShareResult&)> onComplete);
    // The device's share sheet: recorded only.
    void ShowShareSheet(std::string_view text) { shareSheetTexts_.emplace_back(text); }

    // What a test or the window chooses.
    bool initSucceeds = true;
    ShareResult shareResult;  // default: completed, no post id
    float delaySeconds = 0.5f;

    // What was called.
    int activations() const { return activations_; }
    const std::vector<ShareRequest>& shareRequests() const { return shareRequests_; }
    const std::vector<std::string>& shareSheetTexts() const { return shareSheetTexts_; }

    void OnInput() override;

private:
    struct Pending {
        double due;
        bool owned;
        ObjectPtr<Object> owner;
        std::function<void(bool ownerAlive)> fire;  // the callback runs only if the owner lives
    };
    void Schedule(Object* owner, std::function<void(bool ownerAlive)> fire);

    bool initialized_ = false;
    int activations_ = 0;
    std::vector<ShareRequest> shareRequests_;
    std::vector<std::string> shareSheetTexts_;
    std::vector<Pending> pending_;
};

}  // namespace eng
