// The numbers that client and service share. docs/protocol.md gives each message's fields.
#pragma once

#include <cstdint>

namespace wire {

enum MessageId : std::uint8_t {
    MSG_CONNECT = 1,
    MSG_LOGIN = 2,
    MSG_PLAYER_VAR = 3,
    MSG_PLAYER_POS_FULL = 4,
    MSG_PLAYER_PRESENCE = 5,
    MSG_GLOBAL_VAR = 6,
    MSG_TEAM_SCORE = 7,
    MSG_INSTANCE_EXT = 8,
    MSG_INSTANCE_DESTROY = 9,
    MSG_CHAT = 10,
    MSG_CHAT_MODE = 11,
    MSG_INI_PLAYER_WRITE = 12,
    MSG_INI_GAME_WRITE = 14,
    MSG_SERVER_ERROR = 16,
    MSG_INI_PLAYER_DELETE = 17,
    MSG_INI_GAME_DELETE = 18,
    MSG_VS_READY = 19,
    MSG_RESOURCE_NAME = 20,
    MSG_SOUND = 21,
    MSG_P2P = 22,
    MSG_HAS_ACCOUNT = 23,
    MSG_PLAYER_ID = 24,
    MSG_SYNC_RANGE = 25,
    MSG_INSTANCE_ONCE = 26,
    MSG_INSTANCE_ONCE_ALT = 27,
    MSG_INSTANCE_EXT_ALT = 28,
    MSG_INSTANCE_FULL = 29,
    MSG_INSTANCE_FULL_ALT = 30,
    MSG_RESOURCE_SPRITE = 31,
    MSG_ADMIN_KICK = 32,
    MSG_ADMIN_BAN = 33,
    MSG_ADMIN_UNBAN = 34,
    MSG_LIMITS = 35,
    MSG_ACHIEVEMENT_DEF = 40,
    MSG_ACHIEVEMENT_REACH = 41,
    MSG_HIGHSCORE_LIST = 42,
    MSG_HIGHSCORE_ENTRY = 43,
    MSG_HIGHSCORE_CLEAR = 44,
    MSG_HIGHSCORE_GUEST = 45,
    MSG_FRIEND = 46,
    MSG_FRIEND_ONLINE = 47,
    MSG_FRIEND_OFFLINE = 48,
    MSG_SELF_ADMIN = 49,
    MSG_GUEST = 50,
    MSG_OTHER_ADMIN = 51,
    MSG_REGISTER = 52,
    MSG_MASTER_PLAYER = 53,
    MSG_STATISTIC_DEF = 54,
    MSG_STATISTIC = 55,
    MSG_TIME = 56,
    MSG_FRIEND_REQUEST = 58,
    MSG_INSTANCE_VAR = 61,
    MSG_INSTANCE_POS = 62,
    MSG_INSTANCE_HANDOVER = 63,
    MSG_VERSION = 65,
    MSG_NO_UPDATE = 66,
    MSG_BDB_OPEN = 75,
    MSG_BDB_LOCK = 76,
    MSG_BDB_WRITE = 77,
    MSG_ROOM_GOTO = 80,
    MSG_ROOM_NEXT = 81,
    MSG_ROOM_PREVIOUS = 82,
    MSG_ROOM_RESTART = 83,
    MSG_SOUND_STOP = 84,
    MSG_SOUND_STOP_ALL = 85,
    MSG_VS_TIME = 90,
    MSG_VS_END = 91,
    MSG_SESSION_CREATE = 92,
    MSG_SESSION_JOIN = 93,
    MSG_SESSION_LIST = 94,
    MSG_UDP_INFO = 97,
    MSG_PING = 100,
    MSG_PING_LONG = 101,
    MSG_SELF_NAME = 131,
    MSG_LOCATION = 132,
    MSG_NAME_CACHE = 133,  ///< Plus the cache kind.
    MSG_PLAYER_CACHE = 140,
    MSG_SENDING_POLICY = 143,
    MSG_DATA_UPDATE = 144,
    MSG_AUTH_TOKEN = 145,
    MSG_PLAYER_4D = 190,  ///< Plus the movement code, 0 to 63.
    MSG_FATAL = 254,
    MSG_LOGOUT = 255,
};

using PlayerId = std::int64_t;

/// Senders of chat lines that are no players.
inline constexpr PlayerId nameless_sender = 65534;
inline constexpr PlayerId service_sender = 65535;

inline constexpr double client_version = 2.13;

/// The first field of MSG_PLAYER_PRESENCE.
enum class Presence : std::uint8_t { login, logout, silent_login, silent_logout };

/// How many sync numbers MSG_SYNC_RANGE gives a client.
inline constexpr int sync_range_size = 1000;
inline constexpr int max_sync_variables = 14;
inline constexpr int max_p2p_values = 16;
inline constexpr int team_count = 10;

/// The offset of a MSG_BDB_WRITE that only releases the lock.
inline constexpr std::int32_t release_lock = -1;
/// The bytes that a data block can hold: the service keeps no more, and a game cannot write past.
inline constexpr std::int32_t max_block_size = 64 * 1024;

}  // namespace wire
