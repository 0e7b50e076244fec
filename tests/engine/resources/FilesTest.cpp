/*
 * Exercises file lookup, XML reading and settings storage on temporary folders. The document
 * parser is the reference for XmlTree: both get the same text, must agree on accepting it, and are
 * then walked side by side. Captured logs show that refused text is reported under the file name
 * passed in.
 */
#include "engine/resources/Files.h"

#include "engine/resources/Settings.h"
#include "engine/resources/Xml.h"
#include "engine/resources/XmlTree.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/TempFolder.h"

using namespace engine;

TEST(Files, SearchPathsGoInOrderWithThePackageRootLast)
{
    const TempFolder package;
    const TempFolder downloads;
    // Each file contains its own relative path, so the text read back tells which folder answered.
    for (const std::string name : {"a", "b", "c", "2x/a", "2x/b"})
        package.write(name, name);
    const std::string downloaded = downloads.write("a", "downloaded");
    files().setPackageRoot(package.path());
    EXPECT_EQ(files().read("a"), "a");

    // The empty entry comes first, yet "a" is read from the downloads, so it must not stand for
    // the package root. The relative "2x" is looked up below that root: b comes from 2x/b, while
    // c, missing there, falls through to the root.
    files().setSearchPaths({"", downloads.path(), "2x"});

    EXPECT_EQ(files().read("a"), "downloaded");
    EXPECT_EQ(files().read("b"), "2x/b");
    EXPECT_EQ(files().read("c"), "c");
    // A full path bypasses the search and comes back unchanged.
    EXPECT_EQ(files().find(downloaded), downloaded);
    EXPECT_FALSE(files().exists("2x")) << "a folder is no file";
    EXPECT_FALSE(files().exists(""));
}

TEST(Xml, EntitiesReadNoFileAndDoNotMultiply)
{
    const TempFolder folder;
    // The first pair of entities would pull in a file from disk, and the second pair would repeat
    // a text three times. Both lead to the word "secret", so one search finds either kind of
    // expansion.
    const std::string entities = fmt::format(R"(<!ENTITY file SYSTEM "file://{}"><!ENTITY twice "&file;&file;">)"
                                             R"(<!ENTITY own "secret"><!ENTITY many "&own;&own;&own;">)",
                                             folder.write("private.txt", "secret"));
    for (const char* body : {"<a>&twice;</a>", "<a>&many;</a>", "<a b='&many;'/>"}) {
        const std::string text = fmt::format("<!DOCTYPE a [{}]>{}", entities, body);
        // Refusing the document also passes; only an accepted one is searched for the expanded
        // text.
        if (const auto document = parseXml(text, "a.ani")) {
            const XmlElement root = document->root();
            EXPECT_THAT(std::string(root.text()) + std::string(root.get("b")),
                        testing::Not(testing::HasSubstr("secret")))
                << body;
        }
        // An accepted tree is held to more than the document parser: references must leave both
        // text and attribute empty.
        if (const auto tree = XmlTree::parse(text, "map.tmx")) {
            EXPECT_EQ(std::string(tree->root().text()) + std::string(tree->root().get("b")), "") << body;
        }
    }
}

TEST(Xml, BadTextIsNamedAndGivesNothing)
{
    std::string deep;
    // Nesting this deep would exhaust the stack of a reader that recurses without a limit, so it
    // must be refused like any other bad text.
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep}) {
        // A new capture for each text keeps one report from satisfying the check for the next.
        const LogCapture log;
        EXPECT_FALSE(parseXml(text, "map.tmx"));
        EXPECT_THAT(log.text(), testing::HasSubstr("map.tmx"));
    }
}

namespace {

// Compares name, text and attributes, then recurses into the children in order. `where` carries
// the whole source text so that a failure deep down still shows its document. The function must
// return void for ASSERT_NE, which leaves only the current call; callers further up go on with
// their next child.
void expectSameElement(XmlElement expected, XmlTree::Element element, const std::string& where)
{
    EXPECT_EQ(element.name(), expected.name()) << where;
    EXPECT_EQ(element.text(), expected.text()) << where << " in " << expected.name();
    // The fallback "-" tells a missing attribute from an empty one, and "absent" checks that both
    // readers use it.
    for (const char* attribute : {"a", "b", "xmlns", "xmlns:p", "p:a", "absent"}) {
        EXPECT_EQ(element.has(attribute), expected.has(attribute)) << where << " " << attribute;
        EXPECT_EQ(element.get(attribute, "-"), expected.get(attribute, "-")) << where << " " << attribute;
    }
    // This iterator is stepped by hand alongside the loop, so it must be compared with the end
    // before each dereference.
    auto child = element.children().begin();
    for (const XmlElement expectedChild : expected.children()) {
        ASSERT_NE(child, element.children().end()) << where << ": too few children";
        expectSameElement(expectedChild, *child++, where);
    }
    EXPECT_EQ(child, element.children().end()) << where << ": too many children";
}

} // namespace

TEST(XmlTree, ReadsTheSameAsTheDocumentParser)
{
    std::string deep;
    // Each pass wraps the text once more, so two passes give <a><a></a></a> and the result is
    // balanced.
    for (int i = 0; i < 300; ++i)
        deep.insert(0, "<a>").append("</a>");
    // No outcome is written beside an entry, because the document parser decides it; a new case
    // needs only its text. A \x escape swallows every hex digit after it, so the character that
    // follows one must not be 0-9 or a-f.
    const std::vector<std::string> documents = {
        // What the pack tool writes, and what editors add.
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>a</key>\n") +
            "<string>x y</string><key>b</key><array><integer>2</integer><true/></array></dict>\n</plist>\n",
        "\xEF\xBB\xBF<!-- made by hand --><?editor keep?><map a='1'\tb=\"2\" ><data>\n 1,2,\r\n3\n</data></map>",
        std::string("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" ") +
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"><plist><dict><key>k</key><string>v</string></dict></"
            "plist>",
        // Text in pieces, references, blanks that are kept and dropped.
        "<a b='x&amp;y&#65;&#x42;&lt;'>one<!--c-->two<b/>three&quot;<![CDATA[<four>]]></a>",
        "<a b='line\none\ttab\r\nend'>  <b>  </b> <c> x </c>\n<d/>  </a>",
        "<a>x <b/> <c/></a>",
        "<a><b/> <?p?> </a>",
        "<a> <![CDATA[ ]]> </a>",
        "<p><a/>\n/<a/>\n</p>",
        "<p><a/>x\r\n<a/> <a/></p>",
        "<p><a/>\xC3\xA9<a/> <a/>\r</p>",
        "<a xml:space='preserve'><b/> <c> </c> <d xml:space='default'> <e/>x <e/> </d></a>",
        "<a xmlns='urn:x' xmlns:p='urn:p' b='1'/>",
        "<!DOCTYPE a [<!ENTITY own \"secret\"><!ENTITY % part \"x\"><!-- ] -->]><a b='1&own;2'>3&own;4</a>",
        "<?xml version='1.0' encoding='utf-8' standalone='yes'?><a>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80</a>",
        // Not well-formed.
        "",
        "   ",
        "<a>",
        "<a></b>",
        "<a><b></a></b>",
        "<a/><b/>",
        "text<a/>",
        "<a/>text",
        "<a b='1' b='2'/>",
        "<a b=1/>",
        "<a b='<'/>",
        "<a>&unknown;</a>",
        "<a>&#0;</a>",
        "<a>&#xD800;</a>",
        "<a>&amp</a>",
        "<a>]]></a>",
        "<a><!-- x -- y --></a>",
        "<a>\x01</a>",
        "<a>\xC0\x80</a>",
        "<a>\xFF</a>",
        "<?xml version='1.0'?><?xml x?><a/>",
        " <?xml version='1.0'?><a/>",
        "<a b='1'c='2'/>",
        "<![CDATA[x]]><a/>",
        "<a></a><!DOCTYPE a>",
        "<!DOCTYPE a [<!ENTITY e \"]x>><a/>b=\"&e;\">&e;</a>",
        "<?xml ?><a/>",
        "<?xml version?><a/>",
        "<!DOCTYPE a SYSTEM><a/>",
        deep,
    };
    for (const std::string& text : documents) {
        const LogCapture log;
        const std::optional<XmlDocument> expected = parseXml(text, "a.xml");
        const std::optional<XmlTree> tree = XmlTree::parse(text, "a.xml");
        EXPECT_EQ(tree.has_value(), expected.has_value()) << text;
        // The else branch also runs when just one reader refuses, which the check above has
        // already failed.
        if (expected && tree)
            expectSameElement(expected->root(), tree->root(), text);
        else
            EXPECT_THAT(log.text(), testing::HasSubstr("a.xml")) << text;
    }
}

TEST(Settings, ComeBackFromTheirFileAndSurviveADamagedOne)
{
    const TempFolder folder;
    // The JSON stops after the colon, so opening it must fall back to the caller's default and
    // still allow a later save.
    const std::string file = folder.write("settings.json", "{\"music\":");
    Settings first;
    first.open(file);
    EXPECT_TRUE(first.get("music", true).asBool());
    // The stored value is the opposite of the default passed below, so reading false proves that
    // it came from the file.
    first.set("music", false);
    // `first` is still alive when `second` opens the file, so the flush itself must have written
    // it, not a destructor.
    first.flush();

    Settings second;
    second.open(file);
    EXPECT_FALSE(second.get("music", true).asBool());
}
