/*
 * Carries out one recipe step: the first word is looked up in a table, the argument count and the
 * need for existing frames are checked against its entry, and the matching function then edits the
 * caller's frames in place. Steps that add frames go through `append`, which holds a picture to
 * one frame size. A step that names another picture asks the studio for it, which may have to make
 * that picture first and so come back into `take_step`.
 */
#include "paint/steps.h"

#include <algorithm>

#include <fmt/format.h>

#include "paint/computed.h"

namespace paint {
namespace {

/// One step being taken.
struct Work {
    Studio& studio;
    std::span<const std::string> arguments;
    Frames& frames;

    // Reads the argument without a bounds check, so the limits in `steps` must ensure that the
    // index exists.
    int positive(std::size_t index) const {
        const int number = parse_number(arguments[index]);
        if (number < 1) throw Fault(fmt::format("{} is less than 1", number));
        return number;
    }
    Size size(std::size_t index) const { return {positive(index), positive(index + 1)}; }

    template <class Change>
    void each(Change change) const {
        for (Image& frame : frames) frame = change(frame);
    }
};

/// A list that is shorter than the picture starts over.
template <class T>
const T& for_frame(const std::vector<T>& list, std::size_t frame) {
    // With a list of 2, frames 0 to 4 get entries 0, 1, 0, 1, 0. The list must not be empty, since
    // its size is the divisor.
    return list[frame % list.size()];
}

/// "name" stands for all frames of a picture, "name:list" for those listed.
Frames chosen_frames(Studio& studio, const std::string& choice) {
    const auto colon = choice.find(':');
    // Without a colon, `colon` is `npos` and the whole choice is the name.
    const std::string name = choice.substr(0, colon);
    const Frames& all = studio.picture(name);
    if (colon == std::string::npos) return all;
    Frames chosen;
    for (const int index : parse_list(choice.substr(colon + 1))) {
        if (index < 0 || index >= std::ssize(all)) {
            throw Fault(fmt::format("{} has no frame {}", name, index));
        }
        // Frames come in the order listed, and an index listed twice gives its frame twice.
        chosen.push_back(all[index]);
    }
    return chosen;
}

void add(const Work& work) {
    for (const std::string& choice : work.arguments) {
        append(work.frames, chosen_frames(work.studio, choice));
    }
}

void blank(const Work& work) {
    // `blank 16 8 3` adds three frames of size 16, 8; without the third argument it adds one.
    append(work.frames,
           Frames(work.arguments.size() > 2 ? work.positive(2) : 1, Image(work.size(0))));
}

void compute(const Work& work) {
    append(work.frames, compute_picture(work.arguments[0], work.studio));
}

void draw_over(const Work& work) {
    const Frames source = chosen_frames(work.studio, work.arguments[0]);
    const std::vector<int> x = parse_list(work.arguments[1]);
    const std::vector<int> y = parse_list(work.arguments[2]);
    for (std::size_t i = 0; i < work.frames.size(); ++i) {
        draw(work.frames[i], for_frame(source, i), for_frame(x, i), for_frame(y, i));
    }
}

void outline(const Work& work) {
    const Pixel line = work.studio.palette()[work.arguments.empty() ? 'k' : work.arguments[0][0]];
    work.each([&](const Image& frame) { return outlined(frame, line); });
}

void recolour(const Work& work) {
    const std::string& from = work.arguments[0];
    const std::string& to = work.arguments[1];
    if (from.size() != to.size()) throw Fault("expected as many new letters as old ones");
    const Palette& palette = work.studio.palette();
    for (Image& frame : work.frames) {
        // Each pixel is looked up once by its old colour, so `recolour ab ba` swaps two colours
        // instead of merging them. If two old letters share a colour, the first one decides.
        for (Pixel& pixel : frame.pixels) {
            const auto old =
                std::ranges::find_if(from, [&](char c) { return palette[c] == pixel; });
            if (old != from.end()) pixel = palette[to[old - from.begin()]];
        }
    }
}

void fade(const Work& work) {
    const std::vector<int> percent = parse_list(work.arguments[0]);
    for (std::size_t i = 0; i < work.frames.size(); ++i) {
        for (Pixel& pixel : work.frames[i].pixels) pixel = faded(pixel, for_frame(percent, i));
    }
}

void fit(const Work& work) {
    work.each([size = work.size(0)](const Image& frame) { return fitted(frame, size); });
}

void crop(const Work& work) {
    const int x = parse_number(work.arguments[0]);
    const int y = parse_number(work.arguments[1]);
    // The size is parsed once, when the lambda is made, so a bad argument throws before any frame
    // has changed.
    work.each([&, size = work.size(2)](const Image& frame) { return cropped(frame, x, y, size); });
}

void scale(const Work& work) {
    work.each([factor = work.positive(0)](const Image& frame) { return scaled(frame, factor); });
}

void join(const Work& work) {
    // The joined image is complete before the assignment drops the frames it was made from.
    work.frames = {joined(work.frames, work.positive(0))};
}

struct Step {
    std::string_view name;
    std::size_t fewest_arguments;
    std::size_t most_arguments;
    void (*take)(const Work&);
    bool adds_frames = false;
};

// The step functions index their arguments relying on these limits. A function that takes optional
// ones, such as `blank` or `outline`, has to test for them itself.
constexpr Step steps[] = {
    {"add", 1, SIZE_MAX, add, true},
    {"blank", 2, 3, blank, true},
    {"compute", 1, 1, compute, true},
    {"draw", 3, 3, draw_over},
    {"outline", 0, 1, outline},
    {"recolour", 2, 2, recolour},
    {"fade", 1, 1, fade},
    {"fit", 2, 2, fit},
    {"crop", 4, 4, crop},
    {"scale", 1, 1, scale},
    {"join", 1, 1, join},
    {"mirror", 0, 0, [](const Work& work) { work.each(mirrored); }},
    {"flip", 0, 0, [](const Work& work) { work.each(flipped); }},
    {"turn", 0, 0, [](const Work& work) { work.each(turned); }},
};

}  // namespace

void take_step(Studio& studio, std::span<const std::string> words, Frames& frames) {
    const Step* step = std::ranges::find(steps, words[0], &Step::name);
    if (step == std::end(steps)) throw Fault(fmt::format("there is no step {}", words[0]));
    const auto arguments = words.subspan(1);
    if (arguments.size() < step->fewest_arguments || arguments.size() > step->most_arguments) {
        throw Fault(fmt::format("wrong number of arguments for {}", step->name));
    }
    if (frames.empty() && !step->adds_frames) {
        throw Fault(fmt::format("there are no frames yet to {}", step->name));
    }
    step->take({studio, arguments, frames});
}

void append(Frames& frames, const Frames& more) {
    for (const Image& frame : more) {
        // Comparing with the first frame is enough, as every earlier frame had to match it too.
        // When `frames` starts empty, the first new frame sets the size.
        if (!frames.empty() && frame.size != frames[0].size) {
            throw Fault(fmt::format("a frame of {} x {} after frames of {} x {}", frame.size.width,
                                    frame.size.height, frames[0].size.width,
                                    frames[0].size.height));
        }
        frames.push_back(frame);
    }
}

}  // namespace paint
