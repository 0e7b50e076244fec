#include "engine/base/Diagnostics.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Button.h"
#include "ui/neanim/NEAnimManager.h"
#include "ui/neanim/NEAnimNodeLoader.h"

#include <CLI/CLI.hpp>

#include <cstdio>

using namespace engine;

namespace {
constexpr Color kGrass = Color::hex(0x6fb23c);
constexpr float kAnimationScale = 0.5f;
/// Long enough for particles to spread.
constexpr int kFramesBeforeShot = 60;

void showAll(Node& node)
{
    node.setVisible(true);
    // The first child of a button holds the pictures of its states, of which one is enough.
    for (Node* child : std::span(node.getChildren()).subspan(dynamic_cast<Button*>(&node) ? 1 : 0))
        showAll(*child);
}

int run(int argc, char** argv)
{
    std::string name;
    std::string output;
    std::vector<float> size{1136, 640};
    std::filesystem::path resources = std::filesystem::canonical("/proc/self/exe").parent_path() / "../resources";
    bool all = false;

    CLI::App commandLine("Draws a scene file as it is, without the code that would fill it.");
    commandLine.add_option("scene", name, "Its name, such as ui_shop")->required();
    commandLine.add_option("picture", output, "The PNG file to write")->required();
    commandLine.add_option("--size", size, "The window, as WxH")->delimiter('x')->expected(2);
    commandLine.add_option("--resources", resources, "The packed resources")->check(CLI::ExistingDirectory);
    commandLine.add_flag("--all", all, "Show hidden nodes too");
    CLI11_PARSE(commandLine, argc, argv);

    files().setPackageRoot(resources);
    // The window is the frame, one pixel a point, as the game's is at these sizes.
    files().setSearchPaths({"1x", "2x", "ani", "particle", "maps", "localized/1x/en", "localized/2x/en"});
    director().setFrameSize({size[0], size[1]});
    director().setDesignSize({size[0], size[1]});
    neanim::NEAnimManager::setScaleFactor(kAnimationScale);
    neanim::NEAnimNodeLoader::install();

    Node* root = readScene("ccb/" + name + ".ccbi");
    if (!root)
        return EXIT_FAILURE;
    if (all)
        showAll(*root);
    root->setPosition(director().getWindowSize().center() - root->getContentSize().center());

    auto* scene = Scene::create();
    scene->addChild(LayerColor::create(kGrass, kOpaque));
    scene->addChild(root);
    director().replaceScene(scene);
    for (int frame = 0; frame < kFramesBeforeShot; ++frame)
        director().step();
    return saveScreenshot(output) && diagnostics::badResourceCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    // An error that nothing else caught ends the run with its reason, not with an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plowreel-scene: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "plowreel-scene: an unknown error\n");
    }
    return EXIT_FAILURE;
}
