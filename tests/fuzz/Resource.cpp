// One kind of resource file, as `plowreel-pack` writes it or as a damaged disk or download leaves it: read, built
// into nodes where it is shown, and played for a few frames. The build gives each kind a program of its own.

#include "core/csv/CSVParser.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneData.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/tilemap/TileMap.h"
#include "tests/fuzz/FuzzGame.h"
#include "ui/neanim/NEAnimManager.h"
#include "ui/neanim/NEAnimNode.h"

#include <unistd.h>

using namespace engine;

namespace {

constexpr std::string_view kKind = PLOWREEL_FUZZ_KIND;

/// The loaders read files by name; each input is written to one file of the kind's extension.
std::string fileFor(std::string_view bytes)
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("plowreel-fuzz-{}", getpid());
        std::filesystem::create_directories(path);
        return path;
    }();
    const std::map<std::string_view, std::string_view> extensions = {
        {"scene", ".ccbi"},  {"animation", ".ani"}, {"particles", ".plist"}, {"map", ".tmx"},
        {"sheet", ".plist"}, {"font", ".fnt"},      {"table", ".csv"},       {"picture", ".png"}};
    // Fonts and animations are kept by their name, so each input needs a name of its own.
    static int count = 0;
    const bool isKept = kKind == "font" || kKind == "animation";
    const std::filesystem::path path =
        folder / fmt::format("input{}{}", isKept ? std::to_string(++count) : "", extensions.at(kKind));
    writeFile(path, bytes);
    files().purgeCachedLookups();
    return path.string();
}

void show(Node* node)
{
    if (!node)
        return;
    Ref<Node> held(node);
    director().getRunningScene()->addChild(node);
    for (int frame = 0; frame < 3; ++frame)
        fuzzGame(false).step();
    node->removeFromParent();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzGame(false);
    const std::string_view bytes = textOf(data, size);
    const std::string file = fileFor(bytes);
    if (kKind == "scene") {
        SceneData::parse(bytes);
        show(readScene(file));
    } else if (kKind == "animation") {
        // What the last input left has been released by now.
        neanim::NEAnimManager::sharedManager()->removeUnusedData();
        show(neanim::NEAnimNode::createNodeFromFile(file));
        std::filesystem::remove(file);
    } else if (kKind == "particles") {
        show(ParticleSystem::create(file));
    } else if (kKind == "map") {
        show(TileMap::create(file));
    } else if (kKind == "sheet") {
        SpriteSheet::read(file);
        if (SpriteFrameCache::instance().addSheet(file))
            SpriteFrameCache::instance().removeSheet(file);
    } else if (kKind == "font") {
        if (BitmapFont* font = BitmapFont::load(file)) {
            for (const char32_t character : U"Ag 9\u00e9")
                font->getGlyph(character, 24);
        }
        std::filesystem::remove(file);
    } else if (kKind == "table") {
        CSVParser::parseTextToArray(bytes);
    } else if (kKind == "picture") {
        decodeImage(bytes);
    }
    TextureCache::instance().removeUnused();
    return 0;
}
