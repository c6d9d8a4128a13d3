#include "service/blocks.h"

#include <algorithm>

namespace service {
namespace {

auto held_by(const Player& player) {
    return [id = player.id](const auto& lock) { return lock.second == id; };
}

}  // namespace

Blocks::Blocks(Context& context) : context_(context) {
    for (Row& row : context.database.rows(table::blocks)) {
        blocks_[static_cast<std::int32_t>(row.integer(0))] =
            std::get<Blob>(std::move(row.cells[1]));
    }
}

void Blocks::on_open(Player& player, Message& message) {
    const std::int32_t id = message.s32();
    if (!message.ok()) return;
    // Ahead of the data, so that the game knows about the lock when its callback runs.
    if (message.id == wire::MSG_BDB_LOCK) player.send(wire::MSG_BDB_LOCK, id, lock(player, id));
    const auto found = blocks_.find(id);
    const wire::Bytes data = found == blocks_.end() ? wire::Bytes() : found->second;
    player.send(wire::MSG_BDB_OPEN, id, static_cast<std::int32_t>(data.size()), data);
}

void Blocks::on_write(Player& player, Message& message) {
    const std::int32_t id = message.s32();
    const std::int32_t offset = message.s32();
    const wire::Bytes bytes = message.bytes(offset == wire::release_lock ? 0 : message.u32());
    if (offset < wire::release_lock) message.fail();
    if (!message.ok()) return;

    if (const auto lock = locks_.find(id); lock != locks_.end() && lock->second != player.id) {
        if (!bytes.empty()) player.peer.warn("A data block was locked: a change was not saved.");
        return;
    }
    locks_.erase(id);
    if (!bytes.empty()) write(player, id, offset, bytes);
}

void Blocks::log_out(const Player& player) {
    std::erase_if(locks_, held_by(player));
}

bool Blocks::lock(const Player& player, std::int32_t id) {
    if (const auto lock = locks_.find(id); lock != locks_.end()) return lock->second == player.id;
    const std::size_t held = std::ranges::count_if(locks_, held_by(player));
    if (held >= max_locks) return false;
    locks_[id] = player.id;
    return true;
}

void Blocks::write(Player& player, std::int32_t id, std::size_t offset, wire::Bytes bytes) {
    const std::size_t end = offset + bytes.size();
    if (end > max_block_size || (blocks_.size() >= max_blocks && !blocks_.contains(id))) {
        return player.peer.warn("The data blocks are full: a change was not saved.");
    }
    Blob& block = blocks_[id];
    block.resize(std::max(block.size(), end));
    std::ranges::copy(bytes, &block[offset]);
    context_.database.put(table::blocks, {std::int64_t{id}, block});
}

}  // namespace service
