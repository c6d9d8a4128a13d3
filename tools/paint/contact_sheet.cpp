/*
 * Collects finished frames from the studio's recipes and lays them out in rows, the lowest first,
 * on a sheet of fixed width that grows downward. The frames go onto a sheet of their own, because
 * its height is known only after the last of them, and that sheet is then drawn over a ground of
 * the same size.
 */
#include "paint/contact_sheet.h"

#include <algorithm>

namespace paint {
namespace {

constexpr int gap = 6;
constexpr char grass = 'i';
/// What is taller is a backdrop, and would crowd out the rest.
constexpr int tallest_in_overview = 184;

Frames frames_to_show(Studio& studio, std::span<const std::string> filters) {
    Frames shown;
    for (const Recipe& recipe : studio.recipes()) {
        const std::string label = recipe.heading.file.string() + ' ' + recipe.name;
        const auto matches = [&](const auto& text) { return label.find(text) != label.npos; };
        if (filters.empty() && recipe.kind == Recipe::Kind::sprite) {
            const Image first = studio.finished(recipe).front();
            if (first.size.height <= tallest_in_overview) shown.push_back(first);
        } else if (recipe.kind != Recipe::Kind::part && std::ranges::any_of(filters, matches)) {
            for (const Image& frame : studio.finished(recipe)) {
                // The search covers the frames of every picture so far, so a frame that equals one
                // of another picture is left out too.
                if (std::ranges::find(shown, frame) == shown.end()) shown.push_back(frame);
            }
        }
    }
    return shown;
}

}  // namespace

Image contact_sheet(Studio& studio, std::span<const std::string> filters, int width) {
    Frames frames = frames_to_show(studio, filters);
    std::ranges::stable_sort(frames, {}, [](const Image& frame) { return frame.size.height; });

    Image sheet({width, gap});
    int x = gap;
    int y = gap;
    for (const Image& frame : frames) {
        // A frame too wide for the sheet gets a row to itself, and `draw` leaves out what sticks
        // out.
        if (x > gap && x + frame.size.width + gap > width) {
            x = gap;
            y = sheet.size.height;
        }
        // This needs no maximum: the frames are sorted by height, so each is at least as tall as
        // those before it in the row.
        sheet.size.height = y + frame.size.height + gap;
        sheet.pixels.resize(static_cast<std::size_t>(width) * sheet.size.height);
        draw(sheet, frame, x, y);
        x += frame.size.width + gap;
    }

    Image ground(sheet.size);
    std::ranges::fill(ground.pixels, studio.palette()[grass]);
    draw(ground, sheet, 0, 0);
    return ground;
}

}  // namespace paint
