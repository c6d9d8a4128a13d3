// The record that makes other clients create a copy of an instance: a head, packed here, and then
// as many variable records of the kind CACHE_SYNC_VAR as the head counts.
#pragma once

#include <optional>

#include "wire/messages.h"
#include "wire/motion.h"

namespace wire {

enum class SyncKind { once, extended, full };

struct SyncType {
    SyncKind kind{};
    /// Travels under the alternate id, which the service sends to every room.
    bool alternate = false;

    friend constexpr bool operator==(SyncType, SyncType) = default;
};

MessageId sync_message(SyncType type);
/// Nothing for a message that carries no sync record.
std::optional<SyncType> sync_type_of(MessageId id);

struct SyncHead {
    std::int32_t object = 0;
    Motion motion;
    std::uint8_t variable_count = 0;
};

void write_sync_head(Writer& writer, const SyncHead& head);
SyncHead read_sync_head(Reader& reader);

}  // namespace wire
