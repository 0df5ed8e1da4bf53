#pragma once
// Thin helpers over pugixml; game code walks the DOM directly.
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/codec/Result.h"

namespace eng {

// Parses UTF-8 text (a UTF-8 byte order mark is skipped). Malformed text is an error naming
// pugixml's description and the byte offset; so is text without exactly one root element, or with
// text outside it.
Result<std::shared_ptr<pugi::xml_document>> ParseXml(std::string_view text);
// The same, parsing `text` where it lies: the document keeps the text and points into it, so
// no copy of it is made.
Result<std::shared_ptr<pugi::xml_document>> ParseXmlInPlace(std::string text);
// The same into `doc`, over `size` bytes at `text` that the caller keeps: every name and value
// of the document then points into `text` and ends with a NUL written there (an empty one may
// point at a static ""), so those strings last as long as `text` does, the document or not.
Result<bool> ParseXmlInPlace(pugi::xml_document& doc, char* text, size_t size);

// UTF-8 text indented by two spaces. withDeclaration writes the document's own declaration, or
// <?xml version="1.0" encoding="utf-8"?> when it has none; without it no declaration is written.
std::string XmlToString(const pugi::xml_document& doc, bool withDeclaration);

}  // namespace eng
