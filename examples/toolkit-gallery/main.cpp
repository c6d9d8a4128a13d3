// toolkit-gallery [FRAMES]: runs until its window is closed, or for that many frames.
#include <iostream>

#include "gallery.h"
#include "platform/machine.h"

namespace {

// The locals are destroyed in reverse order, so the runtime goes before the assets and the machine
// whose devices it was given.
void run(std::optional<double> frames) {
    const platform::Options options;
    platform::Machine machine("Toolkit gallery", Gallery::size, options);
    const platform::Devices devices = machine.devices();

    platform::Assets assets;
    assets.rooms.push_back(
        {.name = "gallery", .size = Gallery::size, .background = Gallery::paper});
    platform::Runtime runtime(devices, assets, options);
    constexpr platform::ObjectId gallery{0};
    runtime.stage.define(
        {.id = gallery, .name = "gallery", .make = platform::maker<Gallery>(runtime)});
    runtime.start();
    runtime.stage.create(gallery);

    platform::Pacer pacer(devices.clock);
    // Without a count, only the break ends the loop. The count is a double, so 2.5 gives three
    // frames (0, 1 and 2), while 0 or less gives none, though the window has been made by then.
    for (int frame = 0; !frames || frame < *frames; ++frame) {
        if (runtime.frame() != platform::RunState::running) break;
        pacer.wait();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // With two or more arguments the count stays empty while argc is above 1, so the usage message
    // answers those as well as text that is no number.
    const auto frames = argc == 2 ? base::text_to_number(argv[1]) : std::nullopt;
    if (argc > 1 && !frames) {
        std::cerr << "usage: toolkit-gallery [FRAMES]\n";
        return 2;
    }
    try {
        run(frames);
    } catch (const std::exception& error) {
        std::cerr << "toolkit-gallery: " << error.what() << '\n';
        return 1;
    }
}
