/*
 * Keeps a local copy of the shared variables, updated by incoming messages and local writes, and
 * sends the local changes when `send_changes` is called.
 */
#include "client/globals.h"

namespace client {

Globals::Globals(Core& core) : core_(core) {
    core.connection.on(wire::MSG_GLOBAL_VAR, [this](wire::Reader& message) {
        // Reads from a copy of the reader, so `message` stays at its start for the full read
        // below. The index serves only the trace.
        const int index = wire::Reader(message).u8();
        const auto global = core_.connection.read<Received<wire::CACHE_GLOBAL_VAR>>(message);
        if (!message.ok()) return;
        global_.keep(global.name, global.value);
        core_.diagnostics.trace("Global var ", global.name, ", ", index);
    });
    core.logged_out.listen([this] { global_.clear(); });
}

void Globals::orx_global_set(std::string_view name, ValueView value) {
    core_.diagnostics.Xandor_verify();
    set(name, value);
}

ValueView Globals::orx_global_get(std::string_view name) const {
    core_.diagnostics.Xandor_verify();
    return get(name);
}

void Globals::set(std::string_view name, ValueView value) {
    const MaybeValue held = global_.find(name);
    if (held == value) return;
    // A change from 1.001 to 1.004 shows as 1.00 both times, so it is kept here but not marked for
    // sending.
    if (held && held->to_text() == value.to_text()) {
        global_.keep(name, value);
    } else {
        global_.set(name, value);
    }
}

void Globals::send_changes() {
    global_.send_changes([this](std::string_view name, ValueView value, double precision) {
        core_.connection.send(wire::MSG_GLOBAL_VAR,
                              wire::Record{wire::CACHE_GLOBAL_VAR, name, value, precision});
    });
}

}  // namespace client
