/*
 * Serves reads of both stores from mirrors and sends the changes that games make. A change is sent
 * first, then noted as unsent with the value it replaced and the place where its bytes end on the
 * stream. The connection's signals settle those notes: bytes handed over make a change final, and
 * a lost connection undoes the others. What the service itself sends replaces the mirror's entry
 * and cancels the notes for that key.
 */
#include "client/storage.h"

namespace client {

Storage::Storage(Core& core) : core_(core) {
    listen(ini_player_);
    listen(ini_game_);
    core.connection.on(wire::MSG_LIMITS, [this](std::int32_t game_limit, std::int32_t player_limit,
                                                std::uint32_t logins) {
        ini_game_.limit = game_limit;
        ini_player_.limit = player_limit;
        num_logins_ = logins;
    });
    core.connection.sent.listen([this] {
        ini_player_.forget_sent(core_.connection.handed());
        ini_game_.forget_sent(core_.connection.handed());
    });
    core.connection.dropped.listen([this] {
        ini_player_.take_back_unsent(core_.connection.handed());
        ini_game_.take_back_unsent(core_.connection.handed());
    });
    // The notes go with the mirror, or a later drop would bring this player's values back after
    // the logout. The game's store belongs to no login and stays.
    core.logged_out.listen([this] {
        ini_player_.mirror.clear();
        ini_player_.unsent.clear();
    });
}

// The handlers keep a reference to the store, which is a member and so stays in place.
void Storage::listen(Store& store) {
    core_.connection.on(store.write_message, [this, &store](wire::Reader& message) {
        const wire::Variable entry =
            core_.connection.dictionary().read_variable(message, store.cache);
        // A message that failed to read must change neither the notes nor the mirror.
        if (!message.ok()) return;
        // The service's value is newer than what the notes hold, so a later drop must not put an
        // older one over it.
        std::erase_if(store.unsent,
                      [&](const Change& change) { return change.name == entry.name; });
        store.mirror[std::string(entry.name)] = base::Value(entry.value);
    });
    core_.connection.on(store.delete_message, [&store](std::string_view key) {
        std::erase_if(store.unsent, [&](const Change& change) { return change.name == key; });
        store.mirror.erase(std::string(key));
    });
}

void Storage::orx_ini_player_write(ValueView section, ValueView key, ValueView value) {
    if (check(ini_player_, section, key)) XOrx_ini_write(ini_player_, section, key, value);
}

base::Value Storage::orx_ini_player_read(ValueView section, ValueView key) const {
    // A failed check reads as 0, a missing key as an empty text.
    return check(ini_player_, section, key) ? read(ini_player_, section, key) : 0;
}

bool Storage::orx_ini_player_exists(ValueView section, ValueView key) const {
    // Asks the mirror without any check, so it works without a connection and complains of
    // nothing.
    return ini_player_.mirror.contains(storage_key(section, key));
}

void Storage::orx_ini_player_delete(ValueView section, ValueView key) {
    if (check(ini_player_, section, key)) erase(ini_player_, section, key);
}

void Storage::orx_ini_game_write(ValueView section, ValueView key, ValueView value) {
    // With the connection tested first, a write that fails on both counts reports the connection,
    // not the types.
    if (check(ini_game_, section, key, Order::connection_first)) {
        XOrx_ini_write(ini_game_, section, key, value);
    }
}

base::Value Storage::orx_ini_game_read(ValueView section, ValueView key) const {
    return check(ini_game_, section, key) ? read(ini_game_, section, key) : 0;
}

bool Storage::orx_ini_game_exists(ValueView section, ValueView key) const {
    return ini_game_.mirror.contains(storage_key(section, key));
}

void Storage::orx_ini_game_delete(ValueView section, ValueView key) {
    if (check(ini_game_, section, key)) erase(ini_game_, section, key);
}

bool Storage::check(const Store& store, ValueView section, ValueView key, Order order) const {
    core_.diagnostics.Xandor_verify();
    // Both tests are lambdas because each can complain: only those that the order below reaches
    // are run, and the second not at all if the first fails.
    const auto types = [&] {
        return core_.diagnostics.expect(
            section.is_text() && key.is_text(),
            "GameINI: section & key should be string, but found one or more reals.");
    };
    const auto connection = [&] {
        return !store.needs_connection || core_.connection.require_connected();
    };
    return order == Order::connection_first ? connection() && types() : types() && connection();
}

// Section "a" and key "b" give "a>b". Texts are put together in one shared buffer, which saves an
// allocation for keys that are asked for in every frame. Reals are joined as text, for the exists
// calls, which do not check types.
const std::string& Storage::storage_key(ValueView section, ValueView key) const {
    if (section.is_real() || key.is_real()) return storage_key_ = join(section, ">", key);
    return storage_key_.assign(section.text()).append(">").append(key.text());
}

void Storage::XOrx_ini_write(Store& store, ValueView section, ValueView key, ValueView value) {
    // Refers to the shared buffer, so nothing below may call storage_key again before the name's
    // last use.
    const std::string& name = storage_key(section, key);
    const auto held = store.mirror.find(name);
    if (held != store.mirror.end() && held->second.view() == value) return;
    // If the send fails, the mirror and the notes stay as they were, and the same write is tried
    // afresh next time.
    if (core_.connection.send(store.write_message, wire::Record{store.cache, name, value})) {
        // Must come before the mirror is overwritten, since `held` still points at the old value.
        keep_unsent(store, name,
                    held == store.mirror.end() ? std::nullopt : std::optional(held->second));
        store.mirror[name] = base::Value(value);
    }
}

base::Value Storage::read(const Store& store, ValueView section, ValueView key) const {
    const auto held = store.mirror.find(storage_key(section, key));
    return held == store.mirror.end() ? "" : held->second;
}

void Storage::erase(Store& store, ValueView section, ValueView key) {
    const std::string& name = storage_key(section, key);
    std::optional<base::Value> before;
    if (const auto held = store.mirror.find(name); held != store.mirror.end()) {
        // Moved out before the entry is erased, so that the note can put it back. For a key that
        // was not held it stays empty, and the delete is sent all the same.
        before = std::move(held->second);
        store.mirror.erase(held);
    }
    // A held key came or went in a message, so it fits in its delete: one that does not fit held
    // nothing.
    if (core_.connection.send(store.delete_message, name)) {
        keep_unsent(store, name, std::move(before));
    }
}

void Storage::keep_unsent(Store& store, const std::string& name,
                          std::optional<base::Value> before) {
    // composed_end() marks this change only if nothing else has been composed since its send, so
    // call this right after sending.
    store.unsent.push_back({name, std::move(before), core_.connection.composed_end()});
}

void Storage::Store::forget_sent(std::size_t handed) {
    // With changes ending at 40 and 90 and 60 bytes handed over, the first is forgotten; the
    // second, only partly gone, stays.
    std::erase_if(unsent, [handed](const Change& change) { return change.end <= handed; });
}

void Storage::Store::take_back_unsent(std::size_t handed) {
    forget_sent(handed);
    // Latest first, so that a key gets what it held before the first change that did not leave.
    for (auto change = unsent.rbegin(); change != unsent.rend(); ++change) {
        // A key that held 1 and was then written as 2 and 3 goes back to 2 and then to 1. A key
        // that was not held before is erased.
        if (change->before) {
            mirror[change->name] = std::move(*change->before);
        } else {
            mirror.erase(change->name);
        }
    }
    unsent.clear();
}

int Storage::Store::size() const {
    std::size_t bytes = 0;
    for (const auto& [name, value] : mirror) {
        // The name includes the ">" between section and key: "a>b" holding a number counts 3 + 8 =
        // 11.
        bytes += name.size() + (value.is_real() ? sizeof(double) : value.text().size());
    }
    return static_cast<int>(bytes);
}

}  // namespace client
