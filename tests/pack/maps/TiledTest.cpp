// The packed maps open in the map editor's own renderer: a map it refuses, or draws empty, would not open there
// either.
#include <cairo.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace {

/// The share of the picture's pixels that are not transparent, or -1 when it cannot be read.
double paintedShare(const std::filesystem::path& png)
{
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return -1;
    }
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    long painted = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
            painted += (row[x] >> 24) != 0;
    }
    cairo_surface_destroy(surface);
    return width * height == 0 ? 0 : static_cast<double>(painted) / (static_cast<double>(width) * height);
}

TEST(PackedMaps, TiledDrawsEachOne)
{
    ASSERT_TRUE(std::filesystem::exists(PLOWREEL_TMXRASTERIZER)) << "tmxrasterizer is missing: run scripts/setup";
    // A folder of this run's own: several checkouts may run the tests at once.
    std::string folder = (std::filesystem::temp_directory_path() / "plowreel-tiled-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::filesystem::path out = folder;
    // The ground maps cover their picture but for the ragged edge of the staggered rows; the object maps only draw
    // their objects' markers.
    const std::pair<const char*, double> maps[] = {
        {"farmmap_normal", 0.8},
        {"farmmap_ville", 0.8},
        {"farmbuildings_normal", 0.001},
        {"farmbuildings_ville", 0.001},
        {"farmbuildings_collision", 0.001},
    };
    for (const auto& [name, least] : maps) {
        SCOPED_TRACE(name);
        const std::filesystem::path png = out / fmt::format("{}.png", name);
        std::filesystem::remove(png);
        const std::string command = fmt::format("QT_QPA_PLATFORM=offscreen '{}' --scale 0.1 '{}/{}.tmx' '{}' 2>&1",
                                                PLOWREEL_TMXRASTERIZER, PLOWREEL_PACKED_MAPS, name, png.string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_GE(paintedShare(png), least);
    }
    std::filesystem::remove_all(out);
}

} // namespace
