/*
 * Loads a packed scene file and checks its layout, its bindings to an owner and its handling of
 * damage. An Owner passes itself to readScene while it is being constructed, and bind then
 * connects names in the file to members and tap handlers. Problems are counted in the diagnostics,
 * which the tests read afterwards.
 */
#include "engine/scenefile/SceneFile.h"

#include "engine/base/Diagnostics.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/PackedResources.h"
#include "tests/support/engine/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view kFile = "ccb/bindings.ccbi";

struct Owner : Node, SceneOwner {
    // Reading belongs in the constructor body, since bind writes to members that must already
    // exist. A virtual call made at this stage reaches Owner::bind, not an override in a class
    // derived from Owner.
    Owner() { addChild(readScene(kFile, this)); }

    void bind(SceneBindings& scene) override
    {
        scene.member("m_body", panel);
        scene.member("m_label", label);
        scene.member("m_scroll", scroll);
        scene.member("m_inner", inner);
        // The braces stand for a number counted from 1, so buttons[1] receives m_btn2.
        scene.members("m_btn{}", buttons);
        scene.onTap("onPick", this, &Owner::onPick);
    }

    void onPick(Node* sender) { picked.push_back(sender->getTag()); }

    Ref<Sprite> panel;
    Ref<Label> label;
    Ref<ScrollView> scroll;
    Weak<Node> inner;
    std::array<Ref<Button>, 2> buttons;
    std::vector<int> picked;
};

class SceneFiles : public testing::Test {
protected:
    SceneFiles() { usePackedResources(); }
};

TEST_F(SceneFiles, LayOutForTheWindowAndKeepWhatTheSourceSays)
{
    // Both sizes must be set before the owner is created, because its constructor already lays the
    // scene out.
    director().setFrameSize({1024, 768});
    director().setDesignSize({1024, 768});
    const auto* owner = create<Owner>();

    EXPECT_EQ(owner->panel->getBoundingBox(), (Rect{{468, 92}, {512, 200}}));
    EXPECT_EQ(owner->panel->getTag(), 111111);
    // A 32-bit float cannot hold this number, as its steps are 128 apart at this size, so the
    // order must travel as an integer.
    EXPECT_EQ(owner->panel->getZOrder(), -2000000001);
    EXPECT_EQ(owner->panel->getName(), "panel");
    EXPECT_EQ(owner->buttons[0]->getParent(), owner->panel);
    EXPECT_EQ(owner->buttons[0]->getPosition(), (Vec2{196, 40}));
    EXPECT_EQ(owner->buttons[1]->getPosition(), (Vec2{296, 40}));
    EXPECT_EQ(owner->buttons[1]->getTitleLabel()->getText(), "Pick");
    EXPECT_THAT(owner->buttons[1]->getAliases(), ElementsAre("m_btn2", "onPick"));

    EXPECT_EQ(owner->label->getText(), "Two words\n测");
    EXPECT_EQ(owner->label->getAnchorPoint(), (Vec2{0, 1}));
    EXPECT_EQ(owner->label->getColor(), Color::hex(0x102030));
    EXPECT_EQ(owner->label->getOpacity(), 51);
    EXPECT_FALSE(owner->label->isVisible());

    EXPECT_EQ(owner->inner->getParent(), owner->scroll->getContainer());
    EXPECT_EQ(owner->inner->getPosition(), (Vec2{50, 150}));
    EXPECT_EQ(diagnostics::badResourceCount() + diagnostics::failedBindingCount(), 0);
}

TEST_F(SceneFiles, HandlersGetTheSenderAndDoNotHoldTheOwner)
{
    const Weak<Owner> owner = addToScene<Owner>();
    // Tapping in reverse makes the recorded tags 2, 1, which shows that the sender is the tapped
    // button and not simply the first one.
    for (const int index : {1, 0})
        tapAt(owner->buttons[index]->getWorldPosition());
    EXPECT_THAT(owner->picked, ElementsAre(2, 1));

    owner->removeFromParent();
    runFrames(1);
    // The owner holds the buttons, so a handler that held the owner would close a loop and keep it
    // alive.
    EXPECT_EQ(owner.get(), nullptr);
}

TEST_F(SceneFiles, ReportWrongKindsAndMissingNames)
{
    const LogCapture log;
    Ref<Label> wrongKind;
    Ref<Node> absent;
    // Failed bindings do not fail the load: the root is still returned. The three failures are the
    // wrong kind, the absent name and the tap name without a handler in the file; the optional one
    // does not count.
    EXPECT_TRUE(readScene(kFile, [&](SceneBindings& scene) {
        scene.member("m_panel", wrongKind);
        scene.member("m_absent", absent);
        scene.member("m_spare", absent).optional();
        scene.onTap("m_btn1", [] {});
    }));
    EXPECT_EQ(wrongKind, nullptr);
    EXPECT_EQ(diagnostics::failedBindingCount(), 3);
    for (const char* name : {"bindings.ccbi", "m_panel", "m_absent", "m_btn1"})
        EXPECT_THAT(log.text(), HasSubstr(name));
}

TEST_F(SceneFiles, DamageNeverCrashes)
{
    const TempFolder folder;
    const std::string whole = files().read(kFile).value();
    const auto read = [&](std::string_view bytes) { return readScene(folder.write("bad.ccbi", bytes)); };
    log::setLevel(log::Level::Error);

    // Every cut from empty to one byte short must be refused, and each must be counted exactly
    // once, which makes the total equal to the file's size.
    for (size_t length = 0; length < whole.size(); ++length)
        ASSERT_EQ(read(whole.substr(0, length)), nullptr) << length;
    EXPECT_EQ(diagnostics::badResourceCount(), whole.size());

    // The text contains a zero byte, so its length must be given; the same holds for each append
    // below.
    std::string bottomless("PLSC\1\1\4node\0", 12);
    for (int depth = 0; depth < 100'000; ++depth)
        bottomless.append("\0\0\1", 3);
    // A reader that recursed without a limit would run out of stack here.
    EXPECT_EQ(read(bottomless), nullptr);

    DrawList list({1136, 640});
    for (size_t at = 0; at < whole.size(); at += 3) {
        std::string changed = whole;
        // The operators bind as at % 8, then the shift, then the xor, so one bit flips: at 9 it is
        // bit 1, value 2. Steps of 3 reach all eight bit positions within eight rounds.
        changed[at] = static_cast<char>(changed[at] ^ 1 << at % 8);
        // A changed file may still load, so either outcome passes; what loads is drawn too, to
        // bring out bad values.
        if (Node* root = read(changed))
            root->visit(list, {});
        list.reset({1136, 640});
        // No frame ends inside this loop, so each round's objects must be released by hand, and
        // only after the drawing that uses them.
        releaseFrameObjects();
    }
}

} // namespace
