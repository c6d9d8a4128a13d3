// What one client can make the service hold or do. docs/protocol.md lists the same figures.
#pragma once

#include <cstddef>

#include "wire/messages.h"

namespace service {

inline constexpr std::size_t kib = 1024;

/// As many ranges of sync numbers as 16 bits hold.
inline constexpr std::size_t max_players = 64;
inline constexpr std::size_t max_connections = 512;
inline constexpr std::size_t max_connections_per_address = 128;

inline constexpr std::size_t max_message_size = 128 * kib;
/// Unsent bytes at which a client that does not read is dropped.
inline constexpr std::size_t max_backlog = 4096 * kib;
/// Logins and changes of room or session, each of which makes the service send a lot.
inline constexpr int max_costly_requests_per_second = 100;
inline constexpr std::size_t max_hashes_waiting = 4;

inline constexpr std::size_t max_name_size = 24;
inline constexpr std::size_t max_email_size = 254;
inline constexpr std::size_t max_tokens = 8;
inline constexpr std::size_t max_friend_requests = 200;

inline constexpr std::size_t max_variable_name_size = 255;
inline constexpr std::size_t max_cached_names = 256;
inline constexpr std::size_t player_variable_budget = 16 * kib;
inline constexpr std::size_t global_variable_budget = 64 * kib;
inline constexpr std::size_t instance_variable_budget = 1 * kib;
/// Keeps all that a login sends well below `max_backlog`.
inline constexpr std::size_t max_storage_limit = 1024 * kib;

inline constexpr std::size_t max_highscore_rows = 100;
inline constexpr std::size_t max_session_tag_size = 255;
inline constexpr std::size_t max_blocks = 128;
inline constexpr std::size_t max_block_size = wire::max_block_size;
inline constexpr std::size_t max_locks = 16;

/// Rows waiting for a failing disk at which storage takes no new keys.
inline constexpr std::size_t max_unsaved_rows = 100'000;

}  // namespace service
