/*
 * Checks how single values are packed and how an outbox and a dictionary shorten repeated names
 * and player ids. The sender puts a definition into the stream ahead of the first use of its
 * one-byte index, so a receiver has to handle the frames in order. Full caches, relaying, odd
 * indexes and memory use are covered as well.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "support/allocations.h"
#include "wire/hex.h"
#include "wire/outbox.h"

namespace wire {
namespace {

std::string take(Outbox& outbox) {
    std::string digits = hex(outbox.pending());
    outbox.consume(outbox.pending().size());
    return digits;
}

/// Passes on what waits in the outbox: definitions to the dictionary, the rest to `handle`.
void deliver(Outbox& outbox, Dictionary& dictionary, auto handle) {
    FrameSplitter splitter;
    splitter.append(outbox.pending());
    // The frames are read only after this, so the splitter must hold its own copy of the bytes.
    outbox.consume(outbox.pending().size());
    while (const auto frame = splitter.next()) {
        Reader reader(frame->payload);
        is_definition(frame->id) ? dictionary.define(frame->id, reader) : handle(reader);
        EXPECT_TRUE(reader.ok() && reader.rest().empty());
    }
}

TEST(ValueCodec, ChoosesTheSmallestForm) {
    const std::string long_text(300, 'f');
    // At the default precision, whole numbers from -64 to 63 fit in the type byte as 192 plus the
    // value, so 5 is 197. Fractions travel as a whole number over a divisor, with the sign in the
    // type: 3.14159 becomes 157 (9d) fiftieths, which is 3.14, and -2.5 is 5 halves under type 9
    // where 2.5 has type 8.
    const struct {
        base::Value value;
        int type;
        std::string bytes;
        std::optional<double> read_back;
        double precision = default_prec;
    } cases[] = {
        {5, 197, ""},
        {-64, 128, ""},
        {63, 255, ""},
        {-1, 191, ""},
        {0.004, 192, "", 0},
        {-0.004, 65, "02"},
        {64, 0, "40"},
        {0.5, 8, "01"},
        {2.5, 8, "05"},
        {-2.5, 9, "05"},
        {3.14159, 40, "9d", 3.14},
        {63.999, 74, "fff9"},
        {256, 2, "0001"},
        {300.5, 10, "5902"},
        {65536, 4, "000001"},
        {999.995, 60, "3f0d03"},
        {4294967295, 6, "ffffffff"},
        {4294967296, 126, "0000804f"},
        {1e39, 127, "1d4a9cf487820748"},
        {-INFINITY, 127, "000000000000f0ff"},
        {3.14159, 127, "6e861bf0f9210940", {}, 0.000001},
        {100, 0, "64", {}, 0.000001},
        {5, 0, "05", {}, 0},
        {0.1, 24, "01", {}, 0.00001},
        {"", 120, ""},
        {"ab", 122, "6162"},
        {"abcde", 124, "056162636465"},
        {long_text, 125, "2c01" + std::string(600, '6')},
    };
    for (const auto& [value, type, bytes, read_back, precision] : cases) {
        SCOPED_TRACE(value.to_text());
        Writer writer;
        XOrx_ve_writeValue(writer, value, precision);
        EXPECT_EQ(writer.written()[0], type);
        EXPECT_EQ(hex(writer.written().subspan(1)), bytes);
        Reader reader(writer.written());
        EXPECT_TRUE(XOrx_ve_readValue(reader) == (read_back ? *read_back : value.view()));
        EXPECT_TRUE(reader.ok() && reader.rest().empty());
    }
    EXPECT_EQ(XOrx_ve_getBestWayToSend(NAN, default_prec), SendType::f32);
}

TEST(Caches, ANameIsSpeltOutThenDefinedThenOneByte) {
    Outbox outbox;
    const auto send = [&](CacheKind kind, base::ValueView value) {
        outbox.send(MSG_PLAYER_VAR, Record{kind, "a", value});
        return take(outbox);
    };
    // A definition ties an index to a name together with a type byte. For 5 that byte is c5 and
    // holds the value itself, so index 02 alone is enough; 6 has another type byte and starts
    // over. The texts b and c share type 79, so the second use is defined and only 63 follows the
    // index.
    EXPECT_EQ(send(CACHE_PLAYER_VAR, 5), fields("1a03 01 010061 0000000000001440"));
    EXPECT_EQ(send(CACHE_PLAYER_VAR, 5), fields("0c85 02 010061 c5 040302"));
    EXPECT_EQ(send(CACHE_PLAYER_VAR, 5), "040302");
    EXPECT_EQ(send(CACHE_PLAYER_VAR, 6), fields("1a03 01 010061 0000000000001840"));
    EXPECT_EQ(send(CACHE_INI_GAME, "b"), fields("1003 00 010061 010062"));
    EXPECT_EQ(send(CACHE_INI_GAME, "c"), fields("0c88 02 010061 79 06030263"));
}

TEST(Caches, APlayerIsDefinedAtOnceAndTheLeastRecentlyUsedMakesWay) {
    Outbox outbox;
    const auto send = [&](PlayerId player) {
        outbox.send(MSG_P2P, PlayerRef{player});
        return take(outbox);
    };
    EXPECT_EQ(send(0x200000001), fields("148c02 0100000002000000 041602"));
    // The first player holds index 2 and these 253 take 3 to 255. Using the first again leaves
    // player 3 as the oldest, so 256 gets index 3, and player 3 on its return takes index 4 from
    // player 4.
    for (PlayerId player = 3; player <= 255; ++player) send(player);
    EXPECT_EQ(send(0x200000001), "041602");
    EXPECT_EQ(send(256), fields("148c03 0001000000000000 041603"));
    EXPECT_EQ(send(3), fields("148c04 0300000000000000 041604"));
    EXPECT_EQ(send(0x103), fields("148c05 0301000000000000 041605"));
    EXPECT_EQ(send(3), "041604") << "although the two ids end in the same byte";
}

TEST(Caches, ValuesSurviveEvictionAndRelayingExactly) {
    Outbox first;
    Outbox second(100);
    Dictionary middle;
    Dictionary last;
    for (int i = 0; i < 5000; ++i) {
        // Every seventh round uses v0 while the others run through more names than there are
        // indexes, so both reuse and eviction occur.
        const std::string name = "v" + std::to_string(i % 7 == 0 ? 0 : i % 300);
        first.send(MSG_GLOBAL_VAR, Record{CACHE_GLOBAL_VAR, name, i % 2 ? i % 11 : i * 0.29});
        double relayed = NAN;
        deliver(first, middle, [&](Reader& reader) {
            const Variable variable = middle.read_variable(reader, CACHE_GLOBAL_VAR);
            relayed = variable.value.real();
            second.send(MSG_GLOBAL_VAR, Relayed{CACHE_GLOBAL_VAR, variable});
        });
        // The first hop may round the value; the relay after it has to pass the rounded value on
        // exactly.
        ASSERT_NEAR(relayed, i % 2 ? i % 11 : i * 0.29, 0.0101);
        deliver(second, last, [&](Reader& reader) {
            const Variable variable = last.read_variable(reader, CACHE_GLOBAL_VAR);
            EXPECT_EQ(variable.name, name);
            EXPECT_EQ(variable.value.real(), relayed);
        });
    }
}

TEST(Caches, UndefinedAndReservedIndexes) {
    Outbox outbox;
    // Both definitions claim the reserved index 1 and must have no effect: below, 01 still reads
    // as player 0 and still announces a spelt-out real. Index 09 is undefined, yet its 07 is taken
    // as a value, which leaves the reader in place for the next variable.
    outbox.send(MSG_NAME_CACHE, uncached_real, "x", SendType::empty_text);
    outbox.send(MSG_PLAYER_CACHE, std::uint8_t{1}, PlayerId{7});
    Dictionary dictionary;
    deliver(outbox, dictionary, [](Reader&) {});

    const std::string bytes = unhex(fields("01 0907 01010061 0000000000001440"));
    Reader reader(bytes_of(bytes));
    EXPECT_EQ(dictionary.XOrx_cache_player_read(reader), 0);
    const Variable undefined = dictionary.read_variable(reader, CACHE_PLAYER_VAR);
    EXPECT_EQ(undefined.name, "");
    EXPECT_EQ(undefined.value.real(), 7);
    EXPECT_EQ(dictionary.read_variable(reader, CACHE_PLAYER_VAR).value.real(), 5);
}

TEST(Caches, SteadyTrafficAllocatesNothing) {
    Outbox outbox;
    FrameSplitter splitter;
    Dictionary dictionary;
    const auto exchange = [&] {
        for (int i = 0; i < 100; ++i) {
            outbox.send(MSG_PLAYER_VAR, PlayerRef{i},
                        Record{CACHE_PLAYER_VAR, "a name too long for a small string", i * 1.5});
        }
        splitter.append(outbox.pending());
        outbox.consume(outbox.pending().size());
        while (const auto frame = splitter.next()) {
            Reader reader(frame->payload);
            if (is_definition(frame->id)) dictionary.define(frame->id, reader);
        }
    };
    // Twice, because a name with a given type is defined only at its second use: 3 (i = 2) has a
    // type byte of its own, so it is spelt out in the first exchange and defined in the second.
    exchange();
    exchange();
    const auto before = support::allocation_count();
    exchange();
    EXPECT_EQ(support::allocation_count(), before);
}

}  // namespace
}  // namespace wire
