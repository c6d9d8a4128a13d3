/*
 * Pins the edge behaviour of the base helpers to literal results: numbers, values, text, UTF-8,
 * colours, geometry, encodings and settings. The tests share no fixture and change no common
 * state, so each can be run alone.
 */
#include <gmock/gmock.h>

#include "base/colour.h"
#include "base/encoding.h"
#include "base/geometry.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/utf8.h"
#include "base/value.h"

namespace base {
namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Negative zero loses its sign, and a fraction is rounded to two decimals: 1920 / 1080 is
// 1.777..., written as 1.78. 9007199254740991 is 2^53 - 1, so the cases next to it check that the
// text keeps its form on both sides of that limit.
TEST(Numbers, AreWrittenWholeOrWithTwoDecimals) {
    const std::pair<double, const char*> cases[] = {
        {12, "12"},
        {2.5, "2.50"},
        {-0.0, "0"},
        {-3, "-3"},
        {1920.0 / 1080, "1.78"},
        {1e15, "1000000000000000"},
        // Around the end of the whole numbers that are written as integers.
        {9007199254740991, "9007199254740991"},
        {-9007199254740991, "-9007199254740991"},
        {9007199254740992, "9007199254740992"},
        {1e20, "100000000000000000000"},
        {-std::numeric_limits<double>::infinity(), "-inf"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(number_to_text(number), text);
}

// Blanks around the number and a leading plus are accepted. Trailing letters, the words for
// special values, and 1e999, which is too large for a double, give no number at all.
TEST(Numbers, AreReadOnlyFromTextsThatAreWhollyOne) {
    EXPECT_EQ(text_to_number(" -2.5 "), -2.5);
    EXPECT_EQ(text_to_number("+7"), 7);
    for (const char* text : {"", "12px", "nan", "inf", "1e999", "+-1"}) {
        EXPECT_EQ(text_to_number(text), std::nullopt) << text;
    }
}

TEST(Numbers, ConvertWithoutOverflow) {
    // A half goes away from zero here; rounding to even, or adding 0.5 and taking the floor, would
    // give -2.
    EXPECT_EQ(nearest(-2.5), -3);
    EXPECT_EQ(nearest(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(truncate<std::int64_t>(-1e300), std::numeric_limits<std::int64_t>::min());
    // Out of range means the nearest limit, not a wrapped value: -4 becomes 0 and not 252.
    EXPECT_EQ(truncate<std::uint8_t>(-4), 0);
    EXPECT_EQ(truncate(not_a_number), 0);
    EXPECT_EQ(wrap(-90, 360), 270);
    // Adding 360 to -1e-20 gives exactly 360 in a double, which lies outside the range from 0 up
    // to 360, so the result has to be 0.
    EXPECT_EQ(wrap(-1e-20, 360), 0);
    EXPECT_EQ(wrap(not_a_number, 360), 0);
}

TEST(Value, KeepsRealsAndTextsApart) {
    EXPECT_EQ(Value(3), Value(3.0));
    EXPECT_NE(Value(0), Value(""));
    // real() does not convert a text and answers 0, while to_real() parses it.
    EXPECT_EQ(Value("12").real(), 0);
    EXPECT_EQ(Value("12").to_real(), 12);
    EXPECT_EQ(Value(2.5).to_text(), "2.50");
    EXPECT_EQ(Value(ValueView("kept")).text(), "kept");
}

TEST(Text, ReplacesWithoutRescanning) {
    // The replacement contains the pattern itself, so searching the inserted text again would
    // never end.
    EXPECT_EQ(replace_all("a#b##", "#", "\\#"), "a\\#b\\#\\#");
    EXPECT_EQ(replace_all("abc", "", "x"), "abc");
}

TEST(Utf8, CountsCharactersAndSurvivesBrokenBytes) {
    EXPECT_EQ(utf8::length("añ€😀"), 4);
    EXPECT_EQ(utf8::substr("añ€😀", 1, 2), "ñ€");
    EXPECT_EQ(utf8::substr("añ", 5), "");

    std::string_view broken = "\xE2\x82z";
    // The two bytes begin a three-byte character that never ends. Each counts as one, and with the
    // z that makes 3.
    EXPECT_EQ(utf8::length(broken), 3);
    EXPECT_EQ(utf8::pop_front(broken), utf8::replacement);

    std::string text = "a€";
    utf8::pop_back(text);
    EXPECT_EQ(text, "a");
}

TEST(Colour, HasRedInTheLowByteAndSurvivesHsv) {
    EXPECT_EQ(yellow.number(), 65535);
    // 0x607D8B is red 96, green 125, blue 139, and with red in the low byte that is 96 + 125 * 256
    // + 139 * 65536 = 9141600.
    EXPECT_EQ(Colour::from_number(9141600), Colour::from_rgb(0x607D8B));
    EXPECT_EQ(mix(black, white, 2), white);
    // Steps of 9973 try 1683 colours spread over the range instead of all 16777216, and each must
    // come back exactly.
    for (int number = 0; number < 1 << 24; number += 9973) {
        ASSERT_EQ(from_hsv(to_hsv(Colour::from_number(number))).number(), number);
    }
}

TEST(Geometry, TurnsCounterclockwiseWithYDown) {
    EXPECT_EQ(direction_of({0, -1}), 90);
    EXPECT_EQ(direction_of({-1, 0}), 180);
    EXPECT_EQ(direction_of({0, 1}), 270);
    EXPECT_EQ(from_polar(3, 450), (Vec2{0, -3}));
    // A quarter turn takes right to up and down to right, so one right and two down become two
    // right and one up.
    EXPECT_EQ(rotated({1, 2}, 90), (Vec2{2, -1}));
}

TEST(Geometry, TouchingRectanglesHaveNoGapAndNoOverlap) {
    const Rect box{0, 0, 10, 10};
    EXPECT_FALSE(box.overlaps(box.moved({10, 0})));
    EXPECT_EQ(gap(box, box.moved({10, 0})), 0);
    // The boxes are 3 apart across and 4 apart upward, so the gap is the diagonal, 5.
    EXPECT_EQ(gap(box, box.moved({13, -14})), 5);
}

TEST(Encoding, MatchesKnownVectors) {
    EXPECT_EQ(base64_encode("foob"), "Zm9vYg==");
    EXPECT_EQ(base64_decode("Zm9vYg=="), "foob");
    EXPECT_EQ(base64_decode("not base64!"), std::nullopt);
    EXPECT_THAT(hex_encode(sha512("abc")), testing::StartsWith("ddaf35a193617abacc417349ae204131"));
}

TEST(Settings, NameTheKeyAtFault) {
    EXPECT_EQ(base64_decode(built_in_settings().login_salt_1)->size(), 67);
    // This relies on 25500 standing in the built-in settings as the port. If that default changes,
    // the replacement finds nothing and the test fails for want of an error.
    const std::string json = replace_all(built_in_settings_json(), "25500", "99999");
    EXPECT_THAT([&] { parse_settings(json); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"port\"")));
}

}  // namespace
}  // namespace base
