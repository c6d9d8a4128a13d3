/*
 * Loads all recipes up front, then makes pictures on demand and keeps them. `picture` calls
 * `follow`, whose steps may call `picture` again for other recipes, so `begun_` and `pictures_`
 * together tell a finished picture from one still in the making.
 */
#include "paint/studio.h"

#include <algorithm>

#include <fmt/format.h>

#include "paint/steps.h"

namespace paint {

Studio::Studio(const std::filesystem::path& folder) : palette_(folder / "palette") {
    // Directory iteration has no specified order; the set sorts the paths, so recipes load in the
    // same order everywhere.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".art") files.insert(entry.path());
    }
    std::set<std::string> names;
    for (const auto& file : files) {
        for (Recipe& recipe : read_recipes(file, palette_)) {
            if (!names.insert(recipe.name).second) {
                recipe.heading.fail(fmt::format("the name {} is taken", recipe.name));
            }
            recipes_.push_back(std::move(recipe));
        }
    }
}

const Frames& Studio::picture(const std::string& name) {
    if (const auto made = pictures_.find(name); made != pictures_.end()) return made->second;
    const auto recipe = std::ranges::find(recipes_, name, &Recipe::name);
    if (recipe == recipes_.end()) throw Fault(fmt::format("there is no picture {}", name));
    // A name that has begun but is not in `pictures_` was reached again through its own steps;
    // stopping here prevents endless recursion.
    if (!begun_.insert(name).second) throw Fault(fmt::format("{} is made from itself", name));
    return pictures_.emplace(name, follow(*recipe)).first->second;
}

Frames Studio::finished(const Recipe& recipe) {
    // This is a copy, so finishing steps don't reach recipes that use the picture.
    Frames frames = picture(recipe.name);
    recipe.heading.blame([&] {
        for (const Line& step : recipe.finish) take_step(*this, step.words, frames);
    });
    return frames;
}

Frames Studio::follow(const Recipe& recipe) {
    Frames frames;
    for (const Recipe::Entry& entry : recipe.entries) {
        entry.line.blame([&] {
            if (entry.grid.empty()) take_step(*this, entry.line.words, frames);
            append(frames, entry.grid);
        });
    }
    if (frames.empty()) recipe.heading.fail("the picture has no frames");
    return frames;
}

}  // namespace paint
