#pragma once
// The client of the game server. Every request is an HTTP GET whose whole input is the query
// (an endpoint's template of HttpFunction.h filled by Url); the reply's text goes to the
// sender's callback only when the request ends without a transport error or an HTTP error
// status. Requests shown with the loading panel share that panel and one 5-second timeout
// call. Nothing is retried. Replies are read with ServerReply: a reply that is not a JSON
// object, lacks a member or holds a bad number applies nothing.
//
// The manager also keeps what the server last said about the own home (state, protection,
// raid log) and the news notice, each with a static change event.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/FreeEventListener.h"
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "online/ChallengeLog.h"
#include "online/HttpFunction.h"
#include "online/ServerQuery.h"

class ServerMgr : public eng::Component {
public:
    // Receives the reply's raw text.
    using EventHandlerServerFinish = std::function<void(const std::string& reply)>;

    // The game server's port; the environment may name another for a local server.
    static constexpr int kServerPort = 8083;
    // Longest a request may take, from connecting to the last byte of the reply.
    static constexpr float kRequestTimeoutSeconds = 30.f;
    // The loading panel's timeout, in scaled time.
    static constexpr float kConnectTimeoutSeconds = 5.f;
    // Seconds of protection that homeOperation 1 grants.
    static constexpr int kProtectSeconds = 7200;
    // "host" or "host:port" of a game server that replaces the configured one (scripts/run
    // sets it to the local server it starts).
    static constexpr const char* kServerEnvironment = "SKARVEL_SERVER";

    static ServerMgr* Instance() { return _instance.get(); }

    // The game server's host: the environment's, else the setting "Settings/Server".
    std::string host;
    // kServerPort unless the environment names another; tests point it at their server.
    int port = kServerPort;

    // "http://" + host + ":" + port + "/rank_service/" + the endpoint's path. Uses the
    // manager's host and port, or the configured ones when there is no manager.
    static std::string GetHttpAddress(HttpFunction function);
    // The endpoint's address followed by its query template filled with `values` in order.
    static std::string Url(HttpFunction function, std::initializer_list<QueryValue> values);
    // The configured host ("" with an error logged when the setting is missing or bad).
    static std::string ConfiguredHost();

    // Starts a GET of `url` and returns at once: true when the request went out. Without
    // network: the NetError toast, nothing sent, no callback, false. With `showLoad`, outside
    // the battle HUD, the loading panel shows until the request ends. With an owner, the
    // callback is dropped if the owner is gone by then. The callback may be empty.
    bool HTTP_ConnectionServer(std::string_view url, EventHandlerServerFinish callback, bool showLoad);
    bool HTTP_ConnectionServer(std::string_view url, eng::Object& owner, EventHandlerServerFinish callback,
                               bool showLoad);

    // ---- state the server reports ----
    // The own home's raid log as last downloaded, newest first.
    std::vector<ChallengeLog> homeChallenglogs;
    static inline FreeEventListener eventHomeChallenglogs;

    // The own home: 0 normal, 1 raided and not yet repaired.
    int homeState() const { return _homeState; }
    void set_homeState(int value) {
        _homeState = value;
        eventHomeState.SendEvent();
    }
    static inline FreeEventListener eventHomeState;

    // Seconds of the own home's protection left, as the server last reported it.
    int homeProtectState() const { return _homeProtectState; }
    void set_homeProtectState(int value) {
        _homeProtectState = value;
        eventHomeProtectState.SendEvent();
    }
    static inline FreeEventListener eventHomeProtectState;

    // The server's notice text ("" until one arrives).
    const std::string& notice() const { return _notice; }
    void set_notice(std::string value) {
        _notice = std::move(value);
        eventNotice.SendEvent();
    }
    static inline FreeEventListener eventNotice;

    // ---- operations (each with the loading panel unless it takes showLoad) ----
    // saveAccount with the record's e-mail, password, coins and diamonds; nothing without an
    // e-mail or without a password (it is not stored, so it is empty after a restart). Runs
    // when the manager starts and when the settings store a new account.
    void ConnectAccount();
    // getVersion with this build's version code; "-1" shows the new-version panel.
    void CheckVersion();
    // getBulletinServlet in the device's language; "0" sets notice to "data".
    void GetNotice();
    // The notice's language number of a system language: 1 Chinese (and simplified), 2 English
    // and every language without its own, 3 Japanese, 4 Korean, 5 Spanish, 6 Portuguese,
    // 7 French, 8 Thai, 9 Russian, 10 German, 11 Chinese traditional.
    static int NoticeLanguage(eng::SystemLanguage language);
    // saveChallengeLog of a raid by the own player (result 0 won, 1 lost); reply ignored.
    void UpLoadHomeLog(int64_t otherPlayerId, const std::string& otherNickName, int result);
    // getChallengeLogs of the own player; "0" with at least one element replaces
    // homeChallenglogs (newest first) and raises eventHomeChallenglogs.
    void DownLoadHomeLog();
    // getChallengeReward of a log's prize; reply ignored.
    void SetHomeLogState(const std::string& logId);
    // homeOperation 3; "0" sets homeState to "data".
    void GetHomeState(bool showLoad);
    // homeOperation 4; "0" sets homeProtectState to "data" (milliseconds) / 1000, truncated.
    void GetHomeProtectState(bool showLoad);
    // homeOperation 2; "0" sets homeState to 0 and shows word 699. False when it was not sent.
    bool HomeRestore();
    // homeOperation 1; "0" sets homeProtectState to 7200. False when it was not sent.
    bool SetHomeProtectTime();
    // attentionOperation (1 follow, 2 unfollow) of another player; reply ignored.
    void Attention(int64_t otherPlayerId, int operation);

    // ---- the replies of the operations above, as their requests deliver them ----
    void CheckVersionCallback(const std::string& text);
    void GetNoticeCallback(const std::string& text);
    void DownLoadHomeLogCallback(const std::string& text);
    void GetHomeStateCallback(const std::string& text);
    void GetHomeProtectStateCallback(const std::string& text);
    void HomeRestoreCallback(const std::string& text);
    void SetHomeProtectTimeCallback(const std::string& text);

    // The 5-second call armed with the loading panel: hides it and, outside the battle HUD,
    // shows word 675. The request goes on.
    void ConnectTimeout();

    void Awake() override;
    void Start() override;

private:
    bool Send(std::string_view url, eng::Object* owner, EventHandlerServerFinish callback, bool showLoad);
    bool HomeOperation(int operation, bool showLoad, EventHandlerServerFinish callback);
    static int64_t OwnPlayerId();
    static void SetLoadingPanel(bool shown);
    static bool BattleHudShown();

    int _homeState = 0;
    int _homeProtectState = 0;
    std::string _notice;
    static inline eng::ObjectPtr<ServerMgr> _instance;
};
