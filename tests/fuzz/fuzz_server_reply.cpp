// Any text as the reply of one game-server endpoint, handed to the handler the game's request
// hands it to, in the booted game. Input byte 0 picks the endpoint, the rest is the reply. A
// reply that is not one JSON object changes nothing: not the record, not the login, not what
// the client keeps of the server's state. A record adopted from a reply packs and unpacks to
// the same JSON. (The home lists are fuzz_home_records.)
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "core/app/Global.h"
#include "core/save/GameDataMgr.h"
#include "core/save/SaveForms.h"
#include "core/ui/UIMgr.h"
#include "engine/time/Engine.h"
#include "menus/settings/UISet.h"
#include "online/ServerMgr.h"
#include "online/account/UILogin.h"
#include "online/account/UILogo.h"
#include "online/account/UIRegister.h"

namespace {

// What a reply may change.
struct Seen {
    std::string record;
    bool loggedIn;
    int accountState;
    std::string normalAccount, normalPassword, touristAccount, touristPassword;
    int homeState, homeProtectState;
    std::string notice;
    size_t logs;

    bool operator==(const Seen&) const = default;
};

Seen Look(const GameDataMgr& mgr, const ServerMgr& server) {
    return {SaveForms::ToJson(mgr.gameData), Global::AlreadyLogin, Global::accountState(),
            Global::normalAccountCache(), Global::normalPasswordCache(), Global::touristAccountCache(),
            Global::touristPasswordCache(), server.homeState(), server.homeProtectState(), server.notice(),
            server.homeChallenglogs.size()};
}

template <class Panel>
Panel& PanelOf(const UIObject::Panel& panel) {
    Panel* p = panel ? panel->GetComponent<Panel>() : nullptr;
    fuzz::Check(p != nullptr, "a panel of the reply handlers is missing");
    return *p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = fuzz::BootGame();
    GameDataMgr* mgr = GameDataMgr::Instance();
    ServerMgr* server = ServerMgr::Instance();
    UIMgr* ui = UIMgr::Instance();
    fuzz::Check(mgr && server && ui, "the game has no save manager, server client or UI root");
    static const GameData fresh = mgr->gameData;
    if (size == 0) return 0;

    const std::string reply(fuzz::AsText(data + 1, size - 1));
    UILogin& login = PanelOf<UILogin>(ui->ui.panel_uilogin);
    UIRegister& reg = PanelOf<UIRegister>(ui->ui.panel_uiregister);
    UISet& settings = PanelOf<UISet>(ui->ui.panel_uiset);
    const std::function<void()> handlers[] = {
        [&] { login.ServerLoginCallback(reply); },
        [&] { login.ServerTouristCreateCalllback(reply); },
        [&] { reg.ServerRegisterCallback(reply); },
        [&] { reg.ServerBindCallback(reply); },
        [&] { mgr->ServerSaveCallback(reply); },
        [&] { settings.CheckNameExistCallback("Fuzzer", reply); },
        [&] { server->CheckVersionCallback(reply); },
        [&] { server->GetNoticeCallback(reply); },
        [&] { server->DownLoadHomeLogCallback(reply); },
        [&] { server->GetHomeStateCallback(reply); },
        [&] { server->GetHomeProtectStateCallback(reply); },
        [&] { server->HomeRestoreCallback(reply); },
        [&] { server->SetHomeProtectTimeCallback(reply); },
    };
    const size_t pick = data[0] % std::size(handlers);

    const Seen before = Look(*mgr, *server);
    handlers[pick]();
    const Seen after = Look(*mgr, *server);
    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    if (!parsed.is_object()) fuzz::Check(after == before, "a reply that is not a JSON object changed the game");
    if (after.record != before.record) {
        auto again = GameData::FromCompressDat(mgr->gameData.ToCompressDat());
        fuzz::Check(again.ok() && SaveForms::ToJson(*again) == after.record, "an adopted record does not pack back");
    }

    // Back to the state of the booted game for the next input.
    if (UILogo* logo = UILogo::Instance()) logo->CancelInvoke();
    mgr->gameData = fresh;
    Global::AlreadyLogin = before.loggedIn;
    Global::set_accountState(before.accountState);
    Global::set_normalAccountCache(before.normalAccount);
    Global::set_normalPasswordCache(before.normalPassword);
    Global::set_touristAccountCache(before.touristAccount);
    Global::set_touristPasswordCache(before.touristPassword);
    server->set_homeState(before.homeState);
    server->set_homeProtectState(before.homeProtectState);
    server->set_notice(before.notice);
    server->homeChallenglogs.clear();
    engine.Step();
    fuzz::TakeErrorCount();
    return 0;
}
