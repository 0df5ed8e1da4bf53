/*
 * Reads homes out of server replies in stages, each of which can stop the reading: reply and code,
 * unpacking or size limit, JSON, members, then HomeCheck. The two FromJson functions share the
 * member readers, which return an empty text for success and a reason otherwise. A bad home in a
 * list costs only its own entry, while a bad single home makes the whole reply come back as
 * nothing.
 */
#include "home/HomeInfo.h"

#include "core/save/SaveForms.h"
#include "core/save/ZIP.h"
#include "engine/codec/Json.h"
#include "engine/platform/Log.h"
#include "home/HomeCheck.h"
#include "online/ServerReply.h"

namespace {

using Json = nlohmann::json;

// The member named, when present, read by `read` into `out`; "" or why it failed.
template <class T, class F>
std::string Member(const Json& obj, const char* name, T& out, F read) {
    // An absent member is no error and leaves out untouched. A reader's reason gets the member
    // name in front, so a homeLv of 2.5 gives "homeLv: not a 32-bit integer".
    auto it = obj.find(name);
    if (it == obj.end()) return {};
    std::string why = read(*it, out);
    return why.empty() ? why : std::string(name) + ": " + why;
}

// An exact 64-bit integer: a JSON integer or a text of digits; a fraction never is one.
std::string ReadInt64(const Json& j, int64_t& out) {
    // Fractions are turned away before the conversion, so none can be rounded into an id or a
    // time.
    if (j.is_number_float()) return "not a 64-bit integer";
    auto v = eng::JsonAsInt64(j);
    if (!v) return "not a 64-bit integer";
    out = *v;
    return {};
}

std::string ReadInt32(const Json& j, int& out) {
    if (j.is_number_float()) return "not a 32-bit integer";
    auto v = eng::JsonAsInt32(j);
    if (!v) return "not a 32-bit integer";
    out = *v;
    return {};
}

std::string ReadText(const Json& j, std::string& out) {
    // A null text counts as empty, and an integer is accepted and kept as its text, so a nickname
    // sent as a number does not reject the home.
    if (j.is_null()) out.clear();
    else if (j.is_string() || j.is_number_integer()) out = eng::JsonAsText(j);
    else return "not a text";
    return {};
}

std::string ReadHomes(const Json& j, std::vector<HomeDat>& out) {
    auto homes = SaveForms::HomeDatsFromJson(j);
    if (!homes) return homes.error();
    out = std::move(homes).value();
    return {};
}

// The first non-empty text of the list.
std::string FirstError(std::initializer_list<std::string> errors) {
    // The braced list has already run every reader, in written order, when this loop starts. The
    // order of the calls therefore decides which error is reported, not whether later members are
    // read.
    for (const std::string& e : errors)
        if (!e.empty()) return e;
    return {};
}

}  // namespace

eng::Result<HomeInfo> HomeInfo::FromJson(const Json& p_json) {
    if (!p_json.is_object()) return eng::Result<HomeInfo>::Fail("not an object");
    HomeInfo h;
    std::string why = FirstError({Member(p_json, "playerId", h.playerId, ReadInt64),
                                  Member(p_json, "nickname", h.nickname, ReadText),
                                  Member(p_json, "homeLv", h.homeLv, ReadInt32),
                                  Member(p_json, "attack", h.attack, ReadInt32),
                                  Member(p_json, "hp", h.hp, ReadInt32),
                                  Member(p_json, "homeGuardTime", h.homeGuardTime, ReadInt64),
                                  Member(p_json, "homeDats", h.homeDats, ReadHomes)});
    if (!why.empty()) return eng::Result<HomeInfo>::Fail(why);
    // The check must see the cabins as they were received, so it comes before clearing and
    // padding.
    why = HomeCheck::Check(h.homeLv, h.homeDats);
    if (!why.empty()) return eng::Result<HomeInfo>::Fail(why);
    // An entry without a level keeps no cabins, even if some were sent with it.
    if (h.homeLv <= 0) h.homeDats.clear();
    HomeCheck::Pad(h.homeLv, h.homeDats);
    return h;
}

eng::Result<OtherHomeInfo> OtherHomeInfo::FromJson(const Json& p_json) {
    if (!p_json.is_object()) return eng::Result<OtherHomeInfo>::Fail("not an object");
    OtherHomeInfo h;
    std::string why = FirstError({Member(p_json, "homeLv", h.homeLv, ReadInt32),
                                  Member(p_json, "homeDats", h.homeDats, ReadHomes)});
    if (!why.empty()) return eng::Result<OtherHomeInfo>::Fail(why);
    // A single home has no place in a list to hold open, so a level of 0 or less is an error here
    // and not an empty entry.
    if (h.homeLv <= 0) return eng::Result<OtherHomeInfo>::Fail("home level " + std::to_string(h.homeLv));
    why = HomeCheck::Check(h.homeLv, h.homeDats);
    if (!why.empty()) return eng::Result<OtherHomeInfo>::Fail(why);
    HomeCheck::Pad(h.homeLv, h.homeDats);
    return h;
}

std::optional<std::vector<HomeInfo>> HomeInfo::ReadHomeDataReply(std::string_view p_reply) {
    constexpr const char* kHandler = "getHomeData";
    // The replacement runs over the whole reply while the list is still packed, so blanks inside
    // nicknames are not affected.
    auto reply = ServerReply::Parse(ServerReply::BlanksToPlus(std::string(p_reply)), kHandler);
    if (!reply || !reply->CodeIs("0")) return std::nullopt;
    auto packed = reply->Packed("data");
    if (!packed) return std::nullopt;
    // The limit is handed to the unpacking itself, as a small packed text can grow far beyond its
    // own size.
    auto text = ZIP::DecompressStringToString(*packed, kMaxDecodedBytes);
    if (!text) {
        eng::Log::Error(kHandler, ": the home list does not decode (", text.error(), ")");
        return std::nullopt;
    }
    auto json = eng::ParseJson(*text);
    if (!json || !json->is_array()) {
        eng::Log::Error(kHandler, ": the home list is not a JSON array");
        return std::nullopt;
    }
    std::vector<HomeInfo> homes;
    homes.reserve(json->size());
    for (size_t i = 0; i < json->size(); ++i) {
        auto home = FromJson((*json)[i]);
        if (home) {
            homes.push_back(std::move(home).value());
            continue;
        }
        eng::Log::Error(kHandler, ": home ", i, " rejected: ", home.error());
        HomeInfo empty;
        // A new HomeInfo starts at level 1, so the 0 has to be set for the entry to count as
        // empty. It is still added, which keeps home i of the reply at index i.
        empty.homeLv = 0;
        homes.push_back(std::move(empty));
    }
    return homes;
}

std::optional<OtherHomeInfo> OtherHomeInfo::ReadOtherHomeDataReply(std::string_view p_reply) {
    constexpr const char* kHandler = "getOtherHomeData";
    // No blanks are replaced here: data is plain JSON text, where a blank is a real one.
    auto reply = ServerReply::Parse(p_reply, kHandler);
    if (!reply || !reply->CodeIs("0")) return std::nullopt;
    auto it = reply->root().find("data");
    // The type is tested before get_ref below, which throws when the value is not a string.
    if (it == reply->root().end() || !it->is_string()) {
        eng::Log::Error(kHandler, ": the reply holds no home text in \"data\"");
        return std::nullopt;
    }
    // Measured before the second parse, so an oversized text is never turned into a JSON tree.
    if (it->get_ref<const std::string&>().size() > HomeInfo::kMaxDecodedBytes) {
        eng::Log::Error(kHandler, ": the home text is larger than 1 MiB");
        return std::nullopt;
    }
    auto json = reply->Json("data");
    if (!json) return std::nullopt;
    auto home = FromJson(*json);
    if (!home) {
        eng::Log::Error(kHandler, ": home rejected: ", home.error());
        return std::nullopt;
    }
    return std::move(home).value();
}
