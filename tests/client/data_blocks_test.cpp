/*
 * Tests blocks of bytes that are fetched from the service, read and written at a moving position,
 * and sent back on closing. A block must be opened and its bytes must have arrived before it can
 * be used; closing then sends the smallest range that covers the changes. Block 5 with the bytes 0
 * to 9 serves most tests, so the expected values can be worked out from positions.
 */
#include "client/fixture.h"

namespace client {
namespace {

struct Blocks : Online {
    DataBlocks& blocks = client.blocks;

    /// Block 5, holding the bytes 0 to 9.
    void open(bool lock = false) {
        blocks.orx_bdb_open(5, lock, result_script);
        EXPECT_THAT(heard(), ElementsAre(message(lock ? 76 : 75, 5)));
        // With a lock, its reply comes before the bytes.
        if (lock) say(76, 5, u8{1});
        say(75, 5, 10, Raw{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        // Nobody asked for block 6, so its arrival must call no script: the one call is for block
        // 5.
        say(75, 6, 0);
        EXPECT_THAT(calls(), ElementsAre("5"));
    }
    std::vector<std::string> close() {
        blocks.orx_bdb_close(5);
        return heard();
    }
};

TEST_F(Blocks, ClosingSendsTheChangedRangeOrReleasesTheLock) {
    open();
    // The number is stored low byte first as 0, 1, which is what the block already holds there.
    // Nothing has changed, so closing sends nothing.
    blocks.orx_bdb_write(5, bdb_u16, 0x0100);
    EXPECT_THAT(close(), IsEmpty());

    open(true);
    // With a lock held, even an unchanged block must send something to release it: a -1 and no
    // bytes.
    EXPECT_THAT(close(), ElementsAre(message(77, 5, -1)));

    open(true);
    // Writing at 7 and then at 2 gives one range from 2 to 7. Its six bytes include the unchanged
    // 3 to 6 in between.
    for (const int position : {7, 2}) {
        blocks.orx_bdb_seek(5, position);
        blocks.orx_bdb_write_real(5, bdb_u8, 255);
    }
    EXPECT_THAT(close(), ElementsAre(message(77, 5, 2, 6, Raw{255, 3, 4, 5, 6, 255})));

    open();
    blocks.orx_bdb_write_hex(5, std::string(1200, 'F'));
    log.lines.clear();
    EXPECT_THAT(close(), ElementsAre(message(77, 5, 0, 600, Raw(600, 255))));
    EXPECT_THAT(log.lines, ElementsAre("Resizing send buffer to fit 600 more bytes",
                                       "Sending bytes: 612", "Closing BDB 5"));
}

TEST_F(Blocks, AWriteChangesTheBlockWhereTheBytesItStoresDiffer) {
    const auto bytes = [](auto number) {
        wire::Writer writer;
        std::is_same_v<decltype(number), float> ? writer.f32(number) : writer.f64(number);
        return Raw(writer.written().begin(), writer.written().end());
    };
    const struct {
        BlockValueType type;
        Raw held;
        int position;
        double value;
        Raw sent;
    } cases[] = {
        {bdb_f32, bytes(0.1F), 0, 0.1, {}},
        {bdb_f64, bytes(0.0), 0, -0.0, bytes(-0.0)},
        {bdb_u8, {7}, 1, 0, {0}},
    };
    for (const auto& [type, held, position, value, sent] : cases) {
        blocks.orx_bdb_open(5, false, result_script);
        say(75, 5, static_cast<int>(held.size()), held);
        calls();
        // Drop the request for the block, so that close() returns just what closing sends.
        heard();
        blocks.orx_bdb_seek(5, position);
        blocks.orx_bdb_write_real(5, type, value);
        if (sent.empty()) {
            EXPECT_THAT(close(), IsEmpty()) << type;
        } else {
            EXPECT_THAT(close(),
                        ElementsAre(message(77, 5, position, static_cast<int>(sent.size()), sent)))
                << type;
        }
    }
}

TEST_F(Blocks, EveryTypeReadsBackAlsoPastTheOldEnd) {
    const std::pair<BlockValueType, base::Value> values[] = {
        {bdb_u8, 200},   {bdb_s8, -100},  {bdb_u16, 60000},     {bdb_s16, -30000}, {bdb_u32, 4e9},
        {bdb_s32, -2e9}, {bdb_f32, 0.25}, {bdb_string, "text"}, {bdb_f64, 0.1},
    };
    open();
    for (const auto& [type, value] : values) blocks.orx_bdb_write(5, type, value);
    // The sizes add up to 1 + 1 + 2 + 2 + 4 + 4 + 4 for the first seven, 2 + 4 for the string with
    // its length, and 8 for the last, which is 32 and well past the ten bytes held.
    EXPECT_EQ(blocks.orx_bdb_tell(5), 32);
    // A negative position ends up at 0, so reading starts at the first value again.
    blocks.orx_bdb_seek(5, -4);
    for (const auto& [type, value] : values) {
        EXPECT_EQ(blocks.orx_bdb_read(5, type).view(), value.view()) << type;
    }
}

TEST_F(Blocks, ReadsStopAtTheEnd) {
    open();
    // The size reported is one more than the ten bytes held.
    EXPECT_EQ(blocks.orx_bdb_size(5), 11);
    // The first two bytes, 0 and 1, are taken as the length 256, which the block cannot hold. The
    // read gives an empty text and leaves the position alone.
    EXPECT_EQ(blocks.orx_bdb_read_string(5), "") << "its length would be 256";
    EXPECT_EQ(blocks.orx_bdb_tell(5), 0);
    blocks.orx_bdb_seek(5, 7);
    blocks.orx_bdb_write_hex(5, "af3");
    blocks.orx_bdb_seek(5, 7);
    // The odd digit 3 becomes the high half of its byte, 0x30. The old 09 follows, then zeros
    // stand in for the two bytes past the end, and the position stops at 10.
    EXPECT_EQ(blocks.orx_bdb_read_hex(5, 5), "AF30090000");
    EXPECT_EQ(blocks.orx_bdb_tell(5), 10);
}

TEST_F(Blocks, HexDigitsArePairedByCharacter) {
    const struct {
        std::string_view digits;
        int written;
        std::string_view bytes;
    } cases[] = {
        {"\u00e9AF", 2, "0AF002"},
        {"a\u00e9", 1, "A00102"},
        {"af3", 2, "AF3002"},
    };
    for (const auto& [digits, written, bytes] : cases) {
        open();
        blocks.orx_bdb_write_hex(5, digits);
        EXPECT_EQ(blocks.orx_bdb_tell(5), written) << digits;
        blocks.orx_bdb_seek(5, 0);
        EXPECT_EQ(blocks.orx_bdb_read_hex(5, 3), bytes) << digits;
        close();
    }
}

TEST_F(Blocks, TheNumberCallsTakeAStringAsTheTextOfANumber) {
    open();
    blocks.orx_bdb_write_real(5, bdb_string, 2.5);
    blocks.orx_bdb_write_string(5, "12");
    blocks.orx_bdb_write_string(5, "none");
    blocks.orx_bdb_seek(5, 0);
    // A number written as a string gets two decimals. Read as a number, a text that holds none
    // gives 0, but the position still moves past it.
    EXPECT_EQ(blocks.orx_bdb_read_string(5), "2.50");
    EXPECT_EQ(blocks.orx_bdb_read_real(5, bdb_string), 12);
    EXPECT_EQ(blocks.orx_bdb_read_real(5, bdb_string), 0);
    EXPECT_EQ(blocks.orx_bdb_tell(5), 16);
    EXPECT_THAT(close(), ElementsAre(message(77, 5, 0, 16,
                                             Raw{4, 0, '2', '.', '5', '0', 2, 0, '1', '2', 4, 0,
                                                 'n', 'o', 'n', 'e'})));
}

TEST_F(Blocks, NoPositionLiesBeyondTheLastThatCanBeSent) {
    const std::string beyond = "Binary Data Block: A position cannot pass 65536.";
    open(true);
    for (const int position : {max_block_position + 1, std::numeric_limits<int>::max()}) {
        blocks.orx_bdb_seek(5, 3);
        blocks.orx_bdb_seek(5, position);
        // A refused seek leaves the position at 3 and does not pull it to the nearest allowed one.
        ASSERT_EQ(blocks.orx_bdb_tell(5), 3);
        EXPECT_THAT(errors(), ElementsAre(beyond));
    }
    blocks.orx_bdb_seek(5, max_block_position);
    EXPECT_EQ(blocks.orx_bdb_tell(5), max_block_position);
    const std::function<void()> writes[] = {
        [&] { blocks.orx_bdb_write_real(5, bdb_u8, 1); },
        [&] { blocks.orx_bdb_write(5, bdb_f64, 1); },
        [&] { blocks.orx_bdb_write_string(5, ""); },
        [&] { blocks.orx_bdb_write_hex(5, "1"); },
    };
    for (std::size_t n = 0; n < std::size(writes); ++n) {
        writes[n]();
        EXPECT_THAT(errors(), ElementsAre(beyond)) << "write " << n;
        ASSERT_EQ(blocks.orx_bdb_tell(5), max_block_position) << "write " << n;
        ASSERT_EQ(blocks.orx_bdb_size(5), 11) << "write " << n;
    }
    blocks.orx_bdb_seek(5, 0);
    // This breaks both limits, and the text's own length is the one reported.
    blocks.orx_bdb_write_string(5, std::string(65536, 'x'));
    EXPECT_THAT(errors(), ElementsAre("A text of more than 65535 bytes cannot be sent."));
    EXPECT_EQ(blocks.orx_bdb_size(5), 11);
    // A write may end at the bound itself.
    blocks.orx_bdb_seek(5, max_block_position - 1);
    blocks.orx_bdb_write_real(5, bdb_u8, 7);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(blocks.orx_bdb_tell(5), max_block_position);
    EXPECT_THAT(close(), ElementsAre(message(77, 5, max_block_position - 1, 1, Raw{7})));
}

TEST_F(Blocks, APositionPastTheEndHoldsAndAWriteThereFillsTheGapWithZeros) {
    open();
    blocks.orx_bdb_seek(5, 20);
    EXPECT_EQ(blocks.orx_bdb_read_real(5, bdb_u8), 0);
    EXPECT_EQ(blocks.orx_bdb_read_string(5), "");
    // Reads past the end give zeros or an empty text and do not move the position, so the write
    // below still lands at 20.
    EXPECT_EQ(blocks.orx_bdb_read_hex(5, 2), "0000");
    EXPECT_EQ(blocks.orx_bdb_tell(5), 20);

    blocks.orx_bdb_write_real(5, bdb_u8, 255);
    EXPECT_EQ(blocks.orx_bdb_tell(5), 21);
    blocks.orx_bdb_seek(5, 9);
    // Twelve bytes from 9 on: the old 09, ten zeros for positions 10 to 19, and FF at 20. Closing
    // sends just the last of them; the zeros of the gap are not part of the changed range.
    EXPECT_EQ(blocks.orx_bdb_read_hex(5, 12), "09" + std::string(20, '0') + "FF");
    EXPECT_THAT(close(), ElementsAre(message(77, 5, 20, 1, Raw{255})));
}

TEST_F(Blocks, MisuseIsReported) {
    const std::string closed = "Binary Data Block: Trying to access a closed block.";
    EXPECT_THAT(close(), IsEmpty());
    EXPECT_THAT(errors(), ElementsAre(closed));
    EXPECT_EQ(fatal([&] { blocks.orx_bdb_open(5, false, 99); }),
              "orx_bdb_open: third argument must be a valid script");

    blocks.orx_bdb_open(5, false, result_script);
    // The block has been asked for but its bytes have not come, so the seek and the write each
    // count as access to a closed block.
    blocks.orx_bdb_seek(5, 30);
    blocks.orx_bdb_write_real(5, bdb_u8, 1);
    EXPECT_THAT(errors(), ElementsAre(closed, closed));
    say(75, 5, 1, u8{0});
    heard();
    EXPECT_EQ(fatal([&] { blocks.orx_bdb_open(5, false, result_script); }),
              "orx_bdb_open: Binary Data Block already opened");
    EXPECT_THAT(fatal([&] { blocks.orx_bdb_read(5, static_cast<BlockValueType>(300)); }),
                StartsWith("orx_bdb_*: Unknown value type."));
    EXPECT_THAT(close(), IsEmpty()) << "the early write went with the bytes it was made in";
}

}  // namespace
}  // namespace client
