/*
 * Compares pictures pixel by pixel, so that a test can tell from a screenshot what a window shows.
 * One function takes the mean colour difference over a rectangle and can try small shifts; the
 * other tries a fixed ladder of zoom factors and answers the one that best maps the earlier
 * picture onto the later. Both leave pixels that fall outside a picture out of the mean.
 */
#include "tests/window/PictureMatch.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kSampleStep = 4;
constexpr float kSmallestZoom = 1 / 3.0f;
constexpr float kLargestZoom = 3;
// Each rung is half a percent above the last, so the way from a third to three takes ln 9 / ln
// 1.005, about 440 steps.
constexpr float kZoomStep = 1.005f;

int channelDifference(const Pixel& a, const Pixel& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

bool contains(const Image& image, int x, int y) { return x >= 0 && y >= 0 && x < image.width && y < image.height; }

double differenceAt(const Image& a, const Image& b, const Rect& area, int dx, int dy)
{
    int64_t sum = 0;
    int64_t count = 0;
    const auto left = static_cast<int>(area.origin.x);
    const auto top = static_cast<int>(area.origin.y);
    for (int y = top; y < top + static_cast<int>(area.size.height); ++y) {
        for (int x = left; x < left + static_cast<int>(area.size.width); ++x) {
            if (contains(a, x, y) && contains(b, x + dx, y + dy)) {
                sum += channelDifference(a.at(x, y), b.at(x + dx, y + dy));
                // Three channels a pixel: differences of 10, 20 and 6 add 36 to the sum and 3 to
                // the count, a mean of 12.
                count += 3;
            }
        }
    }
    // Without a single pixel in common the pictures count as wholly different, not as equal.
    return count ? static_cast<double>(sum) / static_cast<double>(count) : 255;
}

} // namespace

double differenceBetween(const Image& a, const Image& b, const Rect& area, int slack)
{
    double closest = std::numeric_limits<double>::max();
    // The cost grows with the square of the slack: 6 makes 13 x 13 = 169 passes over the area.
    for (int dy = -slack; dy <= slack; ++dy) {
        for (int dx = -slack; dx <= slack; ++dx)
            closest = std::min(closest, differenceAt(a, b, area, dx, dy));
    }
    return closest;
}

float measureZoom(const Image& before, const Image& after, Vec2 centre, float radius)
{
    std::vector<Vec2> offsets;
    const auto reach = static_cast<int>(radius);
    for (int dy = -reach; dy <= reach; dy += kSampleStep) {
        for (int dx = -reach; dx <= reach; dx += kSampleStep) {
            if (dx * dx + dy * dy <= reach * reach)
                offsets.push_back({static_cast<float>(dx), static_cast<float>(dy)});
        }
    }

    float best = 1;
    double bestError = std::numeric_limits<double>::max();
    const auto steps = static_cast<int>(std::log(kLargestZoom / kSmallestZoom) / std::log(kZoomStep));
    for (int step = 0; step <= steps; ++step) {
        const float zoom = kSmallestZoom * std::pow(kZoomStep, static_cast<float>(step));
        int64_t error = 0;
        int64_t count = 0;
        for (const Vec2 offset : offsets) {
            const Vec2 seen = centre + offset;
            // What lies 100 pixels from the centre after a zoom of 2 lay 50 from it before.
            const Vec2 source = centre + offset / zoom;
            const auto x = static_cast<int>(std::lround(source.x));
            const auto y = static_cast<int>(std::lround(source.y));
            const auto seenX = static_cast<int>(seen.x);
            const auto seenY = static_cast<int>(seen.y);
            if (contains(before, x, y) && contains(after, seenX, seenY)) {
                error += channelDifference(before.at(x, y), after.at(seenX, seenY));
                ++count;
            }
        }
        // On a tie the smaller zoom stays, as it was tried first. If no sample falls within both
        // pictures, the answer stays 1.
        if (count > 0 && static_cast<double>(error) / static_cast<double>(count) < bestError) {
            bestError = static_cast<double>(error) / static_cast<double>(count);
            best = zoom;
        }
    }
    return best;
}
