#include "engine/resources/Files.h"

#include "engine/resources/Settings.h"
#include "engine/resources/Xml.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/TempFolder.h"

using namespace engine;

TEST(Files, SearchPathsGoInOrderWithThePackageRootLast)
{
    const TempFolder package;
    const TempFolder downloads;
    for (const std::string name : {"a", "b", "c", "2x/a", "2x/b"})
        package.write(name, name);
    const std::string downloaded = downloads.write("a", "downloaded");
    files().setPackageRoot(package.path());
    EXPECT_EQ(files().read("a"), "a");

    files().setSearchPaths({"", downloads.path(), "2x"});

    EXPECT_EQ(files().read("a"), "downloaded");
    EXPECT_EQ(files().read("b"), "2x/b");
    EXPECT_EQ(files().read("c"), "c");
    EXPECT_EQ(files().find(downloaded), downloaded);
    EXPECT_FALSE(files().exists("2x")) << "a folder is no file";
    EXPECT_FALSE(files().exists(""));
}

TEST(Xml, EntitiesReadNoFileAndDoNotMultiply)
{
    const TempFolder folder;
    const std::string entities = fmt::format(R"(<!ENTITY file SYSTEM "file://{}"><!ENTITY twice "&file;&file;">)"
                                             R"(<!ENTITY own "secret"><!ENTITY many "&own;&own;&own;">)",
                                             folder.write("private.txt", "secret"));
    for (const char* body : {"<a>&twice;</a>", "<a>&many;</a>", "<a b='&many;'/>"}) {
        const auto document = parseXml(fmt::format("<!DOCTYPE a [{}]>{}", entities, body), "map.tmx");
        if (document) {
            const XmlElement root = document->root();
            EXPECT_THAT(std::string(root.text()) + std::string(root.get("b")),
                        testing::Not(testing::HasSubstr("secret")))
                << body;
        }
    }
}

TEST(Xml, BadTextIsNamedAndGivesNothing)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep}) {
        const LogCapture log;
        EXPECT_FALSE(parseXml(text, "map.tmx"));
        EXPECT_THAT(log.text(), testing::HasSubstr("map.tmx"));
    }
}

TEST(Settings, ComeBackFromTheirFileAndSurviveADamagedOne)
{
    const TempFolder folder;
    const std::string file = folder.write("settings.json", "{\"music\":");
    Settings first;
    first.open(file);
    EXPECT_TRUE(first.get("music", true).asBool());
    first.set("music", false);
    first.flush();

    Settings second;
    second.open(file);
    EXPECT_FALSE(second.get("music", true).asBool());
}
