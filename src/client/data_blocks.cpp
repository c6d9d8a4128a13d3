/*
 * Holds local copies of byte blocks that the service keeps, for scripts to read and write at a
 * moving position. `orx_bdb_open` sends a request, `on_data` fills the block when the answer
 * comes, and an action then runs the script's callback; only from then on does the block count as
 * open. Writes touch the local copy alone and widen one range of changes, which `orx_bdb_close`
 * sends. The buffer carries one spare zero byte behind the content, and the bounds in
 * `Block::read` and `Block::write` count on it.
 */
#include "client/data_blocks.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/utf8.h"
#include "client/roster.h"

namespace client {
namespace {

/// 0 for what is no type of number.
std::size_t size_of(BlockValueType type) {
    switch (type) {
        case bdb_u8:
        case bdb_s8: return 1;
        case bdb_u16:
        case bdb_s16: return 2;
        case bdb_u32:
        case bdb_s32:
        case bdb_f32: return 4;
        case bdb_f64: return 8;
        default: return 0;
    }
}

// The casts give the small signed types their sign: the byte FF is -1 as bdb_s8, but 255 as
// bdb_u8, which takes the default branch.
double decode(wire::Reader reader, BlockValueType type) {
    switch (type) {
        case bdb_s8: return static_cast<std::int8_t>(reader.u8());
        case bdb_s16: return static_cast<std::int16_t>(reader.u16());
        case bdb_s32: return reader.s32();
        case bdb_f32: return reader.f32();
        case bdb_f64: return reader.f64();
        default: return static_cast<double>(reader.little_endian(size_of(type)));
    }
}

wire::Writer encode(double value, BlockValueType type) {
    wire::Writer writer;
    switch (type) {
        case bdb_f32: return writer.f32(static_cast<float>(value));
        case bdb_f64: return writer.f64(value);
        // Signed and unsigned types of one size can share this branch, since their bytes are the
        // same: -1 as bdb_s16 and 65535 as bdb_u16 both give FF FF.
        default: return writer.little_endian(base::truncate<std::int64_t>(value), size_of(type));
    }
}

/// Takes the first character off, 0 for none.
int pop_digit(std::string_view& digits) {
    // Only upper-case digits are known, so callers convert first. A wrong character counts as 0,
    // and is taken off whole even if it has several bytes.
    constexpr std::u32string_view all = U"0123456789ABCDEF";
    const std::size_t value = digits.empty() ? 0 : all.find(base::utf8::pop_front(digits));
    return value == std::u32string_view::npos ? 0 : static_cast<int>(value);
}

}  // namespace

DataBlocks::DataBlocks(Core& core) : core_(core) {
    core.connection.on(wire::MSG_BDB_OPEN,
                       [this](BlockId id, std::int32_t length, wire::Reader& message) {
                           on_data(id, length, message);
                       });
    core.connection.on(wire::MSG_BDB_LOCK, [this](BlockId id, std::uint8_t granted) {
        if (Block* block = find(id)) {
            block->locked = granted != 0;
            core_.diagnostics.log("Received Lock for BDB ", id);
        }
    });
    // `from` is the block and the whole value is the callback, in the order in which `on_data`
    // passes them.
    core.actions.on(ACTION_BDB_OPENED, [this](const Action& action) {
        core_.scripts.run<script::Result>(action.whole(0), action.from);
    });
}

void DataBlocks::orx_bdb_open(BlockId id, bool lock, int callback) {
    platform::Dialogs& dialogs = core_.runtime.dialogs;
    if (!core_.scripts.find<script::Result>(callback)) {
        dialogs.fatal_error("orx_bdb_open: third argument must be a valid script");
    }
    Block& block = bdb_cache_[id];
    if (block.opened) dialogs.fatal_error("orx_bdb_open: Binary Data Block already opened");
    block.callback_open = callback;
    // With `change_max` at 0 the range is empty, so closing without a write sends no content.
    block.change_min = Block::unchanged;
    block.change_max = 0;
    core_.connection.send(lock ? wire::MSG_BDB_LOCK : wire::MSG_BDB_OPEN, id);
}

void DataBlocks::on_data(BlockId id, std::int32_t length, wire::Reader& message) {
    // A negative length brings no content: the block opens with the buffer and position it had
    // before.
    const wire::Bytes content = message.bytes(std::max(length, 0));
    Block* block = find(id);
    // An answer that is cut short, or for a block that was never asked for, changes nothing.
    if (!message.ok() || !block) return;
    block->opened = true;
    if (length >= 0) {
        block->buffer.assign(content.begin(), content.end());
        block->buffer.push_back(0);
        block->position = 0;
        // Keeps the range inside the new content: changes from 2 to 9 shrink to 2 to 5 when 5
        // bytes arrive. Otherwise `send_changes` could reach past the buffer.
        block->change_max = std::min(block->change_max, content.size());
    }
    core_.diagnostics.log("Received BDB ", id);
    core_.actions.XAction1(ACTION_BDB_OPENED, id, block->callback_open);
}

void DataBlocks::orx_bdb_close(BlockId id) {
    Block* block = xOrx_bdb_get(id);
    if (!block) return;
    if (block->change_min < block->change_max) {
        send_changes(id, *block);
    } else if (block->locked) {
        // Without changes no content has to go out, but the service must still hear that the lock
        // is given up.
        core_.connection.send(wire::MSG_BDB_WRITE, id, wire::release_lock);
    }
    // The entry stays in the cache, so its bytes are there again if a later answer has a negative
    // length.
    block->opened = false;
    core_.diagnostics.log("Closing BDB ", id);
}

void DataBlocks::send_changes(BlockId id, const Block& block) {
    // One range spans all changes: 2 bytes written at 4 and 1 byte at 10 send the 7 bytes from 4
    // to 10, including the untouched ones between.
    const std::size_t length = block.change_max - block.change_min;
    wire::Writer& message = core_.connection.outbox().Xandor_preparesend();
    message.s32(id).u32(block.change_min).u32(length);
    if (length > message.room()) {
        core_.diagnostics.log("Resizing send buffer to fit ", length, " more bytes");
    }
    message.bytes(wire::Bytes(block.buffer).subspan(block.change_min, length));
    core_.diagnostics.log("Sending bytes: ", message.written().size());
    core_.connection.Xandor_send(wire::MSG_BDB_WRITE);
}

void DataBlocks::orx_bdb_seek(BlockId id, int position) {
    Block* block = xOrx_bdb_get(id);
    if (!block) return;
    // A negative position becomes 0. One behind the content is allowed, and a write there makes
    // the buffer grow.
    const auto start = static_cast<std::size_t>(std::max(position, 0));
    if (reaches(start)) block->position = start;
}

int DataBlocks::orx_bdb_tell(BlockId id) {
    return static_cast<int>(field_or(xOrx_bdb_get(id), &Block::position, 0));
}

int DataBlocks::orx_bdb_size(BlockId id) {
    const Block* block = xOrx_bdb_get(id);
    // The spare byte is counted, so a block with 5 bytes of content gives 6.
    return block ? static_cast<int>(block->buffer.size()) : 0;
}

base::Value DataBlocks::orx_bdb_read(BlockId id, BlockValueType type) {
    if (type == bdb_string) return orx_bdb_read_string(id);
    return orx_bdb_read_real(id, type);
}

double DataBlocks::orx_bdb_read_real(BlockId id, BlockValueType type) {
    if (type == bdb_string) return ValueView(orx_bdb_read_string(id)).to_real();
    Block* block = xOrx_bdb_get(id);
    require_number_type(type);
    return block ? block->read(type) : 0;
}

std::string DataBlocks::orx_bdb_read_string(BlockId id) {
    Block* block = xOrx_bdb_get(id);
    if (!block) return {};
    wire::Reader reader(block->ahead());
    const std::string_view text = reader.Xandor_readstring();
    // The position moves only past a complete string; after a failed read it stays where it was.
    if (reader.ok()) block->position = block->buffer.size() - reader.rest().size();
    return std::string(text);
}

std::string DataBlocks::orx_bdb_read_hex(BlockId id, int count) {
    Block* block = xOrx_bdb_get(id);
    std::string bytes;
    // Behind the content `read` gives 0 and stays put, so the result is padded: the bytes 0A FF
    // read with a count of 3 give "0AFF00".
    while (block && std::ssize(bytes) < count) {
        bytes += static_cast<char>(base::truncate(block->read(bdb_u8)));
    }
    return base::to_upper(base::hex_encode(bytes));
}

void DataBlocks::orx_bdb_write(BlockId id, BlockValueType type, ValueView value) {
    if (type == bdb_string) {
        orx_bdb_write_string(id, value.to_text());
    } else {
        orx_bdb_write_real(id, type, value.to_real());
    }
}

void DataBlocks::orx_bdb_write_real(BlockId id, BlockValueType type, double value) {
    if (type == bdb_string) return orx_bdb_write_string(id, ValueView(value).to_text());
    Block* block = xOrx_bdb_get(id);
    require_number_type(type);
    // The end is checked before anything is written, so a refused value leaves the block as it
    // was.
    if (block && reaches(block->position + size_of(type))) {
        block->write(encode(value, type).written());
    }
}

void DataBlocks::orx_bdb_write_string(BlockId id, std::string_view text) {
    Block* block = xOrx_bdb_get(id);
    // The text is encoded apart from the block first, because its encoded length is needed for the
    // check of the end.
    wire::Writer writer;
    if (block && core_.connection.check_length(writer.Xandor_writestring(text).ok()) &&
        reaches(block->position + writer.written().size())) {
        block->write(writer.written());
    }
}

void DataBlocks::orx_bdb_write_hex(BlockId id, std::string_view digits) {
    Block* block = xOrx_bdb_get(id);
    const std::string upper = base::to_upper(digits);
    // Counts characters, as `pop_digit` does, and rounds up: "ABC" takes 2 bytes, AB and C0.
    if (!block || !reaches(block->position + (base::utf8::length(upper) + 1) / 2)) return;
    for (std::string_view rest = upper; !rest.empty();) {
        // Taken in a statement of its own, because the order of two calls within one sum is not
        // fixed.
        const int high = pop_digit(rest);
        const std::uint8_t byte = high * 16 + pop_digit(rest);
        block->write({&byte, 1});
    }
}

DataBlocks::Block* DataBlocks::find(BlockId id) {
    const auto found = bdb_cache_.find(id);
    return found == bdb_cache_.end() ? nullptr : &found->second;
}

// Unlike `find`, complains about a block that is not open. One that is still in the cache is given
// back all the same after the error, so callers test only for null.
DataBlocks::Block* DataBlocks::xOrx_bdb_get(BlockId id) {
    Block* block = find(id);
    if (!block || !block->opened) {
        core_.runtime.dialogs.error("Binary Data Block: Trying to access a closed block.");
    }
    return block;
}

bool DataBlocks::reaches(std::size_t position) const {
    // The limit itself is still a valid position.
    if (position <= static_cast<std::size_t>(max_block_position)) return true;
    core_.runtime.dialogs.error(
        join("Binary Data Block: A position cannot pass ", max_block_position, "."));
    return false;
}

void DataBlocks::require_number_type(BlockValueType type) const {
    if (size_of(type) > 0) return;
    core_.runtime.dialogs.fatal_error(
        "orx_bdb_*: Unknown value type. The value type must be one of the bdb_* constants");
}

double DataBlocks::Block::read(BlockValueType type) {
    // Equality fails too, because of the spare byte: with 4 bytes of content a bdb_u32 can be read
    // at 0, but at 1 only 4 bytes lie ahead, and the result is 0 with the position unmoved.
    if (ahead().size() <= size_of(type)) return 0;
    const double value = decode(wire::Reader(ahead()), type);
    position += size_of(type);
    return value;
}

void DataBlocks::Block::write(wire::Bytes bytes) {
    const std::size_t end = position + bytes.size();
    // The spare byte at the end is no content: even a zero written there is a change.
    if (end >= buffer.size() || !std::ranges::equal(bytes, ahead().first(bytes.size()))) {
        // Room for the spare byte is kept: 2 bytes written at 4 into 5 bytes of content end at 6,
        // and the buffer grows from 6 to 7. Any gap before the position is filled with zeros.
        buffer.resize(std::max(buffer.size(), end + 1));
        std::ranges::copy(bytes, &buffer[position]);
        change_min = std::min(change_min, position);
        change_max = std::max(change_max, end);
    }
    position = end;
}

}  // namespace client
