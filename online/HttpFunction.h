#pragma once
// The game server's endpoints. The numbers are internal and never reach the wire.
#include <string_view>

enum class HttpFunction {
    RankSend = 3,
    RankDownload = 4,
    SaveAccount = 5,
    CreateRole = 6,
    Login = 7,
    SavePlayer = 8,
    GetHomeDat = 9,
    GetUnitHomeDat = 10,
    SaveHomeLog = 11,
    GetHomeLog = 12,
    SetHomeLogState = 13,
    CheckVersion = 14,
    HomeState = 15,
    Notice = 16,
    TouristCreate = 17,
    BindAccount = 18,
    SearchPlayer = 19,
    Attention = 20,
    CheckNickname = 21,
};

// The endpoint's path under "rank_service/"; "" for a value outside the list.
constexpr std::string_view HttpFunctionPath(HttpFunction f) {
    switch (f) {
        case HttpFunction::RankSend: return "saveRole";
        case HttpFunction::RankDownload: return "getRankList";
        case HttpFunction::SaveAccount: return "saveAccount";
        case HttpFunction::CreateRole: return "createRole";
        case HttpFunction::Login: return "login";
        case HttpFunction::SavePlayer: return "savePlayer";
        case HttpFunction::GetHomeDat: return "getHomeData";
        case HttpFunction::GetUnitHomeDat: return "getOtherHomeData";
        case HttpFunction::SaveHomeLog: return "saveChallengeLog";
        case HttpFunction::GetHomeLog: return "getChallengeLogs";
        case HttpFunction::SetHomeLogState: return "getChallengeReward";
        case HttpFunction::CheckVersion: return "getVersion";
        case HttpFunction::HomeState: return "homeOperation";
        case HttpFunction::Notice: return "getBulletinServlet";
        case HttpFunction::TouristCreate: return "touristCreateRole";
        case HttpFunction::BindAccount: return "bindAccount";
        case HttpFunction::SearchPlayer: return "searchPlayer";
        case HttpFunction::Attention: return "attentionOperation";
        case HttpFunction::CheckNickname: return "checkNameExist";
    }
    return {};
}
