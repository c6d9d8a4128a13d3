/*
 * Paints looping and one-shot effects frame by frame from formulas. Each effect passes animation a
 * function of time, which layers ellipses, a whirl or rays and then sets small pictures on top, so
 * the order of drawing decides what covers what. Time stays below 1, and the looping effects are
 * built so that time 1 would look like time 0. Colours come from the studio's palette, and the
 * sparks, motes and runes of some effects from its pictures.
 */
#include "paint/computed/effects.h"

#include <cmath>

namespace paint {
namespace {

/// `paint_frame` gets how far the animation has come, from 0 to just below 1.
template <class PaintFrame>
Frames animation(int count, PaintFrame paint_frame) {
    Frames frames;
    // Dividing by the count leaves time 1 out: 16 frames end at 15/16, so a loop does not show its
    // first frame twice.
    for (int i = 0; i < count; ++i) frames.push_back(paint_frame(static_cast<double>(i) / count));
    return frames;
}

/// From a point to the middle of a pixel.
Vec2 offset(Vec2 from, int x, int y) {
    return Vec2{x + 0.5, y + 0.5} - from;
}

void draw_centred(Image& image, const Image& source, Vec2 centre) {
    // A 26 by 20 image centred on (16, 16) gets its corner at (3, 6); halves are rounded to whole
    // pixels.
    const Vec2 corner = centre - source.size.vec() / 2;
    draw(image, source, base::nearest(corner.x), base::nearest(corner.y));
}

/// An ellipse with an edge one pixel thick.
Image ellipse(Size size, Vec2 centre, Vec2 radii, Pixel edge, Pixel inside) {
    const auto within = [&](int x, int y) {
        // Dividing by the radii turns the ellipse into a unit circle, so neither radius may be 0.
        return base::length(offset(centre, x, y) / radii) < 1;
    };
    return shaded(size, [&](int x, int y) {
        if (!within(x, y)) return Pixel{};
        // A pixel with a straight neighbour outside belongs to the edge. Neighbours beyond the
        // image are judged by the same formula, so an ellipse that fills the image keeps its edge.
        const bool deep =
            within(x - 1, y) && within(x + 1, y) && within(x, y - 1) && within(x, y + 1);
        return deep ? inside : edge;
    });
}

/// The frame that a part shows at that point of its life.
const Image& at_age(const Frames& frames, double age) {
    // The age must stay below 1, or the index would run past the end: with 4 frames, 0.75 gives
    // frame 3.
    return frames[base::truncate(age * static_cast<double>(frames.size()))];
}

/// Three arms that wind inward, coloured by a ramp that runs from the gaps to the bright middle.
Image vortex(Size size, double time, std::string_view ramp, const Palette& palette) {
    const Vec2 centre = size.vec() / 2;
    return shaded(size, [&](int x, int y) {
        const Vec2 from_centre = offset(centre, x, y) / centre;
        const double radius = base::length(from_centre);
        // The angle counts three periods round the circle, the radius bends them into arms, and
        // time shifts them by exactly one period per loop, so the loop closes.
        const double turn = base::direction_of(from_centre) * 3 / 360 + radius * 2.2 + time;
        const double light = 0.9 * std::abs(std::fmod(turn, 1) - 0.5) + 0.8 * (1 - radius);
        const auto shade = base::truncate<std::size_t>(light * static_cast<double>(ramp.size()));
        // The cap is needed near the middle, where light can come to 0.8 + 0.45 = 1.25 and, with
        // six letters, to index 7.
        return palette[ramp[std::min(shade, ramp.size() - 1)]];
    });
}

}  // namespace

Frames portal_vortex(Studio& studio) {
    const Palette& palette = studio.palette();
    return animation(16, [&](double time) { return vortex({34, 45}, time, "vppPCw", palette); });
}

Frames warp_vortex(Studio& studio) {
    constexpr Size size{32, 32};
    constexpr Vec2 centre{16, 16};
    constexpr Vec2 radii{14, 11};
    constexpr int motes = 6;
    const Palette& palette = studio.palette();
    return animation(32, [&](double time) {
        // The faint halo reaches 2 pixels beyond the disc that is drawn over it.
        Image frame = ellipse(size, centre, radii + Vec2{2, 2}, faded(palette['c'], 35),
                              faded(palette['c'], 70));
        draw(frame, ellipse(size, centre, radii, palette['C'], palette['u']), 0, 0);
        const Image whirl = vortex({26, 20}, time, "..UcCw", palette);
        draw_centred(frame, whirl, centre);
        for (int i = 0; i < motes; ++i) {
            // Ages are staggered by a sixth and wrap round: at time 0.5 mote 4 has age 0.17 and
            // has risen 1.5 of its 9 pixels.
            const double age = std::fmod(time + static_cast<double>(i) / motes, 1);
            const Vec2 mote = centre + base::from_polar(0.8, 140 * i) * radii - Vec2{0, 9 * age};
            plot(frame, base::nearest(mote.x), base::nearest(mote.y), palette['w']);
        }
        return frame;
    });
}

Frames green_flare(Studio& studio) {
    constexpr Size size{32, 32};
    constexpr Vec2 feet{16, 24};
    constexpr Vec2 radii{13, 4.5};
    constexpr int motes = 9;
    const Palette& palette = studio.palette();
    return animation(60, [&](double time) {
        Image frame = ellipse(size, feet, radii, palette['l'], faded(palette['l'], 35));
        // The ripple grows from 0.5 to nearly 1.2 times the ring while its strength falls from 90
        // towards 0, which hides the jump back at the loop.
        const Pixel ripple = faded(palette['w'], base::nearest(90 * (1 - time)));
        draw(frame, ellipse(size, feet, radii * (0.5 + 0.7 * time), ripple, {}), 0, 0);
        for (int i = 0; i < motes; ++i) {
            const double age = std::fmod(time + static_cast<double>(i) / motes, 1);
            // Steps of 160 degrees give the nine motes nine different places, 40 degrees apart,
            // while successive motes start far from each other.
            const Vec2 start = feet + base::from_polar(1, 160 * i + 7) * radii;
            draw_centred(frame, at_age(studio.picture("green_mote"), age),
                         start - Vec2{0, 19 * age});
        }
        return frame;
    });
}

Frames splash(Studio& studio) {
    constexpr Size size{40, 40};
    constexpr Vec2 centre{20, 20};
    constexpr int rays = 8;
    const Palette& palette = studio.palette();
    return animation(12, [&](double time) {
        // Quick at first and slowing down: at time 0.5 the spread is already 0.75.
        const double spread = 1 - (1 - time) * (1 - time);
        Image frame = shaded(size, [&](int x, int y) {
            const Vec2 from_centre = offset(centre, x, y);
            const double turn = std::fmod(base::direction_of(from_centre) * rays / 360 + 0.2, 1);
            // The factor swings between 0.7 and 1.3 within each ray, which makes the points of the
            // star.
            const double edge = (9 + 6 * spread) * (0.7 + 1.2 * std::abs(turn - 0.5));
            const double reach = base::length(from_centre);
            // The hole in the middle outgrows the star: at time 8/12 it has a radius of 19.7
            // against points of at most 18.6, so from then on only the sparks remain.
            if (reach > edge || reach < 34 * time - 3) return Pixel{};
            return palette[reach > edge - 1.5 ? 'o' : reach > edge - 3.5 ? 'y' : 'w'];
        });
        for (int i = 0; i < rays; ++i) {
            const Vec2 flown = base::from_polar(9 + 9 * spread, 360.0 * i / rays + 13);
            draw_centred(frame, at_age(studio.picture("spark"), time), centre + flown);
        }
        return frame;
    });
}

Frames target_area(Studio& studio) {
    constexpr Size size{128, 64};
    constexpr Vec2 centre{64, 32};
    constexpr int runes = 12;
    const Palette& palette = studio.palette();
    const Frames& rune_shapes = studio.picture("fire_rune");
    return animation(12, [&](double time) {
        Image frame = ellipse(size, centre, centre, palette['y'], faded(palette['r'], 75));
        const Image inner = ellipse(size, centre, {50, 22}, palette['y'], faded(palette['o'], 25));
        for (std::size_t i = 0; i < inner.pixels.size(); ++i) {
            // Replaces pixels instead of drawing over them, because the translucent inside would
            // otherwise mix with the outer fill. Both images have the same size, so one index
            // serves both.
            if (inner.pixels[i].alpha > 0) frame.pixels[i] = inner.pixels[i];
        }
        // Two waves half a cycle apart shrink inward and brighten; as the loop restarts, the first
        // has arrived where the second began. A wave stays below 1, so the radii never reach 0.
        for (const double wave : {time / 2, time / 2 + 0.5}) {
            const Pixel glow = faded(palette['y'], base::nearest(20 + 60 * wave));
            draw(frame, ellipse(size, centre, Vec2{50, 22} * (1 - wave), glow, {}), 0, 0);
        }
        for (int i = 0; i < runes; ++i) {
            // Runes stand 30 degrees apart, midway between the rims: 57 lies between 50 and 64,
            // and 27 between 22 and 32.
            const Vec2 place = base::from_polar(1, 360.0 * i / runes + 15) * Vec2{57, 27};
            draw_centred(frame, rune_shapes[i % rune_shapes.size()], centre + place);
        }
        return frame;
    });
}

}  // namespace paint
