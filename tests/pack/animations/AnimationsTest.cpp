/*
 * Packs one animation together with the sheet that holds its picture, then checks the written ani
 * file or the error text. The fixture writes both sources anew for each body, so one test can try
 * several bodies in turn.
 */
#include "tools/pack/animations/Animations.h"

#include "tests/pack/PackFixture.h"
#include "tools/pack/art/ArtCompiler.h"

namespace pack {
namespace {
using testing::HasSubstr;

class Animations : public PackFixture {
protected:
    std::string packAni(std::string_view body)
    {
        write("art/a.xml", "<art><sheet name='s.plist'><picture name='p.png' width='40' height='20'/></sheet></art>");
        write("animations/a.xml", fmt::format("<animations>\n<ani name='a'>{}</ani></animations>", body));
        return errors({addArtJobs, addAnimationJobs});
    }
};

TEST_F(Animations, AStraightMoveNeedsTwoKeysAtDoubleSizeFromTheParentsCorner)
{
    ASSERT_EQ(
        packAni("<sprite picture='p.png'><sprite picture='p.png'><move to='30 0' ease='linear'/></sprite></sprite>"
                "<animation name='go' seconds='1'/>"),
        "");
    // The parent is 40 x 20 points, so 80 x 40 pixels, and its centre is 40|20 from its corner.
    // The move of 30 points adds 60 pixels, which gives 100|20. One second ends at key 30.
    const std::string file = output("ani/a.ani").value();
    EXPECT_THAT(file, HasSubstr(R"(<Property Type="0"><Key index="0" changeType="1" data="40|20"/>)"
                                R"(<Key index="30" changeType="1" data="100|20"/></Property>)"));
    EXPECT_THAT(file, HasSubstr("s.plist|p.png"));
}

TEST_F(Animations, AMisspeltNameStopsTheBuildAtItsLine)
{
    for (const char* body : {"<sprite picture='typo.png'/><animation name='go'/>",
                             "<sprite picture='p.png' in='typo'/><animation name='go'/>",
                             "<sprite picture='p.png'><typo/></sprite><animation name='go'/>",
                             "<animation name='go'><bob on='typo'/></animation>"})
        EXPECT_THAT(packAni(body), testing::AllOf(HasSubstr("animations/a.xml:2"), HasSubstr("typo"))) << body;
}

} // namespace
} // namespace pack
