/*
 * Packs one particle effect together with a sheet of one picture and checks the packed property
 * list or the error. packEffect runs the art jobs along with the particle jobs because an emitter
 * names its pictures, and the packed effect has to name the sheet that holds them.
 */
#include "tools/pack/particles/ParticleCompiler.h"

#include "tests/pack/PackFixture.h"
#include "tools/pack/art/ArtCompiler.h"

namespace pack {
namespace {
using testing::HasSubstr;

class ParticleSources : public PackFixture {
protected:
    /// The body starts on line 2.
    std::string packEffect(std::string_view body)
    {
        write("art/a.xml", "<art><sheet name='s.plist'><picture name='p.png' width='2' height='2'/></sheet></art>");
        write("particles/a.xml", fmt::format("<particles><effect name='e.plist'>\n{}</effect></particles>", body));
        return errors({addArtJobs, addParticleJobs});
    }
};

TEST_F(ParticleSources, AnEffectNamesItsSheetAndGivesBothEndsOfEachRange)
{
    ASSERT_EQ(packEffect("<emitter pictures='p.png' burst='3' life='0.5 1' size='8' colours='#010203'/>"), "");
    // A single number becomes a range with equal ends, so size 8 is written as 8 and 8. The colour
    // is packed into one integer: 1 * 65536 + 2 * 256 + 3 = 66051.
    for (const char* part : {"<key>sheets</key><array><string>s.plist</string></array>",
                             "<key>life</key><array><real>0.5</real><real>1</real></array>",
                             "<key>size</key><array><real>8</real><real>8</real></array>", "<integer>66051</integer>"})
        EXPECT_THAT(output("particle/e.plist").value(), HasSubstr(part));
}

TEST_F(ParticleSources, AFaultStopsWithItsLine)
{
    // The last body closes the first effect and opens a second of the same name, which the closing
    // tag in packEffect then ends.
    const std::pair<const char*, const char*> cases[] = {
        {"<emitter pictures='q.png' burst='1' life='1' size='8'/>", "there is no picture q.png"},
        {"<emitter pictures='p.png' rate='9' life='1' size='8'/>", "nothing is emitted"},
        {"<emitter pictures='p.png' burst='9000' life='1' size='8'/>", "9000 particles at once"},
        {"<emitter pictures='p.png' burst='1' life='2 1' size='8'/>", "life takes a number"},
        {"<emitter pictures='p.png' burst='1' life='1' size='8' sped='3'/>", "<emitter> has no attribute sped"},
        {"</effect><effect name='e.plist'>", "e.plist is already defined"},
    };
    for (const auto& [body, message] : cases)
        EXPECT_THAT(packEffect(body), HasSubstr(fmt::format("particles/a.xml:2: {}", message)));
}
} // namespace
} // namespace pack
