/*
 * Packs small scenes and checks that a mistake is reported at its line and that a picture is found
 * in whichever sheet holds it now. The art jobs run along with the scene jobs, since a scene names
 * just the picture and the packed scene has to name its sheet.
 */
#include "tools/pack/scenes/SceneCompiler.h"

#include "tests/pack/PackFixture.h"
#include "tools/pack/art/ArtCompiler.h"

using testing::AllOf;
using testing::HasSubstr;

namespace pack {
namespace {

using SceneCompiler = PackFixture;

TEST_F(SceneCompiler, StopsAtTheLineOfAMistake)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<sprit/>)", "<sprit> is neither a node nor a template"},
        {R"(<sprite tap="onClose"/>)", "<sprite> takes no tap"},
        {R"(<sprite picture="absent.png"/>)", "there is no picture absent.png"},
        {R"(<label font="absent.fnt"/>)", "there is no bitmap font absent.fnt"},
        {R"(<label align="middle"/>)", "align is one of: left centre right"},
        {R"(<node x="50%20%"/>)", "is no length"},
        {R"(<node opacity="128"/>)", "opacity runs from 0 to 1"},
        {R"(<row><node/></row>)", "<row> needs a step"},
    };
    for (const auto& [node, message] : cases) {
        write("scenes/shop/ui_shop.xml", fmt::format("<scene>\n{}\n</scene>", node));
        EXPECT_THAT(errors({addArtJobs, addSceneJobs}), AllOf(HasSubstr("ui_shop.xml:2"), HasSubstr(message)));
    }
}

TEST_F(SceneCompiler, FollowsAPictureToItsNewSheet)
{
    write("scenes/ui_shop.xml", R"(<scene><sprite picture="dot.png"/></scene>)");
    // The scene is written once and stays as it is while the picture moves. The second round would
    // still find first.plist if a scene were packed again only after a change to its own source.
    for (const char* sheet : {"first.plist", "second.plist"}) {
        write("art/dot.xml", fmt::format(R"(<art><sheet name="{}"><picture name="dot.png" width="4" height="4">
                                                <rect width="4" height="4"/></picture></sheet></art>)",
                                         sheet));
        ASSERT_EQ(errors({addArtJobs, addSceneJobs}), "");
        EXPECT_THAT(output("ccb/ui_shop.ccbi").value(), HasSubstr(sheet));
    }
}

} // namespace
} // namespace pack
