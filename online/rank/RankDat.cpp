/*
 * Turns a leaderboard reply into typed rows. ReadRankBoard checks the reply's code and data, then
 * hands the array elements to the FromJson of the row type. The row readers go through small
 * helpers that return a default for a missing or wrongly typed member, so one odd member does not
 * cost the whole row.
 */
#include "online/rank/RankDat.h"

#include <charconv>

#include "engine/platform/Log.h"
#include "online/ServerReply.h"

namespace {

using nlohmann::json;

// A member as a 64-bit integer: a JSON integer or a text of digits; the default otherwise.
int64_t Int(const json& o, const char* key, int64_t fallback = 0) {
    auto it = o.find(key);
    if (it == o.end()) return fallback;
    // A number written with a fraction, such as 5.0, is not an integer to the JSON library and
    // gives the fallback.
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        int64_t v = 0;
        auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
        // Both tests are needed: from_chars stops at the first character it cannot use without
        // reporting an error, so "12ab" yields 12 but leaves end short of the text and is refused.
        // An empty text fails with an error, and "-5" is accepted.
        if (err == std::errc() && end == s.data() + s.size()) return v;
    }
    return fallback;
}

int Int32(const json& o, const char* key) { return static_cast<int>(Int(o, key)); }

std::string Text(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // An account sent as the number 42 becomes "42", so it can still be compared as text.
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return {};
}

}  // namespace

std::optional<RankDat> RankDat::FromJson(const json& p_json) {
    if (!p_json.is_object()) return std::nullopt;
    RankDat r;
    r.userID = Text(p_json, "userID");
    r.username = Text(p_json, "username");
    r.dan = Int32(p_json, "dan");
    r.star = Int32(p_json, "star");
    r.combat = Int32(p_json, "combat");
    // Read with Int to keep all 64 bits, which Int32 would cut.
    r.lastUpdateTime = Int(p_json, "lastUpdateTime");
    r.rank = Int32(p_json, "rank");
    return r;
}

std::optional<HomeRankDat> HomeRankDat::FromJson(const json& p_json) {
    if (!p_json.is_object()) return std::nullopt;
    HomeRankDat r;
    r.playerId = Int(p_json, "playerId");
    r.username = Text(p_json, "username");
    r.rank = Int32(p_json, "rank");
    r.rankType = Int32(p_json, "rankType");
    r.homeLevel = Int32(p_json, "homeLevel");
    r.maxGuardLevel = Int32(p_json, "maxGuardLevel");
    r.guardNumber = Int32(p_json, "guardNumber");
    r.assaultSucceedNumber = Int32(p_json, "assaultSucceedNumber");
    r.defendSucceedNumber = Int32(p_json, "defendSucceedNumber");
    r.attack = Int32(p_json, "attack");
    // The cabins come with the look button's own request.
    return r;
}

template <class Row>
std::optional<RankBoard<Row>> ReadRankBoard(std::string_view p_reply) {
    auto reply = ServerReply::Parse(p_reply, "UIRank");
    if (!reply || !reply->CodeIs("1")) return std::nullopt;
    auto data = reply->Json("data");
    if (!data || !data->is_array()) {
        eng::Log::Error("UIRank: the board's data is not an array");
        return std::nullopt;
    }
    RankBoard<Row> board;
    // back() must not be called on an empty array, so this return has to come before it.
    if (data->empty()) return board;
    const json& own = data->back();
    if (!own.is_null()) board.self = Row::FromJson(own);
    // Stops before the last element, which was read as self. Four elements give up to three rows;
    // a single element gives no rows.
    for (size_t i = 0; i + 1 < data->size(); ++i) {
        const json& element = (*data)[i];
        if (element.is_null()) continue;
        if (auto row = Row::FromJson(element)) board.rows.push_back(std::move(*row));
        else eng::Log::Warning("UIRank: board element ", i, " is not a row");
    }
    return board;
}

// The template's body is in this source file, so each row type used elsewhere needs its
// instantiation here; without it the program would not link.
template std::optional<RankBoard<RankDat>> ReadRankBoard<RankDat>(std::string_view);
template std::optional<RankBoard<HomeRankDat>> ReadRankBoard<HomeRankDat>(std::string_view);
