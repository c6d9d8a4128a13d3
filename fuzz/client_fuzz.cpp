// Whatever the service sends, a logged-in client reads it, acts on it and draws the result. The
// first byte sets the client up; the rest is the stream, which arrives over a few frames.

#include "peer/client_rig.h"

namespace {

constexpr int frames = 4;

// The low four bits are the smoothing, 16 the chat and 32 the failing line; the caller reads 64
// itself. So 53 (32 + 16 + 5) means smoothing 5, chat on, a failing line and no debug.
void set_up(peer::ClientRig& rig, std::uint8_t choices) {
    client::Client& client = rig.client;
    client.smoothing.orx_optimize_set_spc(choices & 15);
    client.orx_optimize_variables(true, true);
    client.chat.orx_chat_toggle((choices & 16) != 0);
    // Both scripts hold references into the rig's client, so they must not be called after the rig
    // is gone. The ids 1 and 2 are what callbacks are set to below.
    client.scripts.define<client::script::Result>(
        1, "edit_block", [&blocks = client.blocks](int id) {
            blocks.orx_bdb_read_string(id);
            blocks.orx_bdb_write_real(id, client::bdb_f64,
                                      blocks.orx_bdb_read_real(id, client::bdb_s16));
            blocks.orx_bdb_close(id);
        });
    client.blocks.orx_bdb_open(5, true, 1);
    client.scripts.define<client::script::Text>(2, "log_in_again", [&client](auto) {
        client.accounts.orx_login_execute(client::no_script);
    });
    client.callbacks.orx_script_set_kick(2);
    client.callbacks.orx_script_set_connection_lost(2);

    rig.introduce(9, "Bob");
    rig.runtime.stage.create(peer::object::player, {50, 50});
    for (const int kind : {client::is_extended, client::is_full}) {
        client.instances.orx_instance_sync(*rig.runtime.stage.create(peer::object::token), kind);
    }
    rig.run();
    // Comes after the run above, so that the introductions and objects are dealt with before the
    // line gets tight.
    if (choices & 32) {
        rig.network.line->room = 8;
        rig.network.line->breaks = true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wire::Reader input({data, size});
    const std::uint8_t choices = input.u8();
    peer::ClientRig rig({.options = {.debug = (choices & 64) != 0}});
    rig.log_in();
    set_up(rig, choices);
    for (int left = frames; left > 0; --left) {
        // An equal share of what is left, so rounding loses no bytes: 10 bytes arrive as 2, 2, 3
        // and 3. The last frame divides by 1 and takes the rest.
        rig.say_bytes(input.bytes(input.rest().size() / left));
        rig.run();
    }
    rig.network.line->closed = true;
    rig.run(2);
    // Error boxes are an accepted outcome here: they are taken away and not looked at.
    rig.dialogs.take_errors();
    return 0;
}
