/*
 * Plays the fixture room in a real window, with the pacer waiting between frames, until a frame
 * reports a state other than running; a runtime error is printed and gives exit code 1.
 */
#include <iostream>

#include "fixture_room/fixture_room.h"
#include "platform/machine.h"

int main() try {
    const platform::Assets assets = fixture_room::assets();
    platform::Machine machine("Fixture", assets.rooms.front().size, {});
    const platform::Devices devices = machine.devices();
    platform::Runtime runtime(devices, assets, {});
    fixture_room::define_objects(runtime);
    for (platform::Pacer pacer(devices.clock); runtime.frame() == platform::RunState::running;) {
        pacer.wait();
    }
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
