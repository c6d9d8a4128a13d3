/*
 * Keeps both stores in memory and passes each change on to the database. A store is loaded whole,
 * the game's at construction and a save at `welcome`, and later reads use memory alone. Handlers
 * parse the message and call `write` or `erase`, whose result says whether anything changed; for
 * the game's store, only a change is relayed to the other connections.
 */
#include "service/storage.h"

namespace service {
namespace {

// Stands in the owner column where a save has its account id, so no account may have the id 0.
constexpr std::int64_t the_game = 0;

template <class... Fields>
void send_to_mirrors(Context& context, const Player& except, wire::MessageId id,
                     const Fields&... fields) {
    for (Peer& peer : context.peers) {
        // The writer is left out by address, since the change came from there.
        if (peer.accepted && &peer != &except.peer) peer.send(id, fields...);
    }
}

}  // namespace

Storage::Storage(Context& context)
    : context_(context), game_(load(the_game, context.config.game_storage_limit)) {}

void Storage::greet(Peer& peer) const {
    for (const auto& [key, value] : game_) {
        peer.send(wire::MSG_INI_GAME_WRITE, wire::Record{wire::CACHE_INI_GAME, key, value, exact});
    }
}

void Storage::welcome(Player& player, std::int64_t logins) const {
    const Config& config = context_.config;
    player.send(wire::MSG_LIMITS, static_cast<std::int32_t>(config.game_storage_limit),
                static_cast<std::int32_t>(config.player_storage_limit),
                static_cast<std::uint32_t>(logins));
    // Guests get the limits but no save, and their writes are dropped without a warning.
    if (player.guest) return;
    player.save = load(player.id, config.player_storage_limit);
    for (const auto& [key, value] : player.save) {
        player.send(wire::MSG_INI_PLAYER_WRITE,
                    wire::Record{wire::CACHE_INI_PLAYER, key, value, exact});
    }
}

void Storage::on_player_write(Player& player, Message& message) {
    const wire::Variable variable = message.variable(wire::CACHE_INI_PLAYER);
    if (message.ok() && !player.guest) write(player.save, player.id, variable, player.peer);
}

void Storage::on_player_delete(Player& player, Message& message) {
    const std::string_view key = message.Xandor_readstring();
    // Needs no guest check: nothing here fills a guest's save, so there is no key to erase.
    if (message.ok()) erase(player.save, player.id, key);
}

void Storage::on_game_write(Player& player, Message& message) {
    const wire::Variable variable = message.variable(wire::CACHE_INI_GAME);
    if (!message.ok() || !write(game_, the_game, variable, player.peer)) return;
    send_to_mirrors(context_, player, wire::MSG_INI_GAME_WRITE,
                    wire::Relayed{wire::CACHE_INI_GAME, variable});
}

void Storage::on_game_delete(const Player& player, Message& message) {
    const std::string_view key = message.Xandor_readstring();
    if (!message.ok() || !erase(game_, the_game, key)) return;
    send_to_mirrors(context_, player, wire::MSG_INI_GAME_DELETE, key);
}

// All of it, even where the operator has since lowered the limit.
Variables Storage::load(std::int64_t owner, std::size_t limit) const {
    Variables store(limit);
    for (const Row& row : context_.database.rows(table::storage, owner)) {
        // Column 1 is the key and 2 the value. Whatever is not text is read as a number.
        const auto* text = std::get_if<std::string>(&row.cells[2]);
        store.set(row.text(1), text ? base::ValueView(*text) : row.real(2));
    }
    return store;
}

bool Storage::write(Variables& store, std::int64_t owner, const wire::Variable& variable,
                    Peer& writer) {
    const base::ValueView value = variable.value;
    const base::Value* old = store.find(variable.name);
    // Writing the same value again costs no row, no relay and no warning, even when the storage is
    // full.
    if (old && *old == value) return false;
    // Too many unsaved rows turn away only new keys; a known key can still change if the value
    // fits.
    if (!store.fits(variable.name, value) ||
        (!old && context_.database.unsaved_rows() >= max_unsaved_rows)) {
        writer.warn("The storage is full: a value was not saved.");
        return false;
    }
    store.set(variable.name, value);
    // Text stays text and a number stays a number, so `load` can restore the same kind.
    context_.database.put(table::storage, {owner, std::string(variable.name),
                                           value.is_text() ? Cell(value.to_text()) : value.real()});
    return true;
}

bool Storage::erase(Variables& store, std::int64_t owner, std::string_view key) {
    // An unknown key leaves the database alone, and `on_game_delete` then relays nothing.
    if (!store.erase(key)) return false;
    context_.database.erase(table::storage, {owner, std::string(key)});
    return true;
}

}  // namespace service
