/*
 * Checks the lowest layer of the protocol byte by byte: reading fields, cutting a stream into
 * frames, queueing messages and building the login data. A frame is a length prefix, an id byte
 * and a payload, and the length counts the id together with the payload.
 */
#include "wire/framing.h"

#include <gmock/gmock.h>

#include "wire/hex.h"
#include "wire/login.h"

namespace wire {
namespace {

TEST(Reader, FailsForGoodAtTheEnd) {
    // The second text claims five bytes where three remain, so it comes back empty. The u8 after
    // it yields 0 although bytes were left, since a failure spoils the later reads too.
    const std::string bytes = unhex("0400610062630500616263");
    Reader reader(bytes_of(bytes));
    EXPECT_EQ(reader.Xandor_readstring(), "a") << "cut at the zero, but consumed whole";
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.Xandor_readstring(), "");
    EXPECT_EQ(reader.u8(), 0);
    EXPECT_FALSE(reader.ok());

    Reader terminated(bytes_of({"ab\0cd", 5}));
    EXPECT_EQ(terminated.terminated_text(), "ab");
    EXPECT_EQ(terminated.terminated_text(), "");
    EXPECT_FALSE(terminated.ok());
}

TEST(Framing, PrefixesOfEverySize) {
    // The prefix carries seven bits a byte, lowest first, and a set low bit means that another
    // byte follows. 300 is 2 * 128 + 44, so it gives 44 * 2 + 1 = 0x59 and then 2 * 2 = 0x04.
    const std::pair<std::size_t, std::string> cases[] = {
        {1, "02"},         {127, "fe"},         {128, "0102"},        {300, "5904"},
        {16384, "010102"}, {2097151, "fffffe"}, {2097152, "01010102"}};
    for (const auto& [length, prefix] : cases) {
        Writer stream;
        write_frame_head(stream, MSG_CHAT, length - 1);
        EXPECT_EQ(hex(stream.written()), prefix + "0a");

        FrameSplitter splitter;
        splitter.append(stream.XOrx_buffer_writechars(std::string(length - 1, 'x')).written());
        EXPECT_EQ(splitter.next().value().payload.size(), length - 1);
        EXPECT_EQ(splitter.pending(), 0);
    }
}

TEST(Framing, AStreamCutAnywhereGivesTheSameFrames) {
    // Holds frames of length 1, 0, 2 and 128, then a prefix and an id whose payload byte has not
    // come. The frame of length 0 has no id and is skipped; the last two bytes stay pending.
    const std::string stream =
        unhex(fields("0201 00 046407 01020a")) + std::string(127, 'x') + unhex("0464");
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameSplitter splitter;
        std::vector<std::pair<int, std::size_t>> frames;
        for (const std::string& piece : {stream.substr(0, cut), stream.substr(cut)}) {
            splitter.append(bytes_of(piece));
            while (const auto frame = splitter.next()) {
                frames.emplace_back(frame->id, frame->payload.size());
            }
        }
        EXPECT_EQ(frames, (decltype(frames){{1, 0}, {100, 1}, {10, 127}})) << "cut at " << cut;
        EXPECT_EQ(splitter.pending(), 2);
    }
}

TEST(Outbox, RefusesATextTooLongAndCarriesOn) {
    Outbox outbox;
    const std::string text(max_text_size + 1, 'x');
    EXPECT_FALSE(outbox.send(MSG_CHAT, std::uint32_t{0}, text));
    for (int use = 0; use < 3; ++use) {
        EXPECT_FALSE(outbox.send(MSG_PLAYER_VAR, Record{CACHE_PLAYER_VAR, text, 1}));
    }
    EXPECT_TRUE(outbox.send(MSG_CHAT, std::int32_t{-2}, "hi"));
    EXPECT_EQ(hex(outbox.pending()), fields("120a feffffff 02006869"));
    EXPECT_TRUE(outbox.send(MSG_CHAT, text.substr(1)));
}

TEST(Login, ConnectionRequest) {
    Outbox outbox;
    send_connection_request(outbox, {.game_id = 2, .check_values = {0, 0, 0, -2}});
    // This message starts with a plain two-byte length instead of the usual prefix: 3200 is 50,
    // the number of bytes after it (1 + 8 + 1 + 8 + 4 * 8).
    EXPECT_EQ(hex(outbox.pending()), fields("320001 0ad7a3703d0a0140 01 0000000000000040") +
                                         std::string(48, '0') + "00000000000000c0");
}

TEST(Login, DigestsTakeTheLowByteOfEachCharacter) {
    EXPECT_THAT(orx_sha512("abc"), testing::StartsWith("ddaf35a193617abacc417349ae204131"));
    // The first letter is U+0141, whose low byte 0x41 is an A.
    EXPECT_EQ(orx_sha512("Ł"), orx_sha512("A"));
    const base::Settings settings{.login_salt_1 = "Yw==", .login_salt_2 = "c"};
    EXPECT_EQ(first_digest("ab", settings), orx_sha512("abc"));
    EXPECT_EQ(second_digest("a", "b", settings), orx_sha512("abc"));
}

TEST(Login, NamesAndAddresses) {
    for (const char* name : {"", "Ann_9"}) EXPECT_TRUE(Xandor_validate_name(name));
    for (const char* name : {"a b", "é"}) EXPECT_FALSE(Xandor_validate_name(name));
    EXPECT_TRUE(Xandor_validate_mail("a@b.c"));
    for (const char* mail : {"a.b@c", "a.b", ""}) EXPECT_FALSE(Xandor_validate_mail(mail));
}

}  // namespace
}  // namespace wire
