/*
 * Writes small animation files into a temporary folder, plays them on an NEAnimNode and reads back
 * the child's state or what a Listener heard. play() keeps the order the rest relies on: the
 * package root is set, the file written and reloaded by the manager, and the listener attached
 * before the animation starts. Tests then advance time either by calling update() on the node or
 * by running the scene. The sheet tests at the end work on the manager alone and check when sprite
 * frames and textures are let go.
 */
#include "ui/neanim/NEAnimNode.h"

#include "engine/base/Diagnostics.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Files.h"
#include "tests/support/engine/Pictures.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/engine/TempFolder.h"
#include "ui/neanim/NEAnimManager.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace neanim {
namespace {

// Makes one key. A ref other than kNoId names a variable whose value is taken in place of data.
std::string key(int frame, std::string_view data, int changeType = kStep, int changeClass = 0, int ref = kNoId)
{
    return fmt::format(R"(<Key index="{}" data="{}" changeType="{}" changeClass="{}" ref="{}"/>)", frame, data,
                       changeType, changeClass, ref);
}

std::string track(NEPropertyType code, const std::string& keys)
{
    return fmt::format(R"(<Property Type="{}">{}</Property>)", static_cast<int>(code), keys);
}

/// Eleven frames at ten a second: "play" moves for one second, with the root's tracks and those of its one child.
struct AniFile {
    // Takes whole Property elements as track() makes them, several simply joined, and not bare
    // keys.
    std::string rootTracks;
    std::string childTracks;
    std::string childName = "child";
    int childType = 1;

    std::string text() const
    {
        // Keys name strings by their number in the StringCache: "0" is the animation "play", "1"
        // the callback "ping", "2" the skin "red" and "3" the nested file "a". Variables are
        // numbered apart from these, so VID 3 is "place", which holds 7|0 in the red skin. The
        // arguments fill the braces in order, the child's type and name first and its tracks last.
        return fmt::format(R"(<Ani>
            <StringCache><S SID="0" String="play"/><S SID="1" String="ping"/><S SID="2" String="red"/>
                <S SID="3" String="a"/></StringCache>
            <Variables><V name="place" VID="3"/></Variables>
            <Skins><Skin name="red"><V VID="3" data="7|0" changeType="0"/></Skin></Skins>
            <NodeStructure><N From="-1" To="0" Type="0"/><N From="0" To="1" Type="{}" Name="{}"/></NodeStructure>
            <Animations><A><Keyframes><N NodeID="0">{}{}{}{}</N><N NodeID="1">{}</N></Keyframes></A></Animations></Ani>)",
                           childType, childName, track(kAnimationName, key(0, "0")),
                           track(kFramesPerSecond, key(0, "10")), track(kFrameCount, key(0, "11")), rootTracks,
                           childTracks);
    }
};

class Listener : public Node, public NEAnimCallback {
public:
    void animationEnded(NEAnimNode* node, std::string_view) override
    {
        heard.emplace_back("end");
        // Runs while the node is still reporting its end, so a test can restart or remove the node
        // from inside the call.
        if (afterEnd)
            afterEnd(node);
    }
    void animationCallback(NEAnimNode*, std::string_view, std::string_view name) override { heard.emplace_back(name); }

    std::vector<std::string> heard;
    std::function<void(NEAnimNode*)> afterEnd;
};

class Animation : public testing::Test {
protected:
    void play(const AniFile& file)
    {
        files().setPackageRoot(m_folder.path());
        m_folder.write("a.ani", file.text());
        // Tests that loop write a.ani anew for each case, so the manager has to read it again.
        NEAnimManager::sharedManager()->reloadDataWithFile("a.ani");
        // Each call adds another node; m_node, and with it childX(), follows the newest.
        m_node = addToScene<NEAnimNode>();
        m_node->useAnimFile("a.ani");
        m_node->setDelegate(m_listener);
        // A failed ASSERT leaves only this function, which must return void for it; the calling
        // test goes on.
        ASSERT_TRUE(m_node->playAnimation("play"));
    }

    float childX() const { return m_node->getNodeByName("child")->getPosition().x; }

    TempFolder m_folder;
    Ref<NEAnimNode> m_node;
    Ref<Listener> m_listener = makeRef<Listener>();
};

TEST_F(Animation, FollowsEachCurveBetweenTwoKeys)
{
    struct Case {
        int type, curve;
        float halfway;
    };
    // Half a second is frame 5 of 10, so linear gives 50. The quadratic curves give 100 × √0.5 =
    // 70.71 and 100 × 0.5² = 25, and with class 8 the value has not moved by then. All reach 100
    // at the second key.
    for (const auto [type, curve, halfway] : {Case{kStep, 0, 0},
                                              {kLinear, 0, 50},
                                              {kSlowFast, kQuadratic, 70.71f},
                                              {kFastSlow, kQuadratic, 25},
                                              {kFastSlow, 8, 0}}) {
        play({.childTracks = track(kPosition, key(0, "0|0", type, curve) + key(10, "100|0"))});
        m_node->update(0.5f);
        EXPECT_NEAR(childX(), halfway, 0.01f) << type << " " << curve;
        m_node->update(0.5f);
        EXPECT_EQ(childX(), 100);
    }
}

TEST_F(Animation, AnEmptyValueCountsAsNoughtAndColourAndOpacityWrapToAByte)
{
    struct Case {
        const char* colour;
        const char* opacity;
        Color shownColour;
        uint8_t shownOpacity;
    };
    // Empty and absent parts count as 0 and surplus ones are dropped. Numbers lose their fraction
    // and then wrap at 256: 300 becomes 44, -1 becomes 255, 255.9 becomes 255, and -255.5 becomes
    // -255 and so 1.
    for (const auto& [colour, opacity, shownColour, shownOpacity] : {Case{"1||2", "128", {1, 0, 2}, 128},
                                                                     {"|7|8", "255.9", {0, 7, 8}, 255},
                                                                     {"300|-1|256", "300", {44, 255, 0}, 44},
                                                                     {"5|6", "-1", {5, 6, 0}, 255},
                                                                     {"1|2|3|4|5", "-255.5", {1, 2, 3}, 1}}) {
        SCOPED_TRACE(fmt::format("{} {}", colour, opacity));
        play({.childTracks = track(kColor, key(0, colour)) + track(kOpacity, key(0, opacity))});
        const Node* child = m_node->getNodeByName("child");
        EXPECT_EQ(child->getColor(), shownColour);
        EXPECT_EQ(child->getOpacity(), shownOpacity);
    }
}

TEST_F(Animation, ALateFirstKeyIsReachedFromTheDefaultAtTheScaleFactor)
{
    NEAnimManager::setScaleFactor(0.5f);
    // The factor halves the key's 100 to 50. At 0.2 seconds, frame 2 of 4, the child is halfway
    // there from its default 0, so at 25, although the key itself is a stepping one.
    play({.childTracks = track(kPosition, key(4, "100|50"))});
    m_node->update(0.2f);
    EXPECT_FLOAT_EQ(childX(), 25);
}

TEST_F(Animation, EndsOnceAndForgetsEvenAListenerSetMeanwhile)
{
    play({.rootTracks = track(kCallback, key(5, "1", kTrigger))});
    // Sets the listener and plays again from within the end report. The node forgets the listener
    // after that report all the same, so the second run's "ping" and "end" are not heard.
    m_listener->afterEnd = [&](NEAnimNode* node) {
        node->setDelegate(m_listener);
        node->playAnimation("play");
    };
    // The callback at frame 5 comes after 0.5 seconds, but eleven frames last 1.1, so the end is
    // still to come.
    runSeconds(0.95);
    EXPECT_THAT(m_listener->heard, ElementsAre("ping"));
    runSeconds(3);
    EXPECT_THAT(m_listener->heard, ElementsAre("ping", "end"));
}

TEST_F(Animation, ALoopReportsItsCallbackEachTimeRoundAndNeverEnds)
{
    play({.rootTracks = track(kCallback, key(5, "1", kTrigger)) + track(kLoop, key(0, "1"))});
    // A round takes 1.1 seconds, so the callback falls at about 0.5, 1.6 and 2.7 seconds; the
    // next, at 3.8, is out of reach.
    runSeconds(3.2);
    EXPECT_THAT(m_listener->heard, ElementsAre("ping", "ping", "ping"));
}

TEST_F(Animation, MayRemoveItselfWhenItEnds)
{
    play({.childTracks = track(kPosition, key(0, "0|0", kLinear) + key(10, "100|0"))});
    m_listener->afterEnd = [](NEAnimNode* node) { node->removeFromParent(); };
    // Gives up the test's own reference, which dies with this statement. Only then can removal
    // from the scene destroy the node and empty the weak pointer.
    const Weak<NEAnimNode> watched = std::exchange(m_node, nullptr).get();
    runSeconds(1.1);
    EXPECT_FALSE(watched);
}

TEST_F(Animation, SteppingDropsTheRemainderOfEachFrame)
{
    play({.childTracks = track(kPosition, key(0, "0|0", kLinear) + key(10, "100|0"))});
    m_node->setSmoothPlaying(false);
    // A frame lasts 0.1 seconds. Two updates make 0.14, which is one frame with 0.04 dropped, so
    // six updates give three frames and x = 30. Keeping the remainders would give 0.42 seconds and
    // a fourth frame.
    for (int i = 0; i < 6; ++i)
        m_node->update(0.07f);
    EXPECT_FLOAT_EQ(childX(), 30);
}

TEST_F(Animation, ASkinKeyOnTheRootTakesEffectWithoutRecursing)
{
    // The key's own data would put the child at 1; its ref to variable 3 and the skin chosen on
    // the root make it 7.
    play({.rootTracks = track(kSkin, key(0, "2")), .childTracks = track(kPosition, key(0, "1|0", kStep, 0, 3))});
    EXPECT_EQ(childX(), 7);

    // Changes the loaded skin in place; the new value is checked after the animation is played
    // again.
    m_node->getVariableKeyframe("red", "place")->values[0] = 9;
    m_node->playAnimation("play");
    EXPECT_EQ(childX(), 9);
}

TEST_F(Animation, AReleasedPropertyIsLeftToTheCaller)
{
    play({.childTracks = track(kPosition, key(0, "0|0", kLinear) + key(10, "100|0"))});
    m_node->releaseControl("child", kEveryProperty);
    m_node->update(0.5f);
    // Under the track's control the child would be at 50 by now.
    EXPECT_EQ(childX(), 0);
}

TEST_F(Animation, AnotherFileKeepsNoNameOfTheLast)
{
    play({});
    // The same animation with the child named "other", so finding "child" would mean that the
    // first file's names were kept.
    m_folder.write("b.ani", AniFile{.childName = "other"}.text());
    m_node->changeFile("b.ani");
    EXPECT_EQ(m_node->getNodeByName("child"), nullptr);
    EXPECT_EQ(m_node->getPlayingTime("absent"), 0);
    // Eleven frames at ten a second.
    EXPECT_FLOAT_EQ(m_node->getPlayingTime("play"), 1.1f);
}

TEST_F(Animation, AFileThatNestsItselfOrIsCutShortDoesNoHarm)
{
    // String 3 is "a", the name of the very file this is written to, so its child plays the file
    // it belongs to. Loading and running it have to come to an end.
    const AniFile nesting{
        .childTracks = track(kNestedFile, key(0, "3")) + track(kPlayNested, key(0, "0|0|1", kTrigger)), .childType = 5};
    play(nesting);
    runSeconds(2);

    // The first 300 characters stop before the Animations element. The node is still created, but
    // it has nothing to play and the file is counted as one bad resource.
    m_folder.write("cut.ani", nesting.text().substr(0, 300));
    EXPECT_FALSE(NEAnimNode::createNodeFromFile("cut.ani")->playAnimation("play"));
    EXPECT_EQ(diagnostics::badResourceCount(), 1);
}

TEST(AnimationSheets, GoWithTheirLastUseOnlyWhenAskedTo)
{
    files().setPackageRoot(buildFolder() / "resources");
    NEAnimManager* manager = NEAnimManager::sharedManager();
    const std::string frame = manager->getFrameNamesFromPlistFile("2x/kit.plist").front();
    // Frame names carry the sheet's file name without its folder, so "2x/kit.plist" gives
    // "kit.plist|".
    ASSERT_THAT(frame, testing::StartsWith("kit.plist|"));

    manager->useSpriteframesFromFile("2x/kit.plist");
    manager->unusedSpriteframesFromFile("2x/kit.plist");
    // Automatic removal has not been asked for yet, so the frame stays though nothing uses the
    // sheet.
    EXPECT_TRUE(spriteFrames().find(frame));

    manager->setAutoRemoveTexture(true);
    // Used twice, so the first release must leave the frame and only the second may remove it.
    manager->useSpriteframesFromFile("2x/kit.plist");
    manager->useSpriteframesFromFile("2x/kit.plist");
    manager->unusedSpriteframesFromFile("2x/kit.plist");
    EXPECT_TRUE(spriteFrames().find(frame));
    manager->unusedSpriteframesFromFile("2x/kit.plist");
    EXPECT_FALSE(spriteFrames().find(frame));
}

TEST(AnimationSheets, FramesOfASheetOnSeveralPagesAreCutFromTheirPagesAndGoWithTheSheet)
{
    TempFolder folder;
    files().setPackageRoot(folder.path());
    // "page" is an index into the metadata's list of pages. The cow has none and is cut from the
    // first page, the pig from the second.
    folder.write("big.plist", R"(<plist><dict><key>frames</key><dict>
        <key>cow.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>
        <key>pig.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>page</key><integer>1</integer></dict>
        </dict><key>metadata</key><dict><key>format</key><integer>2</integer>
        <key>pages</key><array><string>big.pvr.ccz</string><string>big-2.pvr.ccz</string></array></dict></dict></plist>)");
    folder.write("big.pvr.ccz", textureFileOf(Image({32, 32, 2})));
    folder.write("big-2.pvr.ccz", textureFileOf(Image({16, 8, 2})));
    NEAnimManager* manager = NEAnimManager::sharedManager();
    manager->setAutoRemoveTexture(true);

    manager->useSpriteframesFromFile("big.plist");
    ASSERT_TRUE(textures().contains("big-2.pvr.ccz"));
    // Loading a texture that is already held gives the same object, so comparing pointers shows
    // which page a frame uses.
    EXPECT_EQ(spriteFrames().find("big.plist|cow.png")->getTexture(), textures().load("big.pvr.ccz"));
    EXPECT_EQ(spriteFrames().find("big.plist|pig.png")->getTexture(), textures().load("big-2.pvr.ccz"));

    manager->unusedSpriteframesFromFile("big.plist");
    EXPECT_FALSE(textures().contains("big.pvr.ccz"));
    EXPECT_FALSE(textures().contains("big-2.pvr.ccz"));
    // The shared manager would outlive this test, so it is destroyed while the temporary folder
    // still exists.
    NEAnimManager::destroyManager();
}

} // namespace
} // namespace neanim
