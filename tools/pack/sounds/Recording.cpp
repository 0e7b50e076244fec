/*
 * Shapes a buffer of interleaved stereo samples and encodes it as MP3. trim, wrap and level each
 * change the samples in place, and encode only reads them. The lengths that trim and wrap cut to
 * are whole pairs of samples; an odd one would swap left and right from there on.
 */
#include "tools/pack/sounds/Recording.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace pack {
namespace {
constexpr float kSilence = 0.008f; ///< As a share of the peak.
constexpr float kHighestPeak = 0.8f;
constexpr double kMomentSeconds = 0.2;
constexpr double kFadeShare = 0.25;
constexpr double kLongestFadeSeconds = 0.3;
constexpr int kKilobitsPerSecond = 128;
constexpr int kFastQuality = 7;
constexpr size_t kEncoderSlack = 16384;
} // namespace

size_t Recording::samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)) * kChannels; }

float Recording::peak() const
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Recording::trim(double longest)
{
    // The threshold follows the peak, so quiet recordings are not cut away. In complete silence it
    // is 0, every sample passes and nothing is trimmed from the ends.
    const auto isAudible = [threshold = peak() * kSilence](float sample) { return std::abs(sample) >= threshold; };
    const size_t lead = std::ranges::find_if(samples, isAudible) - samples.begin();
    // Rounds down to a pair: with 5 silent samples in front, 4 are dropped.
    samples.erase(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(lead - lead % kChannels));
    const size_t audible = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), isAudible);
    // Rounds up to a pair, so the last audible sample keeps its partner.
    samples.resize(std::min(audible + audible % kChannels, samplesIn(longest)));

    // One second has 88200 samples and fades over a quarter, 22050; from 1.2 seconds on the limit
    // of 26460 holds.
    const size_t fade =
        std::min(static_cast<size_t>(static_cast<double>(samples.size()) * kFadeShare), samplesIn(kLongestFadeSeconds));
    // Counts back from the end, where the factor is 0.
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Recording::wrap(double seconds)
{
    const size_t length = samplesIn(seconds);
    // A tail longer than the loop is folded over several times. What is read lies beyond the
    // length and what is written before it, so nothing is added twice.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    // A recording shorter than the loop is filled up with silence.
    samples.resize(length);
}

void Recording::level(double decibels)
{
    const size_t moment = samplesIn(kMomentSeconds);
    double energy = 0;
    double mostEnergy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum of squares over the last 0.2 seconds: the new sample enters as the oldest
        // leaves.
        energy += samples[i] * samples[i] - (i < moment ? 0 : samples[i - moment] * samples[i - moment]);
        mostEnergy = std::max(mostEnergy, energy);
    }
    const double loudness = std::sqrt(mostEnergy / static_cast<double>(moment));
    // The level is relative to full scale, so -20 asks for 0.1. At a loudness of 0.2 the gain is
    // 0.5, unless it would lift the peak above 0.8.
    const float gain = std::min(static_cast<float>(std::pow(10, decibels / 20) / loudness), kHighestPeak / peak());
    for (float& sample : samples)
        sample *= gain;
}

std::string Recording::encode() const
{
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kRate);
    lame_set_out_samplerate(encoder.get(), kRate);
    lame_set_num_channels(encoder.get(), kChannels);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_quality(encoder.get(), kFastQuality);
    // The settings above take effect here, so they have to come first.
    if (lame_init_params(encoder.get()) < 0)
        throw std::runtime_error("the MP3 encoder does not start");

    // One byte per sample is ample: a second has 88200 samples but only 16000 bytes at this bit
    // rate. The slack covers short sounds and the flush.
    std::vector<unsigned char> bytes(samples.size() + kEncoderSlack);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_interleaved_ieee_float(
        encoder.get(), samples.data(), static_cast<int>(samples.size() / kChannels), bytes.data(), room);
    // After an error, body is negative and must not be used as an offset.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0)
        throw std::runtime_error("the MP3 encoder failed");
    // The first frame was left blank for the length and the encoder's padding.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace pack
