/*
 * Keeps the peer's definitions and resolves the indexes in variable records through them. `define`
 * overwrites what an index meant before, so definitions and records must be handled in the order
 * of their arrival. A `Variable` views the stored name and has to be used up before its index is
 * defined again.
 */
#include "wire/dictionary.h"

namespace wire {

void Dictionary::define(MessageId id, Reader& message) {
    const std::uint8_t index = message.u8();
    if (id == MSG_PLAYER_CACHE) {
        const PlayerId player = message.s64();
        if (message.ok() && index >= first_cache_index) player_receive_cache_[index] = player;
        return;
    }
    const std::string_view name = message.Xandor_readstring();
    const SendType type{message.u8()};
    if (!message.ok() || index < first_cache_index) return;
    Definition& definition = variable_receive_cache_[id - MSG_NAME_CACHE][index];
    definition.name = name;
    definition.type = type;
}

Variable Dictionary::read_variable(Reader& reader, CacheKind kind) const {
    const std::uint8_t index = reader.u8();
    const std::string_view name = Xandor_readvariablename(reader, kind, index);
    SendType type = variable_receive_cache_[kind][index].type;
    // Slots 0 and 1 are never defined, so their types come from the index itself.
    if (index == uncached_text) type = SendType::long_text;
    if (index == uncached_real) type = SendType::f64;
    const Bytes start = reader.rest();
    const base::ValueView value = XOrx_ve_readValue(reader, type);
    return {name, value, type, start.first(start.size() - reader.rest().size())};
}

std::string_view Dictionary::Xandor_readvariablename(Reader& reader, CacheKind kind,
                                                     std::uint8_t index) const {
    if (index < first_cache_index) return reader.Xandor_readstring();
    return variable_receive_cache_[kind][index].name;
}

}  // namespace wire
