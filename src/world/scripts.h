// The numbers under which the game's callbacks are known to the client.
#pragma once

namespace world::script {

inline constexpr int login_account = 2;
inline constexpr int register_success = 3;
inline constexpr int chat_receive = 7;

}  // namespace world::script
