#include "engine/codec/Xml.h"

namespace eng {
namespace {

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

}  // namespace

namespace {
// The checks every parser shares after pugixml has read the text; "" when the text passes.
std::string Check(const pugi::xml_document& doc, const pugi::xml_parse_result& r) {
    if (!r) return std::string("XML: ") + r.description() + " at offset " + std::to_string(r.offset);
    bool haveRoot = false;
    for (pugi::xml_node child : doc.children()) {
        const pugi::xml_node_type type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            return "XML: text outside the root element at offset " + std::to_string(child.offset_debug());
        }
        if (type == pugi::node_element) {
            if (haveRoot) return "XML: more than one root element, second at offset " + std::to_string(child.offset_debug());
            haveRoot = true;
        }
    }
    if (!haveRoot) return "XML: No document element found";
    return {};
}

Result<std::shared_ptr<pugi::xml_document>> Checked(std::shared_ptr<pugi::xml_document> doc,
                                                    const pugi::xml_parse_result& r) {
    using R = Result<std::shared_ptr<pugi::xml_document>>;
    std::string error = Check(*doc, r);
    if (!error.empty()) return R::Fail(std::move(error));
    return doc;
}

// Fragment mode keeps what stands outside the root element, so that a second root or stray
// text (pugixml drops both silently otherwise) is reported instead of accepted.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_fragment;
}  // namespace

Result<std::shared_ptr<pugi::xml_document>> ParseXml(std::string_view text) {
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    return Checked(std::move(doc), r);
}

Result<std::shared_ptr<pugi::xml_document>> ParseXmlInPlace(std::string text) {
    struct Owned {
        std::string text;
        pugi::xml_document doc;
    };
    auto owned = std::make_shared<Owned>();
    owned->text = std::move(text);
    std::shared_ptr<pugi::xml_document> doc(owned, &owned->doc);
    const pugi::xml_parse_result r =
        doc->load_buffer_inplace(owned->text.data(), owned->text.size(), kParseOptions, pugi::encoding_utf8);
    return Checked(std::move(doc), r);
}

Result<bool> ParseXmlInPlace(pugi::xml_document& doc, char* text, size_t size) {
    // UTF-8 in and out: pugixml converts nothing, so it never moves the text to a buffer of its own.
    const pugi::xml_parse_result r = doc.load_buffer_inplace(text, size, kParseOptions, pugi::encoding_utf8);
    std::string error = Check(doc, r);
    if (!error.empty()) return Result<bool>::Fail(std::move(error));
    return true;
}

std::string XmlToString(const pugi::xml_document& doc, bool withDeclaration) {
    StringWriter w;
    bool hasDeclaration = false;
    for (pugi::xml_node child : doc.children()) hasDeclaration |= child.type() == pugi::node_declaration;
    if (withDeclaration && !hasDeclaration) w.out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    for (pugi::xml_node child : doc.children()) {
        if (!withDeclaration && child.type() == pugi::node_declaration) continue;
        child.print(w, "  ", pugi::format_default, pugi::encoding_utf8, 0);
    }
    return std::move(w.out);
}

}  // namespace eng
