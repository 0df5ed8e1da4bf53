/*
 * Runs a raid as two chained server requests whose second reply hands the target to GameMgr and
 * starts the raid chapter. Start asks for the target's remaining protection, ProtectionReply
 * refuses the raid or requests the home, and HomeReply resolves the level row, charges the tickets
 * and starts the game. The class keeps no state between the steps: the player id, the name and the
 * ticket mode travel in the lambda captures.
 */
#include "home/HomeRaid.h"

#include <utility>

#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIPrompt.h"
#include "engine/codec/Text.h"
#include "engine/platform/Log.h"
#include "home/HomeCheck.h"
#include "home/HomeInfo.h"
#include "online/ServerMgr.h"
#include "online/ServerReply.h"

namespace {

void Toast(int wordId) {
    if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(wordId);
}

void OpenTicketRefill() {
    UIMgr* ui = UIMgr::Instance();
    if (ui && ui->ui.panel_uiticketbuy) ui->ui.panel_uiticketbuy->SetActive(true);
}

}  // namespace

std::string HomeRaid::ProtectedText(int64_t p_ms) {
    // The division drops the rest of a second, and hours are not wrapped at a day: 3725000 ms
    // fills in 1, 2 and 5, and 90000000 ms gives 25 hours.
    const int64_t seconds = p_ms / 1000;
    return eng::Format(WordTranslation::GetWord(kProtectedWord), seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::optional<int64_t> HomeRaid::ReadPlayerId(std::string_view p_text) {
    auto id = eng::ParseInt64(p_text);
    if (id) return *id;
    eng::Log::Error("HomeRaid: the raider's player id is no 64-bit integer");
    Toast(HomeCheck::kRejectedWord);
    return std::nullopt;
}

bool HomeRaid::EnoughTickets() {
    const GameDataMgr* mgr = GameDataMgr::Instance();
    // A missing GameDataMgr takes the same path as too few tickets: the refill panel is opened and
    // the caller stops.
    if (mgr && mgr->gameData.ticket() >= Global::ticket_homePrice) return true;
    OpenTicketRefill();
    return false;
}

void HomeRaid::Start(eng::Object& p_owner, int64_t p_playerId, std::string p_nickName, TicketCheck p_check) {
    ServerMgr* server = ServerMgr::Instance();
    if (!server) {
        eng::Log::Error("HomeRaid: no server client; the raid does not start");
        return;
    }
    if (p_check == TicketCheck::BeforeAnyRequest && !EnoughTickets()) return;
    eng::ObjectPtr<eng::Object> owner(&p_owner);
    server->HTTP_ConnectionServer(
        ServerMgr::Url(HttpFunction::HomeState, {p_playerId, Global::Platform(), 4}), p_owner,
        [owner, p_playerId, nickName = std::move(p_nickName), p_check](const std::string& reply) {
            // ProtectionReply takes the owner by reference, so the handle has to be tested before
            // it is dereferenced.
            if (owner) ProtectionReply(*owner, p_playerId, nickName, p_check, reply);
        },
        true);
}

void HomeRaid::ProtectionReply(eng::Object& p_owner, int64_t p_playerId, const std::string& p_nickName,
                               TicketCheck p_check, const std::string& p_reply) {
    auto reply = ServerReply::Parse(p_reply, "HomeRaid.ServerGetHomeProtectCallback");
    if (!reply || !reply->CodeIs("0")) return;
    auto ms = reply->Int64("data");
    if (!ms) return;
    // With 999 ms left the toast would read zero hours, minutes and seconds, so such a remainder
    // lets the raid go on.
    if (*ms >= kProtectedMs) {
        if (UIPrompt* prompt = UIPrompt::Instance()) prompt->Show(ProtectedText(*ms));
        return;
    }
    if (p_check == TicketCheck::AfterProtectionReply && !EnoughTickets()) return;
    ServerMgr* server = ServerMgr::Instance();
    if (!server) return;
    server->HTTP_ConnectionServer(
        ServerMgr::Url(HttpFunction::GetUnitHomeDat, {p_playerId}), p_owner,
        [p_playerId, nickName = p_nickName](const std::string& text) { HomeReply(p_playerId, nickName, text); }, true);
}

void HomeRaid::HomeReply(int64_t p_playerId, const std::string& p_nickName, const std::string& p_reply) {
    auto reply = ServerReply::Parse(p_reply, "HomeRaid.ServerGetHomeDatCallback");
    if (!reply || !reply->CodeIs("0")) return;
    auto home = OtherHomeInfo::ReadOtherHomeDataReply(p_reply);
    const ExpConfig* level = home ? ConfigLoadMgr::expConfigMgr.GetData(home->homeLv) : nullptr;
    if (!level) {
        if (home) eng::Log::Error("HomeRaid: the raided home's level has no ExpConfig row");
        Toast(HomeCheck::kRejectedWord);
        return;
    }
    GameMgr* game = GameMgr::Instance();
    GameDataMgr* data = GameDataMgr::Instance();
    if (!game || !data) return;
    // Tickets may have gone meanwhile (another raid, a run): the price is checked again here.
    if (!EnoughTickets()) return;

    game->isHomeTest = false;
    HomeInfo target;
    target.playerId = p_playerId;
    target.nickname = p_nickName;
    target.homeLv = home->homeLv;
    // This has to stay a copy made before the move below: both currentHome_other and
    // currentHomeDats need the cabins, and the move empties the source for further use.
    target.homeDats = home->homeDats;
    game->currentHome_other = std::move(target);
    game->currentHomeRoomCount = level->homeRoomCount;
    game->currentHomeDats = std::move(home->homeDats);
    game->currentHomeLv = home->homeLv;
    // The price is taken after the last early return, so a reply that fails a check above costs
    // nothing.
    data->gameData.set_ticket(data->gameData.ticket() - Global::ticket_homePrice);
    game->StartGame(kRaidChapter, ChapterType::Home);
}
