/*
 * Carries out the service's orders about sounds and rooms, each in two stages. A message handler
 * only raises an action with the number it was given, and the action's handler makes the call to
 * the runtime. `receive` therefore never changes the room while it is still reading messages; that
 * waits until the actions are dispatched.
 */
#include "client/commands.h"

namespace client {
namespace {

using platform::Rooms;
using platform::SoundId;
using platform::Sounds;

// Type byte 1 picks the second row, so it raises ACTION_SOUND_LOOP, whose handler calls
// `Sounds::loop`. The order of the rows is thus part of the protocol.
struct SoundCommand {
    ActionType action;
    void (Sounds::*perform)(SoundId);
};

/// By the type byte of MSG_SOUND.
constexpr SoundCommand sound_commands[] = {
    {ACTION_SOUND_PLAY, &Sounds::play},
    {ACTION_SOUND_LOOP, &Sounds::loop},
    {ACTION_SOUND_STOP, &Sounds::stop},
};

struct RoomCommand {
    wire::MessageId message;
    ActionType action;
    std::string_view name;
    void (Rooms::*perform)();
};

constexpr RoomCommand room_commands[] = {
    {wire::MSG_ROOM_NEXT, ACTION_CMD_ROOM_NEXT, "next room", &Rooms::go_to_next},
    {wire::MSG_ROOM_PREVIOUS, ACTION_CMD_ROOM_PREVIOUS, "previous room", &Rooms::go_to_previous},
    {wire::MSG_ROOM_RESTART, ACTION_CMD_ROOM_RESTART, "restart room", &Rooms::restart},
};

void obey_sound_commands(Connection& connection, Actions& actions, Sounds& sounds) {
    connection.on(wire::MSG_SOUND, [&actions](std::int32_t sound, std::uint8_t type) {
        // A type of 3 or more has no row and is dropped in silence.
        if (type < std::size(sound_commands)) actions.XAction(sound_commands[type].action, sound);
    });
    for (const SoundCommand& command : sound_commands) {
        // The sound travels as the action's `from` here, but as its first whole value in
        // ACTION_CMD_SOUND_STOP, so each handler must read the place its sender filled.
        actions.on(command.action, [&sounds, command](const Action& action) {
            (sounds.*command.perform)(static_cast<SoundId>(action.from));
        });
    }
    connection.on(wire::MSG_SOUND_STOP, [&actions](std::int32_t sound) {
        actions.XAction1(ACTION_CMD_SOUND_STOP, 0, sound);
    });
    actions.on(ACTION_CMD_SOUND_STOP,
               [&sounds](const Action& action) { sounds.stop(SoundId{action.whole(0)}); });
    connection.on(wire::MSG_SOUND_STOP_ALL,
                  [&actions] { actions.XAction(ACTION_CMD_SOUND_STOP_ALL); });
    actions.on(ACTION_CMD_SOUND_STOP_ALL, [&sounds](const Action&) { sounds.stop_all(); });
}

void obey_room_commands(Core& core) {
    core.connection.on(wire::MSG_ROOM_GOTO, [&core](std::int32_t room) {
        core.actions.XAction1(ACTION_CMD_ROOM_GOTO, 0, room);
    });
    core.actions.on(ACTION_CMD_ROOM_GOTO, [&core](const Action& action) {
        const platform::RoomId room{action.whole(0)};
        // A room number the game does not have is ignored, without a log line.
        if (!core.runtime.rooms.find(room)) return;
        core.diagnostics.log("Server command: ", room);
        core.runtime.rooms.go_to(room);
    });
    // A new row is enough to add a command without arguments, as both of its handlers are bound
    // here.
    for (const RoomCommand& command : room_commands) {
        core.connection.on(command.message,
                           [&core, command] { core.actions.XAction(command.action); });
        core.actions.on(command.action, [&core, command](const Action&) {
            core.diagnostics.log("Server command: ", command.name);
            (core.runtime.rooms.*command.perform)();
        });
    }
}

}  // namespace

void obey_commands(Core& core) {
    obey_sound_commands(core.connection, core.actions, core.runtime.sounds);
    obey_room_commands(core);
}

}  // namespace client
