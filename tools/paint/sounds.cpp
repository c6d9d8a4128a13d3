/*
 * Synthesizes short tunes and returns them as complete WAV files in memory. For each tune, `play`
 * adds one note after another to a shared buffer, in which they may overlap, and `wav_file` then
 * packs the sums as 16-bit mono. All the arithmetic is on integers, so the bytes do not depend on
 * floating-point rounding.
 */
#include "paint/sounds.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace paint {
namespace {

constexpr int sample_rate = 22050;
// At most four notes sound together, in the fanfare from 330 to 420 ms, and 4 * 7000 stays below
// 32767, the limit of a 16-bit sample. Five at this peak could exceed it.
constexpr std::int64_t note_peak = 7000;

struct Note {
    int hertz;
    int start_ms;
    int length_ms;
};

constexpr Note chime[] = {{988, 0, 250}, {1319, 90, 500}};
constexpr Note fanfare[] = {{523, 0, 200},   {659, 110, 200}, {784, 220, 200},
                            {523, 330, 600}, {659, 330, 600}, {1047, 330, 700}};
constexpr Note alert[] = {{440, 0, 180}, {311, 140, 180}, {440, 280, 180}, {311, 420, 300}};

struct Tune {
    std::string_view name;
    std::span<const Note> notes;
};

constexpr Tune tunes[] = {{"snd_chime", chime}, {"snd_fanfare", fanfare}, {"snd_alert", alert}};

int samples_in(int milliseconds) {
    return milliseconds * sample_rate / 1000;
}

/// A triangle wave that swells too quickly to hear, but without a click, and then dies away.
void play(const Note& note, std::vector<int>& samples) {
    // These are 64 bits wide because the product for the level outgrows 32: for a note of 700 ms
    // it can pass 9,000,000,000.
    const std::int64_t start = samples_in(note.start_ms);
    const std::int64_t length = samples_in(note.length_ms);
    const std::int64_t attack = samples_in(4);
    // The buffer only ever grows, so a note that ends early does not cut off a longer one before
    // it.
    samples.resize(std::max<std::size_t>(samples.size(), start + length));
    for (std::int64_t i = 0; i < length; ++i) {
        const std::int64_t phase = i * note.hertz % sample_rate;
        // Goes from 22050 at phase 0 down to -22050 at 11025 and back. As it starts at its top,
        // the level has to start at 0.
        const std::int64_t wave = std::abs(4 * phase - 2 * sample_rate) - sample_rate;
        // Climbs over the first 88 samples, while the last factor falls steadily toward 0 at the
        // note's end.
        const std::int64_t level =
            note_peak * std::min(i, attack) * (length - i) / (attack * length);
        samples[start + i] += static_cast<int>(wave * level / sample_rate);
    }
}

std::string little_endian(std::size_t number, int bytes) {
    std::string text;
    // A negative sample wraps around when it becomes a `size_t`, so its low bytes are its two's
    // complement: -2 gives fe ff.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> (8 * i));
    return text;
}

std::string chunk(const std::string& tag, const std::string& content) {
    // RIFF wants a padding byte after content of odd length. None arises here, as the format takes
    // 16 bytes and each sample 2.
    return tag + little_endian(content.size(), 4) + content;
}

std::string wav_file(const std::vector<int>& samples) {
    constexpr int plain_pcm = 1;
    constexpr int channels = 1;
    constexpr int sample_bytes = 2;
    const std::string format = little_endian(plain_pcm, 2) + little_endian(channels, 2) +
                               little_endian(sample_rate, 4) +
                               little_endian(sample_rate * sample_bytes, 4) +
                               little_endian(sample_bytes, 2) + little_endian(sample_bytes * 8, 2);
    std::string data;
    for (const int sample : samples) data += little_endian(sample, sample_bytes);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace

std::vector<SoundFile> synthesize_sounds() {
    std::vector<SoundFile> files;
    for (const Tune& tune : tunes) {
        std::vector<int> samples;
        for (const Note& note : tune.notes) play(note, samples);
        files.push_back({std::string(tune.name), wav_file(samples)});
    }
    return files;
}

}  // namespace paint
