/*
 * Checks both directions of the XML codec: ParseXml turns text into a pugixml document or an
 * error, and XmlToString turns a document back into indented text. The failure tests pin down what
 * the error says, and one test feeds written text back through the parser to get the same text
 * again.
 */
#include <gtest/gtest.h>

#include "engine/codec/Xml.h"

using namespace eng;

TEST(Xml, ParsesTextWithAndWithoutBom) {
    const std::string text = "<Table name=\"Words\"><Item id=\"1\" text=\"caf\xC3\xA9\"/><Item id=\"2\">a &amp; b</Item></Table>";
    for (const std::string& t : {text, "\xEF\xBB\xBF" + text}) {
        auto doc = ParseXml(t);
        ASSERT_TRUE(doc.ok()) << doc.error();
        pugi::xml_node table = (*doc)->child("Table");
        EXPECT_STREQ(table.attribute("name").value(), "Words");
        EXPECT_STREQ(table.find_child_by_attribute("Item", "id", "1").attribute("text").value(), "caf\xC3\xA9");
        EXPECT_STREQ(table.find_child_by_attribute("Item", "id", "2").text().get(), "a & b");
    }
}

TEST(Xml, MalformedTextIsAnError) {
    // The last four are made of well formed pieces but put a second root, loose text or a CDATA
    // section beside the root, which must fail too.
    const char* const bad[] = {"<root>", "<a></b>", "<a b=1/>", "not xml <", "<a><!-- x </a>", "<1a/>",
                               "<a/><b/>", "<a/>junk", "junk<a/>", "<a/><![CDATA[x]]>"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        auto r = ParseXml(text);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().find("offset"), std::string::npos) << r.error();
    }
    // Input without a root element is an error as well, though here the message need not name an
    // offset.
    for (const char* empty : {"", "   ", "<!-- only a comment -->"}) {
        auto r = ParseXml(empty);
        ASSERT_FALSE(r.ok()) << empty;
        EXPECT_FALSE(r.error().empty());
    }
    // The two opening tags take 6 characters each, so the closing tag begins at 12 and its name,
    // the part that does not match, at 14.
    auto r = ParseXml("<root><item></root>");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("mismatch at offset 14"), std::string::npos) << r.error();
    // Comments, processing instructions and a declaration around the root are fine.
    EXPECT_TRUE(ParseXml("<?xml version=\"1.0\"?>\n<!-- c -->\n<a/>\n<?pi x?>\n").ok());
}

TEST(Xml, WritesIndentedUtf8) {
    pugi::xml_document doc;
    pugi::xml_node save = doc.append_child("Save");
    save.append_attribute("version") = 3;
    pugi::xml_node hero = save.append_child("Hero");
    hero.append_attribute("name") = "R\xC3\xA9mi \"<&>\"";
    hero.append_child(pugi::node_pcdata).set_value("x < y & z");

    const std::string body =
        "<Save version=\"3\">\n"
        "  <Hero name=\"R\xC3\xA9mi &quot;&lt;&amp;>&quot;\">x &lt; y &amp; z</Hero>\n"
        "</Save>\n";
    EXPECT_EQ(XmlToString(doc, false), body);
    EXPECT_EQ(XmlToString(doc, true), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body);

    auto back = ParseXml(XmlToString(doc, true));
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(XmlToString(**back, false), body);
}

TEST(Xml, KeepsOrDropsTheDocumentsOwnDeclaration) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    doc.append_child("Root");
    // The document's own declaration is written as it stands, with no encoding added and no second
    // header in front.
    EXPECT_EQ(XmlToString(doc, true), "<?xml version=\"1.0\"?>\n<Root />\n");
    EXPECT_EQ(XmlToString(doc, false), "<Root />\n");
}
