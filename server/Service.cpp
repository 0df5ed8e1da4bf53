/*
 * Answers the game's requests by name. Handle takes the lock and calls Dispatch, which reads the
 * clock once and walks a chain of endpoint branches; each reads its parameters, works on the store
 * and wraps the result in an envelope. Parameter errors travel as BadParameter exceptions and
 * other failures as standard exceptions, and Handle turns them into reply codes. Branches read
 * their parameters before they write, which is what lets a bad request leave the store unchanged.
 */
#include "server/Service.h"

#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "server/PackedSave.h"

namespace gameserver {

namespace {

using nlohmann::json;

// A missing, empty or malformed query value: the request answers "-3" and changes nothing.
struct BadParameter {};

// Without data the member is still present, as an empty string: {"code":"0","data":""}. Text
// passed as data is escaped as a JSON string, so a caller that passes Compact output makes the
// client parse twice.
std::string Envelope(std::string_view code, const json& data = "") {
    json reply = json::object();
    reply["code"] = std::string(code);
    reply["data"] = data;
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Compact(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

class Params {
public:
    // Keeps a reference, so the query must outlive this object and the strings that Text returns.
    explicit Params(const Query& q) : _q(q) {}

    // A value that must be present and not empty.
    const std::string& Text(std::string_view key) const {
        auto it = _q.find(key);
        if (it == _q.end() || it->second.empty()) throw BadParameter{};
        return it->second;
    }
    // Decimal digits with an optional leading '-'.
    int64_t Int(std::string_view key) const {
        const std::string& text = Text(key);
        int64_t value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // from_chars stops at the first character it cannot use, so "12x" leaves ptr short of end.
        // An empty number such as "-", a leading "+" or blank, and a value beyond 64 bits set ec.
        if (ec != std::errc() || ptr != end) throw BadParameter{};
        return value;
    }
    // Both bounds are inclusive.
    int64_t IntIn(std::string_view key, int64_t lo, int64_t hi) const {
        const int64_t v = Int(key);
        if (v < lo || v > hi) throw BadParameter{};
        return v;
    }

private:
    const Query& _q;
};

// Letters and digits drawn from the crypto generator, for tourist names and passwords.
std::string RandomToken(size_t length) {
    static constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string bytes(length, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(length)) != 1)
        throw std::runtime_error("no random bytes for a tourist account");
    std::string out;
    // The remainder picks one of 62 characters: byte 75 gives index 13, which is "d".
    for (unsigned char b : bytes) out += kAlphabet[b % kAlphabet.size()];
    return out;
}

// A missing or mistyped member reads as an empty list, so replies carry an array in either case.
json HomeDatsOf(const json& record) {
    if (record.contains("homeDats") && record["homeDats"].is_array()) return record["homeDats"];
    return json::array();
}

}  // namespace

int64_t Service::SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// An empty clock would throw when called, so it is replaced by the system clock here.
Service::Service(Store& store, Clock clock) : _store(store), _clock(clock ? std::move(clock) : Clock(&SystemNowMs)) {}

std::optional<std::string> Service::Handle(std::string_view endpoint, const Query& query) {
    // Held for the whole request. The checks for a free account or nickname and the write that
    // follows depend on no other request coming in between.
    std::lock_guard<std::mutex> lock(_mutex);
    bool known = true;
    std::string body;
    try {
        body = Dispatch(endpoint, query, known);
    } catch (const BadParameter&) {
        body = Envelope("-3");
    } catch (const std::exception&) {
        // A store failure: the request changed nothing (each write is one statement or one
        // transaction) and the caller sees the system error code.
        body = Envelope("-99");
    }
    // An exception leaves known at true, so error replies still go out as a body; nullopt is left
    // for names that matched no branch.
    if (!known) return std::nullopt;
    return body;
}

std::string Service::Dispatch(std::string_view endpoint, const Query& query, bool& known) {
    const Params p(query);
    Store& s = _store;
    // Read once, so all times used within one request agree.
    const int64_t now = _clock();

    // The player of the account a request names; unknown accounts answer "-1".
    auto playerOf = [&](std::string_view account) -> std::optional<Store::Account> { return s.FindAccount(account); };
    auto unpack = [&](std::string_view key) {
        auto record = UnpackRecord(p.Text(key));
        // Text that does not unpack to a JSON object counts as a bad parameter and answers "-3".
        if (!record) throw BadParameter{};
        return std::move(record).value();
    };
    // Reads the record back from the store, so the client receives what is stored now and not an
    // echo of its request. A player without a save answers "-99".
    auto saveReply = [&](int64_t playerId) {
        auto record = s.GetSave(playerId);
        if (!record) return Envelope("-99");
        return Envelope("0", PackRecord(*record));
    };

    if (endpoint == "saveRole") {
        // The whole row is parsed before PutRank runs, so one bad number leaves the old row in
        // place.
        Store::RankRow row{p.Text("userID"), p.Text("username"), p.Int("dan"), p.Int("star"), p.Int("combat"), now};
        s.PutRank(row);
        return Envelope("0");
    }
    if (endpoint == "getRankList") {
        const std::string& user = p.Text("userID");
        // Kind 0 lists the saved rank rows; 1 to 4 build a board from the player cards and raid
        // logs, by home level, highest guard level, attacks won and defences won.
        const int64_t kind = p.IntIn("rankType", 0, 4);
        json rows = json::array();
        if (kind == 0) {
            const auto ranks = s.Ranks();
            auto rankRow = [](const Store::RankRow& r, int64_t rank) {
                return json{{"userID", r.userID}, {"username", r.username}, {"dan", r.dan}, {"star", r.star},
                            {"combat", r.combat}, {"lastUpdateTime", r.lastUpdateTime}, {"rank", rank}};
            };
            // Sent when the user has no rank row: rank 0 marks the user as unplaced.
            json own = rankRow({user, "", 1, 0, 0, 0}, 0);
            for (size_t i = 0; i < ranks.size(); ++i) {
                const auto rank = static_cast<int64_t>(i + 1);
                // The loop runs past the board limit to find the user's own place. A user placed
                // 73rd gets rows 1 to 50 and then an own row with rank 73, 51 in all; a user
                // placed 3rd appears both as the third row and as the last.
                if (i < kBoardRows) rows.push_back(rankRow(ranks[i], rank));
                if (ranks[i].userID == user) own = rankRow(ranks[i], rank);
            }
            rows.push_back(own);
        } else {
            struct Entry {
                Store::PlayerCard card;
                int64_t attackWins = 0, defenceWins = 0;
            };
            std::vector<Entry> entries;
            for (auto& c : s.AllCards())
                entries.push_back({c, s.CountRaids(c.playerId, true, true), s.CountRaids(c.playerId, false, false)});
            auto value = [kind](const Entry& e) {
                switch (kind) {
                    case 1: return e.card.homeLv;
                    case 2: return e.card.guardMaxLv;
                    case 3: return e.attackWins;
                    default: return e.defenceWins;
                }
            };
            // Highest value first, with ties left in the order AllCards gave them. Values 7, 9, 7
            // become 9, 7, 7 with ranks 1, 2, 3: equal values do not share a rank.
            std::stable_sort(entries.begin(), entries.end(),
                             [&](const Entry& a, const Entry& b) { return value(a) > value(b); });
            // Attack and homeDats are fixed placeholders here; a home's layout comes from
            // getHomeData or getOtherHomeData.
            auto homeRow = [kind](const Entry& e, int64_t rank) {
                return json{{"playerId", e.card.playerId},      {"username", e.card.nickName},
                            {"rank", rank},                     {"rankType", kind},
                            {"homeLevel", e.card.homeLv},       {"maxGuardLevel", e.card.guardMaxLv},
                            {"guardNumber", e.card.guardCount}, {"assaultSucceedNumber", e.attackWins},
                            {"defendSucceedNumber", e.defenceWins}, {"attack", 0},
                            {"homeDats", json::array()}};
            };
            const auto account = playerOf(user);
            // An unknown account is no error on this path: the board is still sent, closed by a
            // row with player id 0 and rank 0.
            json own = homeRow({{account ? account->playerId : 0, "", 1, 0, 1}, 0, 0}, 0);
            for (size_t i = 0; i < entries.size(); ++i) {
                const auto rank = static_cast<int64_t>(i + 1);
                if (i < kBoardRows) rows.push_back(homeRow(entries[i], rank));
                if (account && entries[i].card.playerId == account->playerId) own = homeRow(entries[i], rank);
            }
            rows.push_back(own);
        }
        // Success is "1" here, while the other endpoints use "0".
        return Envelope("1", Compact(rows));
    }
    if (endpoint == "saveAccount") {
        const std::string& account = p.Text("account");
        const std::string& password = p.Text("password");
        const int64_t gold = p.Int("gold");
        const int64_t diamond = p.Int("diamond");
        auto a = playerOf(account);
        if (!a) return Envelope("-1");
        // The password is checked before the write, so a mismatch leaves gold and diamonds as they
        // were.
        if (!CheckPassword(password, a->password)) return Envelope("-2");
        s.SetWealth(account, gold, diamond);
        return Envelope("0");
    }
    if (endpoint == "createRole") {
        const std::string& account = p.Text("account");
        const std::string& nickName = p.Text("nickName");
        const std::string& password = p.Text("password");
        // The value is not used, but reading it makes a missing or empty platform answer "-3". The
        // same bare call appears in other branches.
        p.Text("platform");
        json record = unpack("data");
        // The name of a tourist account that was later bound stays reserved, so login can go on
        // telling it apart from an unknown name.
        if (s.FindAccount(account) || s.BoundTourist(account)) return Envelope("-1");
        if (s.FindByNickName(nickName)) return Envelope("-2");
        // The name from the query replaces the one in the record, so the name just checked is also
        // the one stored.
        record["nickName"] = nickName;
        return saveReply(s.CreateAccount(account, password, false, std::move(record)));
    }
    if (endpoint == "login") {
        const std::string& account = p.Text("account");
        const std::string& password = p.Text("password");
        p.Text("platform");
        auto a = playerOf(account);
        // "-4" tells the client that this tourist name has been bound to another account; "-1"
        // means the name is unknown.
        if (!a) return Envelope(s.BoundTourist(account) ? "-4" : "-1");
        if (!CheckPassword(password, a->password)) return Envelope("-2");
        return saveReply(a->playerId);
    }
    if (endpoint == "savePlayer") {
        const std::string& account = p.Text("account");
        p.Text("platform");
        // Unpacked before the account lookup, so damaged data answers "-3" even when the account
        // does not exist.
        json record = unpack("data");
        auto a = playerOf(account);
        if (!a) return Envelope("-1");
        s.PutSave(a->playerId, std::move(record));
        return Envelope("0");
    }
    if (endpoint == "getHomeData") {
        const std::string& account = p.Text("account");
        const int64_t level = p.Int("level");
        p.Text("platform");
        // Checked for range only; the answer is the same for 0 and 1.
        p.IntIn("forceUpdate", 0, 1);
        auto a = playerOf(account);
        if (!a) return Envelope("-1");
        json homes = json::array();
        for (const auto& c : s.HomesNear(a->playerId, level, kRivalHomes)) {
            const auto record = s.GetSave(c.playerId);
            // Protection left in milliseconds, never negative. Protection set at 1,000,000 ends at
            // 8,200,000: at 3,000,000 it has 5,200,000 left, and at 9,000,000 the difference of
            // -800,000 becomes 0.
            const int64_t left = std::max<int64_t>(0, s.Home(c.playerId).protectUntilMs - now);
            homes.push_back({{"playerId", c.playerId},
                             {"nickname", c.nickName},
                             {"homeLv", c.homeLv},
                             {"attack", 0},
                             {"hp", 0},
                             {"homeGuardTime", left},
                             {"homeDats", record ? HomeDatsOf(*record) : json::array()}});
        }
        // This list is packed with BZip2 and Base64 like a save, while getOtherHomeData sends
        // plain JSON text.
        return Envelope("0", PackRecord(homes));
    }
    if (endpoint == "getOtherHomeData") {
        const int64_t id = p.Int("playerId");
        auto record = s.GetSave(id);
        if (!record) return Envelope("-1");
        // A save without a readable homeLv counts as level 1.
        return Envelope("0", Compact({{"homeLv", RecordInt(*record, "homeLv", 1)}, {"homeDats", HomeDatsOf(*record)}}));
    }
    if (endpoint == "saveChallengeLog") {
        Store::RaidLog log;
        log.attackerId = p.Int("playerId");
        p.Text("platform");
        log.defenderId = p.Int("otherPlayerId");
        log.defenderName = p.Text("otherName");
        // 0 means the raid succeeded, 1 that the defence held.
        log.result = p.IntIn("result", 0, 1);
        // The attacker's name comes from the stored card; without a card the log keeps the default
        // name and is still written.
        if (auto card = s.Card(log.attackerId)) log.attackerName = card->nickName;
        // A defence that held earns its owner a prize to claim.
        log.reward = log.result != 0;
        log.timeMs = now;
        s.AddRaidLog(log);
        // The mark stays until homeOperation 2 clears it; homeOperation 3 reads it.
        if (log.result == 0) s.SetRaided(log.defenderId, true);
        return Envelope("0");
    }
    if (endpoint == "getChallengeLogs") {
        const int64_t id = p.Int("playerId");
        json logs = json::array();
        // Ids go out as decimal text. The reward flag is true only when the asking player is the
        // defender, so an attacker sees the same log with false.
        for (const auto& l : s.RaidLogs(id))
            logs.push_back({{"id", std::to_string(l.id)},
                            {"playerId", std::to_string(l.attackerId)},
                            {"nickName", l.attackerName},
                            {"result", l.result},
                            {"otherNickName", l.defenderName},
                            {"reward", l.reward && l.defenderId == id},
                            {"updateTime", l.timeMs}});
        return Envelope("0", logs);
    }
    if (endpoint == "getChallengeReward") {
        const std::string& account = p.Text("account");
        p.Text("platform");
        const int64_t logId = p.Int("challengeId");
        auto a = playerOf(account);
        if (!a) return Envelope("-1");
        // A false result from ClearReward answers "-1", the same code as an unknown account.
        return Envelope(s.ClearReward(a->playerId, logId) ? "0" : "-1");
    }
    if (endpoint == "getVersion") {
        const std::string& platform = p.Text("platform");
        const int64_t version = p.Int("version");
        const auto latest = s.Version(platform);
        if (!latest) return Envelope("0");
        // With 5 stored, a client at 3 gets "-1" and a client at 5 or above gets "0"; both receive
        // "5" as data. A platform without a stored version gets "0" and empty data above.
        return Envelope(version < *latest ? "-1" : "0", std::to_string(*latest));
    }
    if (endpoint == "homeOperation") {
        const int64_t id = p.Int("playerId");
        p.Text("platform");
        const int64_t op = p.IntIn("operation", 1, 4);
        if (!s.Card(id)) return Envelope("-1");
        switch (op) {
            // The end is counted from now and not added to what is left: with 30 minutes
            // remaining, the player has two hours afterwards, not two and a half.
            case 1: s.SetProtectUntil(id, now + kProtectMs); return Envelope("0");
            case 2: s.SetRaided(id, false); return Envelope("0");
            case 3: return Envelope("0", s.Home(id).raided ? "1" : "0");
            default: return Envelope("0", std::to_string(std::max<int64_t>(0, s.Home(id).protectUntilMs - now)));
        }
    }
    if (endpoint == "getBulletinServlet") {
        const int64_t language = p.IntIn("languageType", 1, 11);
        auto text = s.Notice(language);
        // Language 2 is the fallback when the requested one has no notice.
        if (!text) text = s.Notice(2);
        if (!text) return Envelope("-1");
        return Envelope("0", *text);
    }
    if (endpoint == "touristCreateRole") {
        p.Text("platform");
        json record = unpack("data");
        std::string account;
        // Draws again while the name belongs to a live account or to a bound tourist.
        do account = "guest_" + RandomToken(10);
        while (s.FindAccount(account) || s.BoundTourist(account));
        const std::string password = RandomToken(16);
        s.CreateAccount(account, password, true, std::move(record));
        // The client did not choose these credentials, so this reply has to hand it both; it needs
        // them for login and later for bindAccount.
        return Envelope("0", Compact({{"account", account}, {"password", password}}));
    }
    if (endpoint == "bindAccount") {
        const std::string& account = p.Text("account");
        const std::string& password = p.Text("password");
        p.Text("platform");
        const std::string& oldAccount = p.Text("oldAccount");
        const std::string& oldPassword = p.Text("oldPassword");
        if (s.FindAccount(account) || s.BoundTourist(account)) return Envelope("-1");
        auto tourist = playerOf(oldAccount);
        // An unknown account, one that is not a tourist and a wrong password share the code "-2",
        // so an ordinary account cannot be renamed this way.
        if (!tourist || !tourist->tourist || !CheckPassword(oldPassword, tourist->password)) return Envelope("-2");
        s.BindAccount(*tourist, account, password);
        // The player id read before the bind is still used to find the save: binding changes the
        // account, not the player.
        return saveReply(tourist->playerId);
    }
    if (endpoint == "searchPlayer") {
        const std::string& nickName = p.Text("nickName");
        p.Text("platform");
        auto card = s.FindByNickName(nickName);
        if (!card) return Envelope("-1");
        return Envelope("0", Compact({{"playerId", card->playerId}, {"nickName", card->nickName}, {"homeLv", card->homeLv}}));
    }
    if (endpoint == "attentionOperation") {
        const int64_t id = p.Int("playerId");
        const int64_t other = p.Int("otherPlayerId");
        const int64_t op = p.IntIn("operation", 1, 2);
        // Operation 1 follows the other player, 2 stops following.
        s.SetFollow(id, other, op == 1);
        return Envelope("0");
    }
    if (endpoint == "checkNameExist") {
        const std::string& nickName = p.Text("nickName");
        p.Text("platform");
        // "-1" means the name is taken, "0" that it is free.
        return Envelope(s.FindByNickName(nickName) ? "-1" : "0");
    }
    // Reached only when no branch matched; Handle then discards the empty body and returns
    // nullopt.
    known = false;
    return {};
}

}  // namespace gameserver
