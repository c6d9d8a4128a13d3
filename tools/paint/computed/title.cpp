/*
 * Computes three layers of a landscape pixel by pixel, from formulas and repeatable noise. The sky
 * takes its colour from the distance to the sun, the mountains stack ridges on one another, and
 * the water mirrors a horizon picture that it asks the studio for. The sun's column also lowers
 * the ridges, decides which slopes are lit and centres the glitter, so moving it changes all
 * three.
 */
#include "paint/computed/title.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "paint/computed/noise.h"

namespace paint {
namespace {

constexpr Size screen{480, 270};
constexpr Size sky{screen.width, 156};
constexpr Vec2 sun{240, 143};

/// The letter at a share of the way through a ramp, chequered where two meet.
char dithered(std::string_view ramp, double share, int x, int y) {
    // The nudge depends on the place in a 2 by 2 tile. In a ramp of ten, a share of 0.29 gives
    // 2.9, which becomes 2.72 and letter 2 at (0, 0), but 3.08 and letter 3 at (0, 1).
    constexpr std::array<double, 4> nudges{-0.18, 0.06, 0.18, -0.06};
    const double place = share * static_cast<double>(ramp.size()) + nudges[y % 2 * 2 + x % 2];
    return ramp[std::min(base::truncate<std::size_t>(place), ramp.size() - 1)];
}

/// A range of peaks, which sinks toward the sun.
struct Ridge {
    double height;
    int peak_spacing;
    char lit;
    char shadowed;

    // Even knots are always positive and odd ones negative, since half the noise cannot outweigh
    // 0.6. So the line falls and rises by turns, which `letter` relies on.
    double zigzag(int x, int spacing) const {
        const auto knot = [&](int index) {
            return (index % 2 == 0 ? 0.6 : -0.6) + 0.5 * noise(index, spacing, peak_spacing);
        };
        return std::lerp(knot(x / spacing), knot(x / spacing + 1), 1.0 * (x % spacing) / spacing);
    }

    double crest(int x) const {
        // Beside the sun a ridge keeps 0.08 of its height, and it has all of it from about 156
        // columns away.
        const double valley = std::min(std::abs(x - sun.x) / 170 + 0.08, 1.0);
        const double peaks = 1 + 0.3 * zigzag(x, peak_spacing) + 0.035 * zigzag(x, 5);
        return sky.height - height * valley * peaks;
    }

    /// The slopes that face the sun catch its light near the top.
    char letter(int x, int y) const {
        const double depth = y - crest(x);
        if (depth < 0) return '.';
        const int along = std::max(base::nearest(x + 3 * zigzag(y, 4) + depth * 0.4), 0);
        // An even stretch runs from a high knot to a low one, so it falls to the right and faces
        // the sun only from the left of it.
        const bool falls = along / peak_spacing % 2 == 0;
        const bool sunny = falls == (x < sun.x) && depth < (sky.height - crest(x)) * 0.5;
        return depth < 1 || sunny ? lit : shadowed;
    }
};

/// From the farthest to the nearest.
constexpr Ridge ridges[] = {{66, 44, 'P', 'p'}, {42, 33, 'p', 'v'}, {20, 52, 'V', 'V'}};

}  // namespace

Frames evening_sky(Studio& studio) {
    return {shaded(sky, [&](int x, int y) {
        const Vec2 from_sun = Size{x, y}.vec() - sun;
        const double glow = 1 - base::length(from_sun / Vec2{520, 152});
        // At a glow of 0.3 the threshold reaches 1, which no noise exceeds, so the stars thin out
        // toward the light.
        const bool star = glow < 0.3 && noise(x, y, 0) > 0.988 + glow / 25;
        if (star) return studio.palette()[noise(x, y, 1) > 0.4 ? 'w' : '3'];
        if (base::length(from_sun) < 13) return studio.palette()['w'];
        return studio.palette()[dithered("KVVvvqrRoy", glow, x, y)];
    })};
}

Frames mountains(Studio& studio) {
    Image image(sky);
    for (const Ridge& ridge : ridges) {
        draw(image, shaded(sky, [&](int x, int y) { return studio.palette()[ridge.letter(x, y)]; }),
             0, 0);
    }
    return {image};
}

Frames tarn(Studio& studio) {
    const Image& horizon = studio.picture("title_horizon").front();
    const Palette& palette = studio.palette();
    Image image = shaded(screen, [&](int x, int y) {
        if (y < sky.height) return sample(horizon, x, y);
        const int depth = y - sky.height;
        const int ripple = base::nearest(noise(x / 40, y, 0) * (1 + depth / 14.0));
        // Row 160 is 4 deep and shows row 151. The clamp keeps a ripple from fetching transparent
        // pixels beyond the sides.
        return sample(horizon, std::clamp(x + ripple, 0, screen.width - 1), sky.height - 1 - depth);
    });
    for (int y = sky.height; y < screen.height; ++y) {
        const int depth = y - sky.height;
        for (int x = 0; x < screen.width; ++x) {
            const int wave = (x + y * 37) / (5 + depth / 8);
            plot(image, x, y, faded(palette['u'], 45 + depth / 12 * 4));
            if (noise(wave, y, 1) > 0.93) plot(image, x, y, faded(palette['m'], 22));
            // Roughly the share of waves that shine: in the sun's column, 60 deep, it is 0.5, so
            // about half of them do on the even rows.
            const double glitter = 1 - std::abs(x - sun.x) / (14 + depth / 3.0) - depth / 120.0;
            if (y % 2 == 0 && glitter > std::abs(noise(wave, y, 2))) {
                plot(image, x, y, faded(palette[glitter > 0.55 ? 'y' : 'o'], 80));
            }
        }
    }
    return {image};
}

}  // namespace paint
