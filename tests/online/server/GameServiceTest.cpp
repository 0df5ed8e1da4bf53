// The game server's endpoints over its store, called directly: what each endpoint keeps and
// answers, and that accounts and saves survive reopening the store file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "engine/codec/Json.h"
#include "server/PackedSave.h"
#include "server/Service.h"
#include "server/Store.h"

namespace {

using nlohmann::json;
using Args = std::initializer_list<std::pair<const char*, std::string>>;

// Packs a record the way the endpoints expect it in their "data" value. Record() below is the way
// back.
std::string Packed(json record) { return gameserver::PackRecord(record); }

class GameServiceTest : public ::testing::Test {
protected:
    // Sends one request through Service::Handle and parses the reply. The expectations record a
    // failure without stopping the test, so a missing or broken reply comes back as an empty
    // object and the caller's own check fails too.
    json Call(std::string_view endpoint, Args args) {
        gameserver::Query q;
        for (const auto& [k, v] : args) q.emplace(k, v);
        auto body = service.Handle(endpoint, q);
        EXPECT_TRUE(body) << endpoint;
        // With no body the empty string is parsed instead. That is not valid JSON, so the next
        // expectation reports it and nothing dereferences an empty optional.
        auto reply = eng::ParseJson(body ? *body : "");
        EXPECT_TRUE(reply && reply->is_object()) << endpoint;
        return reply ? *reply : json::object();
    }
    // Codes are strings in the replies ("0", "-3"), not numbers. If the reply has no code,
    // get<std::string>() throws and gtest reports the test as failed.
    std::string Code(std::string_view endpoint, Args args) { return Call(endpoint, args)["code"].get<std::string>(); }
    // The record inside a reply's packed "data".
    static json Record(const json& reply) {
        // The reply is const here, and nlohmann::json does not allow looking up a missing key on a
        // const object. Call this only for replies that carry "data", normally after checking the
        // code.
        auto record = gameserver::UnpackRecord(reply["data"].get<std::string>());
        // gtest evaluates the streamed part only when the expectation fails, so error() is not
        // read on a successful result.
        EXPECT_TRUE(record) << record.error();
        return record ? *record : json::object();
    }
    // For endpoints whose "data" is plain JSON text inside the JSON reply, not a packed record.
    // The parse result is dereferenced unchecked, so the reply must be a successful one.
    static json Inner(const json& reply) { return *eng::ParseJson(reply["data"].get<std::string>()); }

    // Registers an account with one fixed password, which the login tests rely on, and a record
    // holding only homeLv and coin. The id is read from the returned record, so this also shows
    // that the server wrote playerId into it.
    int64_t Create(const std::string& account, const std::string& nick, int homeLv = 1) {
        json reply = Call("createRole", {{"account", account},
                                         {"nickName", nick},
                                         {"password", "secret1"},
                                         {"platform", "Android"},
                                         {"data", Packed({{"homeLv", homeLv}, {"coin", 10}})}});
        EXPECT_EQ(reply["code"], "0");
        return Record(reply)["playerId"].get<int64_t>();
    }

    // gtest builds a new fixture for each test, so every test starts with an empty in-memory
    // store. It must be declared before the service, which receives it on construction.
    gameserver::Store store{":memory:", 1000};
    // The clock in milliseconds. The service reads it through the lambda below at the time of a
    // call, so a test moves time forward by adding to this field instead of waiting.
    int64_t now = 1'700'000'000'000;
    gameserver::Service service{store, [this] { return now; }};
};

// The values are checked before anything is looked up: the accounts and players named here do not
// exist, yet the answer is -3 and not the -1 given for an unknown one.
TEST_F(GameServiceTest, AnUnknownEndpointHasNoReplyAndMissingValuesAnswerMinusThree) {
    EXPECT_FALSE(service.Handle("dropTables", {}));
    EXPECT_EQ(Code("login", {{"account", "a@b.cc"}, {"platform", "Android"}}), "-3");
    // An id with trailing letters is refused as a whole; the leading 12 is not taken as the
    // number.
    EXPECT_EQ(Code("homeOperation", {{"playerId", "12x"}, {"platform", "Android"}, {"operation", "1"}}), "-3");
    EXPECT_EQ(Code("homeOperation", {{"playerId", "1"}, {"platform", "Android"}, {"operation", "5"}}), "-3");
    EXPECT_EQ(Code("savePlayer", {{"account", "a"}, {"platform", "Android"}, {"data", "not packed"}}), "-3");
}

TEST_F(GameServiceTest, CreateRoleTwiceRefusesTheAccountThenTheNickname) {
    const int64_t id = Create("a@b.cc", "Ann");
    EXPECT_EQ(id, gameserver::Store::kFirstPlayerId);
    // A named initializer_list set directly from braces keeps its backing array alive as long as
    // the variable, so it can be passed on later. Assigning a new braced list to it, or returning
    // one from a function, would leave it pointing at a dead array.
    const Args again = {{"account", "a@b.cc"}, {"nickName", "Bob"}, {"password", "x12345"},
                        {"platform", "Android"}, {"data", Packed(json::object())}};
    // The nickname is free here and only the account is taken, so -1 stands for the account. The
    // next request turns that round and gets -2 for the nickname.
    EXPECT_EQ(Code("createRole", again), "-1");
    EXPECT_EQ(Code("createRole", {{"account", "c@d.ee"}, {"nickName", "Ann"}, {"password", "x12345"},
                                  {"platform", "Android"}, {"data", Packed(json::object())}}),
              "-2");
    // The next id follows directly on the first: the two refused requests used none up.
    EXPECT_EQ(Create("c@d.ee", "Cid"), id + 1);
    EXPECT_EQ(Code("checkNameExist", {{"nickName", "Ann"}, {"platform", "Android"}}), "-1");
    EXPECT_EQ(Code("checkNameExist", {{"nickName", "Dee"}, {"platform", "Android"}}), "0");
}

TEST_F(GameServiceTest, SavePlayerThenLoginReturnsTheSaveWithTheOwnersId) {
    const int64_t id = Create("a@b.cc", "Ann");
    // A record naming another id is stored under its owner's.
    ASSERT_EQ(Code("savePlayer", {{"account", "a@b.cc"}, {"platform", "Android"},
                                  {"data", Packed({{"coin", 777}, {"nickName", "Ann"}, {"playerId", 42}})}}),
              "0");
    // Login must return the saved record, not the one from creation. Coin is therefore 777 and not
    // 10, and playerId is the account's id and not the 42 sent in the save.
    json reply = Call("login", {{"account", "a@b.cc"}, {"password", "secret1"}, {"platform", "Android"}});
    ASSERT_EQ(reply["code"], "0");
    EXPECT_EQ(Record(reply)["coin"], 777);
    EXPECT_EQ(Record(reply)["playerId"], id);
    // The packed record is valid, though empty, so the -1 comes from the unknown account and not
    // from the data.
    EXPECT_EQ(Code("savePlayer", {{"account", "nobody"}, {"platform", "Android"}, {"data", Packed(json::object())}}), "-1");
}

TEST_F(GameServiceTest, LoginCodes) {
    Create("a@b.cc", "Ann");
    // The rows separate the refusals: a wrong password gives -2 and an unknown account -1. Account
    // names are case-sensitive, so the upper-case spelling is unknown. An empty password counts as
    // a missing value and gives -3, not -2.
    struct Case {
        const char* account;
        const char* password;
        const char* code;
    } cases[] = {
        {"a@b.cc", "secret1", "0"},
        {"a@b.cc", "secret2", "-2"},
        {"A@B.CC", "secret1", "-1"},
        {"x@y.zz", "secret1", "-1"},
        {"a@b.cc", "", "-3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Code("login", {{"account", c.account}, {"password", c.password}, {"platform", "Android"}}), c.code)
            << c.account << " / " << c.password;
}

TEST_F(GameServiceTest, TouristThenBindThenTheEmailLogsInAndTheTouristNameIsRetired) {
    // A tourist sends no account or password. The server makes both up and returns them as JSON
    // text, and the test then logs in with them like any other account.
    json made = Call("touristCreateRole", {{"platform", "Android"}, {"data", Packed({{"nickName", "Guest"}})}});
    ASSERT_EQ(made["code"], "0");
    const json tourist = Inner(made);
    const std::string account = tourist["account"], password = tourist["password"];
    ASSERT_FALSE(account.empty());
    ASSERT_GE(password.size(), 12u);
    json login = Call("login", {{"account", account}, {"password", password}, {"platform", "Android"}});
    ASSERT_EQ(login["code"], "0");
    const int64_t id = Record(login)["playerId"];

    // Occupies an address so that the first bind below has a taken target.
    Create("taken@b.cc", "Taken");
    // Tries to move the tourist to the account `to`. The new password is the same in every call,
    // so only the target and the old password decide the result.
    auto bind = [&](const std::string& to, const std::string& oldPassword) {
        return Call("bindAccount", {{"account", to}, {"password", "newpass"}, {"platform", "Android"},
                                    {"oldAccount", account}, {"oldPassword", oldPassword}});
    };
    // Two refused binds come first: taken target -1, wrong old password -2. Neither changes the
    // tourist, since the bind after them succeeds with the same old credentials.
    EXPECT_EQ(bind("taken@b.cc", password)["code"], "-1");
    EXPECT_EQ(bind("me@b.cc", "wrong")["code"], "-2");
    json bound = bind("me@b.cc", password);
    ASSERT_EQ(bound["code"], "0");
    EXPECT_EQ(Record(bound)["playerId"], id);

    json email = Call("login", {{"account", "me@b.cc"}, {"password", "newpass"}, {"platform", "Android"}});
    ASSERT_EQ(email["code"], "0");
    // Binding keeps the player: the new account leads to the same id and to the save made as a
    // tourist, with the nickname "Guest".
    EXPECT_EQ(Record(email)["playerId"], id);
    EXPECT_EQ(Record(email)["nickName"], "Guest");
    // The old name answers -4 and not -1, so it is still recognised as a retired account and not
    // treated as unknown.
    EXPECT_EQ(Code("login", {{"account", account}, {"password", password}, {"platform", "Android"}}), "-4");
    EXPECT_EQ(bind("other@b.cc", password)["code"], "-2") << "a tourist binds once";
}

TEST_F(GameServiceTest, SaveAccountUpdatesTheWealthOnlyWithTheRightPassword) {
    Create("a@b.cc", "Ann");
    // Diamond is 9 in both calls, so gold is the value that tells an accepted update from a
    // refused one.
    auto save = [&](const char* password, const char* gold) {
        return Code("saveAccount", {{"account", "a@b.cc"}, {"password", password}, {"gold", gold}, {"diamond", "9"}});
    };
    EXPECT_EQ(save("secret1", "500"), "0");
    EXPECT_EQ(save("wrong", "1"), "-2");
    // Gold is still 500 and not 1: the call with the wrong password was answered with -2 and wrote
    // nothing.
    EXPECT_EQ(store.Wealth("a@b.cc"), (std::pair<int64_t, int64_t>{500, 9}));
}

TEST_F(GameServiceTest, TheRankedBoardKeepsOneRowPerUserAndPutsTheOwnRowLast) {
    // Saves one ranked row and then moves the clock on a second, so that no two saves share a
    // time. The tie between u0 and "late" needs this to have a definite order.
    auto role = [&](const std::string& user, int dan, int star, int combat) {
        EXPECT_EQ(Code("saveRole", {{"userID", user}, {"username", "n" + user}, {"dan", std::to_string(dan)},
                                    {"star", std::to_string(star)}, {"combat", std::to_string(combat)}}),
                  "0");
        now += 1000;
    };
    // Users u0 to u54 share dan 6 and have falling stars, 100 down to 46, so u0 leads and u3 would
    // stand near the top with 97.
    for (int i = 0; i < 55; ++i) role("u" + std::to_string(i), 6, 100 - i, 10);
    role("u3", 1, 0, 0);  // a later save replaces the row
    role("late", 6, 100, 10);  // ties with u0 and comes after it

    json reply = Call("getRankList", {{"userID", "u3"}, {"rankType", "0"}});
    ASSERT_EQ(reply["code"], "1") << "success of this endpoint is 1";
    const json rows = Inner(reply);
    // The first 50 ranks plus the caller's own row make 51, although 56 users have a row (55 from
    // the loop and "late").
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows[0]["userID"], "u0");
    EXPECT_EQ(rows[1]["userID"], "late");
    EXPECT_EQ(rows[49]["rank"], 50);
    EXPECT_EQ(rows.back()["userID"], "u3");
    // u3 fell to dan 1, below everyone else, so it is last of 56. Had its first row still counted,
    // it would stand fifth, after u0, late, u1 and u2.
    EXPECT_EQ(rows.back()["rank"], 56);
    EXPECT_EQ(rows.back()["dan"], 1);

    const json stranger = Inner(Call("getRankList", {{"userID", "nobody"}, {"rankType", "0"}}));
    EXPECT_EQ(stranger.back()["userID"], "nobody");
    // A caller without a saved row still gets an own row at the end, with rank 0 meaning unranked.
    EXPECT_EQ(stranger.back()["rank"], 0);
    EXPECT_EQ(Code("getRankList", {{"userID", "u1"}, {"rankType", "5"}}), "-3");
}

TEST_F(GameServiceTest, RaidsMarkTheDefenderAndListOldestFirstWithTheDefencePrize) {
    const int64_t ann = Create("a@b.cc", "Ann", 3);
    const int64_t bob = Create("b@b.cc", "Bob", 5);
    // Reports one raid from the attacker's side: result 1 means the defender held, 0 that the
    // attacker won. The clock moves on afterwards so that the log entries have different times.
    auto raid = [&](int64_t attacker, int64_t defender, const char* name, int result) {
        EXPECT_EQ(Code("saveChallengeLog", {{"playerId", std::to_string(attacker)}, {"platform", "Android"},
                                            {"otherPlayerId", std::to_string(defender)}, {"otherName", name},
                                            {"result", std::to_string(result)}}),
                  "0");
        now += 1000;
    };
    // Operation 3 reads the raided mark as a string: "0" for unmarked, "1" for marked. Only a lost
    // defence sets it.
    auto state = [&](int64_t id) {
        return Call("homeOperation", {{"playerId", std::to_string(id)}, {"platform", "Android"}, {"operation", "3"}})["data"];
    };
    raid(ann, bob, "Bob", 1);  // Bob held
    EXPECT_EQ(state(bob), "0");
    raid(ann, bob, "Bob", 0);  // Ann won
    EXPECT_EQ(state(bob), "1");

    json logs = Call("getChallengeLogs", {{"playerId", std::to_string(bob)}});
    ASSERT_EQ(logs["code"], "0");
    ASSERT_TRUE(logs["data"].is_array()) << "the one endpoint whose data is the array itself";
    ASSERT_EQ(logs["data"].size(), 2u);
    EXPECT_EQ(logs["data"][0]["result"], 1);
    EXPECT_EQ(logs["data"][0]["nickName"], "Ann");
    EXPECT_EQ(logs["data"][0]["otherNickName"], "Bob");
    // In the logs the attacker's playerId is a string, while the rank boards below give playerId
    // as a number.
    EXPECT_EQ(logs["data"][0]["playerId"], std::to_string(ann));
    // Entry 0 is the raid Bob held, so it carries a prize for him. Entry 1 is the one he lost and
    // has none.
    EXPECT_EQ(logs["data"][0]["reward"], true);
    EXPECT_EQ(logs["data"][1]["reward"], false);
    EXPECT_LT(logs["data"][0]["updateTime"].get<int64_t>(), logs["data"][1]["updateTime"].get<int64_t>());
    EXPECT_EQ(Call("getChallengeLogs", {{"playerId", std::to_string(ann)}})["data"][0]["reward"], false)
        << "the prize is the defender's";

    const std::string logId = logs["data"][0]["id"];
    const Args claim = {{"account", "b@b.cc"}, {"platform", "Android"}, {"challengeId", logId}};
    // Ann took part in this raid but is not its defender, so her claim is refused. It does not use
    // the prize up, as Bob's claim right after it succeeds.
    EXPECT_EQ(Code("getChallengeReward", {{"account", "a@b.cc"}, {"platform", "Android"}, {"challengeId", logId}}), "-1");
    EXPECT_EQ(Code("getChallengeReward", claim), "0");
    // A prize is paid once. The repeated claim gets -1, and the log entry then shows no reward.
    EXPECT_EQ(Code("getChallengeReward", claim), "-1");
    EXPECT_EQ(Call("getChallengeLogs", {{"playerId", std::to_string(bob)}})["data"][0]["reward"], false);

    // Repair clears the raided mark; the home boards count the raids.
    EXPECT_EQ(Code("homeOperation", {{"playerId", std::to_string(bob)}, {"platform", "Android"}, {"operation", "2"}}), "0");
    EXPECT_EQ(state(bob), "0");
    // Board 3 puts Ann first with her one successful raid. Bob asked for it, so his own row closes
    // the list and shows the one defence he held.
    const json attackBoard = Inner(Call("getRankList", {{"userID", "b@b.cc"}, {"rankType", "3"}}));
    EXPECT_EQ(attackBoard[0]["playerId"], ann);
    EXPECT_EQ(attackBoard[0]["assaultSucceedNumber"], 1);
    EXPECT_EQ(attackBoard.back()["playerId"], bob);
    EXPECT_EQ(attackBoard.back()["defendSucceedNumber"], 1);
    const json levelBoard = Inner(Call("getRankList", {{"userID", "a@b.cc"}, {"rankType", "1"}}));
    EXPECT_EQ(levelBoard[0]["homeLevel"], 5);
    // Board 1 goes by home level: Bob's 5 stands before Ann's 3, so Ann's own row has rank 2.
    EXPECT_EQ(levelBoard.back()["rank"], 2);
}

TEST_F(GameServiceTest, ProtectionCountsDownInMilliseconds) {
    const int64_t id = Create("a@b.cc", "Ann");
    auto op = [&](const char* operation) {
        return Call("homeOperation", {{"playerId", std::to_string(id)}, {"platform", "Android"}, {"operation", operation}});
    };
    // Operation 4 reads the protection time left and operation 1 starts it. Before the start there
    // is none.
    EXPECT_EQ(op("4")["data"], "0");
    EXPECT_EQ(op("1")["code"], "0");
    // Two hours in milliseconds: 2 * 60 * 60 * 1000 = 7,200,000. After 1,500 ms, 7,198,500 are
    // left.
    EXPECT_EQ(op("4")["data"], "7200000");
    now += 1500;
    EXPECT_EQ(op("4")["data"], "7198500");
    now += 7200000;
    // By now 7,201,500 ms have passed since the start. The answer stops at 0 and does not go down
    // to -1500.
    EXPECT_EQ(op("4")["data"], "0");
    EXPECT_EQ(Code("homeOperation", {{"playerId", "999"}, {"platform", "Android"}, {"operation", "4"}}), "-1");
}

TEST_F(GameServiceTest, HomesSearchAndFollows) {
    const int64_t ann = Create("a@b.cc", "Ann", 4);
    const int64_t bob = Create("b@b.cc", "Bob", 5);
    const int64_t cid = Create("c@b.cc", "Cid", 12);
    // The store keeps the end of the protection as an absolute time. The home list answers with
    // what is left of it, here 5000.
    store.SetProtectUntil(bob, now + 5000);

    json homes = Call("getHomeData", {{"account", "a@b.cc"}, {"level", "4"}, {"platform", "Android"}, {"forceUpdate", "1"}});
    ASSERT_EQ(homes["code"], "0");
    // This data is a packed array, not a packed record, so it goes through UnpackJson and not
    // through Record().
    auto unpacked = gameserver::UnpackJson(homes["data"].get<std::string>());
    ASSERT_TRUE(unpacked) << unpacked.error();
    const json list = *unpacked;
    ASSERT_TRUE(list.is_array());
    ASSERT_EQ(list.size(), 2u) << "the own home is not a rival";
    EXPECT_EQ(list[0]["playerId"], bob);
    EXPECT_EQ(list[0]["nickname"], "Bob");
    EXPECT_EQ(list[0]["homeGuardTime"], 5000);
    EXPECT_EQ(list[1]["playerId"], cid);
    // Cid's record was created without this field, yet the list still gives an array, so a reader
    // need not handle its absence.
    EXPECT_TRUE(list[1]["homeDats"].is_array());

    const json other = Inner(Call("getOtherHomeData", {{"playerId", std::to_string(cid)}}));
    EXPECT_EQ(other["homeLv"], 12);
    EXPECT_EQ(Code("getOtherHomeData", {{"playerId", "1"}}), "-1");

    const json found = Inner(Call("searchPlayer", {{"nickName", "Bob"}, {"platform", "Android"}}));
    // Compares the whole object, so a field added to or dropped from the search reply fails here.
    EXPECT_EQ(found, (json{{"playerId", bob}, {"nickName", "Bob"}, {"homeLv", 5}}));
    // The search matches the nickname exactly, including case.
    EXPECT_EQ(Code("searchPlayer", {{"nickName", "bob"}, {"platform", "Android"}}), "-1");

    // Ann's follow list: operation 1 adds the other player and 2 removes them. Bob is added and
    // removed again, which leaves Cid alone.
    auto follow = [&](int64_t other, const char* op) {
        return Code("attentionOperation",
                    {{"playerId", std::to_string(ann)}, {"otherPlayerId", std::to_string(other)}, {"operation", op}});
    };
    EXPECT_EQ(follow(bob, "1"), "0");
    EXPECT_EQ(follow(cid, "1"), "0");
    EXPECT_EQ(follow(bob, "2"), "0");
    EXPECT_EQ(store.Follows(ann), (std::vector<int64_t>{cid}));
}

TEST_F(GameServiceTest, TheVersionAndTheNoticeAreSeeded) {
    // A client below the stored version gets -1. The seeded version is 1, so 0 is refused and 1
    // passes; after SetVersion to 7, version 6 is refused.
    EXPECT_EQ(Code("getVersion", {{"platform", "Android"}, {"version", "0"}}), "-1");
    EXPECT_EQ(Code("getVersion", {{"platform", "Android"}, {"version", "1"}}), "0");
    store.SetVersion("Android", 7);
    EXPECT_EQ(Code("getVersion", {{"platform", "Android"}, {"version", "6"}}), "-1");
    // A platform without a stored version refuses nobody, not even version 0.
    EXPECT_EQ(Code("getVersion", {{"platform", "Other"}, {"version", "0"}}), "0");

    store.SetNotice(3, "お知らせ");
    EXPECT_EQ(Call("getBulletinServlet", {{"languageType", "3"}})["data"], "お知らせ");
    const json english = Call("getBulletinServlet", {{"languageType", "2"}});
    // Compares whole replies, so the fallback is proved without tying the test to the seeded text.
    EXPECT_EQ(Call("getBulletinServlet", {{"languageType", "9"}}), english) << "other languages fall back to 2";
    // Not every number reaches the fallback: 9 does, but 12 is refused as a bad value.
    EXPECT_EQ(Code("getBulletinServlet", {{"languageType", "12"}}), "-3");
}

TEST(GameStoreTest, AccountsAndSavesSurviveReopeningAndPasswordsAreNotKeptInTheClear) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("skarvel-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".sqlite");
    // A file left by an earlier run would already hold the account that is created below. Removing
    // a file that does not exist is no error.
    std::filesystem::remove(file);
    // Long and distinctive, so that finding it in the file's raw bytes later could only mean it
    // was stored as typed.
    const std::string password = "correct-horse-battery";
    int64_t id = 0;
    {
        // The block destroys this store before the next one opens the same path, so what the
        // second store finds must come from the file and not from memory.
        gameserver::Store store(file.string(), 1000);
        id = store.CreateAccount("a@b.cc", password, false, {{"coin", 1}});
        store.PutSave(id, {{"coin", 321}, {"nickName", "Ann"}});
    }
    {
        gameserver::Store store(file.string(), 1000);
        auto account = store.FindAccount("a@b.cc");
        ASSERT_TRUE(account);
        EXPECT_EQ(account->playerId, id);
        EXPECT_TRUE(gameserver::CheckPassword(password, account->password));
        EXPECT_FALSE(gameserver::CheckPassword(password + "x", account->password));
        // 321 comes from PutSave, which replaced the coin of 1 given at creation.
        EXPECT_EQ((*store.GetSave(id))["coin"], 321);
        EXPECT_EQ(store.Version("Android"), 1) << "seeded once, kept";
        // Id numbering continues from the file after reopening. Starting over would hand out an id
        // that is already in use.
        EXPECT_EQ(store.CreateAccount("b@b.cc", "pw1234", false, json::object()), id + 1);
    }
    // Reads the whole database file as bytes once both stores are closed, looking past the store's
    // own interface at what is really on disk.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(password), std::string::npos);
    std::filesystem::remove(file);
}

}  // namespace
