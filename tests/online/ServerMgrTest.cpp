// The game-server client against the in-process game server: the request of each operation,
// percent-encoding, reply envelopes, the loading panel and its 5-second timeout, failures
// that reach no callback, malformed replies that apply nothing, and state the server keeps.
#include <functional>
#include <string>
#include <vector>

#include "core/app/Global.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIPrompt.h"
#include "core/config/WordTranslation.h"
#include "engine/platform/Http.h"
#include "engine/time/Time.h"
#include "online/ChallengeLog.h"
#include "online/ServerMgr.h"
#include "online/ServerReply.h"
#include "support/AppFixture.h"
#include "support/GameServer.h"

using namespace app_test;
using Fault = test::GameServer::Fault;

namespace {

// Runs the client against an HTTP server inside the test process. The constructor points the
// client at it, seeds one account and makes that account the current player. A test then calls an
// operation, lets Settle step the engine until no request is pending, and compares the manager's
// state, the panels and the requests the server recorded. Faults injected per endpoint spoil, drop
// or hold a reply, and a held one waits for ReleaseHeld. Timeouts run on scaled time, so several
// tests change the global time scale to stretch or stop them.
class ServerMgrTest : public AppTest {
protected:
    ServerMgrTest() {
        server.PointClient();
        own = server.SeedAccount("ann@mail.cc", "secret1", "Ann", 3);
        data().playerId = own;
        data().nickName = "Ann";
        Global::set_accountState(0);
        Global::set_normalAccountCache("ann@mail.cc");
    }
    // Runs even when an ASSERT leaves a test early, so a changed time scale does not reach the
    // next test.
    ~ServerMgrTest() override { eng::Time::set_timeScale(1.f); }

    ServerMgr& mgr() { return *ServerMgr::Instance(); }
    // Replies are handled while the engine steps, so a test settles before it looks at results. A
    // held reply keeps its request pending and has to be released first.
    bool Settle() {
        return h.StepUntil([] { return eng::Http::pendingCount() == 0; });
    }
    bool Loading() { return panels().panel_uiloading->activeSelf(); }
    // One prompt carries the different messages, so the text is compared along with the
    // visibility.
    bool Toast(int word) {
        UIPrompt* p = UIPrompt::Instance();
        return p && p->gameObject().activeSelf() && p->tip() == WordTranslation::GetWord(word);
    }
    // The raw target of the last request to `endpoint`, without the path.
    std::string Query(const char* endpoint) {
        const std::string target = server.Last(endpoint).target;
        // With no '?' find gives npos, which min cuts to the size, so the result is empty and
        // substr does not throw.
        return target.substr(std::min(target.size(), target.find('?')));
    }

    test::GameServer server;
    int64_t own = 0;
};

TEST_F(ServerMgrTest, EachOperationSendsItsEndpointWithItsValuesInTemplateOrder) {
    ASSERT_TRUE(booted);
    data().account_email = "ann@mail.cc";
    data().account_password = "secret1";
    data().set_coin(120);
    data().set_diamond(7);
    const std::string id = std::to_string(own);
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* endpoint;
        // Compared as raw text, which fixes the order, the escapes (%40 for @, %20 for a blank)
        // and the double && of saveAccount.
        std::string query;
    } cases[] = {
        {"ConnectAccount", [&] { mgr().ConnectAccount(); }, "saveAccount",
         "?account=ann%40mail.cc&&password=secret1&&gold=120&&diamond=7"},
        {"CheckVersion", [&] { mgr().CheckVersion(); }, "getVersion", "?platform=Android&version=1"},
        {"GetNotice", [&] { mgr().GetNotice(); }, "getBulletinServlet", "?languageType=2"},
        {"UpLoadHomeLog", [&] { mgr().UpLoadHomeLog(-5, "Bo b", 1); }, "saveChallengeLog",
         "?playerId=" + id + "&platform=Android&otherPlayerId=-5&otherName=Bo%20b&result=1"},
        {"DownLoadHomeLog", [&] { mgr().DownLoadHomeLog(); }, "getChallengeLogs", "?playerId=" + id},
        {"SetHomeLogState", [&] { mgr().SetHomeLogState("17"); }, "getChallengeReward",
         "?account=ann%40mail.cc&platform=Android&challengeId=17"},
        {"GetHomeState", [&] { mgr().GetHomeState(false); }, "homeOperation",
         "?playerId=" + id + "&platform=Android&operation=3"},
        {"GetHomeProtectState", [&] { mgr().GetHomeProtectState(false); }, "homeOperation",
         "?playerId=" + id + "&platform=Android&operation=4"},
        {"HomeRestore", [&] { mgr().HomeRestore(); }, "homeOperation", "?playerId=" + id + "&platform=Android&operation=2"},
        {"SetHomeProtectTime", [&] { mgr().SetHomeProtectTime(); }, "homeOperation",
         "?playerId=" + id + "&platform=Android&operation=1"},
        {"Attention", [&] { mgr().Attention(100777, 2); }, "attentionOperation",
         "?playerId=" + id + "&otherPlayerId=100777&operation=2"},
    };
    for (const Case& c : cases) {
        // Four cases share homeOperation, so the count is compared with the one before the call.
        const int before = server.requestCount(c.endpoint);
        c.send();
        // Settling inside the loop makes sure that Last belongs to this case.
        ASSERT_TRUE(Settle()) << c.name;
        EXPECT_EQ(server.requestCount(c.endpoint), before + 1) << c.name;
        EXPECT_EQ(Query(c.endpoint), c.query) << c.name;
    }
}

TEST_F(ServerMgrTest, TemplatesAndValuesReachTheServerUnchanged) {
    ASSERT_TRUE(booted);
    EXPECT_EQ(HttpFunctionQuery(HttpFunction::CheckNickname), "?nickName={0}&&platform={1}");
    // Placeholders go by number, not by position: {1} stands first and takes the second value, x.
    EXPECT_EQ(FillQuery("?a={1}&b={0}", {7, "x"}), "?a=x&b=7");
    // This id does not fit into 32 bits, so a narrowing on the way into the address would show.
    EXPECT_EQ(ServerMgr::Url(HttpFunction::GetUnitHomeDat, {int64_t{-9000000000}}),
              "http://127.0.0.1:" + std::to_string(server.port()) + "/rank_service/getOtherHomeData?playerId=-9000000000");

    // Texts that would break an unescaped query: a&b would end the name at a, 1+1 could be read as
    // 1 1, and &password= would add a third parameter.
    const std::string texts[] = {"a&b", "x=y", "two words", "1+1", "名字é", "&password=", ""};
    for (const std::string& text : texts) {
        mgr().HTTP_ConnectionServer(ServerMgr::Url(HttpFunction::SearchPlayer, {text, Global::Platform()}), nullptr,
                                    false);
        ASSERT_TRUE(Settle()) << text;
        const auto r = server.Last("searchPlayer");
        EXPECT_EQ(r.Param("nickName"), text);
        EXPECT_EQ(r.query.size(), 2u) << text << ": no key added";
        EXPECT_EQ(r.Param("platform"), "Android");
    }
}

TEST_F(ServerMgrTest, EnvelopesCodesAsTextsJsonInsideAStringAndTheRankListSuccess) {
    ASSERT_TRUE(booted);
    // A code sent as the number 0 is a success like "0".
    server.SeedHome(own, true, 0);
    server.InjectFault("homeOperation", Fault::NumericCode);
    mgr().GetHomeState(false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mgr().homeState(), 1);

    // getRankList answers "1"; its data is JSON text of the rows with the own row last.
    std::string text;
    // The callback writes to a local by reference, so the request has to settle while text is in
    // scope.
    mgr().HTTP_ConnectionServer(ServerMgr::Url(HttpFunction::RankDownload, {Global::accountCache(), 1}),
                                [&](const std::string& t) { text = t; }, true);
    ASSERT_TRUE(Settle());
    auto reply = ServerReply::Parse(text, "test");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->CodeIs("1"));
    EXPECT_FALSE(reply->CodeIs("0"));
    auto rows = reply->Json("data");
    ASSERT_TRUE(rows && rows->is_array());
    EXPECT_EQ(rows->back()["playerId"], own);
    EXPECT_EQ(rows->back()["rank"], 1);

    auto blanks = ServerReply::Parse(R"({"code":0,"data":"ab c d","flag":true,"n":1.0e3})", "test");
    ASSERT_TRUE(blanks);
    // A plus sign that became a blank on the way is put back, so packed text can still be decoded.
    EXPECT_EQ(blanks->Packed("data"), "ab+c+d");
    EXPECT_EQ(blanks->Text("flag"), "True");
    // A whole number in exponent form still reads as an integer, whereas the letters in data give
    // no value below.
    EXPECT_EQ(blanks->Int64("n"), 1000);
    EXPECT_FALSE(blanks->Int32("data"));
    EXPECT_FALSE(blanks->Text("missing"));
    EXPECT_FALSE(ServerReply::Parse("[1,2]", "test"));
}

TEST_F(ServerMgrTest, TheRaidLogComesNewestFirstAndAnEmptyArrayKeepsIt) {
    ASSERT_TRUE(booted);
    const int64_t bob = server.SeedAccount("bob@mail.cc", "secret1", "Bob", 5);
    int raised = 0;
    ListenerOwner owner;
    ServerMgr::eventHomeChallenglogs.AddListener(&owner, "count", [&] { ++raised; });
    // Bob raids Ann twice here; later the id goes back to Ann so that she reads her own log.
    data().playerId = bob;
    mgr().UpLoadHomeLog(own, "Ann", 0);
    ASSERT_TRUE(Settle());
    // Moves the server's clock on by a second; with equal times the newest-first order below would
    // prove nothing.
    server.SetNowMs(server.nowMs() + 1000);
    mgr().UpLoadHomeLog(own, "Ann", 1);
    ASSERT_TRUE(Settle());

    data().playerId = own;
    mgr().DownLoadHomeLog();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(mgr().homeChallenglogs.size(), 2u);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(mgr().homeChallenglogs[0].result, 1) << "newest first";
    EXPECT_TRUE(mgr().homeChallenglogs[0].reward);
    EXPECT_EQ(mgr().homeChallenglogs[1].result, 0);
    EXPECT_EQ(mgr().homeChallenglogs[1].nickName, "Bob");
    EXPECT_EQ(mgr().homeChallenglogs[1].playerId, std::to_string(bob));
    EXPECT_GT(mgr().homeChallenglogs[0].updateTime, mgr().homeChallenglogs[1].updateTime);

    // A player without raids gets an empty array: the list and its event stay.
    data().playerId = server.SeedAccount("cid@mail.cc", "secret1", "Cid");
    mgr().DownLoadHomeLog();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mgr().homeChallenglogs.size(), 2u);
    EXPECT_EQ(raised, 1);
    // The event is static while the counter is a local, so the listener is taken off before the
    // test returns.
    ServerMgr::eventHomeChallenglogs.RemoveListener(&owner, std::string_view("count"));
}

TEST(ChallengeLogTest, ElementsReadIdsAsTextsAndRewardsAsBooleans) {
    using nlohmann::json;
    const json base = {{"id", 12},         {"playerId", "100001"}, {"nickName", "Ann"}, {"result", "1"},
                       {"otherNickName", "Bob"}, {"reward", "True"}, {"updateTime", 1700000000000}};
    auto log = ChallengeLog::FromJson(base);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->id, "12");
    EXPECT_EQ(log->result, 1);
    EXPECT_TRUE(log->reward);
    EXPECT_EQ(log->updateTime, 1700000000000);

    struct Case {
        const char* member;
        json value;
        bool ok;
    } cases[] = {
        {"reward", false, true},       {"reward", "FALSE", true},  {"reward", "yes", false},
        {"playerId", 100001, true},    {"result", "x", false},     {"result", 5000000000, false},
        {"updateTime", "12.5", false}, {"id", nullptr, true},
    };
    for (const Case& c : cases) {
        // Starts again from the good element, so the one replaced member decides: 5000000000 is
        // refused because it does not fit into 32 bits and 12.5 because it is no whole number,
        // while a null id is accepted.
        json element = base;
        element[c.member] = c.value;
        EXPECT_EQ(ChallengeLog::FromJson(element).has_value(), c.ok) << c.member << " = " << c.value.dump();
    }
    json missing = base;
    missing.erase("otherNickName");
    EXPECT_FALSE(ChallengeLog::FromJson(missing));
    EXPECT_FALSE(ChallengeLog::FromJson(nullptr));
}

TEST_F(ServerMgrTest, ProtectionMillisecondsBecomeWholeSeconds) {
    ASSERT_TRUE(booted);
    // The remainder is cut, not rounded: 1999 ms give 1 s and 999 ms give 0.
    for (auto [ms, seconds] : {std::pair{1999, 1}, {999, 0}, {7200000, 7200}}) {
        server.SeedHome(own, false, ms);
        mgr().GetHomeProtectState(false);
        EXPECT_FALSE(Loading());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(mgr().homeProtectState(), seconds) << ms;
    }
}

TEST_F(ServerMgrTest, WithoutNetworkNothingIsSentAndInTheHudNoPanelOrTimeoutShows) {
    ASSERT_TRUE(booted);
    h.SetReachability(eng::NetworkReachability::NotReachable);
    mgr().GetHomeState(false);
    EXPECT_TRUE(Toast(374));
    EXPECT_EQ(eng::Http::pendingCount(), 0);
    h.SetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Hides the offline message so that it is not left showing in the second half.
    UIPrompt::Instance()->gameObject().SetActive(false);

    // With this panel active the held request shows neither the loading panel nor, after 5.5 s,
    // message 675; its reply still sets 7200.
    panels().panel_uigame->SetActive(true);
    server.InjectFault("homeOperation", Fault::Hold);
    mgr().SetHomeProtectTime();
    EXPECT_FALSE(Loading());
    h.RunFor(5.5f);
    EXPECT_FALSE(Toast(675));
    server.ReleaseHeld();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mgr().homeProtectState(), 7200);
    // One request in total: the offline call did not reach the server.
    EXPECT_EQ(server.requestCount("homeOperation"), 1);
}

TEST_F(ServerMgrTest, TheTimeoutIsFiveScaledSecondsAndALateReplyIsStillApplied) {
    ASSERT_TRUE(booted);
    server.InjectFault("homeOperation", Fault::Hold);
    eng::Time::set_timeScale(0.5f);
    mgr().SetHomeProtectTime();
    EXPECT_TRUE(Loading());
    h.RunFor(9.5f);  // 4.75 s of scaled time
    EXPECT_TRUE(Loading());
    // 10.5 s of real time are now 5.25 s of scaled time, just past the limit of 5.
    h.RunFor(1.f);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(Toast(675));
    // The timeout closes the panel and shows a message but leaves the request running, so the
    // state changes once the reply is released.
    EXPECT_EQ(mgr().homeProtectState(), 0);
    server.ReleaseHeld();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mgr().homeProtectState(), 7200);
}

TEST_F(ServerMgrTest, OverlappingRequestsShareThePanelAndTheLatestTimeout) {
    ASSERT_TRUE(booted);
    server.InjectFault("homeOperation", Fault::Hold);
    // Starts at 0 s of game time with its timeout at 5 s; the reply stays held through the checks
    // below.
    mgr().SetHomeProtectTime();
    h.RunFor(3.f);
    mgr().GetNotice();  // moves the timeout to 5 s after itself
    // Its reply is waited for with game time stopped, so the timeouts count game time only.
    eng::Time::set_timeScale(0.f);
    const bool noticed = h.StepUntil([&] { return !mgr().notice().empty(); });
    eng::Time::set_timeScale(1.f);
    ASSERT_TRUE(noticed);
    EXPECT_FALSE(Loading()) << "the first request to end hides the panel for all";
    mgr().HomeRestore();
    // Game time goes from 3 to 6 s, past the first request's limit of 5, yet nothing times out
    // because the restore sent at 3 s has its limit at 8.
    h.RunFor(3.f);
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(Toast(675));
    // Game time is now 8.5 s, past the moved limit.
    h.RunFor(2.5f);
    EXPECT_TRUE(Toast(675));
    server.ReleaseHeld();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mgr().homeProtectState(), 7200);
    EXPECT_TRUE(Toast(699));
}

TEST_F(ServerMgrTest, FailedRequestsReachNoCallbackAndLogTheAddressOnly) {
    ASSERT_TRUE(booted);
    server.SeedHome(own, true, 0);
    for (Fault fault : {Fault::Status500, Fault::Drop}) {
        // Set anew for each fault, so a state touched by a failed restore would show.
        mgr().set_homeState(1);
        server.InjectFault("homeOperation", fault);
        h.log().Clear();
        mgr().HomeRestore();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(mgr().homeState(), 1);
        EXPECT_FALSE(Toast(699));
        EXPECT_FALSE(Loading());
        EXPECT_TRUE(h.log().Contains("[Error:]"));
        EXPECT_TRUE(h.log().Contains("[Port:]http://127.0.0.1:" + std::to_string(server.port()) +
                                     "/rank_service/homeOperation"));
        // The query holds the player id, so the log may show the address up to the '?' and no
        // more.
        EXPECT_FALSE(h.log().Contains("playerId")) << h.log().text();
    }
    for (const std::string& line : server.logLines()) EXPECT_EQ(line.find('?'), std::string::npos) << line;
}

TEST_F(ServerMgrTest, MalformedRepliesApplyNothing) {
    ASSERT_TRUE(booted);
    server.SeedHome(own, true, 5000);
    for (Fault fault : {Fault::NotJson, Fault::NullData, Fault::MissingData, Fault::MissingCode, Fault::PlusAsBlank}) {
        // 7 and 9 differ from what the server holds, 1 and 5 (from 5000 ms), so an untouched value
        // can be told from an applied one.
        mgr().set_homeState(7);
        mgr().set_homeProtectState(9);
        server.InjectFault("homeOperation", fault);
        mgr().GetHomeState(false);
        mgr().GetHomeProtectState(false);
        ASSERT_TRUE(Settle());
        // Turning plus signs into blanks does no harm to these replies, so both values are applied
        // in that case.
        const bool plusIsHarmless = fault == Fault::PlusAsBlank;
        EXPECT_EQ(mgr().homeState(), plusIsHarmless ? 1 : 7) << static_cast<int>(fault);
        EXPECT_EQ(mgr().homeProtectState(), plusIsHarmless ? 5 : 9) << static_cast<int>(fault);
    }
}

TEST_F(ServerMgrTest, TheNoticeComesInTheDevicesLanguage) {
    ASSERT_TRUE(booted);
    using L = eng::SystemLanguage;
    const std::pair<L, int> table[] = {
        {L::Chinese, 1},   {L::ChineseSimplified, 1}, {L::English, 2},  {L::Japanese, 3}, {L::Korean, 4},
        {L::Spanish, 5},   {L::Portuguese, 6},        {L::French, 7},   {L::Thai, 8},     {L::Russian, 9},
        {L::German, 10},   {L::ChineseTraditional, 11}, {L::Other, 2},
    };
    // Chinese and Simplified Chinese share 1 while Traditional has 11, and Other falls back to 2,
    // the number of English.
    for (auto [language, number] : table) EXPECT_EQ(ServerMgr::NoticeLanguage(language), number);

    server.SeedNotice(3, "新しいイベント");
    h.SetLanguage(L::Japanese);
    mgr().GetNotice();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Last("getBulletinServlet").Param("languageType"), "3");
    EXPECT_EQ(mgr().notice(), "新しいイベント");
}

TEST_F(ServerMgrTest, ASaveUploadedThenLoggedInComesBackWithThePlayerId) {
    ASSERT_TRUE(booted);
    Global::AlreadyLogin = true;
    data().set_diamond(4321);
    // Cleared so that the id found at the end must have come from the login reply.
    data().playerId = 0;
    GameDataMgr::Instance()->Save(false);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server.requestCount("savePlayer"), 1);
    EXPECT_EQ(server.Last("savePlayer").Param("account"), "ann@mail.cc");
    EXPECT_EQ((*server.store().GetSave(own))["diamond"], 4321);

    // Overwrites the local value, so finding 4321 again proves that the record was replaced.
    data().set_diamond(1);
    // A server that lets "+" of the packed text become blanks still hands over the record.
    server.InjectFault("login", Fault::PlusAsBlank);
    bool adopted = false;
    mgr().HTTP_ConnectionServer(ServerMgr::Url(HttpFunction::Login, {"ann@mail.cc", "secret1", Global::Platform()}),
                                [&](const std::string& text) {
                                    auto reply = ServerReply::Parse(text, "test");
                                    // A failed ASSERT leaves the lambda, not the test; adopted
                                    // then stays false and is caught after the settle.
                                    ASSERT_TRUE(reply && reply->CodeIs("0"));
                                    adopted = GameDataMgr::Instance()->SetDat(*reply->Packed("data"));
                                },
                                true);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(adopted);
    EXPECT_EQ(data().diamond(), 4321);
    EXPECT_EQ(data().playerId, own);
}

TEST_F(ServerMgrTest, AtStartUpAFreshRecordSendsNoAccount) {
    ASSERT_TRUE(booted);
    EXPECT_EQ(server.requestCount("saveAccount"), 0);
    mgr().ConnectAccount();
    // Checked without a step in between, so a request made by ConnectAccount would still be
    // pending. Unlike the first test, this one puts no account_email into the record.
    EXPECT_EQ(eng::Http::pendingCount(), 0);
}

}  // namespace
