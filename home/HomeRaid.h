#pragma once
// The raid on one named player's home that the raid log, the repair dialog and the follow list
// start from their rows, in order:
//   1. (list rows) fewer tickets than Global::ticket_homePrice: the ticket refill panel; stop;
//   2. homeOperation 4 on the target, with the loading panel; a code other than "0" or a bad
//      "data" stops silently; t = "data" milliseconds of protection left;
//   3. t >= 1000: toast of word 637 with the hours, minutes and seconds of t / 1000; stop;
//   4. (log rows) fewer tickets than the price: the ticket refill panel; stop;
//   5. getOtherHomeData of the target, with the loading panel; a code other than "0" stops
//      silently; a home that does not pass HomeCheck (or whose level has no ExpConfig row)
//      stops with the rejected-home toast;
//   6. the hand-off on GameMgr (isHomeTest false, currentHome_other a new HomeInfo with the
//      row's id and name and the reply's level and cabins, currentHomeRoomCount of that level,
//      currentHomeDats, currentHomeLv), tickets - price (not saved: the raid's settlement
//      saves), GameMgr::StartGame(3001, Home).
// Nothing is spent before step 6. Replies are dropped when the row that asked is gone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

class HomeRaid {
public:
    static constexpr int kProtectedWord = 637;
    static constexpr int64_t kProtectedMs = 1000;  // this much protection left refuses a raid
    static constexpr int kRaidChapter = 3001;

    enum class TicketCheck {
        BeforeAnyRequest,     // the follow list
        AfterProtectionReply  // the raid log and the repair dialog
    };

    // Starts the chain on the player `p_playerId` named `p_nickName`; `p_owner` is the row.
    static void Start(eng::Object& p_owner, int64_t p_playerId, std::string p_nickName, TicketCheck p_check);
    // A row's player id as the raid log keeps it (a text): its 64-bit value, or nothing with the
    // rejected-home toast and a log line.
    static std::optional<int64_t> ReadPlayerId(std::string_view p_text);

    // Word 637 filled with the hours, minutes and seconds of whole seconds of `p_ms`.
    static std::string ProtectedText(int64_t p_ms);

private:
    static bool EnoughTickets();
    static void ProtectionReply(eng::Object& p_owner, int64_t p_playerId, const std::string& p_nickName,
                                TicketCheck p_check, const std::string& p_reply);
    static void HomeReply(int64_t p_playerId, const std::string& p_nickName, const std::string& p_reply);
};
