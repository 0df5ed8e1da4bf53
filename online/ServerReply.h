#pragma once
// Reading a game-server reply. A reply is one JSON object whose members are read as text: a
// string gives its characters, a number its digits, a boolean "True"/"False", so "code" 0 and
// "0" read the same. Records and lists travel as JSON text inside a string member and are
// parsed a second time; packed data texts get every blank turned back into "+" first.
//
// Every reader returns nothing, and logs one line naming the handler, when the reply is not a
// JSON object, lacks the member, or its text does not convert: the handler then stops and
// applies nothing further. No log line carries a reply value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class ServerReply {
public:
    // Nothing (logged) when the text is not one JSON object.
    static std::optional<ServerReply> Parse(std::string_view text, std::string_view handler);

    const nlohmann::json& root() const { return _root; }

    // The member as text.
    std::optional<std::string> Text(std::string_view member) const;
    // "code" read as text equals `expected`; false (logged) when there is no code.
    bool CodeIs(std::string_view expected) const;
    // The member's text as a 32- or 64-bit integer.
    std::optional<int32_t> Int32(std::string_view member) const;
    std::optional<int64_t> Int64(std::string_view member) const;
    // The member as JSON: a string is parsed again as JSON text; an array or object as it is.
    std::optional<nlohmann::json> Json(std::string_view member) const;
    // The member's text with every blank turned into "+" (a packed data text).
    std::optional<std::string> Packed(std::string_view member) const;

    static std::string BlanksToPlus(std::string text);

private:
    ServerReply(nlohmann::json root, std::string_view handler) : _root(std::move(root)), _handler(handler) {}
    const nlohmann::json* Member(std::string_view member) const;
    void Fail(std::string_view what, std::string_view member) const;

    nlohmann::json _root;
    std::string _handler;
};
