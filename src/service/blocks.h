// Data blocks: bytes that the game keeps under a number. Anyone may read one; while a player holds
// its lock, only that player may write it, and the write gives the lock back.
#pragma once

#include "service/context.h"
#include "service/message.h"

namespace service {

class Blocks {
public:
    explicit Blocks(Context& context);

    /// MSG_BDB_OPEN or MSG_BDB_LOCK.
    void on_open(Player& player, Message& message);
    void on_write(Player& player, Message& message);
    void log_out(const Player& player);

private:
    bool lock(const Player& player, std::int32_t id);
    void write(Player& player, std::int32_t id, std::size_t offset, wire::Bytes bytes);

    Context& context_;
    std::map<std::int32_t, Blob> blocks_;
    std::map<std::int32_t, wire::PlayerId> locks_;
};

}  // namespace service
