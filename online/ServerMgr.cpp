#include "online/ServerMgr.h"

#include <utility>

#include "core/app/Global.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "engine/codec/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"

void ServerMgr::Awake() {
    _instance = this;
    host = ConfiguredHost();
    RegisterInvoke("ConnectTimeout", &ServerMgr::ConnectTimeout);
}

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

std::string ServerMgr::GetHttpAddress(HttpFunction function) {
    const ServerMgr* mgr = Instance();
    const std::string h = mgr ? mgr->host : ConfiguredHost();
    const int p = mgr ? mgr->port : kServerPort;
    return "http://" + h + ":" + std::to_string(p) + "/rank_service/" + std::string(HttpFunctionPath(function));
}

void ServerMgr::HTTP_ConnectionServer(std::string_view url, EventHandlerServerFinish callback, bool showLoad) {
    Send(url, nullptr, std::move(callback), showLoad);
}

void ServerMgr::HTTP_ConnectionServer(std::string_view url, eng::Object& owner, EventHandlerServerFinish callback,
                                      bool showLoad) {
    Send(url, &owner, std::move(callback), showLoad);
}

void ServerMgr::Send(std::string_view url, eng::Object* owner, EventHandlerServerFinish callback, bool showLoad) {
    if (eng::Device::internetReachability() == eng::NetworkReachability::NotReachable) {
        if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(PromptType::NetError);
        return;
    }
    if (BattleHudShown()) showLoad = false;
    if (showLoad) {
        SetLoadingPanel(true);
        CancelInvoke("ConnectTimeout");
        Invoke("ConnectTimeout", 5.f);
    }
    // Only the address reaches the log: the query may carry account names and records.
    std::string address(url.substr(0, url.find('?')));
    const bool owned = owner != nullptr;
    eng::ObjectPtr<eng::Object> ownerPtr(owner);
    eng::Http::Get(url, kRequestTimeoutSeconds, *this,
                   [this, showLoad, address = std::move(address), owned, ownerPtr,
                    callback = std::move(callback)](const eng::HttpReply& reply) {
                       if (showLoad) {
                           SetLoadingPanel(false);
                           CancelInvoke("ConnectTimeout");
                       }
                       if (!reply.ok()) {
                           const std::string error = !reply.error.empty() ? reply.error
                                                                           : "HTTP status " + std::to_string(reply.httpStatus);
                           eng::Log::Error("[Error:]", error, "[Port:]", address);
                           return;
                       }
                       if (owned && !ownerPtr) return;
                       if (callback) callback(reply.text);
                   });
}

void ServerMgr::ConnectTimeout() {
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

void ServerMgr::SetHomeProtectTime() {
    GameDataMgr* data = GameDataMgr::Instance();
    if (!data) return;
    const std::string url = GetHttpAddress(HttpFunction::HomeState) +
                            "?playerId=" + std::to_string(data->gameData.playerId) +
                            "&platform=" + eng::Http::EscapeQueryValue(Global::Platform()) + "&operation=1";
    HTTP_ConnectionServer(
        url, *this,
        [this](const std::string& reply) {
            auto json = eng::ParseJson(reply);
            if (!json || !json->is_object() || !json->contains("code")) {
                eng::Log::Error("ServerMgr.SetHomeProtectTime: the reply is not a reply object");
                return;
            }
            if (eng::JsonAsText((*json)["code"]) == "0") set_homeProtectState(7200);
        },
        true);
}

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
    const std::string url = GetHttpAddress(HttpFunction::Notice) +
                            "?languageType=" + std::to_string(NoticeLanguage(eng::Device::systemLanguage()));
    HTTP_ConnectionServer(
        url, *this,
        [this](const std::string& reply) {
            auto json = eng::ParseJson(reply);
            if (!json || !json->is_object() || !json->contains("code")) {
                eng::Log::Error("ServerMgr.GetNotice: the reply is not a reply object");
                return;
            }
            if (eng::JsonAsText((*json)["code"]) == "0" && json->contains("data"))
                set_notice(eng::JsonAsText((*json)["data"]));
        },
        true);
}
