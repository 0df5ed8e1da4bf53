/*
 * Gives each server endpoint a path and a query template through two switches over one
 * enumeration. The two must stay in step: a member left out of either yields an empty string there
 * and no error at run time. Both functions are constexpr and return views of string literals, so a
 * result needs no owner and may be kept.
 */
#pragma once
// The game server's endpoints: each one's path under "rank_service/" and its query template.
// The numbers are internal and never reach the wire.
#include <string_view>

// The values run from 3 to 21 without a gap. A value-initialised HttpFunction is 0, which is no
// endpoint and gets "" from both functions.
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
    // Without a default case, compilers that check enum switches can warn when a new member is not
    // handled here.
    switch (f) {
        // This path is close to savePlayer below, but it belongs to RankSend and takes the rank
        // values.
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
        // Member and path differ in wording here: SetHomeLogState requests getChallengeReward.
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

// The endpoint's query template: "{N}" stands for the N-th value (see FillQuery in
// online/ServerQuery.h). Keys, order and separators are the server's, the doubled "&&" of
// saveAccount and checkNameExist included. "" for a value outside the list.
constexpr std::string_view HttpFunctionQuery(HttpFunction f) {
    // Placeholders count from 0, so a template takes its highest number plus one values, in that
    // order. Attention with 7, 9 and 1 becomes "?playerId=7&otherPlayerId=9&operation=1".
    switch (f) {
        case HttpFunction::RankSend: return "?userID={0}&username={1}&dan={2}&star={3}&combat={4}";
        case HttpFunction::RankDownload: return "?userID={0}&rankType={1}";
        case HttpFunction::SaveAccount: return "?account={0}&&password={1}&&gold={2}&&diamond={3}";
        case HttpFunction::CreateRole: return "?account={0}&nickName={1}&password={2}&platform={3}&data={4}";
        case HttpFunction::Login: return "?account={0}&password={1}&platform={2}";
        case HttpFunction::SavePlayer: return "?account={0}&platform={1}&data={2}";
        // This one identifies the player by account, while GetUnitHomeDat below uses playerId; the
        // two values are not interchangeable.
        case HttpFunction::GetHomeDat: return "?account={0}&level={1}&platform={2}&forceUpdate={3}";
        case HttpFunction::GetUnitHomeDat: return "?playerId={0}";
        case HttpFunction::SaveHomeLog: return "?playerId={0}&platform={1}&otherPlayerId={2}&otherName={3}&result={4}";
        case HttpFunction::GetHomeLog: return "?playerId={0}";
        case HttpFunction::SetHomeLogState: return "?account={0}&platform={1}&challengeId={2}";
        case HttpFunction::CheckVersion: return "?platform={0}&version={1}";
        case HttpFunction::HomeState: return "?playerId={0}&platform={1}&operation={2}";
        case HttpFunction::Notice: return "?languageType={0}";
        // The platform comes first here, unlike in CreateRole, where it is the fourth value.
        case HttpFunction::TouristCreate: return "?platform={0}&data={1}";
        // The platform stands between the new account's pair and the old one's, so the old account
        // is value 3, not 2.
        case HttpFunction::BindAccount: return "?account={0}&password={1}&platform={2}&oldAccount={3}&oldPassword={4}";
        case HttpFunction::SearchPlayer: return "?nickName={0}&platform={1}";
        case HttpFunction::Attention: return "?playerId={0}&otherPlayerId={1}&operation={2}";
        // It takes the same two values as SearchPlayer; only the separator differs.
        case HttpFunction::CheckNickname: return "?nickName={0}&&platform={1}";
    }
    return {};
}
