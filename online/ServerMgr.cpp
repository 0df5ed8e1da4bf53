/*
 * Builds query addresses for the game server, sends them as GET requests and turns the replies
 * into local state and panels. Operations fill a template through Url and pass through Send, which
 * handles the offline case, the loading panel, the timeout and transport errors. Reply handlers
 * parse the text, stop unless the expected code is there, and only then change anything. The state
 * setters store the value before raising their event, so listeners read the new one. The host and
 * port must be settled in Awake, because Start may already send the first request.
 */
#include "online/ServerMgr.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/app/Global.h"
#include "core/app/VersionCtrl.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "engine/codec/Json.h"
#include "engine/codec/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "online/ServerReply.h"

namespace {

// "host" or "host:port" from the environment; false when unset or malformed.
bool EnvironmentServer(std::string& host, int& port) {
    const char* value = std::getenv(ServerMgr::kServerEnvironment);
    // An unset and an empty variable are treated alike and silently; only a malformed one is
    // logged. In all these cases host and port stay untouched and the caller falls back to the
    // configured host.
    if (!value || !*value) return false;
    std::string text(value);
    // Splits at the last colon: "localhost:9000" gives host "localhost" and port 9000, while
    // "localhost" alone keeps the default port.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
        host = text;
        port = ServerMgr::kServerPort;
        return true;
    }
    auto p = eng::ParseInt(std::string_view(text).substr(colon + 1));
    // A colon at position 0 means an empty host, as in ":9000". The port must lie in 1 to 65535,
    // so "localhost:0" and "localhost:70000" are refused as a whole instead of keeping the host
    // part.
    if (colon == 0 || !p || *p <= 0 || *p > 65535) {
        eng::Log::Error("ServerMgr: ", ServerMgr::kServerEnvironment, " is not host[:port]");
        return false;
    }
    host = text.substr(0, colon);
    port = *p;
    return true;
}

}  // namespace

void ServerMgr::Awake() {
    _instance = this;
    if (!EnvironmentServer(host, port)) {
        host = ConfiguredHost();
        port = kServerPort;
    }
    // Binds the name that Send passes to Invoke and CancelInvoke. The string must stay the same in
    // all these places, or the timeout no longer reaches its method.
    RegisterInvoke("ConnectTimeout", &ServerMgr::ConnectTimeout);
}

void ServerMgr::Start() { ConnectAccount(); }

std::string ServerMgr::ConfiguredHost() {
    const auto text = eng::Resources::LoadText("Settings/Server");
    if (!text) {
        eng::Log::Error("ServerMgr: the setting Settings/Server is missing");
        return {};
    }
    auto json = eng::ParseJson(*text);
    if (!json || !json->is_object() || !json->contains("host") || !(*json)["host"].is_string()) {
        eng::Log::Error("ServerMgr: the setting Settings/Server holds no \"host\" text");
        return {};
    }
    return (*json)["host"].get<std::string>();
}

// Static, so an address can be built before a manager exists; that path reads the environment and
// the setting again on each call, while the manager's path uses the values stored in Awake or
// changed since.
std::string ServerMgr::GetHttpAddress(HttpFunction function) {
    const ServerMgr* mgr = Instance();
    std::string h;
    int p = kServerPort;
    if (mgr) {
        h = mgr->host;
        p = mgr->port;
    } else if (!EnvironmentServer(h, p)) {
        h = ConfiguredHost();
        p = kServerPort;
    }
    return "http://" + h + ":" + std::to_string(p) + "/rank_service/" + std::string(HttpFunctionPath(function));
}

// The values are matched to the template by position, so reordering an endpoint's template means
// reordering the list at its call site too.
std::string ServerMgr::Url(HttpFunction function, std::initializer_list<QueryValue> values) {
    return GetHttpAddress(function) + FillQuery(HttpFunctionQuery(function), values);
}

bool ServerMgr::HTTP_ConnectionServer(std::string_view url, EventHandlerServerFinish callback, bool showLoad) {
    return Send(url, nullptr, std::move(callback), showLoad);
}

bool ServerMgr::HTTP_ConnectionServer(std::string_view url, eng::Object& owner, EventHandlerServerFinish callback,
                                      bool showLoad) {
    return Send(url, &owner, std::move(callback), showLoad);
}

// Both public overloads end here; a null owner means the callback is not tied to any object's
// lifetime.
bool ServerMgr::Send(std::string_view url, eng::Object* owner, EventHandlerServerFinish callback, bool showLoad) {
    // Checked before the loading panel is touched, so an offline call leaves no panel or timeout
    // behind.
    if (eng::Device::internetReachability() == eng::NetworkReachability::NotReachable) {
        if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(PromptType::NetError);
        return false;
    }
    // Cleared before the lambda below copies it, so a request sent during battle neither shows the
    // panel nor hides it or cancels the timeout when it ends.
    if (BattleHudShown()) showLoad = false;
    if (showLoad) {
        SetLoadingPanel(true);
        // Cancelling first keeps a single pending timeout, counted from the latest request: sends
        // at 0 s and 3 s lead to one call at 8 s, not one at 5 s as well.
        CancelInvoke("ConnectTimeout");
        Invoke("ConnectTimeout", kConnectTimeoutSeconds);
    }
    // Only the address reaches the log: the query may carry account names and records.
    std::string address(url.substr(0, url.find('?')));
    // A null ObjectPtr alone cannot tell "no owner was given" from "the owner has since been
    // destroyed". This flag records which it was, so that only the second case drops the callback.
    const bool owned = owner != nullptr;
    eng::ObjectPtr<eng::Object> ownerPtr(owner);
    eng::Http::Get(url, kRequestTimeoutSeconds, *this,
                   [this, showLoad, address = std::move(address), owned, ownerPtr,
                    callback = std::move(callback)](const eng::HttpReply& reply) {
                       // Runs ahead of the error check so that a failed request also takes its
                       // panel down.
                       if (showLoad) {
                           SetLoadingPanel(false);
                           CancelInvoke("ConnectTimeout");
                       }
                       // The transport's own message is preferred; without one the HTTP status is
                       // logged. Returning here skips the callback, so the state keeps its last
                       // reported value.
                       if (!reply.ok()) {
                           const std::string error = !reply.error.empty() ? reply.error
                                                                           : "HTTP status " + std::to_string(reply.httpStatus);
                           eng::Log::Error("[Error:]", error, "[Port:]", address);
                           return;
                       }
                       if (owned && !ownerPtr) return;
                       if (callback) callback(reply.text);
                   });
    return true;
}

void ServerMgr::ConnectTimeout() {
    // Hidden before the battle check, because a battle may have started since the panel was shown.
    // A reply arriving later still runs its callback.
    SetLoadingPanel(false);
    if (BattleHudShown()) return;
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(675);
}

void ServerMgr::SetLoadingPanel(bool shown) {
    UIMgr* ui = UIMgr::Instance();
    if (ui && ui->ui.panel_uiloading) ui->ui.panel_uiloading->SetActive(shown);
}

bool ServerMgr::BattleHudShown() {
    const UIMgr* ui = UIMgr::Instance();
    return ui && UIObject::IsShown(ui->ui.panel_uigame);
}

// Gives 0 while there is no game data; the requests are still sent with that id.
int64_t ServerMgr::OwnPlayerId() {
    const GameDataMgr* data = GameDataMgr::Instance();
    return data ? data->gameData.playerId : 0;
}

// ---------------------------------------------------------------- account and version

void ServerMgr::ConnectAccount() {
    const GameDataMgr* data = GameDataMgr::Instance();
    // The password is never stored: after a restart it is empty until the settings set it
    // again, and an empty one must not replace the account's password on the server.
    if (!data || data->gameData.account_email.empty() || data->gameData.account_password.empty()) return;
    const GameData& d = data->gameData;
    // The null callback means the reply's content is ignored; only a transport or HTTP failure
    // leaves a log line.
    HTTP_ConnectionServer(Url(HttpFunction::SaveAccount, {d.account_email, d.account_password, d.coin(), d.diamond()}),
                          *this, nullptr, true);
}

void ServerMgr::CheckVersion() {
    const VersionCtrl* version = VersionCtrl::Instance();
    if (!version) {
        eng::Log::Error("ServerMgr.CheckVersion: no VersionCtrl; nothing sent");
        return;
    }
    HTTP_ConnectionServer(
        Url(HttpFunction::CheckVersion, {Global::Platform(), version->versionCode_android}), *this,
        [this](const std::string& text) { CheckVersionCallback(text); }, true);
}

void ServerMgr::CheckVersionCallback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "ServerMgr.CheckVersion");
    // Here "-1" is the code that triggers action, unlike the other handlers, which wait for "0";
    // any other code leaves the panel as it is.
    if (!reply || !reply->CodeIs("-1")) return;
    UIMgr* ui = UIMgr::Instance();
    if (ui && ui->ui.panel_uinewversion) ui->ui.panel_uinewversion->SetActive(true);
}

// ---------------------------------------------------------------- notice

int ServerMgr::NoticeLanguage(eng::SystemLanguage language) {
    using L = eng::SystemLanguage;
    switch (language) {
        case L::Chinese:
        case L::ChineseSimplified: return 1;
        case L::Japanese: return 3;
        case L::Korean: return 4;
        case L::Spanish: return 5;
        case L::Portuguese: return 6;
        case L::French: return 7;
        case L::Thai: return 8;
        case L::Russian: return 9;
        case L::German: return 10;
        case L::ChineseTraditional: return 11;
        default: return 2;
    }
}

void ServerMgr::GetNotice() {
    HTTP_ConnectionServer(
        Url(HttpFunction::Notice, {NoticeLanguage(eng::Device::systemLanguage())}), *this,
        [this](const std::string& text) { GetNoticeCallback(text); }, true);
}

void ServerMgr::GetNoticeCallback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "ServerMgr.GetNotice");
    if (!reply || !reply->CodeIs("0")) return;
    // A reply without the text keeps the former notice and raises no event.
    if (auto data = reply->Text("data")) set_notice(std::move(*data));
}

// ---------------------------------------------------------------- raid log

void ServerMgr::UpLoadHomeLog(int64_t otherPlayerId, const std::string& otherNickName, int result) {
    HTTP_ConnectionServer(
        Url(HttpFunction::SaveHomeLog, {OwnPlayerId(), Global::Platform(), otherPlayerId, otherNickName, result}),
        *this, nullptr, true);
}

void ServerMgr::DownLoadHomeLog() {
    HTTP_ConnectionServer(
        Url(HttpFunction::GetHomeLog, {OwnPlayerId()}), *this,
        [this](const std::string& text) { DownLoadHomeLogCallback(text); }, true);
}

void ServerMgr::DownLoadHomeLogCallback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "ServerMgr.DownLoadHomeLog");
    if (!reply || !reply->CodeIs("0")) return;
    auto data = reply->Json("data");
    if (!data) return;
    if (!data->is_array()) {
        eng::Log::Error("ServerMgr.DownLoadHomeLog: the reply's \"data\" is no array");
        return;
    }
    // An empty array keeps the former list and raises no event, so listeners cannot take the event
    // as a sign that each download finished.
    if (data->empty()) return;
    // Every element is read before the list changes: one bad element applies nothing.
    std::vector<ChallengeLog> logs;
    logs.reserve(data->size());
    for (const auto& element : *data) {
        auto log = ChallengeLog::FromJson(element);
        if (!log) {
            eng::Log::Error("ServerMgr.DownLoadHomeLog: a raid log element is malformed");
            return;
        }
        logs.push_back(std::move(*log));
    }
    // Turns the server's order round: elements a, b, c are stored as c, b, a. Readers of the list
    // rely on the newest being first.
    std::reverse(logs.begin(), logs.end());
    homeChallenglogs = std::move(logs);
    eventHomeChallenglogs.SendEvent();
}

// Identifies the player by the cached account, not by the player id that the other raid log
// requests send.
void ServerMgr::SetHomeLogState(const std::string& logId) {
    HTTP_ConnectionServer(Url(HttpFunction::SetHomeLogState, {Global::accountCache(), Global::Platform(), logId}),
                          *this, nullptr, true);
}

// ---------------------------------------------------------------- home operations

bool ServerMgr::HomeOperation(int operation, bool showLoad, EventHandlerServerFinish callback) {
    return HTTP_ConnectionServer(Url(HttpFunction::HomeState, {OwnPlayerId(), Global::Platform(), operation}), *this,
                          std::move(callback), showLoad);
}

void ServerMgr::GetHomeState(bool showLoad) {
    HomeOperation(3, showLoad, [this](const std::string& text) { GetHomeStateCallback(text); });
}

void ServerMgr::GetHomeStateCallback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "ServerMgr.GetHomeState");
    if (!reply || !reply->CodeIs("0")) return;
    if (auto state = reply->Int32("data")) set_homeState(*state);
}

void ServerMgr::GetHomeProtectState(bool showLoad) {
    HomeOperation(4, showLoad, [this](const std::string& text) { GetHomeProtectStateCallback(text); });
}

void ServerMgr::GetHomeProtectStateCallback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "ServerMgr.GetHomeProtectState");
    if (!reply || !reply->CodeIs("0")) return;
    auto ms = reply->Int64("data");
    if (!ms) return;
    // Integer division drops the fraction towards zero: 5999 ms becomes 5 s. The range is tested
    // in 64 bits before the cast, since a larger count would not fit the int that holds it.
    const int64_t seconds = *ms / 1000;
    if (seconds < INT32_MIN || seconds > INT32_MAX) {
        eng::Log::Error("ServerMgr.GetHomeProtectState: the protection time is out of range");
        return;
    }
    set_homeProtectState(static_cast<int>(seconds));
}

bool ServerMgr::HomeRestore() {
    return HomeOperation(2, true, [this](const std::string& text) { HomeRestoreCallback(text); });
}

void ServerMgr::HomeRestoreCallback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "ServerMgr.HomeRestore");
    if (!reply || !reply->CodeIs("0")) return;
    // The new state is set locally on the server's "0"; the reply's data is not read. Listeners
    // are told before the prompt appears.
    set_homeState(0);
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(699);
}

bool ServerMgr::SetHomeProtectTime() {
    return HomeOperation(1, true, [this](const std::string& text) { SetHomeProtectTimeCallback(text); });
}

void ServerMgr::SetHomeProtectTimeCallback(const std::string& text) {
    auto reply = ServerReply::Parse(text, "ServerMgr.SetHomeProtectTime");
    if (!reply || !reply->CodeIs("0")) return;
    // Stores the full 7200 s (two hours) without asking the server for the remaining time; a later
    // GetHomeProtectState replaces it with the reported value.
    set_homeProtectState(kProtectSeconds);
}

// Sends no platform value, unlike the home operations, and changes no local state, so callers must
// update their own view of who is followed.
void ServerMgr::Attention(int64_t otherPlayerId, int operation) {
    HTTP_ConnectionServer(Url(HttpFunction::Attention, {OwnPlayerId(), otherPlayerId, operation}), *this, nullptr,
                          true);
}
