#pragma once
// The client of the game server. Every request is an HTTP GET whose whole input is the query;
// the reply's text goes to the sender's callback only when the request ends without a
// transport error or an HTTP error status. Requests shown with the loading panel share that
// panel and one 5-second timeout call. Nothing is retried.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "core/events/FreeEventListener.h"
#include "engine/platform/Device.h"
#include "engine/scene/Object.h"
#include "online/HttpFunction.h"

class ServerMgr : public eng::Component {
public:
    // Receives the reply's raw text.
    using EventHandlerServerFinish = std::function<void(const std::string& reply)>;

    // Port and path of the game server are fixed.
    static constexpr int kServerPort = 8083;
    // Longest a request may take, from connecting to the last byte of the reply.
    static constexpr float kRequestTimeoutSeconds = 30.f;

    static ServerMgr* Instance() { return _instance.get(); }

    // The game server's host, read from the setting "Settings/Server" when the manager wakes.
    std::string host;
    // kServerPort; tests point it at their loopback server.
    int port = kServerPort;

    // "http://" + host + ":8083/rank_service/" + the endpoint's path. Uses the manager's host
    // and port, or the configured host when there is no manager.
    static std::string GetHttpAddress(HttpFunction function);
    // The configured host ("" with an error logged when the setting is missing or bad).
    static std::string ConfiguredHost();

    // Starts a GET of `url` (the endpoint's address and its query, each value percent-encoded
    // by the caller) and returns at once. Without network: the NetError toast, nothing sent, no
    // callback. With `showLoad`, outside the battle HUD, the loading panel shows until the
    // request ends. With an owner, the callback is dropped if the owner is gone by then.
    void HTTP_ConnectionServer(std::string_view url, EventHandlerServerFinish callback, bool showLoad);
    void HTTP_ConnectionServer(std::string_view url, eng::Object& owner, EventHandlerServerFinish callback,
                               bool showLoad);

    // The server's notice text ("" until one arrives); setting it raises eventNotice.
    const std::string& notice() const { return _notice; }
    void set_notice(std::string value) {
        _notice = std::move(value);
        eventNotice.SendEvent();
    }
    FreeEventListener eventNotice;
    // Asks for the notice in the device's language (getBulletinServlet, with the loading panel);
    // a reply with code "0" sets notice to its "data".
    void GetNotice();
    // The notice's language number of a system language: 1 Chinese (and simplified), 2 English
    // and every language without its own, 3 Japanese, 4 Korean, 5 Spanish, 6 Portuguese,
    // 7 French, 8 Thai, 9 Russian, 10 German, 11 Chinese traditional.
    static int NoticeLanguage(eng::SystemLanguage language);

    // Seconds of the own home's protection left, as the server last reported it.
    int homeProtectState() const { return _homeProtectState; }
    void set_homeProtectState(int value) {
        _homeProtectState = value;
        eventHomeProtectState.SendEvent();
    }
    FreeEventListener eventHomeProtectState;

    // Starts the own home's protection (homeOperation 1, with the loading panel); a reply with
    // code "0" sets homeProtectState to 7200 seconds.
    void SetHomeProtectTime();

    // The 5-second call armed with the loading panel: hides it and, outside the battle HUD,
    // shows word 675. The request goes on.
    void ConnectTimeout();

    void Awake() override;

private:
    void Send(std::string_view url, eng::Object* owner, EventHandlerServerFinish callback, bool showLoad);
    static void SetLoadingPanel(bool shown);
    static bool BattleHudShown();

    int _homeProtectState = 0;
    std::string _notice;
    static inline eng::ObjectPtr<ServerMgr> _instance;
};
