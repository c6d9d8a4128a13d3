#include "paint/computed/ground.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "paint/computed/noise.h"

namespace paint {
namespace {

constexpr int tile_side = 16;
constexpr int variants = 4;
constexpr unsigned shapes = 16;

/// The edges are palette letters, one for each pixel away from the edge.
struct Terrain {
    std::string_view name;
    /// 0 for what is built with straight edges.
    double roughness = 0;
    /// Inward from every edge.
    std::string_view rim{};
    /// Inward from the far edge of what is sunken.
    std::string_view bank{};
    /// Outward from the near edge of what is raised.
    std::string_view drop{};
};

/// In the order of assets/rooms/tilesets/ground.json.
constexpr Terrain terrains[] = {
    {.name = "grass", .roughness = 0.3},
    {.name = "meadow", .roughness = 0.36},
    {.name = "shade", .roughness = 0.36},
    {.name = "dirt", .roughness = 0.22, .rim = "d", .bank = "Dd"},
    {.name = "soil", .roughness = 0.1, .rim = "D", .drop = "_"},
    {.name = "mud", .roughness = 0.26, .bank = "n"},
    {.name = "sand", .roughness = 0.3},
    {.name = "cobbles", .roughness = 0.16, .rim = "D", .drop = "_"},
    {.name = "flags", .roughness = 0.04, .rim = "7", .drop = "50_"},
    {.name = "water", .roughness = 0.1, .rim = "dZAA", .bank = "HedDnZA"},
    {.name = "bog", .roughness = 0.14, .rim = "DANN", .bank = "HdDnFAN"},
    {.name = "canal", .rim = "770", .bank = "8759505KK"},
    {.name = "planks", .rim = "nB", .drop = "nk__"},
    {.name = "rug", .rim = "qBqq", .drop = "_"},
    {.name = "masonry", .rim = "k8776k", .drop = "__"},
};

/// Between the values at the corners of a square, given from its top left in reading order.
template <class Corner>
double between(Corner corner, double across, double down) {
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across),
                     std::lerp(corner(0, 1), corner(1, 1), across), down);
}

/// The part of a tile that a terrain covers. Its edges cross the tile's sides at the same places in
/// every variant.
struct Patch {
    /// A bit for each covered corner, from the top left in reading order.
    unsigned corners = 0;
    int variant = 0;
    double roughness = 0;

    bool has_corner(int right, int lower) const {
        return (corners >> (lower * 2 + right) & 1) != 0;
    }

    double wobble(int x, int y) const {
        constexpr int cell = 4;
        constexpr int cells = tile_side / cell;
        const auto knot = [&](int right, int lower) {
            const int column = (x / cell + right) % cells;
            const int row = (y / cell + lower) % cells;
            return noise(column, row, column == 0 || row == 0 ? variants : variant);
        };
        return 0.7 * between(knot, (x % cell + 0.5) / cell, (y % cell + 0.5) / cell) +
               0.5 * noise(x, y / 2, variant);
    }

    /// Beyond the tile it goes on as at the nearest side.
    bool covers(int x, int y) const {
        x = std::clamp(x, 0, tile_side - 1);
        y = std::clamp(y, 0, tile_side - 1);
        if (roughness == 0) return has_corner(x * 2 / tile_side, y * 2 / tile_side);
        const auto height = [&](int right, int lower) {
            return has_corner(right, lower) ? 1. : 0.;
        };
        const double level = between(height, (x + 0.5) / tile_side, (y + 0.5) / tile_side);
        return level + roughness * wobble(x, y) > 0.5;
    }

    /// The letter for a pixel that has the edge that far above it.
    std::optional<char> below_edge(std::string_view letters, int x, int y) const {
        for (int i = 0; i < std::ssize(letters); ++i) {
            if (covers(x, y - 1 - i) != covers(x, y)) return letters[i];
        }
        return std::nullopt;
    }

    /// The letter for a covered pixel that has the edge that far away in any direction.
    std::optional<char> inside_edge(std::string_view letters, int x, int y) const {
        for (int reach = 1; reach <= std::ssize(letters); ++reach) {
            const int slant = roughness == 0 ? reach : reach / 2;
            const bool surrounded = covers(x - reach, y) && covers(x + reach, y) &&
                                    covers(x, y - reach) && covers(x, y + reach) &&
                                    covers(x - slant, y - slant) && covers(x + slant, y - slant) &&
                                    covers(x - slant, y + slant) && covers(x + slant, y + slant);
            if (!surrounded) return letters[reach - 1];
        }
        return std::nullopt;
    }
};

Image tile(const Terrain& kind, const Patch& patch, const Image& texture, const Palette& palette) {
    return shaded({tile_side, tile_side}, [&](int x, int y) {
        if (!patch.covers(x, y)) return palette[patch.below_edge(kind.drop, x, y).value_or('.')];
        if (const auto bank = patch.below_edge(kind.bank, x, y)) return palette[*bank];
        if (const auto rim = patch.inside_edge(kind.rim, x, y)) return palette[*rim];
        return sample(texture, x, y);
    });
}

/// Staggered rows of a tree, each a little out of line.
Frames forest(const Image& tree, int columns, int rows, Pixel floor) {
    constexpr Size size{160, 144};
    constexpr double stray = 7;
    const Vec2 spacing = size.vec() / Size{columns, rows}.vec();
    Image image = shaded(size, [&](int, int) { return floor; });
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            const auto strayed = [&](int seed) {
                return std::round(stray *
                                  noise((column + columns) % columns, (row + rows) % rows, seed));
            };
            const double stagger = row % 2 == 0 ? 0 : 0.5;
            draw(image, tree, base::nearest((column + stagger) * spacing.x + strayed(0)),
                 base::nearest(row * spacing.y + strayed(1)));
        }
    }
    return {image};
}

}  // namespace

Frames terrain(Studio& studio) {
    Frames tiles;
    for (const Terrain& kind : terrains) {
        const Frames& textures = studio.picture(std::string(kind.name) + "_texture");
        for (int variant = 0; variant < variants; ++variant) {
            for (unsigned corners = 0; corners < shapes; ++corners) {
                tiles.push_back(tile(kind, {corners, variant, kind.roughness},
                                     textures[variant % textures.size()], studio.palette()));
            }
        }
    }
    return tiles;
}

Frames oak_forest(Studio& studio) {
    return forest(studio.picture("spr_oak").front(), 4, 6, studio.palette()['F']);
}

Frames pine_forest(Studio& studio) {
    return forest(studio.picture("spr_pine").front(), 5, 6, studio.palette()['F']);
}

}  // namespace paint
