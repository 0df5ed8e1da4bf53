/*
 * Each operation prepares its own statement on the one connection, binds its values, steps it and
 * copies the row into plain structs, so no cursor outlives a call. The constructor creates and
 * seeds the tables before any other method can run. An account row owns the player id, and saves,
 * homes, follows and raid logs are tied to it by that number alone. A save is kept whole as packed
 * text beside a few columns copied from it, which the card queries read without unpacking.
 * Creating or binding an account writes two tables, so both use a transaction.
 */
#include "server/Store.h"

#include "server/PackedSave.h"

namespace gameserver {

namespace {

// This text runs on every open, so each statement has to tolerate what already exists. IF NOT
// EXISTS also leaves an existing table exactly as it is: a column added here reaches new files
// only, and older ones need an ALTER TABLE as well.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  account TEXT PRIMARY KEY,
  player_id INTEGER NOT NULL UNIQUE,
  tourist INTEGER NOT NULL DEFAULT 0,
  salt BLOB NOT NULL,
  digest BLOB NOT NULL,
  iterations INTEGER NOT NULL,
  gold INTEGER NOT NULL DEFAULT 0,
  diamond INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS bound_tourists(
  account TEXT PRIMARY KEY,
  player_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS saves(
  player_id INTEGER PRIMARY KEY,
  nick_name TEXT NOT NULL DEFAULT '',
  home_lv INTEGER NOT NULL DEFAULT 1,
  guard_count INTEGER NOT NULL DEFAULT 0,
  guard_max_lv INTEGER NOT NULL DEFAULT 1,
  data TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS saves_by_nick ON saves(nick_name);
CREATE TABLE IF NOT EXISTS ranks(
  user_id TEXT PRIMARY KEY,
  username TEXT NOT NULL,
  dan INTEGER NOT NULL,
  star INTEGER NOT NULL,
  combat INTEGER NOT NULL,
  updated_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS raid_logs(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  attacker_id INTEGER NOT NULL,
  attacker_name TEXT NOT NULL,
  defender_id INTEGER NOT NULL,
  defender_name TEXT NOT NULL,
  result INTEGER NOT NULL,
  reward INTEGER NOT NULL,
  time_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS raid_logs_by_attacker ON raid_logs(attacker_id);
CREATE INDEX IF NOT EXISTS raid_logs_by_defender ON raid_logs(defender_id);
CREATE TABLE IF NOT EXISTS homes(
  player_id INTEGER PRIMARY KEY,
  raided INTEGER NOT NULL DEFAULT 0,
  protect_until_ms INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS follows(
  player_id INTEGER NOT NULL,
  other_id INTEGER NOT NULL,
  PRIMARY KEY(player_id, other_id));
CREATE TABLE IF NOT EXISTS versions(
  platform TEXT PRIMARY KEY,
  code INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS notices(
  language INTEGER PRIMARY KEY,
  text TEXT NOT NULL);
)sql";

// The notice a fresh store answers with, in English (language 2), which every other
// language falls back to.
constexpr const char* kFirstNotice =
    "Welcome aboard, captain! Clear the chapters, build your boat home and climb the ranked ladder.";

}  // namespace

// The iteration count applies only to digests made from now on. Each account row stores the count
// it was hashed with, so changing this value leaves existing passwords checkable.
Store::Store(const std::string& path, int64_t passwordIterations)
    : _db(path), _passwordIterations(passwordIterations) {
    CreateSchema();
}

void Store::CreateSchema() {
    // SQLite keeps this setting per connection, not in the file, so it has to be issued on each
    // open.
    _db.Exec("PRAGMA foreign_keys = ON");
    _db.Exec(kSchema);
    // Seeds only a fresh store; later changes made by an operator stay.
    Statement count = _db.Prepare("SELECT COUNT(*) FROM versions");
    // The test is for an empty table, not for a missing platform: a store that holds a row for any
    // other platform does not get the Android one.
    if (count.Step() && count.Int(0) == 0) SetVersion("Android", 1);
    Statement notices = _db.Prepare("SELECT COUNT(*) FROM notices");
    if (notices.Step() && notices.Int(0) == 0) SetNotice(2, kFirstNotice);
}

// ---------------------------------------------------------------- accounts

std::optional<Store::Account> Store::FindAccount(std::string_view account) {
    // The column order here fixes the indices read below; columns count from 0, while parameters
    // count from 1.
    Statement s = _db.Prepare("SELECT account, player_id, tourist, salt, digest, iterations FROM accounts WHERE account = ?");
    s.Bind(1, account);
    if (!s.Step()) return std::nullopt;
    Account a;
    a.account = s.Text(0);
    a.playerId = s.Int(1);
    a.tourist = s.Int(2) != 0;
    a.password.salt = s.Text(3);
    a.password.digest = s.Text(4);
    a.password.iterations = s.Int(5);
    return a;
}

// BindAccount renames the account row, so afterwards FindAccount no longer finds the old tourist
// name. This lookup still does, and gives the player id that the name used to stand for.
std::optional<int64_t> Store::BoundTourist(std::string_view account) {
    Statement s = _db.Prepare("SELECT player_id FROM bound_tourists WHERE account = ?");
    s.Bind(1, account);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
}

// MAX over an empty table still yields one row, holding NULL, hence the IsNull check. The larger
// of the two values wins: a highest id of 100001 gives 100002, while a highest id of 7 gives
// 100001. The result is only a proposal until the row is inserted, so call this inside the
// transaction that inserts it.
int64_t Store::NextPlayerId() {
    Statement s = _db.Prepare("SELECT MAX(player_id) FROM accounts");
    if (s.Step() && !s.IsNull(0)) return std::max(s.Int(0) + 1, kFirstPlayerId);
    return kFirstPlayerId;
}

int64_t Store::CreateAccount(std::string_view account, std::string_view password, bool tourist,
                             nlohmann::json record) {
    // Hashing is slow by design and needs nothing from the database, so it is done before the
    // transaction opens.
    const PasswordDigest digest = HashPassword(password, _passwordIterations);
    // The account and its first save appear together or not at all. If the name is already taken,
    // the primary key makes the insert fail, the exception skips Commit and the destructor rolls
    // back.
    Database::Transaction tx(_db);
    const int64_t id = NextPlayerId();
    Statement s = _db.Prepare(
        "INSERT INTO accounts(account, player_id, tourist, salt, digest, iterations) VALUES(?, ?, ?, ?, ?, ?)");
    s.Bind(1, account).Bind(2, id).Bind(3, tourist ? 1 : 0).Bind(4, digest.salt).Bind(5, digest.digest);
    s.Bind(6, digest.iterations).Run();
    // PutSave uses the same connection, so its write belongs to the open transaction.
    PutSave(id, std::move(record));
    tx.Commit();
    return id;
}

// The row is renamed in place and keeps its player_id, so the save, raid logs, home state and
// follows stay with the player without being touched. Pass a tourist as FindAccount returned it:
// its name selects the row and its playerId is what gets remembered. A new name that is already in
// use breaks the primary key, and the rollback leaves the tourist account as it was.
void Store::BindAccount(const Account& tourist, std::string_view account, std::string_view password) {
    const PasswordDigest digest = HashPassword(password, _passwordIterations);
    Database::Transaction tx(_db);
    Statement s = _db.Prepare(
        "UPDATE accounts SET account = ?, tourist = 0, salt = ?, digest = ?, iterations = ? WHERE account = ?");
    s.Bind(1, account).Bind(2, digest.salt).Bind(3, digest.digest).Bind(4, digest.iterations);
    s.Bind(5, tourist.account).Run();
    Statement b = _db.Prepare("INSERT OR REPLACE INTO bound_tourists(account, player_id) VALUES(?, ?)");
    b.Bind(1, tourist.account).Bind(2, tourist.playerId).Run();
    tx.Commit();
}

// An unknown account matches no row, so nothing is written and no error is raised.
void Store::SetWealth(std::string_view account, int64_t gold, int64_t diamond) {
    Statement s = _db.Prepare("UPDATE accounts SET gold = ?, diamond = ? WHERE account = ?");
    s.Bind(1, gold).Bind(2, diamond).Bind(3, account).Run();
}

std::optional<std::pair<int64_t, int64_t>> Store::Wealth(std::string_view account) {
    Statement s = _db.Prepare("SELECT gold, diamond FROM accounts WHERE account = ?");
    s.Bind(1, account);
    if (!s.Step()) return std::nullopt;
    return std::pair{s.Int(0), s.Int(1)};
}

// ---------------------------------------------------------------- saves

void Store::PutSave(int64_t playerId, nlohmann::json record) {
    // The id is set before packing, so the stored text and the row key agree whatever the caller's
    // record said. The record is taken by value because of this change.
    record["playerId"] = playerId;
    Statement s = _db.Prepare(
        "INSERT OR REPLACE INTO saves(player_id, nick_name, home_lv, guard_count, guard_max_lv, data) "
        "VALUES(?, ?, ?, ?, ?, ?)");
    // These columns are copies of fields in the record, and they are what the card queries search
    // and sort on. They stay in step only because this statement writes them together with the
    // data; code that updates data alone would leave the cards stale.
    s.Bind(1, playerId).Bind(2, RecordText(record, "nickName")).Bind(3, RecordInt(record, "homeLv", 1));
    s.Bind(4, RecordInt(record, "guardCount", 0)).Bind(5, RecordInt(record, "guardMaxLv", 1));
    s.Bind(6, PackRecord(record)).Run();
}

std::optional<nlohmann::json> Store::GetSave(int64_t playerId) {
    Statement s = _db.Prepare("SELECT data FROM saves WHERE player_id = ?");
    s.Bind(1, playerId);
    if (!s.Step()) return std::nullopt;
    auto record = UnpackRecord(s.Text(0));
    // A player without a save gives nullopt, but a save that cannot be read throws. Treating the
    // second like the first would let a caller mistake a damaged save for a new player.
    if (!record) throw SqlError("the stored save of a player does not unpack: " + record.error());
    (*record)["playerId"] = playerId;
    return std::move(record).value();
}

// Reads the current row by position, so each query that feeds it must select player_id, nick_name,
// home_lv, guard_count and guard_max_lv in this order. Call it only after Step returned true.
Store::PlayerCard Store::ReadCard(const Statement& s) const {
    PlayerCard c;
    c.playerId = s.Int(0);
    c.nickName = s.Text(1);
    c.homeLv = s.Int(2);
    c.guardCount = s.Int(3);
    c.guardMaxLv = s.Int(4);
    return c;
}

// Nick names are indexed but not unique. When several players share one, the lowest player id is
// returned, which keeps the answer the same from call to call.
std::optional<Store::PlayerCard> Store::FindByNickName(std::string_view nickName) {
    Statement s = _db.Prepare(
        "SELECT player_id, nick_name, home_lv, guard_count, guard_max_lv FROM saves WHERE nick_name = ? "
        "ORDER BY player_id LIMIT 1");
    s.Bind(1, nickName);
    if (!s.Step()) return std::nullopt;
    return ReadCard(s);
}

std::optional<Store::PlayerCard> Store::Card(int64_t playerId) {
    Statement s = _db.Prepare(
        "SELECT player_id, nick_name, home_lv, guard_count, guard_max_lv FROM saves WHERE player_id = ?");
    s.Bind(1, playerId);
    if (!s.Step()) return std::nullopt;
    return ReadCard(s);
}

// Distance counts in both directions: for level 5, homes at 4 and 6 are equally near and come
// before one at 9, with the lower player id first on a tie. A limit of 0 gives an empty list, and
// SQLite reads a negative limit as no limit.
std::vector<Store::PlayerCard> Store::HomesNear(int64_t except, int64_t level, int limit) {
    Statement s = _db.Prepare(
        "SELECT player_id, nick_name, home_lv, guard_count, guard_max_lv FROM saves WHERE player_id <> ? "
        "ORDER BY ABS(home_lv - ?), player_id LIMIT ?");
    s.Bind(1, except).Bind(2, level).Bind(3, limit);
    std::vector<PlayerCard> cards;
    while (s.Step()) cards.push_back(ReadCard(s));
    return cards;
}

std::vector<Store::PlayerCard> Store::AllCards() {
    Statement s =
        _db.Prepare("SELECT player_id, nick_name, home_lv, guard_count, guard_max_lv FROM saves ORDER BY player_id");
    std::vector<PlayerCard> cards;
    while (s.Step()) cards.push_back(ReadCard(s));
    return cards;
}

// ---------------------------------------------------------------- ranks

void Store::PutRank(const RankRow& row) {
    // The new row wins even if its standing is lower than the stored one; no best result is kept.
    Statement s = _db.Prepare(
        "INSERT OR REPLACE INTO ranks(user_id, username, dan, star, combat, updated_ms) VALUES(?, ?, ?, ?, ?, ?)");
    s.Bind(1, row.userID).Bind(2, row.username).Bind(3, row.dan).Bind(4, row.star).Bind(5, row.combat);
    s.Bind(6, row.lastUpdateTime).Run();
}

std::vector<Store::RankRow> Store::Ranks() {
    // The user id is unique, so as the last key it makes the order total and equal standings
    // cannot swap places between calls.
    Statement s = _db.Prepare(
        "SELECT user_id, username, dan, star, combat, updated_ms FROM ranks "
        "ORDER BY dan DESC, star DESC, combat DESC, updated_ms ASC, user_id ASC");
    std::vector<RankRow> rows;
    while (s.Step()) rows.push_back({s.Text(0), s.Text(1), s.Int(2), s.Int(3), s.Int(4), s.Int(5)});
    return rows;
}

// ---------------------------------------------------------------- raid logs

int64_t Store::AddRaidLog(const RaidLog& log) {
    Statement s = _db.Prepare(
        "INSERT INTO raid_logs(attacker_id, attacker_name, defender_id, defender_name, result, reward, time_ms) "
        "VALUES(?, ?, ?, ?, ?, ?, ?)");
    s.Bind(1, log.attackerId).Bind(2, log.attackerName).Bind(3, log.defenderId).Bind(4, log.defenderName);
    s.Bind(5, log.result).Bind(6, log.reward ? 1 : 0).Bind(7, log.timeMs).Run();
    // The connection remembers only its latest insert, so this must come before any other insert
    // on it.
    Statement id = _db.Prepare("SELECT last_insert_rowid()");
    id.Step();
    return id.Int(0);
}

std::vector<Store::RaidLog> Store::RaidLogs(int64_t playerId) {
    // ?1 stands twice in the text but is one parameter, so a single Bind fills both. The order is
    // that of insertion, by id, and not by time_ms.
    Statement s = _db.Prepare(
        "SELECT id, attacker_id, attacker_name, defender_id, defender_name, result, reward, time_ms FROM raid_logs "
        "WHERE attacker_id = ?1 OR defender_id = ?1 ORDER BY id ASC");
    s.Bind(1, playerId);
    std::vector<RaidLog> logs;
    while (s.Step())
        logs.push_back({s.Int(0), s.Int(1), s.Text(2), s.Int(3), s.Text(4), s.Int(5), s.Int(6) != 0, s.Int(7)});
    return logs;
}

bool Store::ClearReward(int64_t defenderId, int64_t logId) {
    // The reward <> 0 condition makes a claim count once: the second call for the same log changes
    // no row and returns false. Matching the defender as well keeps a player from clearing someone
    // else's log.
    Statement s = _db.Prepare("UPDATE raid_logs SET reward = 0 WHERE id = ? AND defender_id = ? AND reward <> 0");
    s.Bind(1, logId).Bind(2, defenderId).Run();
    // The count describes the latest write on the connection, so read it before running another.
    return _db.changes() > 0;
}

int64_t Store::CountRaids(int64_t playerId, bool asAttacker, bool attackerWon) {
    // In SQLite (result = 0) is itself 1 or 0, which lets one bound flag pick wins or losses. With
    // result 2 and attackerWon false, (2 = 0) gives 0, equals the bound 0, and the raid is
    // counted. The flag always speaks of the attacker, also when counting raids the player
    // defended.
    Statement s = _db.Prepare(asAttacker ? "SELECT COUNT(*) FROM raid_logs WHERE attacker_id = ? AND (result = 0) = ?"
                                         : "SELECT COUNT(*) FROM raid_logs WHERE defender_id = ? AND (result = 0) = ?");
    s.Bind(1, playerId).Bind(2, attackerWon ? 1 : 0);
    // COUNT yields a row even when nothing matches, so the result of Step needs no check.
    s.Step();
    return s.Int(0);
}

// ---------------------------------------------------------------- homes and follows

Store::HomeState Store::Home(int64_t playerId) {
    Statement s = _db.Prepare("SELECT raided, protect_until_ms FROM homes WHERE player_id = ?");
    s.Bind(1, playerId);
    // A player without a row gets the struct's defaults, not raided and no protection, which match
    // the column defaults.
    if (!s.Step()) return {};
    return {s.Int(0) != 0, s.Int(1)};
}

void Store::SetRaided(int64_t playerId, bool raided) {
    // The upsert touches only its own column. INSERT OR REPLACE would rewrite the whole row and
    // reset protect_until_ms to 0.
    Statement s = _db.Prepare(
        "INSERT INTO homes(player_id, raided) VALUES(?1, ?2) ON CONFLICT(player_id) DO UPDATE SET raided = ?2");
    s.Bind(1, playerId).Bind(2, raided ? 1 : 0).Run();
}

void Store::SetProtectUntil(int64_t playerId, int64_t untilMs) {
    Statement s = _db.Prepare(
        "INSERT INTO homes(player_id, protect_until_ms) VALUES(?1, ?2) "
        "ON CONFLICT(player_id) DO UPDATE SET protect_until_ms = ?2");
    s.Bind(1, playerId).Bind(2, untilMs).Run();
}

void Store::SetFollow(int64_t playerId, int64_t otherId, bool follow) {
    // Repeating either call is harmless: a second follow is ignored and removing an absent one
    // deletes nothing. Both texts take the ids in the same order, so the binding is shared.
    Statement s = _db.Prepare(follow ? "INSERT OR IGNORE INTO follows(player_id, other_id) VALUES(?, ?)"
                                     : "DELETE FROM follows WHERE player_id = ? AND other_id = ?");
    s.Bind(1, playerId).Bind(2, otherId).Run();
}

std::vector<int64_t> Store::Follows(int64_t playerId) {
    Statement s = _db.Prepare("SELECT other_id FROM follows WHERE player_id = ? ORDER BY other_id");
    s.Bind(1, playerId);
    std::vector<int64_t> ids;
    while (s.Step()) ids.push_back(s.Int(0));
    return ids;
}

// ---------------------------------------------------------------- seeded

std::optional<int64_t> Store::Version(std::string_view platform) {
    Statement s = _db.Prepare("SELECT code FROM versions WHERE platform = ?");
    s.Bind(1, platform);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
}

void Store::SetVersion(std::string_view platform, int64_t code) {
    Statement s = _db.Prepare("INSERT OR REPLACE INTO versions(platform, code) VALUES(?, ?)");
    s.Bind(1, platform).Bind(2, code).Run();
}

// There is no fallback here: a language without a notice gives nullopt, and trying language 2 is
// up to the caller.
std::optional<std::string> Store::Notice(int64_t language) {
    Statement s = _db.Prepare("SELECT text FROM notices WHERE language = ?");
    s.Bind(1, language);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void Store::SetNotice(int64_t language, std::string_view text) {
    Statement s = _db.Prepare("INSERT OR REPLACE INTO notices(language, text) VALUES(?, ?)");
    s.Bind(1, language).Bind(2, text).Run();
}

}  // namespace gameserver
