/*
 * Binds the concerns together and runs them once a frame. `orx_init` stores the controller,
 * `orx_settings` connects and marks the client as set up, and until then `orx_step` moves nothing
 * but the windows. A step receives, sends and flushes in `Xandor_step`, then dispatches the
 * actions, then places the figures.
 */
#include "client/client.h"

#include <utility>

#include "client/commands.h"

namespace client {

using platform::ObjectId;

// The members are constructed before this body runs, so their handlers are already registered.
// Binding a message number again would replace the earlier handler.
Client::Client(platform::Runtime& game_runtime, base::Settings service_settings)
    : Core(game_runtime, std::move(service_settings)) {
    obey_commands(*this);
    serve_resources(*this);
    actions.on(ACTION_CONNECTION_LOST,
               [this](const Action&) { callbacks.script_noconnection("Disconnect"); });
}

void Client::orx_init(ObjectId controller) {
    connection.obj = controller;
    const platform::ObjectType* type = runtime.stage.type(controller);
    if (!type || !type->persistent) {
        runtime.dialogs.fatal_error("orx_init(): The Orxnet-object should be persistent.");
    }
}

void Client::orx_settings(bool simple_mode, double version, ObjectId player,
                          ObjectId other_player) {
    // Does nothing while a connection is open, so a repeated call reconnects only after a loss.
    connection.orx_connect();
    setup.simple_mode = simple_mode;
    updates.orx_setversion(version);
    // One negative id voids both: player 4 with other player -1 stores none twice.
    const bool has_objects = to_number(player) >= 0 && to_number(other_player) >= 0;
    setup.obj_player = has_objects ? player : ObjectId::none;
    setup.obj_other_player = has_objects ? other_player : ObjectId::none;
    if (has_objects) runtime.stage.set_persistent(other_player, true);
    diagnostics.mark_set_up();
    // The object to create is the one that `orx_init` stored, so `orx_init` must have run before.
    if (!runtime.stage.first(connection.obj)) runtime.stage.create(connection.obj);
}

void Client::orx_step() {
    if (windows) windows->XWindow_totalstep();
    if (!diagnostics.is_set_up()) return;
    const platform::RoomId room = current_room();
    if (setup.simple_mode) figures.publish(room);
    Xandor_step(room);
    reports.count_down();
    actions.dispatch();
    if (setup.simple_mode) {
        instances.place(room);
        figures.place(room);
    }
}

void Client::on_room_start() {
    if (diagnostics.is_set_up() && setup.simple_mode) figures.place(current_room());
}

void Client::Xandor_step(platform::RoomId room) {
    instances.receive_in(room);
    connection.receive();
    if (connection.loggedin) {
        globals.send_changes();
        self.send_variables();
        instances.send_changes();
        self.send_movement();
        // The queue is emptied before the first script runs, so a script that pushes another
        // defers it to a later step and leaves this loop undisturbed.
        for (const int number : std::exchange(socket_script_queue_, {})) {
            scripts.run<script::Plain>(number);
        }
    }
    players.smooth();
    // Flushed even without a login, since the connection request and ping answers have to leave
    // too.
    connection.Xandor_flush();
}

void Client::orx_draw() {
    if (setup.draw_enabled && chat.is_drawn_in(runtime.display.current_view())) {
        chat.orx_chat_draw();
    }
    if (windows) windows->XWindow_totaldraw();
    platform::Pen& pen = runtime.canvas.pen;
    pen.font = platform::FontId::none;
    pen.alpha = 1;
    pen.colour = base::black;
}

void Client::orx_optimize_variables(ValueView sync_sprite, ValueView sync_image_index) {
    // On a string argument both settings keep their values.
    if (!diagnostics.expect(sync_sprite.is_real() && sync_image_index.is_real(),
                            "server_optimize_variables: Expected all arguments to be reals, but "
                            "found one or more strings.")) {
        return;
    }
    setup.sync_sprite = base::is_true(sync_sprite.real());
    setup.sync_imageindex = base::is_true(sync_image_index.real());
}

}  // namespace client
