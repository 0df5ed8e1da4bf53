#pragma once
// The game server's store: one SQLite database with its own schema (accounts, saves, ranks,
// raid logs, homes, follows and the seeded version and notices). A file keeps everything
// across restarts; ":memory:" keeps it for the life of the object. Not thread-safe by itself:
// the service holds one lock around every request.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/Passwords.h"
#include "server/Sql.h"

namespace gameserver {

class Store {
public:
    // The first player id handed out; later ones count up from the highest in the store.
    static constexpr int64_t kFirstPlayerId = 100001;
    // PBKDF2 rounds for new password digests (tests use fewer to stay quick).
    static constexpr int64_t kDefaultPasswordIterations = 200'000;

    explicit Store(const std::string& path, int64_t passwordIterations = kDefaultPasswordIterations);

    // ---- accounts ----
    struct Account {
        std::string account;
        int64_t playerId = 0;
        bool tourist = false;
        PasswordDigest password;
    };
    std::optional<Account> FindAccount(std::string_view account);
    // A tourist account name that has been bound to another account since.
    std::optional<int64_t> BoundTourist(std::string_view account);
    // A new account with its first save record (the record's playerId is set to the new id).
    int64_t CreateAccount(std::string_view account, std::string_view password, bool tourist, nlohmann::json record);
    // The tourist account takes the new name and password; the old name is remembered as bound.
    void BindAccount(const Account& tourist, std::string_view account, std::string_view password);
    void SetWealth(std::string_view account, int64_t gold, int64_t diamond);
    std::optional<std::pair<int64_t, int64_t>> Wealth(std::string_view account);

    // ---- saves ----
    // Replaces the player's record; its playerId is set to the owner's id.
    void PutSave(int64_t playerId, nlohmann::json record);
    std::optional<nlohmann::json> GetSave(int64_t playerId);
    struct PlayerCard {
        int64_t playerId = 0;
        std::string nickName;
        int64_t homeLv = 1;
        int64_t guardCount = 0;
        int64_t guardMaxLv = 1;
    };
    std::optional<PlayerCard> FindByNickName(std::string_view nickName);
    std::optional<PlayerCard> Card(int64_t playerId);
    // Players other than `except` with a save, nearest home level first.
    std::vector<PlayerCard> HomesNear(int64_t except, int64_t level, int limit);
    std::vector<PlayerCard> AllCards();

    // ---- ranks ----
    struct RankRow {
        std::string userID;
        std::string username;
        int64_t dan = 0, star = 0, combat = 0, lastUpdateTime = 0;
    };
    // One row per user id; a later call replaces it.
    void PutRank(const RankRow& row);
    // Best first: dan, then star, then combat, earlier update first on a tie.
    std::vector<RankRow> Ranks();

    // ---- raid logs ----
    struct RaidLog {
        int64_t id = 0;
        int64_t attackerId = 0;
        std::string attackerName;
        int64_t defenderId = 0;
        std::string defenderName;
        int64_t result = 0;  // 0: the attacker won
        bool reward = false;
        int64_t timeMs = 0;
    };
    int64_t AddRaidLog(const RaidLog& log);
    // Raids the player made or suffered, oldest first.
    std::vector<RaidLog> RaidLogs(int64_t playerId);
    // Clears the reward of a log the player defended; false when there is none to clear.
    bool ClearReward(int64_t defenderId, int64_t logId);
    int64_t CountRaids(int64_t playerId, bool asAttacker, bool attackerWon);

    // ---- homes ----
    struct HomeState {
        bool raided = false;
        int64_t protectUntilMs = 0;
    };
    HomeState Home(int64_t playerId);
    void SetRaided(int64_t playerId, bool raided);
    void SetProtectUntil(int64_t playerId, int64_t untilMs);

    // ---- follows ----
    void SetFollow(int64_t playerId, int64_t otherId, bool follow);
    std::vector<int64_t> Follows(int64_t playerId);

    // ---- seeded ----
    std::optional<int64_t> Version(std::string_view platform);
    void SetVersion(std::string_view platform, int64_t code);
    std::optional<std::string> Notice(int64_t language);
    void SetNotice(int64_t language, std::string_view text);

private:
    void CreateSchema();
    int64_t NextPlayerId();
    PlayerCard ReadCard(const Statement& s) const;

    Database _db;
    int64_t _passwordIterations;
};

}  // namespace gameserver
