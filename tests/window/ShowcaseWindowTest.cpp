/*
 * Plays the showcase program through its window with real clicks and checks the payments it
 * prints. A twin of the scene runs inside the test at the same frame size and is asked only where
 * the buttons are; it gets no clicks itself, so it keeps its opening layout. Each click that pays
 * is followed by a wait for its line of output, which keeps the steps in order.
 */
#include "tests/showcase/Showcase.h"
#include "tests/support/engine/Stage.h"
#include "tests/window/WindowedProgram.h"

#include <regex>

namespace engine {
// GoogleTest finds this by the argument's namespace, so it must stay in `engine`. A failed
// comparison then reads 1136x640.
void PrintTo(Size size, std::ostream* stream) { *stream << size.width << "x" << size.height; }
} // namespace engine

using namespace engine;

namespace {

constexpr Size kDesignSize{1136, 640};

std::vector<int> findEarnings(const std::string& output)
{
    static const std::regex kEarned("Earned (\\d+)");
    std::vector<int> earnings;
    for (std::sregex_iterator match(output.begin(), output.end(), kEarned); match != std::sregex_iterator(); ++match)
        earnings.push_back(std::stoi((*match)[1]));
    return earnings;
}

class ShowcaseInAWindow : public testing::TestWithParam<Size> {};

// The same frame shape as the design, and one that letterboxes it at a smaller scale.
INSTANTIATE_TEST_SUITE_P(Frames, ShowcaseInAWindow, testing::Values(kDesignSize, Size{1024, 768}),
                         [](const auto& frame) { return fmt::format("{}x{}", frame.param.width, frame.param.height); });

TEST_P(ShowcaseInAWindow, IsPlayedByMouseClicks)
{
    const Size frame = GetParam();
    // Both sizes must be set before any point is converted, since toFramePixel reads the
    // director's viewport and scale.
    director().setFrameSize(frame);
    director().setDesignSize(kDesignSize);
    Showcase* twin = Showcase::run();
    runSeconds(1);
    const auto pixelOf = [](const Node* node) { return toFramePixel(node->getWorldBoundingBox().center()); };
    const auto deliver = [&](int order) { return pixelOf(Showcase::getDeliverButton(twin->m_table->getCell(order))); };

    std::string problem;
    const auto window = WindowedProgram::start(buildFolder() / "bin/plowreel-showcase",
                                               {"--size", fmt::format("{}x{}", frame.width, frame.height)}, problem);
    ASSERT_TRUE(window) << problem;
    ASSERT_EQ(window->getSize(), frame);
    ASSERT_TRUE(window->waitForOutput("The order board is up")) << window->getOutput();
    // In design points, counted from the bottom: half of the 1136 across and 95 up.
    const Vec2 paper = toFramePixel({568, 95});
    // Accepts a bright, yellowish pixel: 250, 230, 180 passes, while pure white fails by its blue.
    ASSERT_TRUE(window->waitForPicture("showcase-window-opened", [&](const Image& shot) {
        const Pixel pixel = shot.at(static_cast<int>(paper.x), static_cast<int>(paper.y));
        return pixel.r > 240 && pixel.g > 220 && pixel.b < 200;
    })) << "the window does not show the popup's paper";

    window->click(deliver(0));
    ASSERT_TRUE(window->waitForOutput("Earned 320")) << window->getOutput();
    // Delivered, the card's button is off: a second click on it pays nothing.
    window->click(deliver(0));
    window->click(deliver(1));
    ASSERT_TRUE(window->waitForOutput("Earned 640")) << window->getOutput();
    window->click(deliver(2));
    ASSERT_TRUE(window->waitForOutput("Earned 960")) << window->getOutput();
    window->click(pixelOf(twin->m_btnSend));
    ASSERT_TRUE(window->waitForOutput("Earned 1960")) << window->getOutput();

    if (const std::optional<Image> shot = window->takeShot())
        writePng(*shot, (buildFolder() / fmt::format("showcase-window-{}x{}.png", frame.width, frame.height)).string());

    EXPECT_EQ(window->quit(), 0) << window->getOutput();
    // The whole list is compared, since waiting for a text would not notice a payment too many in
    // between.
    EXPECT_EQ(findEarnings(window->getOutput()), (std::vector{320, 640, 960, 1960}));
}

} // namespace
