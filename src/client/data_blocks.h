// Blocks of bytes that the service keeps by number. A game opens one, reads and writes its local
// copy at a position, and closes it, which sends the range that changed. The copy is one byte
// longer than its content. Using a block that is not open shows an error box but goes on.
#pragma once

#include <algorithm>

#include "client/core.h"
#include "wire/messages.h"

namespace client {

using BlockId = std::int32_t;

/// No position lies beyond the end of what the service keeps of a block, so that every change can
/// be sent and kept. A seek or write past it shows an error box and changes nothing.
inline constexpr int max_block_position = wire::max_block_size;

/// Any other type ends the game. The number calls take `bdb_string` as the text of a number.
enum BlockValueType : int {
    bdb_u8 = 301,
    bdb_u16,
    bdb_u32,
    bdb_s8,
    bdb_s16,
    bdb_s32,
    bdb_string,
    bdb_f32,
    bdb_f64,
};

class DataBlocks : base::Pinned {
public:
    explicit DataBlocks(Core& core);

    /// The callback, a `script::Result`, gets the id once the bytes are here.
    void orx_bdb_open(BlockId id, bool lock, int callback);
    void orx_bdb_close(BlockId id);

    /// The position may pass the end; a write there fills the gap with zeros. Below 0 it is 0.
    void orx_bdb_seek(BlockId id, int position);
    int orx_bdb_tell(BlockId id);
    int orx_bdb_size(BlockId id);

    /// What runs past the end reads as 0 or "", and the position stays.
    base::Value orx_bdb_read(BlockId id, BlockValueType type);
    double orx_bdb_read_real(BlockId id, BlockValueType type);
    std::string orx_bdb_read_string(BlockId id);
    std::string orx_bdb_read_hex(BlockId id, int count);

    void orx_bdb_write(BlockId id, BlockValueType type, ValueView value);
    void orx_bdb_write_real(BlockId id, BlockValueType type, double value);
    void orx_bdb_write_string(BlockId id, std::string_view text);
    /// Takes the digits two characters at a time; what is no hexadecimal digit counts as 0.
    void orx_bdb_write_hex(BlockId id, std::string_view digits);

private:
    struct Block {
        static constexpr std::size_t unchanged = std::size_t{1} << 30;

        int callback_open = no_script;
        std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(32);
        std::size_t position = 0;
        bool opened = false;
        bool locked = false;
        std::size_t change_min = unchanged;
        std::size_t change_max = 0;

        /// Nothing when the position is past the end.
        wire::Bytes ahead() const {
            return wire::Bytes(buffer).subspan(std::min(position, buffer.size()));
        }
        double read(BlockValueType type);
        void write(wire::Bytes bytes);
    };

    /// False, after an error box, for a position beyond `max_block_position`.
    bool reaches(std::size_t position) const;

    /// Both are null for a block that was never asked for.
    Block* find(BlockId id);
    Block* xOrx_bdb_get(BlockId id);
    void require_number_type(BlockValueType type) const;
    void on_data(BlockId id, std::int32_t length, wire::Reader& message);
    void send_changes(BlockId id, const Block& block);

    Core& core_;
    std::map<BlockId, Block> bdb_cache_;
};

}  // namespace client
