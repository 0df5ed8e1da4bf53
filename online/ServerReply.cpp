/*
 * Parses a server reply once and then reads single members from the kept JSON tree. Parse is the
 * way in, since the constructor is private, so a ServerReply holds an object at its root and
 * lookups by name are valid. The readers go through Member, which logs an absent name, and add
 * their own line when a conversion fails.
 */
#include "online/ServerReply.h"

#include <algorithm>

#include "engine/codec/Json.h"
#include "engine/platform/Log.h"

std::optional<ServerReply> ServerReply::Parse(std::string_view text, std::string_view handler) {
    auto json = eng::ParseJson(text);
    if (!json || !json->is_object()) {
        eng::Log::Error(handler, ": the reply is not a JSON object");
        return std::nullopt;
    }
    return ServerReply(std::move(json).value(), handler);
}

// The pointer leads into _root, so it must not outlive this reply; the readers use it within their
// own call.
const nlohmann::json* ServerReply::Member(std::string_view member) const {
    auto it = _root.find(member);
    if (it == _root.end()) {
        Fail("lacks the member", member);
        return nullptr;
    }
    return &*it;
}

void ServerReply::Fail(std::string_view what, std::string_view member) const {
    eng::Log::Error(_handler, ": the reply ", what, " \"", member, "\"");
}

std::optional<std::string> ServerReply::Text(std::string_view member) const {
    const nlohmann::json* m = Member(member);
    if (!m) return std::nullopt;
    return eng::JsonAsText(*m);
}

bool ServerReply::CodeIs(std::string_view expected) const {
    auto code = Text("code");
    // An absent code gives false as well, so a false result does not prove that the server sent a
    // different code.
    return code && *code == expected;
}

std::optional<int32_t> ServerReply::Int32(std::string_view member) const {
    const nlohmann::json* m = Member(member);
    if (!m) return std::nullopt;
    auto value = eng::JsonAsInt32(*m);
    if (!value) {
        Fail("holds no whole number in", member);
        return std::nullopt;
    }
    return *value;
}

std::optional<int64_t> ServerReply::Int64(std::string_view member) const {
    const nlohmann::json* m = Member(member);
    if (!m) return std::nullopt;
    auto value = eng::JsonAsInt64(*m);
    if (!value) {
        Fail("holds no whole number in", member);
        return std::nullopt;
    }
    return *value;
}

std::optional<nlohmann::json> ServerReply::Json(std::string_view member) const {
    const nlohmann::json* m = Member(member);
    if (!m) return std::nullopt;
    // An array or object is returned as a copy, independent of this reply. A number, boolean or
    // null is refused below, because a second parse needs a string.
    if (m->is_array() || m->is_object()) return *m;
    if (!m->is_string()) {
        Fail("holds no JSON text in", member);
        return std::nullopt;
    }
    auto inner = eng::ParseJson(m->get_ref<const std::string&>());
    if (!inner) {
        Fail("holds no JSON text in", member);
        return std::nullopt;
    }
    return std::move(inner).value();
}

std::optional<std::string> ServerReply::Packed(std::string_view member) const {
    auto text = Text(member);
    if (!text) return std::nullopt;
    return BlanksToPlus(std::move(*text));
}

std::string ServerReply::BlanksToPlus(std::string text) {
    // Works on its own copy: "ab cd" becomes "ab+cd", and the length stays the same.
    std::replace(text.begin(), text.end(), ' ', '+');
    return text;
}
